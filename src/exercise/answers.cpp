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

// What every builder sees: the stem facts of the entry and its category, and
// the trace the rule that applies writes (when one is asked for).
struct AnswerContext {
  StemFacts facts;
  int category = 0;
  AnswerTrace* trace = nullptr;

  const JamoString& s() const { return facts.Stem; }
  bool In(CategorySet set) const { return set.Contains(category); }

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
  if (a.category < kFirstCategoryWithoutNeun)
    return a.facts.StemType == kRieulStem ? a.Drop(1, "ㄴㅡㄴ"_jamo) : a.Keep("ㄴㅡㄴ"_jamo);
  if (a.In(kVowelEndingNonVerbs)) return a.Keep("ㄴ"_jamo);
  if (a.In(kBAdjectives)) return a.Replace(1, "ㅇㅜ"_jamo, "ㄴ"_jamo);
  if (a.In(kSAdjectives)) return a.Drop(1, "ㅇㅡㄴ"_jamo);
  if (a.In(kHAdjectives)) return a.Drop(1, "ㄴ"_jamo);
  if (a.In(kRieulAdjectives)) return a.Drop(1, "ㄴ"_jamo);
  return a.Keep("ㅇㅡㄴ"_jamo);
}

// Kind 3.
JamoString PastPrenominalAnswer(const AnswerContext& a) {
  if (a.In(kVowelEndingVerbs)) return a.Keep("ㄴ"_jamo);
  if (a.In(kConsonantVerbs)) return a.Keep("ㅇㅡㄴ"_jamo);
  if (a.In(kBVerbs)) return a.Replace(1, "ㅇㅜ"_jamo, "ㄴ"_jamo);
  if (a.In(kBShortVerbs)) return a.Drop(1, "ㄴ"_jamo);
  if (a.In(kDVerbs)) return a.Replace(1, "ㄹ"_jamo, "ㅇㅡㄴ"_jamo);
  if (a.In(kSVerbs)) return a.Drop(1, "ㅇㅡㄴ"_jamo);
  if (a.In(kRieulVerbs)) return a.Drop(1, "ㄴ"_jamo);
  if (a.In(kNonVerbs)) return a.Keep("ㄷㅓㄴ"_jamo);
  return {};
}

// Kind 4.
JamoString FuturePrenominalAnswer(const AnswerContext& a) {
  if (a.In(kVowelEndingVerbs | kVowelEndingNonVerbs)) return a.Keep("ㄹ"_jamo);
  if (a.In(kBVerbs | kBAdjectives)) return a.Replace(1, "ㅇㅜ"_jamo, "ㄹ"_jamo);
  if (a.In(kBShortVerbs)) return a.Drop(1, "ㄹ"_jamo);
  if (a.In(kDVerbs)) return a.Replace(1, "ㄹ"_jamo, "ㅇㅡㄹ"_jamo);
  if (a.In(kSVerbs | kSAdjectives)) return a.Drop(1, "ㅇㅡㄹ"_jamo);
  // The ㄹ-stem itself: its ㄹ goes, the ending's ㄹ takes its place.
  if (a.In(kRieulVerbs | kRieulAdjectives)) return a.Record(a.s(), Compat(a.Last()) + kDropped, "ㄹ"_jamo);
  if (a.In(kHAdjectives)) return a.Drop(1, "ㄹ"_jamo);
  return a.Keep("ㅇㅡㄹ"_jamo);
}

