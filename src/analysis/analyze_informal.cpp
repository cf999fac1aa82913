// The informal -아/-어 form (AnalyzeInformal, with -요 through AnalyzeYo) and
// the past stem ending in ㅆ (AnalyzePast).  Both undo the contraction of the
// stem vowel with 아/어, so both read one table of rules, ContractionRules():
// each rule names its ending, the stem is the form without it, and the rule's
// choices say what is printed for that stem.  ApplyContractionRules tries the
// rules in order; the first whose ending the form has decides.
#include <cstdint>
#include <vector>

#include "analysis/analysis_text.h"
#include "analysis/analyze.h"
#include "analysis/stem_tests.h"

namespace mestul {

namespace {

// The reading of one tense: the label "の" + level + tense + type.
struct TenseReading {
  std::string_view level;
  std::string_view tense;
  std::string_view type;
  std::string Label() const { return Concat({"の", level, tense, type}); }
  std::string LevelAndTense() const { return Concat({level, tense}); }
};

// The recogniser a rule serves: the informal form, the past stem (its ending
// matched before the ㅆ), or both.
enum class Form : uint8_t { Informal, Past, Both };

// What a line of a rule prints.
enum class Print : uint8_t {
  Reading,  // the stem without its last `drop` jamo + `tail`, then the tag and the label
  HieutReading,  // the ㅎ-irregular base before ㅐ: stem + ㅏㅎ다 or ㅓㅎ다 (빨개 → 빨갛다, 그래 → 그렇다)
  Copula,      // an empty line, then AnalyzeCopula of the stem without its last `drop` jamo
  Colloquial,  // a beep and "口語形か入力間違いの可能性があります"; nothing follows
};

// When a line is printed.
enum class When : uint8_t {
  Always,
  StemOverTwoJamo,    // a whole syllable before the vowel (바빠 → 바쁘다; not 가 → 그다)
  EoIrregularStem,    // 그ㄹ, 어ㅉ, 이ㄹ, 저ㄹ (그러다, 어쩌다, 이러다, 저러다)
  StemEndsWithI,      // a noun with the copula 이 may stand before the ending
  VowelFinalStem,     // a noun may stand before the copula's 였
  StemEndsWithIeung,  // the form ends in 에 (학생이에 → 학생)
  StemIsNieun,        // 놔 is 놓아 contracted (놓다)
  StemIsPieup,        // 퍼 is 푸다's (the ㅜ-irregular verb, the only one)
};

// How a line after the first begins (the first follows the prefix already printed).
enum class Start : uint8_t { AfterEmptyLine, DirectlyBelow };

struct Line {
  Print print = Print::Reading;
  std::string_view tail;
  std::string_view tag;  // printed in front of the label, spelled as printed
  std::size_t drop = 0;
  When when = When::Always;
  Start start = Start::AfterEmptyLine;
};

Line Read(std::string_view tail, std::string_view tag = {}, When when = When::Always) {
  return {Print::Reading, tail, tag, 0, when};
}
Line ReadShortened(std::size_t drop, std::string_view tail, std::string_view tag) {
  return {Print::Reading, tail, tag, drop};
}
Line HieutRead(std::string_view tag, Start start) {
  return {Print::HieutReading, {}, tag, 0, When::StemOverTwoJamo, start};
}
Line Copula(When when = When::Always, std::size_t drop = 0) { return {Print::Copula, {}, {}, drop, when}; }
Line Colloquial() { return {Print::Colloquial, {}, {}}; }

// The test that picks a choice; the first choice whose test holds is printed.
enum class Test : uint8_t {
  Always,
  StemIs,             // the stem is exactly `word`
  DarkStem,           // VowelHarmony: dark
  BrightStem,         // VowelHarmony: bright
  BrightPresentStem,  // VowelHarmony: bright, and the stem does not end in ㅆ
  ConsonantFinal,
  LostSound,    // a sound lost before 아/어 (LostSoundOf, without the 모 test unless `withMo`)
  DoubleRieul,  // the stem ends in ㄹㄹ: a 르-irregular stem
  DoOrGo,       // 도 or 고 (도와 → 돕다, 고와 → 곱다)
  U,            // the 우 test
  Reo,          // the 러 test
  Tense,        // the tense split (있, 겠, past stems) printed its reading
};

struct Choice {
  Test test;
  std::vector<Line> lines = {};
  std::string_view word = {};           // StemIs
  const LostSoundTags* tags = nullptr;  // LostSound: the reading and its tag, then `lines`
  bool withMo = false;                  // LostSound
};

struct Rule {
  Form form;
  std::vector<std::string_view> endings;  // the form ends with one of them
  std::vector<Choice> choices;
  std::vector<Line> after = {};  // printed after the choice that held, unless it beeped
  std::size_t kept = 0;          // jamo of the ending left on the stem (하였 keeps 하)
  bool wholeForm = false;        // the form is exactly one of the endings; the stem is empty
};

// The tags are the texts the learner sees, spelled as each reading prints
// them: the Latin-named and the ㅎ tags stand a blank before の; the
// kanji tags stand against の after -아 and -았, a blank before it after -어,
// and after -었 the ㄷ-irregular tag alone has the blank.  The informal 하다 and
// 아니다 readings print a blank before の with no tag.
constexpr LostSoundTags kTagsAfterA{"<人変則>", "<匸変則>", "<己語幹>"};
constexpr LostSoundTags kTagsAfterEo{"<人変則> ", "<匸変則> ", "<己語幹> "};
constexpr LostSoundTags kTagsAfterEoss{"<人変則>", "<匸変則> ", "<己語幹>"};

std::vector<Rule> MakeContractionRules() {
  // clang-format off
  // The choices several rules share.
  const std::vector<Choice> afterA = {  // -아, -았 after a consonant: a bright stem
      {Test::DarkStem, {Colloquial()}},
      {Test::LostSound, {}, {}, &kTagsAfterA, /*withMo=*/true},
      {Test::Always, {Read("ㄷㅏ"_jamo)}}};
  const std::vector<Choice> stemKeptA = {  // the stem kept its ㅏ (가, 바빠 → 바쁘다, 몰라 → 모르다)
      {Test::StemIs, {Read("ㅏㄷㅏ"_jamo)}, "ㄴㅗㄹㄹ"_jamo},  // 놀라다
      {Test::DoubleRieul, {ReadShortened(2, "ㄹㅡㄷㅏ"_jamo, "<reu変則> ")}},
      {Test::Always, {Read("ㅏㄷㅏ"_jamo), Read("ㅡㄷㅏ"_jamo, "<eu変則> ", When::StemOverTwoJamo)}}};
  const std::vector<Choice> stemKeptEo = {  // 서 → 서다, 써 → 쓰다, 퍼 → 푸다
      {Test::DoubleRieul, {ReadShortened(2, "ㄹㅡㄷㅏ"_jamo, "<reu変則> ")}},
      {Test::Always, {Read("ㅓㄷㅏ"_jamo), Read("ㅡㄷㅏ"_jamo, "<eu変則> "),
                      Read("ㅜㄷㅏ"_jamo, "<pu変則> ", When::StemIsPieup)}}};

  return {
      {Form::Informal, {"ㅇㅏㄴㅣㅇㅔ"_jamo, "ㅇㅏㄴㅣㅇㅖ"_jamo, "ㅇㅏㄴㅖ"_jamo},  // 아니에, 아니예, 아녜
       {{Test::Always, {Read("ㅇㅏㄴㅣㄷㅏ"_jamo, " ")}}}, {}, 0, /*wholeForm=*/true},
      {Form::Informal, {"ㅎㅐ"_jamo}, {{Test::Always, {Read("ㅎㅏㄷㅏ"_jamo, " ")}}}},
      {Form::Past, {"ㅎㅐ"_jamo}, {{Test::Always, {Read("ㅎㅏㄷㅏ"_jamo, "<ha変則> ")}}}},
      {Form::Past, {"ㅎㅏㅇㅕ"_jamo}, {{Test::Always, {Read("ㄷㅏ"_jamo), Copula()}}}, {}, /*kept=*/2},
      {Form::Both, {"ㅇㅏ"_jamo}, afterA},
      {Form::Informal, {"ㅇㅓ"_jamo},
       {{Test::BrightPresentStem, {Colloquial()}},
        {Test::LostSound, {}, {}, &kTagsAfterEo},
        {Test::Tense},
        {Test::Always, {Read("ㄷㅏ"_jamo), Copula(When::StemEndsWithI)}}}},
      {Form::Past, {"ㅇㅓ"_jamo},
       {{Test::BrightStem, {Colloquial()}},
        {Test::LostSound, {}, {}, &kTagsAfterEoss},
        {Test::Always, {Read("ㄷㅏ"_jamo)}}},
       {Copula(When::StemEndsWithI)}},
      {Form::Both, {"ㄹㅡㄹㅓ"_jamo}, {{Test::Reo, {Read("ㄹㅡㄷㅏ"_jamo, "<reo変則> ")}}}},
      {Form::Both, {"ㅇㅐ"_jamo},  // 없애다
       {{Test::StemIs, {Read("ㅇㅐㄷㅏ"_jamo)}, "ㅇㅓㅄ"_jamo}, {Test::Always, {Colloquial()}}}},
      {Form::Informal, {"ㅇㅒ"_jamo}, {{Test::Always, {Read("ㅇㅑㅎㄷㅏ"_jamo, "<ｈ変則形容詞> ")}}}},  // 하얘 → 하얗다
      {Form::Past, {"ㅇㅒ"_jamo}, {{Test::Always, {Read("ㅇㅑㅎㄷㅏ"_jamo, "<ｈ変則> ")}}}},
      {Form::Informal, {"ㅇㅖ"_jamo},
       {{Test::ConsonantFinal, {Colloquial()}},
        {Test::Always, {Read("ㅇㅕㅎㄷㅏ"_jamo, "<ｈ変則形容詞> "), Copula()}}}},
      {Form::Past, {"ㅇㅖ"_jamo}, {{Test::Always, {Read("ㅇㅕㅎㄷㅏ"_jamo, "<ｈ変則> ")}}}},
      {Form::Informal, {"ㅇㅕ"_jamo}, {{Test::Always, {Read("ㅇㅣㄷㅏ"_jamo)}}}},  // 보여 → 보이다
      {Form::Past, {"ㅇㅕ"_jamo}, {{Test::Always, {Read("ㅇㅣㄷㅏ"_jamo), Copula(When::VowelFinalStem)}}}},
      {Form::Both, {"ㅇㅘ"_jamo},  // 도와, 고와; 와 → 오다
       {{Test::DoOrGo, {Read("ㅂㄷㅏ"_jamo, "<廿変則>")}}, {Test::Always, {Read("ㅇㅗㄷㅏ"_jamo)}}}},
      {Form::Both, {"ㅇㅝ"_jamo},  // 배워 → 배우다; 더워 → 덥다
       {{Test::U, {Read("ㅇㅜㄷㅏ"_jamo)}}, {Test::Always, {Read("ㅂㄷㅏ"_jamo, "<廿変則>")}}}},
      {Form::Both, {"ㅏ"_jamo}, stemKeptA},
      {Form::Both, {"ㅓ"_jamo}, stemKeptEo},
      {Form::Informal, {"ㅐ"_jamo},  // 빨개 → 빨갛다, 그래 → 그렇다, 그러다
       {{Test::Always, {Read("ㅐㄷㅏ"_jamo), HieutRead("<ｈ変則> ", Start::AfterEmptyLine),
                        Read("ㅓㄷㅏ"_jamo, "<eo変則> ", When::EoIrregularStem)}}}},
      {Form::Past, {"ㅐ"_jamo},
       {{Test::Always, {Read("ㅐㄷㅏ"_jamo), HieutRead("<ｈ変則> ", Start::DirectlyBelow),
                        Read("ㅓㄷㅏ"_jamo, "<eo変則> ", When::EoIrregularStem)}}}},
      {Form::Both, {"ㅘ"_jamo},  // 봐 → 보다; 놔 → 놓다 (놓아 contracted)
       {{Test::Always, {Read("ㅗㄷㅏ"_jamo), Read("ㅗㅎㄷㅏ"_jamo, "<縮約形>", When::StemIsNieun)}}}},
      {Form::Both, {"ㅕ"_jamo}, {{Test::Always, {Read("ㅣㄷㅏ"_jamo), Read("ㅕㄷㅏ"_jamo)}}}},  // 펴 → 피다, 펴다
      {Form::Both, {"ㅝ"_jamo}, {{Test::Always, {Read("ㅜㄷㅏ"_jamo)}}}},                      // 줘 → 주다
      {Form::Informal, {"ㅔ"_jamo},  // 학생이에 → 학생
       {{Test::Always, {Read("ㅔㄷㅏ"_jamo), Copula(When::StemEndsWithIeung, 1)}}}},
      {Form::Past, {"ㅔ"_jamo}, {{Test::Always, {Read("ㅔㄷㅏ"_jamo)}}}},
      {Form::Both, {"ㅙ"_jamo}, {{Test::Always, {Read("ㅚㄷㅏ"_jamo)}}}},  // 돼 → 되다
      // -지요, as -지 and -죠: the noun-plus-copula reading follows the present one.
      {Form::Informal, {"ㅈㅣ"_jamo}, {{Test::Tense}, {Test::Always, {Read("ㄷㅏ"_jamo), Copula()}}}},
  };
  // clang-format on
}

const std::vector<Rule>& ContractionRules() {
  static const std::vector<Rule> rules = MakeContractionRules();
  return rules;
}

// Prints the lines of one rule for one stem.
class RulePrinter {
 public:
  RulePrinter(AnalysisOutput& out, std::string_view stem, const TenseReading& reading)
      : out_(out), stem_(stem), reading_(reading) {}

