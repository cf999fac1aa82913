// The forms and their builders.  Each builder is a rule table over the
// predicate's stem class, written in the order the rules are tried; s is the
// stem, S-1 the stem without its last jamo, S-2 without its last two, P the
// past ending -ㅆ습니다.
#include "conjugation/forms.h"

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
  return m.IsVerb() || m.Is(StemClass::Existential) ||
         (m.p.Part == PartOfSpeech::Existential && !m.Is(StemClass::HonorificExistential));
}

// ---- 現在終止形: by stem type only ----

void PresentFinal(FormMaker& m) {
  const int16_t type = m.p.Facts.StemType;
  if (type == kVowelStem)
    m.Keep("ㅂㄴㅣㄷㅏ"_jamo);
  else if (type == kRieulStem)
    RieulMark(m.Drop(1, "ㅂㄴㅣㄷㅏ"_jamo));
  else
    m.Keep("ㅅㅡㅂㄴㅣㄷㅏ"_jamo);
}

// ---- 現在連体形 ----

void PresentPrenominal(FormMaker& m) {
  if (TakesNeun(m)) {
    if (m.p.Facts.StemType == kRieulStem)
      RieulMark(m.Drop(1, "ㄴㅡㄴ"_jamo));
    else
      m.Keep("ㄴㅡㄴ"_jamo);
    return;
  }
  const StemClass c = m.p.Class;
  if (m.p.RegularPresentPrenominal) {
    m.Keep("ㅇㅡㄴ"_jamo);
  } else if (EndsInVowel(c)) {
    m.Keep("ㄴ"_jamo);
  } else if (IsBClass(c) || c == StemClass::BShort) {
    Mark(m.Replace(1, "ㅇㅜ"_jamo, "ㄴ"_jamo), "ㅂ"_jamo);
    if (m.p.SecondReading && IsGop(m.s())) RegularReading(m, "ㅇㅡㄴ"_jamo);
  } else if (c == StemClass::S) {
    Mark(m.Drop(1, "ㅇㅡㄴ"_jamo), "ㅅ"_jamo);
  } else if (IsHClass(c)) {
    Mark(m.Drop(1, "ㄴ"_jamo), "ㅎ"_jamo);
  } else if (c == StemClass::Rieul) {
    RieulMark(m.Drop(1, "ㄴ"_jamo));
  } else {
    m.Keep("ㅇㅡㄴ"_jamo);
  }
}

// ---- 過去連体形 ----

void PastPrenominal(FormMaker& m) {
  const StemClass c = m.p.Class;
  if (c == StemClass::Unclassified) return;
  if (!m.IsVerb() || c == StemClass::Existential) {
    m.Keep("ㄷㅓㄴ"_jamo);
  } else if (EndsInVowel(c)) {
    m.Keep("ㄴ"_jamo);
  } else if (c == StemClass::Consonant) {
    m.Keep("ㅇㅡㄴ"_jamo);
  } else if (IsBClass(c)) {
    Mark(m.Replace(1, "ㅇㅜ"_jamo, "ㄴ"_jamo), "ㅂ"_jamo);
    if (m.p.SecondReading) RegularReading(m, "ㅇㅡㄴ"_jamo);
  } else if (c == StemClass::BShort) {
    Mark(m.Drop(1, "ㄴ"_jamo), "ㅂ"_jamo);
  } else if (c == StemClass::D) {
    Mark(m.Replace(1, "ㄹ"_jamo, "ㅇㅡㄴ"_jamo), "ㄷ"_jamo);
    if (m.p.SecondReading) RegularReading(m, "ㅇㅡㄴ"_jamo);
  } else if (c == StemClass::S) {
    Mark(m.Drop(1, "ㅇㅡㄴ"_jamo), "ㅅ"_jamo);
  } else if (c == StemClass::Rieul) {
    RieulMark(m.Drop(1, "ㄴ"_jamo));
  }
}

// ---- 未来連体形 and 仮定形 share their irregular rules ----

// The endings of a prenominal-like form: after a vowel, after a consonant.
struct AttachEndings {
  const JamoString& AfterVowel;      // "ㄹ" / "ㅁㅕㄴ"
  const JamoString& AfterConsonant;  // "ㅇㅡㄹ" / "ㅇㅡㅁㅕㄴ"
};