// Kind 5: vowel and ㄹ stems by stem type, consonant stems by category.
JamoString ConditionalAnswer(const AnswerContext& a) {
  if (a.facts.StemType != kConsonantStem) return a.Keep("ㅁㅕㄴ"_jamo);
  if (a.In(kDVerbs)) return a.Replace(1, "ㄹ"_jamo, "ㅇㅡㅁㅕㄴ"_jamo);
  if (a.In(kSVerbs | kSAdjectives)) return a.Drop(1, "ㅇㅡㅁㅕㄴ"_jamo);
  if (a.In(kHAdjectives)) return a.Drop(1, "ㅁㅕㄴ"_jamo);
  if (a.In(kBShortVerbs)) return a.Drop(1, "ㅁㅕㄴ"_jamo);
  if (a.In(kBVerbs | kBAdjectives)) return a.Replace(1, "ㅇㅜ"_jamo, "ㅁㅕㄴ"_jamo);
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

  if (a.In(kPastVowelMerges)) return only(a.Record(s + P, merge, H));
  if (a.In(kPastAeE)) return both(a.Keep(H), s + P);
  if (a.In(kPastWiUi)) return only(a.Keep(H));
  if (a.In(kPastO)) return both(a.Keep(H), DropLastJamo(s) + "ㅘ"_jamo + P);
  if (a.In(kPastOe)) return both(a.Keep(H), DropLastJamo(s) + "ㅙ"_jamo + P);
  if (a.In(kPastU)) return both(a.Keep(H), DropLastJamo(s) + "ㅝ"_jamo + P);
  if (a.In(kPastI)) return both(a.Keep(H), DropLastJamo(s) + "ㅕ"_jamo + P);
  if (a.In(kPastOStem))
    return only(a.Record(DropLastTwo(s) + "ㅇㅘ"_jamo + P, Contraction("ㅗ"_jamo, "ㅏ"_jamo, "ㅘ"_jamo), H));
  if (a.In(kEuVerbs | kEuAdjectives)) return only(EuDropAnswer(a, DropLastJamo(s), Compat(a.Last()) + kDropped));
  if (a.In(kReuVerbs | kReuAdjectives))
    return only(EuDropAnswer(a, DropLastTwo(s) + "ㄹㄹ"_jamo, Compat(LastN(s, 2)) + kBecomes + Compat("ㄹㄹ"_jamo)));
  const JamoString eo = "ㅇㅓ"_jamo + P;
  if (a.In(kReoVerbs | kReoAdjectives))
    return only(a.Record(s + "ㄹㅓ"_jamo + P, Compat("ㅇㅓ"_jamo) + kBecomes + Compat("ㄹㅓ"_jamo), eo));
  if (a.In(kPuVerbs)) return only(a.Record(DropLastJamo(s) + "ㅓ"_jamo + P, Compat(a.Last()) + kDropped, eo));
  if (a.In(kHaVerbs | kHaAdjectives))
    return both(a.Record(s + "ㅇㅕ"_jamo + P, Compat("ㅇㅏ"_jamo) + kBecomes + Compat("ㅇㅕ"_jamo), "ㅇㅏ"_jamo + P),
                DropLastJamo(s) + "ㅐ"_jamo + P);
  if (a.In(kEoVerbs | kEoAdjectives))
    return only(a.Record(DropLastJamo(s) + "ㅐ"_jamo + P, Contraction(a.Last(), "ㅓ"_jamo, "ㅐ"_jamo), eo));
  if (a.In(kBPastWa))
    return only(a.Record(DropLastJamo(s) + "ㅇㅘ"_jamo + P, Compat(a.Last()) + kBecomes + Compat("ㅇㅗ"_jamo),
                         "ㅇㅏ"_jamo + P));
  if (a.In(kBPastWo))
    return only(a.Record(DropLastJamo(s) + "ㅇㅝ"_jamo + P, Compat(a.Last()) + kBecomes + Compat("ㅇㅜ"_jamo), eo));
  if (a.In(kBShortVerbs)) return both(a.Drop(1, eo), DropLastTwo(s) + ShortBieupContraction(DropLastJamo(s)) + P);
  if (a.In(kDVerbs)) return only(a.Replace(1, "ㄹ"_jamo, H));
  if (a.In(kSVerbs | kSAdjectives)) return only(a.Drop(1, H));
  // The ㅎ-irregular adjectives: the ㅎ goes and the vowel before it merges with 아/어.
  const JamoString beforeH = LastN(DropLastJamo(s), 1);
  const std::string hDrop = Compat(a.Last()) + kDropped + kAndThen;
  if (a.In(kHPastYae))
    return only(a.Record(DropLastTwo(s) + "ㅒ"_jamo + P, hDrop + Contraction(beforeH, a.HarmonyVowel(), "ㅒ"_jamo), H));
  if (a.In(kHPastYe))
    return only(a.Record(DropLastTwo(s) + "ㅖ"_jamo + P, hDrop + Contraction(beforeH, a.HarmonyVowel(), "ㅖ"_jamo), H));
  if (a.In(kHAdjectives))
    return only(a.Record(DropLastTwo(s) + "ㅐ"_jamo + P, hDrop + Contraction(beforeH, a.HarmonyVowel(), "ㅐ"_jamo), H));
  if (a.In(kConsonantVerbs | kRieulVerbs | kExistentials | kCopulas | kConsonantAdjectives | kRieulAdjectives))
    return only(a.Keep(H));
  return {};
}

}  // namespace