  void Print(const Rule& rule) {
    for (const Choice& choice : rule.choices) {
      if (!TryChoice(choice)) continue;
      if (!beeped_) PrintLines(rule.after);
      return;
    }
  }

 private:
  bool TryChoice(const Choice& choice) {
    if (choice.test == Test::LostSound) return TryLostSound(choice);
    if (choice.test == Test::Tense) return AnalyzeTense(out_, stem_, reading_.level, reading_.type);
    if (!Holds(choice)) return false;
    PrintLines(choice.lines);
    return true;
  }

  bool Holds(const Choice& choice) const {
    switch (choice.test) {
      case Test::StemIs: return stem_ == choice.word;
      case Test::DarkStem: return VowelHarmony(stem_) == kDark;
      case Test::BrightStem: return VowelHarmony(stem_) == kBright;
      case Test::BrightPresentStem: return VowelHarmony(stem_) == kBright && !PassesPastTest(stem_);
      case Test::ConsonantFinal: return IsConsonantFinal(stem_);
      case Test::DoubleRieul: return EndsWith(stem_, "ㄹㄹ"_jamo);
      case Test::DoOrGo: return IsOneOf(stem_, {"ㄷㅗ"_jamo, "ㄱㅗ"_jamo});
      case Test::U: return PassesUTest(stem_);
      case Test::Reo: return PassesReoTest(stem_);
      case Test::Always:
      case Test::LostSound:
      case Test::Tense: break;
    }
    return true;
  }