// The consonant classes of the future prenominal and conditional forms; false
// when the stem's class has no rule of its own.
bool ConsonantClassWithEnding(FormMaker& m, const AttachEndings& e) {
  const StemClass c = m.p.Class;
  if (c == StemClass::D) {
    Mark(m.Replace(1, "ㄹ"_jamo, e.AfterConsonant), "ㄷ"_jamo);
    if (m.p.SecondReading) RegularReading(m, e.AfterConsonant);
  } else if (c == StemClass::S) {
    Mark(m.Drop(1, e.AfterConsonant), "ㅅ"_jamo);
  } else if (IsHClass(c)) {
    Mark(m.Drop(1, e.AfterVowel), "ㅎ"_jamo);
  } else if (c == StemClass::BShort) {
    Mark(m.Drop(1, e.AfterVowel), "ㅂ"_jamo);
  } else if (IsBClass(c)) {
    Mark(m.Replace(1, "ㅇㅜ"_jamo, e.AfterVowel), "ㅂ"_jamo);
    if (m.p.SecondReading) RegularReading(m, e.AfterConsonant);
  } else {
    return false;
  }
  return true;
}

void FuturePrenominal(FormMaker& m) {
  const StemClass c = m.p.Class;
  if (EndsInVowel(c)) {
    m.Keep("ㄹ"_jamo);
  } else if (c == StemClass::Rieul) {  // its ㄹ goes, the ending's ㄹ takes its place
    RieulMark(m.Record(m.s(), CompatText(LastN(m.s(), 1)) + std::string(kDroppedText), "ㄹ"_jamo));
  } else if (!ConsonantClassWithEnding(m, {"ㄹ"_jamo, "ㅇㅡㄹ"_jamo})) {
    m.Keep("ㅇㅡㄹ"_jamo);
  }
}

// Vowel and ㄹ stems by stem type (no ㄹ marker: the ㄹ stays before 면), consonant stems by class.
void Conditional(FormMaker& m) {
  if (m.p.Facts.StemType != kConsonantStem)
    m.Keep("ㅁㅕㄴ"_jamo);
  else if (!ConsonantClassWithEnding(m, {"ㅁㅕㄴ"_jamo, "ㅇㅡㅁㅕㄴ"_jamo}))
    m.Keep("ㅇㅡㅁㅕㄴ"_jamo);
}

// ---- 過去終止形 ----

// x, a stem whose final ㅡ has dropped, in the past, the vowel of the ending
// read from the word built.  No vowel before x's last jamo is an error for the
// table; the answers take ㅓ.
void PastAfterEuDropWord(FormMaker& m, const JamoString& x, std::string change, const JamoString& marker,
                         bool secondReading = false) {
  const JamoString& P = PastEnding();
  std::optional<JamoString> word = PastAfterEuDrop(x);
  if (!word) {
    if (m.p.Strict) return m.Fail(kInvalidArgumentError);
    word = x + "ㅓ"_jamo + P;
  }
  const JamoString ending = "ㅇ"_jamo + LastN(AllButLastN(*word, P.size()), 1) + P;
  FormWord& made = Mark(m.Record(std::move(*word), std::move(change), ending), marker);
  made.SecondReading = secondReading;
}