ExerciseAnswer BuildAnswer(const JamoString& stemText, int category, int kind, AnswerTrace* trace) {
  const AnswerContext context{AnalyzeStem(stemText), category, trace};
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

std::optional<PartOfSpeech> CategoryPartOfSpeech(int category) {
  for (PartOfSpeech part :
       {PartOfSpeech::Verb, PartOfSpeech::Adjective, PartOfSpeech::Existential, PartOfSpeech::Copula})
    if (IsValidCategory(category) && CategoryName(category).starts_with(PartOfSpeechName(part))) return part;
  return std::nullopt;
}

std::string CategoryClass(int category) {
  if (!IsValidCategory(category)) return "";
  std::string_view name = CategoryName(category);
  for (std::string_view part : {"動詞", "存在詞", "指定詞", "形容詞"})
    if (name.starts_with(part)) {
      name.remove_prefix(part.size());
      break;
    }
  return std::string(name.substr(0, name.rfind('[')));
}

// clang-format off
const std::array<std::string, kLastCategory + 1>& CategoryNames() {
  static const std::array<std::string, kLastCategory + 1> names{
      "",
      "動詞母音陽語幹[1]]", "動詞母音陰語幹[2]]", "動詞母音陰語幹[3]]", "動詞母音陰語幹[4]]",
      "動詞母音陽語幹[5]]", "動詞母音陰語幹[6]]", "動詞母音陰語幹[7]]", "動詞母音陰語幹[8]]",
      "動詞母音陽語幹[9]]", "動詞母音陽語幹[10]]", "動詞子音陽語幹[11]]", "動詞子音陰語幹[12]]",
      "動詞母音陽語幹[13]]", "動詞ㅇㅡ変則陽語幹[14]]", "動詞ㅇㅡ変則陰語幹[15]]", "動詞ㄹㅡ変則陽語幹[16]]",
      "動詞ㄹㅡ変則陰語幹[17]]", "動詞ㄹㅓ変則[18]]", "動詞ㅍㅜ変則[19]]", "動詞ㅎㅏ変則[20]]",
      "動詞ㅇㅓ変則[21]]", "動詞ㅂ変則陽語幹[22]]", "動詞ㅂ変則陰語幹[23]]", "動詞ㅂ変則特殊語幹[24]]",
      "動詞ㄷ変則陽語幹[25]]", "動詞ㄷ変則陰語幹[26]]", "動詞ㅅ変則陽語幹[27]]", "動詞ㅅ変則陰語幹[28]]",
      "動詞ㄹ語幹陽語幹[29]]", "動詞ㄹ語幹陰語幹[30]]", "存在詞存在[31]]", "存在詞非存在[32]]",
      "存在詞敬語形[33]]", "指定詞肯定[34]]", "指定詞否定[35]]", "形容詞母音陽語幹[36]]",
      "形容詞母音陰語幹[37]]", "形容詞母音陰語幹[38]]", "形容詞母音陽語幹[39]]", "形容詞母音陰語幹[40]]",
      "形容詞母音陰語幹[41]]", "形容詞子音陽語幹[42]]", "形容詞子音陰語幹[43]]", "形容詞子音陽語幹[44]]",
      "形容詞ㅇㅡ変則陽語幹[45]]", "形容詞ㅇㅡ変則陰語幹[46]]", "形容詞ㄹㅡ変則陽語幹[47]]", "形容詞ㄹㅡ変則陰語幹[48]]",
      "形容詞ㄹㅓ変則[49]]", "形容詞ㅎㅏ変則[50]]", "形容詞ㅇㅓ変則[51]]", "形容詞ㅂ変則特殊語幹[52]]",
      "形容詞ㅂ変則陽語幹[53]]", "形容詞ㅂ変則陰語幹[54]]", "形容詞ㅅ変則陽語幹[55]]", "形容詞ㅎ変則[56]]",
      "形容詞ㅎ変則特殊語幹[57]]", "形容詞ㅎ変則[58]]", "形容詞ㅎ変則特殊語幹[59]]", "形容詞ㄹ語幹陽語幹[60]]",
      "形容詞ㄹ語幹陰語幹[61]]",
  };
  return names;
}
// clang-format on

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

const std::string& CategoryName(int category) {
  return IsValidCategory(category) ? CategoryNames()[static_cast<std::size_t>(category)] : EmptyText();
}

const std::string& KindName(int kind) {
  return IsValidExerciseKind(kind) ? KindNames()[static_cast<std::size_t>(kind)] : EmptyText();
}

const std::string& ResultMark(int result) {
  static const std::string unknown = "?";
  if (result == 0 || result == 1) return ResultMarks()[static_cast<std::size_t>(result)];
  return unknown;
}

void InitExerciseNames() {
  CategoryNames();
  KindNames();
  ResultMarks();
}

}  // namespace mestul