  bool TryLostSound(const Choice& choice) {
    const LostSound sound = LostSoundOf(stem_, choice.withMo);
    if (sound == LostSound::None) return false;
    PrintReading(LostSoundBase(stem_, sound), choice.tags->Of(sound), Start::AfterEmptyLine);
    if (sound == LostSound::DIrregular && !choice.tags->rieulStem.empty())
      PrintReading(Base(stem_, "ㄷㅏ"_jamo), choice.tags->rieulStem, Start::AfterEmptyLine);
    PrintLines(choice.lines);
    return true;
  }

  void PrintLines(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
      if (!Applies(line.when)) continue;
      switch (line.print) {
        case Print::Reading: PrintReading(Base(AllButLastN(stem_, line.drop), line.tail), line.tag, line.start); break;
        case Print::HieutReading: {
          const bool bright = VowelHarmony(DropLastJamo(stem_)) == kBright;
          PrintReading(Base(stem_, bright ? "ㅏㅎㄷㅏ"_jamo : "ㅓㅎㄷㅏ"_jamo), line.tag, line.start);
          break;
        }
        case Print::Copula:
          out_.PrintEmptyLine();
          AnalyzeCopula(out_, AllButLastN(stem_, line.drop), reading_.LevelAndTense(), reading_.type);
          printed_ = true;
          break;
        case Print::Colloquial:
          out_.ColloquialOrMistyped();
          beeped_ = true;
          return;
      }
    }
  }

