// The forms and their builders.  Each builder is a rule table over the
// predicate's stem class, written in the order the rules are tried, joining
// the endings of its row; s is the stem, s1 the stem without its last jamo,
// s2 without its last two.
#include "conjugation/forms.h"

#include <iterator>
#include <optional>
#include <utility>

#include "conjugation/textbook_forms.h"

namespace mestul {

namespace {

FormWord& Mark(FormWord& word, const JamoString& jamo, MarkerPlace place = MarkerPlace::Normal) {
  word.Marker = MarkerKind::Irregular;
  word.MarkerJamo = jamo;
  word.Place = place;
  return word;
}
FormWord& RieulMark(FormWord& word) {
  word.Marker = MarkerKind::Rieul;
  word.MarkerJamo = "ㄹ"_jamo;
  return word;
}
FormWord& Labelled(FormWord& word, WordLabel label) {
  word.Label = label;
  return word;
}
// The regular reading of a stem that has an irregular one too, after it.
void RegularReading(FormMaker& m, const JamoString& ending) {
  FormWord& word = m.Add(m.s() + ending);
  word.Label = WordLabel::Regular;
  word.SecondReading = true;
}

bool TakesNeun(const FormMaker& m) {
  // Every 있/없-final stem takes -는, the adjectives made with them too (맛있는).
  const bool issOrEops = m.p.Facts.StemType == kConsonantStem && EndsInIssOrEops(m.s());
  return m.IsVerb() || m.Is(StemClass::Existential) || issOrEops ||
         (m.p.Part == PartOfSpeech::Existential && !m.Is(StemClass::HonorificExistential));
}

// A ㄹ stem and an ending: the ㄹ drops before ㄴ ㅂ ㅅ (사는, 삽니다, 사세요) and
// stands for the ending's own ㄹ (살, 살 거예요); before anything else it stays (살면).
void AttachToRieul(FormMaker& m, const JamoString& ending) {
  const JamoString first = ending.substr(0, 1);
  if (IsOneOf(first, {"ㄴ"_jamo, "ㅂ"_jamo, "ㅅ"_jamo}))
    RieulMark(m.Drop(1, ending));
  else if (first == "ㄹ"_jamo)
    RieulMark(m.Record(m.s() + ending.substr(1), CompatText(LastN(m.s(), 1)) + std::string(kDroppedText), ending));
  else
    m.Keep(ending);
}

// ---- One ending after a vowel, another after a consonant, by stem type only (-ㅂ니다/-습니다) ----

void VowelOrConsonantEnding(FormMaker& m) {
  const JamoString afterVowel(m.e.AfterVowel);
  const int16_t type = m.p.Facts.StemType;
  if (type == kVowelStem)
    m.Keep(afterVowel);
  else if (type == kRieulStem)
    AttachToRieul(m, afterVowel);
  else
    m.Keep(JamoString(m.e.AfterConsonant));
}

// ---- -는 for verbs and 있/없, -(으)ㄴ for the others (現在連体形) ----

void NeunOrEun(FormMaker& m) {
  const JamoString afterVowel(m.e.AfterVowel);
  const JamoString afterConsonant(m.e.AfterConsonant);
  if (TakesNeun(m)) {
    const JamoString neun(m.e.ForVerbs);
    if (m.p.Facts.StemType == kRieulStem)
      AttachToRieul(m, neun);
    else
      m.Keep(neun);
    return;
  }
  const StemClass c = m.p.Class;
  if (m.p.RegularPresentPrenominal) {
    m.Keep(afterConsonant);
  } else if (EndsInVowel(c)) {
    m.Keep(afterVowel);
    // 계시 is a verb in the dictionary: 계시는 beside the 계신 of the existentials.
    if (c == StemClass::HonorificExistential && EndsWith(m.s(), "ㄱㅖㅅㅣ"_jamo))
      m.Add(m.s() + JamoString(m.e.ForVerbs));
  } else if (IsBClass(c) || c == StemClass::BShort) {
    Mark(m.Replace(1, "ㅇㅜ"_jamo, afterVowel), "ㅂ"_jamo);
    if (m.p.SecondReading && IsGop(m.s())) RegularReading(m, afterConsonant);
  } else if (c == StemClass::S) {
    Mark(m.Drop(1, afterConsonant), "ㅅ"_jamo);
  } else if (IsHClass(c)) {
    Mark(m.Drop(1, afterVowel), "ㅎ"_jamo);
  } else if (c == StemClass::Rieul) {
    AttachToRieul(m, afterVowel);
  } else {
    m.Keep(afterConsonant);
  }
}

// ---- -(으)ㄴ for verbs, -던 for the others (過去連体形) ----

void AEoEnding(FormMaker& m);

// After the -던 of a non-verb, the past stem's -았던/-었던 (작던, 작았던): the
// words of the endings in 아/어 with ㅆ던, the contracted ones first (예뻤던,
// 했던, 계셨던), another reading last; plain words, as the labels of the past
// belong to the past row.
void PastStemDeon(FormMaker& m) {
  static constexpr FormEndings kAtdeon{{}, JamoView<"ㅆㄷㅓㄴ">};
  FormResult past;
  FormMaker pastMaker(m.p, kAtdeon, past);
  AEoEnding(pastMaker);
  if (past.Error) return;
  auto rank = [](const FormWord& word) {
    if (word.SecondReading) return 2;
    return word.Label == WordLabel::Contracted || word.SameLine ? 0 : 1;
  };
  for (int first = 0; first <= 2; ++first)
    for (const FormWord& word : past.Words)
      if (rank(word) == first) {
        FormWord& added = m.Add(word.Jamo);
        added.SecondReading = word.SecondReading;
        added.FirstReading = m.p.SecondReading && !word.SecondReading;
      }
}

void VerbEunOrDeon(FormMaker& m) {
  const JamoString afterVowel(m.e.AfterVowel);
  const JamoString afterConsonant(m.e.AfterConsonant);
  const StemClass c = m.p.Class;
  if (c == StemClass::Unclassified) return;
  if (!m.IsVerb() || c == StemClass::Existential) {
    m.Keep(JamoString(m.e.ForNonVerbs));
    PastStemDeon(m);
  } else if (EndsInVowel(c)) {
    m.Keep(afterVowel);
  } else if (c == StemClass::Consonant) {
    m.Keep(afterConsonant);
  } else if (IsBClass(c)) {
    Mark(m.Replace(1, "ㅇㅜ"_jamo, afterVowel), "ㅂ"_jamo);
    if (m.p.SecondReading) RegularReading(m, afterConsonant);
  } else if (c == StemClass::BShort) {
    Mark(m.Drop(1, afterVowel), "ㅂ"_jamo);
  } else if (c == StemClass::D) {
    Mark(m.Replace(1, "ㄹ"_jamo, afterConsonant), "ㄷ"_jamo);
    if (m.p.SecondReading) RegularReading(m, afterConsonant);
  } else if (c == StemClass::S) {
    Mark(m.Drop(1, afterConsonant), "ㅅ"_jamo);
  } else if (c == StemClass::Rieul) {
    AttachToRieul(m, afterVowel);
  }
}

// ---- The (으) endings: -(으)ㄹ, -(으)면, ... ----

// The consonant classes; false when the stem's class has no rule of its own.
bool ConsonantClassWithEnding(FormMaker& m, const JamoString& afterVowel, const JamoString& afterConsonant) {
  const StemClass c = m.p.Class;
  if (c == StemClass::D) {
    Mark(m.Replace(1, "ㄹ"_jamo, afterConsonant), "ㄷ"_jamo);
    if (m.p.SecondReading) RegularReading(m, afterConsonant);
  } else if (c == StemClass::S) {
    Mark(m.Drop(1, afterConsonant), "ㅅ"_jamo);
  } else if (IsHClass(c)) {
    Mark(m.Drop(1, afterVowel), "ㅎ"_jamo);
  } else if (c == StemClass::BShort) {
    Mark(m.Drop(1, afterVowel), "ㅂ"_jamo);
  } else if (IsBClass(c)) {
    Mark(m.Replace(1, "ㅇㅜ"_jamo, afterVowel), "ㅂ"_jamo);
    if (m.p.SecondReading) RegularReading(m, afterConsonant);
  } else {
    return false;
  }
  return true;
}

// Vowel and ㄹ stems take the ending after a vowel (a ㄹ stem by AttachToRieul),
// told by their class or, where the row says so, by their stem type.
void EuEnding(FormMaker& m) {
  const JamoString afterVowel(m.e.AfterVowel);
  const JamoString afterConsonant(m.e.AfterConsonant);
  const StemClass c = m.p.Class;
  const int16_t type = m.p.Facts.StemType;
  const bool rieul = m.e.ByStemType ? type == kRieulStem : c == StemClass::Rieul;
  const bool vowel = m.e.ByStemType ? type == kVowelStem : EndsInVowel(c);
  if (rieul)
    AttachToRieul(m, afterVowel);
  else if (vowel)
    m.Keep(afterVowel);
  else if (!ConsonantClassWithEnding(m, afterVowel, afterConsonant))
    m.Keep(afterConsonant);
}

// ---- The endings in 아/어: -았습니다/-었습니다, ... ----

// x, a stem whose final ㅡ has dropped, with 아/어 and the rest T, the vowel
// read from the word built.  No vowel before x's last jamo is an error for the
// table; the answers take ㅓ.
void AfterEuDropWord(FormMaker& m, const JamoString& x, const JamoString& T, std::string change,
                     const JamoString& marker, bool secondReading = false) {
  std::optional<JamoString> word = AfterEuDrop(x, T);
  if (!word) {
    if (m.p.Strict) return m.Fail(kInvalidArgumentError);
    word = x + "ㅓ"_jamo + T;
  }
  const JamoString ending = "ㅇ"_jamo + LastN(AllButLastN(*word, T.size()), 1) + T;
  FormWord& made = Mark(m.Record(std::move(*word), std::move(change), ending), marker);
  made.SecondReading = secondReading;
}

// The row's AfterConsonant is T, the rest of the ending after 아/어.
void AEoEnding(FormMaker& m) {
  const JamoString& s = m.s();
  const JamoString T(m.e.AfterConsonant);
  const JamoString& vowel = m.p.Facts.Harmony == kBright ? "ㅏ"_jamo : "ㅓ"_jamo;  // by the whole stem's harmony
  const JamoString H = "ㅇ"_jamo + vowel + T;
  const JamoString eo = "ㅇㅓ"_jamo + T;
  const JamoString last = LastN(s, 1);
  const JamoString s1 = DropLastJamo(s);
  const JamoString s2 = DropLastTwo(s);
  const std::string becomes(kBecomesText);
  auto harmony = [&] { Labelled(m.Keep(H), WordLabel::Harmony); };
  // The contraction of the main word: the stem's vowel (or `from`) and the ending's make `merged`.
  auto contracted = [&](const JamoString& from, const JamoString& merged, std::string before = {}) {
    JamoString word = AllButLastN(s, from.size() + (before.empty() ? 0 : 1)) + merged + T;
    Labelled(m.AddContraction(std::move(word), before + ContractionText(from, vowel, merged)), WordLabel::Contracted);
  };
  // The ㅎ classes: the ㅎ goes and the vowel before it merges with 아/어.
  auto hDrop = [&](const JamoString& merged) {
    const std::string change = CompatText(last) + std::string(kDroppedText) + std::string(kAndThenText) +
                               ContractionText(LastN(s1, 1), vowel, merged);
    Mark(m.Record(s2 + merged + T, change, H), "ㅎ"_jamo);
  };
  // A second, regular reading of a ㄷ or ㅂ stem: the harmony form of the whole stem.
  auto harmonyReading = [&] {
    if (!m.p.SecondReading) return;
    FormWord& word = Labelled(m.Add(s + H), WordLabel::Harmony);
    word.SecondReading = true;
  };
  const std::string haContraction = CompatText("ㅎㅏㅇㅕ"_jamo) + becomes + CompatText("ㅎㅐ"_jamo);
  const std::string reuChange = CompatText(LastN(s, 2)) + becomes + CompatText("ㄹㄹ"_jamo);

  switch (m.p.Class) {
    case StemClass::Unclassified: return;
    case StemClass::VowelMerge:
      Labelled(m.Record(s + T, ContractionText(last, vowel, last), H), WordLabel::Contracted);
      return;
    case StemClass::VowelAeE: harmony(), contracted(last, last); return;
    case StemClass::VowelNoContract: harmony(); return;
    case StemClass::VowelO: harmony(), contracted(last, "ㅘ"_jamo); return;
    case StemClass::VowelOe: harmony(), contracted(last, "ㅙ"_jamo); return;
    case StemClass::VowelU: harmony(), contracted(last, "ㅝ"_jamo); return;
    case StemClass::VowelI:
    case StemClass::HonorificExistential: harmony(), contracted(last, "ㅕ"_jamo); return;
    case StemClass::VowelOStem:
      Labelled(m.Record(s2 + "ㅇㅘ"_jamo + T, ContractionText("ㅗ"_jamo, "ㅏ"_jamo, "ㅘ"_jamo), H),
               WordLabel::Obligatory);
      return;
    case StemClass::Eu: AfterEuDropWord(m, s1, T, CompatText(last) + std::string(kDroppedText), "ㅇㅡ"_jamo); return;
    case StemClass::Reu: AfterEuDropWord(m, s2 + "ㄹㄹ"_jamo, T, reuChange, "ㄹㅡ"_jamo); return;
    case StemClass::Reo:
      Mark(m.Record(s + "ㄹㅓ"_jamo + T, CompatText("ㅇㅓ"_jamo) + becomes + CompatText("ㄹㅓ"_jamo), eo), "ㄹㅓ"_jamo);
      if (m.p.SecondReading) AfterEuDropWord(m, s2 + "ㄹㄹ"_jamo, T, reuChange, "ㄹㅡ"_jamo, true);
      return;
    case StemClass::Pu:
      Mark(m.Record(s1 + "ㅓ"_jamo + T, CompatText(last) + std::string(kDroppedText), eo), "ㅍㅜ"_jamo,
           MarkerPlace::Pu);
      return;
    case StemClass::Ha:
      m.Record(s + "ㅇㅕ"_jamo + T, CompatText("ㅇㅏ"_jamo) + becomes + CompatText("ㅇㅕ"_jamo), "ㅇㅏ"_jamo + T);
      Mark(m.AddContraction(s1 + "ㅐ"_jamo + T, haContraction), "ㅎㅏ"_jamo).SameLine = true;
      return;
    case StemClass::Eo:
      if (EndsWith(s, "ㅎㅏ"_jamo)) {  // a 하 stem filed with 어変則: 하 takes 여, and 하여 is written 해
        Mark(m.Record(s1 + "ㅐ"_jamo + T,
                      CompatText("ㅇㅏ"_jamo) + becomes + CompatText("ㅇㅕ"_jamo) + std::string(kAndThenText) +
                          haContraction,
                      "ㅇㅏ"_jamo + T),
             "ㅎㅏ"_jamo);
        return;
      }
      Mark(m.Record(s1 + "ㅐ"_jamo + T, ContractionText(last, "ㅓ"_jamo, "ㅐ"_jamo), eo), "ㅇㅓ"_jamo);
      return;
    case StemClass::BToO:
      // ㅂ→오 chooses 아 (도와), ㅂ→우 chooses 어 (가까워, 누워), whatever the stem's harmony.
      Mark(m.Record(s1 + "ㅇㅘ"_jamo + T,
                    CompatText(last) + becomes + CompatText("ㅇㅗ"_jamo) + std::string(kAndThenText) +
                        ContractionText("ㅗ"_jamo, "ㅏ"_jamo, "ㅘ"_jamo),
                    "ㅇㅏ"_jamo + T),
           "ㅂ"_jamo);
      harmonyReading();
      return;
    case StemClass::BToU:
      Mark(m.Record(s1 + "ㅇㅝ"_jamo + T,
                    CompatText(last) + becomes + CompatText("ㅇㅜ"_jamo) + std::string(kAndThenText) +
                        ContractionText("ㅜ"_jamo, "ㅓ"_jamo, "ㅝ"_jamo),
                    eo),
           "ㅂ"_jamo);
      harmonyReading();
      return;
    case StemClass::BShort:
      Mark(m.Drop(1, eo), "ㅂ"_jamo);
      Labelled(m.AddContraction(s2 + ShortBieupContraction(s1) + T,
                                ContractionText(LastN(s1, 1), "ㅓ"_jamo, ShortBieupContraction(s1))),
               WordLabel::Contracted);
      return;
    case StemClass::D:
      Mark(Labelled(m.Replace(1, "ㄹ"_jamo, H), WordLabel::Harmony), "ㄷ"_jamo, MarkerPlace::AfterHarmonyLabel);
      harmonyReading();
      return;
    case StemClass::S:
      Mark(Labelled(m.Drop(1, H), WordLabel::Harmony), "ㅅ"_jamo, MarkerPlace::AfterHarmonyLabel);
      return;
    case StemClass::HAe: hDrop("ㅐ"_jamo); return;
    case StemClass::HYae: hDrop("ㅒ"_jamo); return;
    case StemClass::HYe: hDrop("ㅖ"_jamo); return;
    case StemClass::HE: hDrop("ㅔ"_jamo); return;
    case StemClass::Consonant:
      harmony();
      // 놓 (and 내놓, 내려놓 ...): 놓아 contracts to 놔 (놨습니다).
      if (EndsWith(s, "ㄴㅗㅎ"_jamo))
        contracted("ㅗ"_jamo, "ㅘ"_jamo, CompatText(last) + std::string(kDroppedText) + std::string(kAndThenText));
      return;
    case StemClass::Copula:
      harmony();
      // After a noun ending in a vowel 이었 contracts (의사였습니다); after a consonant it cannot (학생이었습니다).
      if (EndsWith(s, "ㅇㅣ"_jamo) && s.size() > 2 && IsVowelByte(static_cast<unsigned char>(s[s.size() - 3])))
        contracted(last, "ㅕ"_jamo);
      return;
    case StemClass::Rieul:
    case StemClass::Existential: harmony(); return;
  }
}

// clang-format off
constexpr FormRow kForms[] = {
  {"seumnida", "現在終止形", "現在終止形", "-ㅂ니다/-습니다", {JamoView<"ㅂㄴㅣㄷㅏ">, JamoView<"ㅅㅡㅂㄴㅣㄷㅏ">},
   "합니다体", kEveryPart, 1, RowKind::PresentFinal, {255, 255, 0}, "PresentEndingForm", 'G', VowelOrConsonantEnding},
  {"neun", "現在連体形", "現在連体形", "-는/-(으)ㄴ", {JamoView<"ㄴ">, JamoView<"ㅇㅡㄴ">, JamoView<"ㄴㅡㄴ">},
   "連体形", kEveryPart, 2, RowKind::PresentPrenominal, {128, 255, 128}, "PresentPrenominal", 'N', NeunOrEun},
  {"eun", "過去連体形", "過去連体形", "-(으)ㄴ/-던", {JamoView<"ㄴ">, JamoView<"ㅇㅡㄴ">, {}, JamoView<"ㄷㅓㄴ">},
   "連体形", kEveryPart, 3, RowKind::PastPrenominal, {255, 128, 255}, "PastPrenominal", 'K', VerbEunOrDeon},
  {"eul", "未来連体形", "未来連体形", "-(으)ㄹ", {JamoView<"ㄹ">, JamoView<"ㅇㅡㄹ">},
   "連体形", kEveryPart, 4, RowKind::FuturePrenominal, {255, 176, 64}, "FuturePrenominal", 'F', EuEnding},
  {"eumyeon", "仮定形", "仮　定　形", "-(으)면", {JamoView<"ㅁㅕㄴ">, JamoView<"ㅇㅡㅁㅕㄴ">, {}, {}, true},
   "接続形", kEveryPart, 5, RowKind::Conditional, {255, 255, 255}, "ConditionalForm", 'C', EuEnding},
  {"asseumnida", "過去終止形", "過去終止形", "-았습니다/-었습니다", {{}, JamoView<"ㅆㅅㅡㅂㄴㅣㄷㅏ">},
   "합니다体", kEveryPart, 6, RowKind::PastFinal, {255, 96, 96}, "PastEndingForm", 'P', AEoEnding},
  // The forms of a first-year textbook (textbook_forms.h), not drilled.
  {"seumnikka", "합니다体 疑問", "", "-ㅂ니까/-습니까", {}, "합니다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Seumnikka},
  {"eusimnida", "합니다体 尊敬", "", "-(으)십니다", {}, "尊敬", kVerbBit | kAdjectiveBit | kCopulaBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eusimnida},
  {"eupsida", "합니다体 勧誘", "", "-(으)ㅂ시다", {}, "합니다体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eupsida},
  {"eusipsio", "합니다体 命令", "", "-(으)십시오", {}, "합니다体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eusipsio},
  {"ayo", "해요体 現在", "", "-아요/-어요", {}, "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Ayo},
  {"asseoyo", "해요体 過去", "", "-았어요/-었어요", {}, "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Asseoyo},
  {"eul-geoyeyo", "해요体 予定・推量", "", "-(으)ㄹ 거예요", {}, "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::EulGeoyeyo},
  {"euseyo", "해요体 尊敬", "", "-(으)세요", {}, "尊敬", kVerbBit | kAdjectiveBit | kCopulaBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Euseyo},
  {"eusyeosseoyo", "해요体 尊敬過去", "", "-(으)셨어요", {}, "尊敬", kVerbBit | kAdjectiveBit | kCopulaBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eusyeosseoyo},
  {"eulgeyo", "意志", "", "-(으)ㄹ게요", {}, "해요体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eulgeyo},
  {"eulkkayo", "提案・推量", "", "-(으)ㄹ까요", {}, "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eulkkayo},
  {"neyo", "詠嘆", "", "-네요", {}, "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Neyo},
  {"jiyo", "確認", "", "-지요", {}, "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Jiyo},
  {"neundeyo", "婉曲", "", "-는데요/-(으)ㄴ데요", {}, "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Neundeyo},
  {"ji-anayo", "否定", "", "-지 않아요", {}, "해요体", kVerbBit | kAdjectiveBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::JiAnayo},
  {"go-sipeoyo", "希望", "", "-고 싶어요", {}, "해요体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::GoSipeoyo},
  {"go-isseoyo", "進行", "", "-고 있어요", {}, "해요体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::GoIsseoyo},
  {"eul-su-isseoyo", "可能", "", "-(으)ㄹ 수 있어요", {}, "해요体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::EulSuIsseoyo},
  {"aya-haeyo", "義務", "", "-아야/-어야 해요", {}, "해요体", kVerbBit | kAdjectiveBit | kExistentialBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::AyaHaeyo},
  {"a", "해体 現在", "", "-아/-어", {}, "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::A},
  {"asseo", "해体 過去", "", "-았어/-었어", {}, "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Asseo},
  {"nda", "한다体 現在", "", "-ㄴ다/-는다/-다", {}, "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Nda},
  {"atda", "한다体 過去", "", "-았다/-었다", {}, "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Atda},
  {"go", "並列", "", "-고", {}, "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Go},
  {"jiman", "逆接", "", "-지만", {}, "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Jiman},
  {"aseo", "理由・先行", "", "-아서/-어서", {}, "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Aseo},
  {"eunikka", "理由", "", "-(으)니까", {}, "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eunikka},
  {"eumyeonseo", "同時", "", "-(으)면서", {}, "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eumyeonseo},
  {"euryeogo", "意図", "", "-(으)려고", {}, "接続形", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Euryeogo},
  {"neunde", "前置き", "", "-는데/-(으)ㄴ데", {}, "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Neunde},
  {"ge", "副詞形", "", "-게", {}, "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Ge},
  {"atdeon", "過去回想連体形", "", "-았던/-었던", {}, "連体形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Atdeon},
};
// clang-format on

constexpr bool KindsAreTheFirstRows() {
  int kind = 0;
  for (const FormRow& form : kForms) {
    if (form.Kind == 0) continue;
    if (form.Kind != ++kind) return false;
  }
  return kind == kLastExerciseKind;
}
static_assert(KindsAreTheFirstRows(), "the exercise kinds are 1..kLastExerciseKind, in row order");

}  // namespace

std::span<const FormRow> Forms() { return kForms; }

const FormRow* FindForm(std::string_view id) {
  for (const FormRow& form : kForms)
    if (form.Id == id) return &form;
  return nullptr;
}

const FormRow* FormOfKind(int kind) {
  for (const FormRow& form : kForms)
    if (kind != 0 && form.Kind == kind) return &form;
  return nullptr;
}

FormResult BuildForm(const FormRow& form, const Predicate& predicate) {
  FormResult result;
  FormMaker maker(predicate, form.Endings, result);
  form.Build(maker);
  return result;
}

std::string TableCaption(const FormRow& form) { return std::string(form.TableName) + " : "; }

namespace {
constexpr bool SixKindsAreRowIndexPlusOne() {
  for (int row = 0; row < kLastExerciseKind; ++row)
    if (kForms[row].Kind != row + 1) return false;
  return std::size(kForms) < static_cast<std::size_t>(kDrillKindLimit);
}
static_assert(SixKindsAreRowIndexPlusOne(), "drill kind = row index + 1, below kDrillKindLimit");
}  // namespace

int DrillKindOf(const FormRow& form) { return static_cast<int>(&form - kForms) + 1; }

const FormRow* FormOfDrillKind(int kind) { return kind >= 1 && kind <= LastDrillKind() ? &kForms[kind - 1] : nullptr; }

int LastDrillKind() { return static_cast<int>(std::size(kForms)); }

}  // namespace mestul