void PastFinal(FormMaker& m) {
  const JamoString& s = m.s();
  const JamoString& P = PastEnding();
  const JamoString& vowel = m.p.Facts.Harmony == kBright ? "ㅏ"_jamo : "ㅓ"_jamo;  // by the whole stem's harmony
  const JamoString H = "ㅇ"_jamo + vowel + P;
  const JamoString eo = "ㅇㅓ"_jamo + P;
  const JamoString last = LastN(s, 1);
  const JamoString s1 = DropLastJamo(s);
  const JamoString s2 = DropLastTwo(s);
  auto harmony = [&] { Labelled(m.Keep(H), WordLabel::Harmony); };
  auto contracted = [&](JamoString word) { Labelled(m.Add(std::move(word)), WordLabel::Contracted); };
  // The ㅎ classes: the ㅎ goes and the vowel before it merges with 아/어.
  auto hDrop = [&](const JamoString& merged) {
    const std::string change = CompatText(last) + std::string(kDroppedText) + std::string(kAndThenText) +
                               ContractionText(LastN(s1, 1), vowel, merged);
    Mark(m.Record(s2 + merged + P, change, H), "ㅎ"_jamo);
  };
  // A second, regular reading of a ㄷ or ㅂ stem: the harmony past of the whole stem.
  auto harmonyReading = [&] {
    if (!m.p.SecondReading) return;
    FormWord& word = Labelled(m.Add(s + H), WordLabel::Harmony);
    word.SecondReading = true;
  };

  switch (m.p.Class) {
    case StemClass::Unclassified: return;
    case StemClass::VowelMerge:
      Labelled(m.Record(s + P, ContractionText(last, vowel, last), H), WordLabel::Contracted);
      return;
    case StemClass::VowelAeE: harmony(), contracted(s + P); return;
    case StemClass::VowelNoContract: harmony(); return;
    case StemClass::VowelO: harmony(), contracted(s1 + "ㅘ"_jamo + P); return;
    case StemClass::VowelOe: harmony(), contracted(s1 + "ㅙ"_jamo + P); return;
    case StemClass::VowelU: harmony(), contracted(s1 + "ㅝ"_jamo + P); return;
    case StemClass::VowelI:
    case StemClass::HonorificExistential: harmony(), contracted(s1 + "ㅕ"_jamo + P); return;
    case StemClass::VowelOStem:
      Labelled(m.Record(s2 + "ㅇㅘ"_jamo + P, ContractionText("ㅗ"_jamo, "ㅏ"_jamo, "ㅘ"_jamo), H),
               WordLabel::Obligatory);
      return;
    case StemClass::Eu: PastAfterEuDropWord(m, s1, CompatText(last) + std::string(kDroppedText), "ㅇㅡ"_jamo); return;
    case StemClass::Reu:
      PastAfterEuDropWord(m, s2 + "ㄹㄹ"_jamo,
                          CompatText(LastN(s, 2)) + std::string(kBecomesText) + CompatText("ㄹㄹ"_jamo), "ㄹㅡ"_jamo);
      return;
    case StemClass::Reo:
      Mark(m.Record(s + "ㄹㅓ"_jamo + P, CompatText("ㅇㅓ"_jamo) + std::string(kBecomesText) + CompatText("ㄹㅓ"_jamo),
                    eo),
           "ㄹㅓ"_jamo);
      if (m.p.SecondReading)
        PastAfterEuDropWord(m, s2 + "ㄹㄹ"_jamo,
                            CompatText(LastN(s, 2)) + std::string(kBecomesText) + CompatText("ㄹㄹ"_jamo), "ㄹㅡ"_jamo,
                            true);
      return;
    case StemClass::Pu:
      Mark(m.Record(s1 + "ㅓ"_jamo + P, CompatText(last) + std::string(kDroppedText), eo), "ㅍㅜ"_jamo,
           MarkerPlace::Pu);
      return;
    case StemClass::Ha: {
      m.Record(s + "ㅇㅕ"_jamo + P, CompatText("ㅇㅏ"_jamo) + std::string(kBecomesText) + CompatText("ㅇㅕ"_jamo),
               "ㅇㅏ"_jamo + P);
      Mark(m.Add(s1 + "ㅐ"_jamo + P), "ㅎㅏ"_jamo).SameLine = true;
      return;
    }
    case StemClass::Eo:
      Mark(m.Record(s1 + "ㅐ"_jamo + P, ContractionText(last, "ㅓ"_jamo, "ㅐ"_jamo), eo), "ㅇㅓ"_jamo);
      return;
    case StemClass::BToO:
      Mark(m.Record(s1 + "ㅇㅘ"_jamo + P, CompatText(last) + std::string(kBecomesText) + CompatText("ㅇㅗ"_jamo),
                    "ㅇㅏ"_jamo + P),
           "ㅂ"_jamo);
      harmonyReading();
      return;
    case StemClass::BToU:
      Mark(m.Record(s1 + "ㅇㅝ"_jamo + P, CompatText(last) + std::string(kBecomesText) + CompatText("ㅇㅜ"_jamo), eo),
           "ㅂ"_jamo);
      harmonyReading();
      return;
    case StemClass::BShort:
      Mark(m.Drop(1, eo), "ㅂ"_jamo);
      contracted(s2 + ShortBieupContraction(s1) + P);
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
    case StemClass::Rieul:
    case StemClass::Existential:
    case StemClass::Copula: harmony(); return;
  }
}

