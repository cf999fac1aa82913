// The answers of exercise questions.  Each builder is a rule table over the
// entry's category, written in the order the rules are tried; s is the stem,
// P the past ending -ㅆ습니다.
#include "exercise/answers.h"

#include <string_view>

#include "conjugation/stem.h"

namespace mestul {
namespace {

// Texts of the changes, jamo as compatibility jamo.
std::string Compat(std::string_view jamo) { return JamoToCompatUtf8(jamo); }
const char* const kNoChange = "変化なし";
const char* const kDropped = "脱落";
const char* const kBecomes = "→";
const char* const kMeets = "＋";
const char* const kAndThen = "・";

// "ㅗ＋ㅏ→ㅘ": a vowel of the stem and the ending's vowel merge into one.
std::string Contraction(std::string_view stemVowel, std::string_view endingVowel, std::string_view merged) {
  return Compat(stemVowel) + kMeets + Compat(endingVowel) + kBecomes + Compat(merged);
}

// The classes of stems that end in a vowel, regular or irregular, and take -ㄴ and -ㄹ
// (the copulas 이, 아니 among them).
bool EndsInVowel(StemClass c) {
  switch (c) {
    case StemClass::VowelMerge:
    case StemClass::VowelAeE:
    case StemClass::VowelNoContract:
    case StemClass::VowelO:
    case StemClass::VowelOe:
    case StemClass::VowelU:
    case StemClass::VowelI:
    case StemClass::VowelOStem:
    case StemClass::Eu:
    case StemClass::Reu:
    case StemClass::Reo:
    case StemClass::Pu:
    case StemClass::Ha:
    case StemClass::Eo:
    case StemClass::HonorificExistential:
    case StemClass::Copula: return true;
    default: return false;
  }
}
bool IsBClass(StemClass c) { return c == StemClass::BToO || c == StemClass::BToU; }
bool IsHClass(StemClass c) { return c == StemClass::HAe || c == StemClass::HYae || c == StemClass::HYe; }

// What every builder sees: the stem facts of the entry, the part of speech
// and stem class of its category, and the trace the rule that applies writes
// (when one is asked for).  A category outside the table has no class; below
// it the answers read it as a verb, above it as an adjective.
struct AnswerContext {
  StemFacts facts;
  PartOfSpeech part = PartOfSpeech::Verb;
  StemClass cls = StemClass::Unclassified;
  AnswerTrace* trace = nullptr;

  const JamoString& s() const { return facts.Stem; }
  bool Is(StemClass c) const { return cls == c; }
  bool IsVerb() const { return part == PartOfSpeech::Verb; }
  // Verbs and 있, 없 take -는 in the present prenominal form.
  bool TakesNeun() const { return IsVerb() || cls == StemClass::Existential; }