  void PrintReading(const JamoString& base, std::string_view tag, Start start) {
    if (printed_) {
      if (start == Start::DirectlyBelow) {
        out_.BeginAnalysisLine();
      } else {
        out_.NextAnalysisLine();
      }
    }
    out_.Reading(base, tag, reading_.Label());
    printed_ = true;
  }

  bool Applies(When when) const {
    switch (when) {
      case When::Always: return true;
      case When::StemOverTwoJamo: return stem_.size() > 2;
      case When::EoIrregularStem:  // 그러다, 어쩌다, 이러다, 저러다
        return IsOneOf(stem_, {"ㄱㅡㄹ"_jamo, "ㅇㅓㅉ"_jamo, "ㅇㅣㄹ"_jamo, "ㅈㅓㄹ"_jamo});
      case When::StemEndsWithI: return EndsWith(stem_, "ㅇㅣ"_jamo);
      case When::VowelFinalStem: return IsVowelFinal(stem_);
      case When::StemEndsWithIeung: return LastJamoIs(stem_, "ㅇ"_jamo);
      case When::StemIsNieun: return stem_ == "ㄴ"_jamo;
      case When::StemIsPieup: return stem_ == "ㅍ"_jamo;
    }
    return false;
  }

  AnalysisOutput& out_;
  std::string_view stem_;
  const TenseReading& reading_;
  bool printed_ = false;  // a line has been printed: the next begins its own
  bool beeped_ = false;
};

void ApplyContractionRules(AnalysisOutput& out, std::string_view form, Form which, const TenseReading& reading) {
  for (const Rule& rule : ContractionRules()) {
    if (rule.form != Form::Both && rule.form != which) continue;
    for (std::string_view ending : rule.endings) {
      if (rule.wholeForm ? form != ending : !EndsWith(form, ending)) continue;
      const JamoString stem = rule.wholeForm ? JamoString() : AllButLastN(form, ending.size() - rule.kept);
      RulePrinter(out, stem, reading).Print(rule);
      return;
    }
  }
  out.PrintMessage(kNotAnalyzable);
}

}  // namespace

void AnalyzeYo(AnalysisOutput& out, std::string_view s) { AnalyzeInformal(out, AllButLastN(s, 2), "略待上称"); }

void AnalyzeInformal(AnalysisOutput& out, std::string_view s, std::string_view level) {
  ApplyContractionRules(out, s, Form::Informal, {level, "現在", "(平叙・疑問)文"});
}

void AnalyzePast(AnalysisOutput& out, std::string_view s, std::string_view level, std::string_view type) {
  // The rules match a past stem's ending before its ㅆ (-았 as -아).
  if (!LastJamoIs(s, "ㅆ"_jamo)) {
    out.PrintMessage(kNotAnalyzable);
    return;
  }
  ApplyContractionRules(out, s.substr(0, s.size() - 1), Form::Past, {level, "過去", type});
}

}  // namespace mestul