// clang-format off
constexpr FormRow kForms[] = {
  {"seumnida",   "現在終止形", "現在終止形", "-ㅂ니다/-습니다", "합니다体", kEveryPart, 1, RowKind::PresentFinal,
   {255, 255, 0},   "PresentEndingForm", 'G', PresentFinal},
  {"neun",       "現在連体形", "現在連体形", "-는/-(으)ㄴ",     "連体形",   kEveryPart, 2, RowKind::PresentPrenominal,
   {128, 255, 128}, "PresentPrenominal", 'N', PresentPrenominal},
  {"eun",        "過去連体形", "過去連体形", "-(으)ㄴ/-던",     "連体形",   kEveryPart, 3, RowKind::PastPrenominal,
   {255, 128, 255}, "PastPrenominal",    'K', PastPrenominal},
  {"eul",        "未来連体形", "未来連体形", "-(으)ㄹ",         "連体形",   kEveryPart, 4, RowKind::FuturePrenominal,
   {255, 176, 64},  "FuturePrenominal",  'F', FuturePrenominal},
  {"eumyeon",    "仮定形",     "仮　定　形", "-(으)면",         "接続形",   kEveryPart, 5, RowKind::Conditional,
   {255, 255, 255}, "ConditionalForm",   'C', Conditional},
  {"asseumnida", "過去終止形", "過去終止形", "-았습니다/-었습니다", "합니다体", kEveryPart, 6, RowKind::PastFinal,
   {255, 96, 96},   "PastEndingForm",    'P', PastFinal},
  // The forms of a first-year textbook (textbook_forms.h), not drilled.
  {"seumnikka", "합니다体 疑問", "", "-ㅂ니까/-습니까", "합니다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Seumnikka},
  {"eusimnida", "합니다体 尊敬", "", "-(으)십니다", "尊敬", kVerbBit | kAdjectiveBit | kCopulaBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eusimnida},
  {"eupsida", "합니다体 勧誘", "", "-(으)ㅂ시다", "합니다体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eupsida},
  {"eusipsio", "합니다体 命令", "", "-(으)십시오", "합니다体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eusipsio},
  {"ayo", "해요体 現在", "", "-아요/-어요", "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Ayo},
  {"asseoyo", "해요体 過去", "", "-았어요/-었어요", "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Asseoyo},
  {"eul-geoyeyo", "해요体 予定・推量", "", "-(으)ㄹ 거예요", "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::EulGeoyeyo},
  {"euseyo", "해요体 尊敬", "", "-(으)세요", "尊敬", kVerbBit | kAdjectiveBit | kCopulaBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Euseyo},
  {"eusyeosseoyo", "해요体 尊敬過去", "", "-(으)셨어요", "尊敬", kVerbBit | kAdjectiveBit | kCopulaBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eusyeosseoyo},
  {"eulgeyo", "意志", "", "-(으)ㄹ게요", "해요体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eulgeyo},
  {"eulkkayo", "提案・推量", "", "-(으)ㄹ까요", "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eulkkayo},
  {"neyo", "詠嘆", "", "-네요", "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Neyo},
  {"jiyo", "確認", "", "-지요", "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Jiyo},
  {"neundeyo", "婉曲", "", "-는데요/-(으)ㄴ데요", "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Neundeyo},
  {"ji-anayo", "否定", "", "-지 않아요", "해요体", kVerbBit | kAdjectiveBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::JiAnayo},
  {"go-sipeoyo", "希望", "", "-고 싶어요", "해요体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::GoSipeoyo},
  {"go-isseoyo", "進行", "", "-고 있어요", "해요体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::GoIsseoyo},
  {"eul-su-isseoyo", "可能", "", "-(으)ㄹ 수 있어요", "해요体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::EulSuIsseoyo},
  {"aya-haeyo", "義務", "", "-아야/-어야 해요", "해요体", kVerbBit | kAdjectiveBit | kExistentialBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::AyaHaeyo},
  {"a", "해体 現在", "", "-아/-어", "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::A},
  {"asseo", "해体 過去", "", "-았어/-었어", "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Asseo},
  {"nda", "한다体 現在", "", "-ㄴ다/-는다/-다", "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Nda},
  {"atda", "한다体 過去", "", "-았다/-었다", "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Atda},
  {"go", "並列", "", "-고", "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Go},
  {"jiman", "逆接", "", "-지만", "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Jiman},
  {"aseo", "理由・先行", "", "-아서/-어서", "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Aseo},
  {"eunikka", "理由", "", "-(으)니까", "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eunikka},
  {"eumyeonseo", "同時", "", "-(으)면서", "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Eumyeonseo},
  {"euryeogo", "意図", "", "-(으)려고", "接続形", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Euryeogo},
  {"neunde", "前置き", "", "-는데/-(으)ㄴ데", "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Neunde},
  {"ge", "副詞形", "", "-게", "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Ge},
  {"atdeon", "過去回想連体形", "", "-았던/-었던", "連体形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, textbook::Atdeon},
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
  FormMaker maker(predicate, result);
  form.Build(maker);
  return result;
}

std::string TableCaption(const FormRow& form) { return std::string(form.TableName) + " : "; }

}  // namespace mestul