  // The form a rule built, with what the class did to the stem and the ending.
  JamoString Record(JamoString result, std::string change, const JamoString& ending) const {
    if (trace != nullptr) {
      trace->Rule = true;
      trace->Change = std::move(change);
      trace->Ending = ending;
      trace->Result = result;
    }
    return result;
  }
  // s + ending.
  JamoString Keep(const JamoString& ending) const { return Record(s() + ending, kNoChange, ending); }
  // s without its last n jamo (n = 1 or 2) + ending.
  JamoString Drop(std::size_t n, const JamoString& ending) const {
    return Record(AllButLastN(s(), n) + ending, Compat(LastN(s(), n)) + kDropped, ending);
  }
  // s with its last n jamo replaced by `by`, + ending.
  JamoString Replace(std::size_t n, const JamoString& by, const JamoString& ending) const {
    return Record(AllButLastN(s(), n) + by + ending, Compat(LastN(s(), n)) + kBecomes + Compat(by), ending);
  }
  // The last jamo of the stem, as the change texts name it.
  JamoString Last() const { return LastN(s(), 1); }
  // 아 or 어 by the harmony of the whole stem, and the past ending 았/었습니다 it begins.
  const JamoString& HarmonyVowel() const { return facts.Harmony == kBright ? "ㅏ"_jamo : "ㅓ"_jamo; }
  // The stem analysis decides it for the whole stem, also where a rule joins the ending to less of it.
  JamoString HarmonyEnding() const { return "ㅇ"_jamo + HarmonyVowel() + PastEnding(); }
};

// Kind 1: by stem type only.
JamoString PresentEndingAnswer(const AnswerContext& a) {
  if (a.facts.StemType == kVowelStem) return a.Keep("ㅂㄴㅣㄷㅏ"_jamo);
  if (a.facts.StemType == kRieulStem) return a.Drop(1, "ㅂㄴㅣㄷㅏ"_jamo);
  return a.Keep("ㅅㅡㅂㄴㅣㄷㅏ"_jamo);
}

// Kind 2.
JamoString PresentPrenominalAnswer(const AnswerContext& a) {
  if (a.TakesNeun()) return a.facts.StemType == kRieulStem ? a.Drop(1, "ㄴㅡㄴ"_jamo) : a.Keep("ㄴㅡㄴ"_jamo);
  if (EndsInVowel(a.cls)) return a.Keep("ㄴ"_jamo);
  if (IsBClass(a.cls)) return a.Replace(1, "ㅇㅜ"_jamo, "ㄴ"_jamo);
  if (a.Is(StemClass::S)) return a.Drop(1, "ㅇㅡㄴ"_jamo);
  if (IsHClass(a.cls)) return a.Drop(1, "ㄴ"_jamo);
  if (a.Is(StemClass::Rieul)) return a.Drop(1, "ㄴ"_jamo);
  return a.Keep("ㅇㅡㄴ"_jamo);
}

// Kind 3.
JamoString PastPrenominalAnswer(const AnswerContext& a) {
  if (a.Is(StemClass::Unclassified)) return {};
  if (!a.IsVerb()) return a.Keep("ㄷㅓㄴ"_jamo);
  if (EndsInVowel(a.cls)) return a.Keep("ㄴ"_jamo);
  if (a.Is(StemClass::Consonant)) return a.Keep("ㅇㅡㄴ"_jamo);
  if (IsBClass(a.cls)) return a.Replace(1, "ㅇㅜ"_jamo, "ㄴ"_jamo);
  if (a.Is(StemClass::BShort)) return a.Drop(1, "ㄴ"_jamo);
  if (a.Is(StemClass::D)) return a.Replace(1, "ㄹ"_jamo, "ㅇㅡㄴ"_jamo);
  if (a.Is(StemClass::S)) return a.Drop(1, "ㅇㅡㄴ"_jamo);
  if (a.Is(StemClass::Rieul)) return a.Drop(1, "ㄴ"_jamo);
  return {};
}

// Kind 4.
JamoString FuturePrenominalAnswer(const AnswerContext& a) {
  if (EndsInVowel(a.cls)) return a.Keep("ㄹ"_jamo);
  if (IsBClass(a.cls)) return a.Replace(1, "ㅇㅜ"_jamo, "ㄹ"_jamo);
  if (a.Is(StemClass::BShort)) return a.Drop(1, "ㄹ"_jamo);
  if (a.Is(StemClass::D)) return a.Replace(1, "ㄹ"_jamo, "ㅇㅡㄹ"_jamo);
  if (a.Is(StemClass::S)) return a.Drop(1, "ㅇㅡㄹ"_jamo);
  // The ㄹ-stem itself: its ㄹ goes, the ending's ㄹ takes its place.
  if (a.Is(StemClass::Rieul)) return a.Record(a.s(), Compat(a.Last()) + kDropped, "ㄹ"_jamo);
  if (IsHClass(a.cls)) return a.Drop(1, "ㄹ"_jamo);
  return a.Keep("ㅇㅡㄹ"_jamo);
}

// Kind 5: vowel and ㄹ stems by stem type, consonant stems by category.
JamoString ConditionalAnswer(const AnswerContext& a) {
  if (a.facts.StemType != kConsonantStem) return a.Keep("ㅁㅕㄴ"_jamo);
  if (a.Is(StemClass::D)) return a.Replace(1, "ㄹ"_jamo, "ㅇㅡㅁㅕㄴ"_jamo);
  if (a.Is(StemClass::S)) return a.Drop(1, "ㅇㅡㅁㅕㄴ"_jamo);
  if (IsHClass(a.cls)) return a.Drop(1, "ㅁㅕㄴ"_jamo);
  if (a.Is(StemClass::BShort)) return a.Drop(1, "ㅁㅕㄴ"_jamo);
  if (IsBClass(a.cls)) return a.Replace(1, "ㅇㅜ"_jamo, "ㅁㅕㄴ"_jamo);
  return a.Keep("ㅇㅡㅁㅕㄴ"_jamo);
}

// x: a stem whose final ㅡ has been removed.  No vowel found before its last
// jamo (no valid entry gives that) takes ㅓ.
JamoString PastAfterEuDrop(const JamoString& x) {
  return mestul::PastAfterEuDrop(x).value_or(x + "ㅓ"_jamo + PastEnding());
}

// The ㅡ classes: x + ㅏ/ㅓ + P, the vowel the ending 았/었습니다 begins with
// read from the form built.
JamoString EuDropAnswer(const AnswerContext& a, const JamoString& x, std::string change) {
  JamoString form = PastAfterEuDrop(x);
  return a.Record(form, std::move(change), "ㅇ"_jamo + LastN(AllButLastN(form, PastEnding().size()), 1) + PastEnding());
}

// Kind 6: the only kind with a second accepted form.  A category outside
// 1..61 has no past ending form: both answers stay empty.  The trace tells
// how the main form was built.
ExerciseAnswer PastEndingAnswer(const AnswerContext& a) {
  const JamoString& s = a.s();
  const JamoString& P = PastEnding();
  const JamoString H = a.HarmonyEnding();
  auto both = [](JamoString main, JamoString alt) { return ExerciseAnswer{std::move(main), std::move(alt)}; };
  auto only = [](JamoString main) { return ExerciseAnswer{std::move(main), {}}; };
  // 아/어 of the ending merging into the stem's last vowel.
  const std::string merge = Contraction(a.Last(), a.HarmonyVowel(), a.Last());

  if (a.Is(StemClass::VowelMerge)) return only(a.Record(s + P, merge, H));
  if (a.Is(StemClass::VowelAeE)) return both(a.Keep(H), s + P);
  if (a.Is(StemClass::VowelNoContract)) return only(a.Keep(H));
  if (a.Is(StemClass::VowelO)) return both(a.Keep(H), DropLastJamo(s) + "ㅘ"_jamo + P);
  if (a.Is(StemClass::VowelOe)) return both(a.Keep(H), DropLastJamo(s) + "ㅙ"_jamo + P);
  if (a.Is(StemClass::VowelU)) return both(a.Keep(H), DropLastJamo(s) + "ㅝ"_jamo + P);
  if (a.Is(StemClass::VowelI) || a.Is(StemClass::HonorificExistential))
    return both(a.Keep(H), DropLastJamo(s) + "ㅕ"_jamo + P);
  if (a.Is(StemClass::VowelOStem))
    return only(a.Record(DropLastTwo(s) + "ㅇㅘ"_jamo + P, Contraction("ㅗ"_jamo, "ㅏ"_jamo, "ㅘ"_jamo), H));
  if (a.Is(StemClass::Eu)) return only(EuDropAnswer(a, DropLastJamo(s), Compat(a.Last()) + kDropped));
  if (a.Is(StemClass::Reu))
    return only(EuDropAnswer(a, DropLastTwo(s) + "ㄹㄹ"_jamo, Compat(LastN(s, 2)) + kBecomes + Compat("ㄹㄹ"_jamo)));
  const JamoString eo = "ㅇㅓ"_jamo + P;
  if (a.Is(StemClass::Reo))
    return only(a.Record(s + "ㄹㅓ"_jamo + P, Compat("ㅇㅓ"_jamo) + kBecomes + Compat("ㄹㅓ"_jamo), eo));
  if (a.Is(StemClass::Pu)) return only(a.Record(DropLastJamo(s) + "ㅓ"_jamo + P, Compat(a.Last()) + kDropped, eo));
  if (a.Is(StemClass::Ha))
    return both(a.Record(s + "ㅇㅕ"_jamo + P, Compat("ㅇㅏ"_jamo) + kBecomes + Compat("ㅇㅕ"_jamo), "ㅇㅏ"_jamo + P),
                DropLastJamo(s) + "ㅐ"_jamo + P);
  if (a.Is(StemClass::Eo))
    return only(a.Record(DropLastJamo(s) + "ㅐ"_jamo + P, Contraction(a.Last(), "ㅓ"_jamo, "ㅐ"_jamo), eo));
  if (a.Is(StemClass::BToO))
    return only(a.Record(DropLastJamo(s) + "ㅇㅘ"_jamo + P, Compat(a.Last()) + kBecomes + Compat("ㅇㅗ"_jamo),
                         "ㅇㅏ"_jamo + P));
  if (a.Is(StemClass::BToU))
    return only(a.Record(DropLastJamo(s) + "ㅇㅝ"_jamo + P, Compat(a.Last()) + kBecomes + Compat("ㅇㅜ"_jamo), eo));
  if (a.Is(StemClass::BShort)) return both(a.Drop(1, eo), DropLastTwo(s) + ShortBieupContraction(DropLastJamo(s)) + P);
  if (a.Is(StemClass::D)) return only(a.Replace(1, "ㄹ"_jamo, H));
  if (a.Is(StemClass::S)) return only(a.Drop(1, H));
  // The ㅎ-irregular adjectives: the ㅎ goes and the vowel before it merges with 아/어.
  const JamoString beforeH = LastN(DropLastJamo(s), 1);
  const std::string hDrop = Compat(a.Last()) + kDropped + kAndThen;
  if (a.Is(StemClass::HYae))
    return only(a.Record(DropLastTwo(s) + "ㅒ"_jamo + P, hDrop + Contraction(beforeH, a.HarmonyVowel(), "ㅒ"_jamo), H));
  if (a.Is(StemClass::HYe))
    return only(a.Record(DropLastTwo(s) + "ㅖ"_jamo + P, hDrop + Contraction(beforeH, a.HarmonyVowel(), "ㅖ"_jamo), H));
  if (a.Is(StemClass::HAe))
    return only(a.Record(DropLastTwo(s) + "ㅐ"_jamo + P, hDrop + Contraction(beforeH, a.HarmonyVowel(), "ㅐ"_jamo), H));
  if (a.Is(StemClass::Consonant) || a.Is(StemClass::Rieul) || a.Is(StemClass::Existential) || a.Is(StemClass::Copula))
    return only(a.Keep(H));
  return {};
}

}  // namespace

ExerciseAnswer BuildAnswer(const JamoString& stemText, int category, int kind, AnswerTrace* trace) {
  const CategoryRow* row = FindCategory(category);
  AnswerContext context{AnalyzeStem(stemText)};
  context.part = row != nullptr ? row->Part : category < kFirstCategory ? PartOfSpeech::Verb : PartOfSpeech::Adjective;
  context.cls = row != nullptr ? row->Class : StemClass::Unclassified;
  context.trace = trace;
  if (trace != nullptr) *trace = AnswerTrace{false, context.s(), CategoryClass(category), {}, {}, {}};
  switch (kind) {
    case kPresentEndingKind: return {PresentEndingAnswer(context), {}};
    case kPresentPrenominalKind: return {PresentPrenominalAnswer(context), {}};
    case kPastPrenominalKind: return {PastPrenominalAnswer(context), {}};
    case kFuturePrenominalKind: return {FuturePrenominalAnswer(context), {}};
    case kConditionalKind: return {ConditionalAnswer(context), {}};
    case kPastEndingKind: return PastEndingAnswer(context);
    default: return {};
  }
}

std::vector<std::string> ExplanationSteps(const AnswerTrace& trace) {
  if (!trace.Rule) return {};
  std::string change = trace.Class.empty() ? trace.Change : trace.Class + ": " + trace.Change;
  return {Compat(trace.Stem) + " " + kMeets + " " + Compat(trace.Ending), std::move(change), Compat(trace.Result)};
}

std::string ExplanationLine(const AnswerTrace& trace) {
  std::string line;
  for (const std::string& step : ExplanationSteps(trace)) {
    if (!line.empty()) line += std::string(" ") + kBecomes + " ";
    line += step;
  }
  return line;
}

const std::array<std::string, kLastExerciseKind + 1>& KindNames() {
  static const std::array<std::string, kLastExerciseKind + 1> names{
      "", "現在終止形", "現在連体形", "過去連体形", "未来連体形", "仮定形", "過去終止形",
  };
  return names;
}

const std::array<std::string, 2>& ResultMarks() {
  static const std::array<std::string, 2> marks{"×", "○"};
  return marks;
}

namespace {
const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}
}  // namespace

const std::string& KindName(int kind) {
  return IsValidExerciseKind(kind) ? KindNames()[static_cast<std::size_t>(kind)] : EmptyText();
}

const std::string& ResultMark(int result) {
  static const std::string unknown = "?";
  if (result == 0 || result == 1) return ResultMarks()[static_cast<std::size_t>(result)];
  return unknown;
}

void InitExerciseNames() {
  KindNames();
  ResultMarks();
}

}  // namespace mestul
