// The six rows of the conjugation table.  Each rule table is written out as
// an if-chain in the order the rules are tried; S is the stem, S-1 the stem
// without its last jamo, S-2 without its last two.
#include <optional>
#include <utility>

#include "conjugation/table.h"

namespace mestul {

ConjugationError::ConjugationError(int16_t number) : std::runtime_error(ErrorMessageText(number)), Number(number) {}

std::string ErrorMessageText(int16_t number) { return "エラー" + std::to_string(number) + "が発生しました"; }

// A stem without a final type is passed on as 0. The row builders read FinalType only after vowel
// and ㄹ stems have been taken out.
RowInput MakeRowInput(const StemFacts& facts, PartOfSpeech part) {
  return {facts.Stem, facts.StemType, facts.FinalType.value_or(0), facts.Harmony, part};
}

namespace {

// Appends a row to the table and writes its items as the rules output them.
class RowOutput {
 public:
  // The new row starts with one empty line, so Line() has a line to write to from the start.
  // Writing goes to the last row of the table, so one row must be finished before the next
  // RowOutput is made.
  RowOutput(std::vector<TableRow>& rows, RowKind kind, std::string_view caption) : rows_(rows) {
    rows_.push_back({kind, std::string(caption), {TableLine{}}});
  }
  void Word(JamoString word) { Line().push_back({ItemKind::Word, std::move(word), {}}); }
  void Mark(const JamoString& marker, std::string_view label, int16_t column = kMarkerColumn) {
    Line().push_back({ItemKind::Marker, marker, std::string(label), column});
  }
  void RieulMark() { Mark("ㄹ"_jamo, kRieulStemLabel); }
  void IrregularMark(const JamoString& marker, int16_t column = kMarkerColumn) {
    Mark(marker, kIrregularLabel, column);
  }
  void Label(std::string_view text) { Line().push_back({ItemKind::Label, {}, std::string(text)}); }
  void Separator() { Line().push_back({ItemKind::Separator, {}, std::string(kHaSeparator)}); }
  // Everything written after this call lands on the new line, including markers and labels.
  void SecondLine() { rows_.back().Lines.emplace_back(); }
  // Opens its own line, so a caller must not call SecondLine first, or an empty line would stand
  // between the readings.
  void RegularReading(JamoString word) {
    SecondLine();
    Word(std::move(word));
    Label(kRegularLabel);
  }

 private:
  // Looked up afresh for each item, because a reference kept from earlier could dangle once the
  // vectors grow.
  TableLine& Line() { return rows_.back().Lines.back(); }
  std::vector<TableRow>& rows_;
};

// Takes views, so whole stems, slices and endings join alike; the result owns its bytes.
JamoString operator+(std::string_view left, std::string_view right) {
  JamoString joined(left);
  joined += right;
  return joined;
}

struct Pieces {
  // A reference and not a copy, so a Pieces must not outlive the stem it was made from; the other
  // members are copies of their own.
  const JamoString& S;
  JamoString S1;  // S-1
  JamoString S2;  // S-2
  JamoString v;   // the last jamo of S ("" for the empty stem)
  explicit Pieces(const JamoString& stem) : S(stem), S1(DropLastJamo(stem)), S2(DropLastTwo(stem)), v(LastN(stem, 1)) {}
};

bool IsVowelOrRieulStem(const RowInput& in) { return in.StemType == kVowelStem || in.StemType == kRieulStem; }

// S + ending; a ㄹ stem drops its ㄹ before the ending (S-1) and shows the ㄹ marker.
void WordDroppingRieul(const RowInput& in, const Pieces& p, RowOutput& out, const JamoString& ending) {
  // For example ㅁㅏㄴㄷㅡㄹ with ㅂㄴㅣㄷㅏ gives ㅁㅏㄴㄷㅡㅂㄴㅣㄷㅏ, while the vowel stem ㄱㅏ gives ㄱㅏㅂㄴㅣㄷㅏ without
  // a marker.
  if (in.StemType == kRieulStem) {
    out.Word(p.S1 + ending);
    out.RieulMark();
  } else {
    out.Word(p.S + ending);
  }
}

bool IsAdjectiveOrCopula(PartOfSpeech part) { return part == PartOfSpeech::Adjective || part == PartOfSpeech::Copula; }
bool IsExistingOrNot(std::string_view stem) { return IsOneOf(stem, {"ㅇㅣㅆ"_jamo, "ㅇㅓㅄ"_jamo}); }  // 있, 없

}  // namespace

// ---- 現在終止形 ----

void PresentFinalRow(const RowInput& in, std::vector<TableRow>& rows) {
  RowOutput out(rows, RowKind::PresentFinal, "現在終止形 : ");
  const Pieces p(in.Stem);
  if (IsVowelOrRieulStem(in)) {
    WordDroppingRieul(in, p, out, "ㅂㄴㅣㄷㅏ"_jamo);
  } else {
    // This ending begins with a consonant, before which irregular stems do not change, so neither
    // the final type nor a stem list is consulted: ㄷㅡㄷ gives ㄷㅡㄷㅅㅡㅂㄴㅣㄷㅏ.
    out.Word(p.S + "ㅅㅡㅂㄴㅣㄷㅏ"_jamo);
  }
}

// ---- 現在連体形 ----

namespace {

void AdjectiveConsonantPresentPrenominal(const RowInput& in, const Pieces& p, RowOutput& out) {
  switch (in.FinalType) {
    case kFinalS:
      // An irregular stem loses its ㅅ but keeps the 으 of a consonant stem: ㄴㅏㅅ becomes ㄴㅏㅇㅡㄴ, not
      // ㄴㅏㄴ.
      if (IsSIrregularAdjective(p.S)) {
        out.Word(p.S1 + "ㅇㅡㄴ"_jamo);
        out.IrregularMark("ㅅ"_jamo);
      } else {
        out.Word(p.S + "ㅇㅡㄴ"_jamo);
      }
      return;
    case kFinalH:
      // 좋 is the one stem that keeps its ㅎ here. The others lose it and then take the vowel
      // ending: ㅃㅏㄹㄱㅏㅎ becomes ㅃㅏㄹㄱㅏㄴ.
      if (p.S == "ㅈㅗㅎ"_jamo) {
        out.Word(p.S + "ㅇㅡㄴ"_jamo);
      } else {
        out.Word(p.S1 + "ㄴ"_jamo);
        out.IrregularMark("ㅎ"_jamo);
      }
      return;
    case kFinalB:
      // Irregular is the default for ㅂ, so a regular adjective has to pass this test to keep its
      // ㅂ. Otherwise ㅂ turns into 우: ㄷㅓㅂ becomes ㄷㅓㅇㅜㄴ.
      if (IsBRegularAdjectiveHalf(p.S)) {
        out.Word(p.S + "ㅇㅡㄴ"_jamo);
      } else {
        out.Word(p.S1 + "ㅇㅜㄴ"_jamo);
        out.IrregularMark("ㅂ"_jamo);
        // 곱 has both readings: ㄱㅗㅇㅜㄴ on the first line, ㄱㅗㅂㅇㅡㄴ on the second.
        if (IsGop(p.S)) out.RegularReading(p.S + "ㅇㅡㄴ"_jamo);
      }
      return;
    // 있 and 없 take the verb ending 는 even when entered as adjectives.
    default: out.Word(p.S + (IsExistingOrNot(p.S) ? "ㄴㅡㄴ"_jamo : "ㅇㅡㄴ"_jamo));
  }
}

}  // namespace

void PresentPrenominalRow(const RowInput& in, std::vector<TableRow>& rows) {
  RowOutput out(rows, RowKind::PresentPrenominal, "現在連体形 : ");
  const Pieces p(in.Stem);
  if (!IsAdjectiveOrCopula(in.Part)) {
    // 는 begins with a consonant, so the only stem change for a verb is the loss of ㄹ: ㅁㅏㄴㄷㅡㄹ gives
    // ㅁㅏㄴㄷㅡㄴㅡㄴ.
    WordDroppingRieul(in, p, out, "ㄴㅡㄴ"_jamo);
  } else if (IsVowelOrRieulStem(in)) {
    WordDroppingRieul(in, p, out, "ㄴ"_jamo);
  } else {
    AdjectiveConsonantPresentPrenominal(in, p, out);
  }
}

// ---- 過去連体形 ----

namespace {

void VerbConsonantPastPrenominal(const RowInput& in, const Pieces& p, RowOutput& out) {
  switch (in.FinalType) {
    case kFinalD:
      // The ㄷ turns into ㄹ before 으: ㄷㅡㄷ becomes ㄷㅡㄹㅇㅡㄴ. A stem with both readings gets a second
      // line that keeps the ㄷ.
      if (IsDIrregular(p.S)) {
        out.Word(p.S1 + "ㄹㅇㅡㄴ"_jamo);
        out.IrregularMark("ㄷ"_jamo);
        if (HasBothDReadings(p.S)) out.RegularReading(p.S + "ㅇㅡㄴ"_jamo);
      } else {
        out.Word(p.S + "ㅇㅡㄴ"_jamo);
      }
      return;
    case kFinalS:
      if (IsSIrregular(p.S)) {
        out.Word(p.S1 + "ㅇㅡㄴ"_jamo);
        out.IrregularMark("ㅅ"_jamo);
      } else {
        out.Word(p.S + "ㅇㅡㄴ"_jamo);
      }
      return;
    case kFinalB:
      if (IsBRegularVerbHalf(p.S)) {
        out.Word(p.S + "ㅇㅡㄴ"_jamo);
      } else {
        // A short stem takes ㄴ straight after the lost ㅂ, without the 우 that the other irregular
        // stems get.
        out.Word(p.S1 + (IsBShortStem(p.S) ? "ㄴ"_jamo : "ㅇㅜㄴ"_jamo));
        out.IrregularMark("ㅂ"_jamo);
        // 굽 has both readings: ㄱㅜㅇㅜㄴ, then ㄱㅜㅂㅇㅡㄴ.
        if (IsGup(p.S)) out.RegularReading(p.S + "ㅇㅡㄴ"_jamo);
      }
      return;
    // 있 and 없 take 던 here, as the parts of speech other than verbs do in this row.
    default: out.Word(p.S + (IsExistingOrNot(p.S) ? "ㄷㅓㄴ"_jamo : "ㅇㅡㄴ"_jamo));
  }
}

}  // namespace

void PastPrenominalRow(const RowInput& in, std::vector<TableRow>& rows) {
  RowOutput out(rows, RowKind::PastPrenominal, "過去連体形 : ");
  const Pieces p(in.Stem);
  if (in.Part != PartOfSpeech::Verb) {
    // 던 begins with a consonant that leaves the stem whole, so even a ㄹ stem is not shortened: ㄱㅣㄹ
    // gives ㄱㅣㄹㄷㅓㄴ.
    out.Word(p.S + "ㄷㅓㄴ"_jamo);
  } else if (IsVowelOrRieulStem(in)) {
    WordDroppingRieul(in, p, out, "ㄴ"_jamo);
  } else {
    VerbConsonantPastPrenominal(in, p, out);
  }
}

// ---- 未来連体形 and 仮定形 share their irregular rules ----

namespace {

// The endings of a prenominal-like form: after a vowel, after a consonant, the
// ㄷ→ㄹ form, and the ㅂ→우 form.
struct AttachEndings {
  // The members are references, so an AttachEndings must not outlive the endings it was built
  // from; both callers build it inside the call that uses it.
  const JamoString& AfterVowel;      // "ㄹ" / "ㅁㅕㄴ"
  const JamoString& AfterConsonant;  // "ㅇㅡㄹ" / "ㅇㅡㅁㅕㄴ"
  const JamoString& DToRieul;        // "ㄹㅇㅡㄹ" / "ㄹㅇㅡㅁㅕㄴ"
  const JamoString& BToU;            // "ㅇㅜㄹ" / "ㅇㅜㅁㅕㄴ"
};

// The consonant-stem rules of the future prenominal and conditional rows.
void ConsonantStemWithEnding(const RowInput& in, const Pieces& p, const AttachEndings& e, RowOutput& out) {
  // The branches exclude one another by final type, so their order is free. A stem whose final has
  // an irregular class but which is itself regular falls through to the last branch.
  if (in.FinalType == kFinalD && IsDIrregular(p.S)) {
    // DToRieul already carries the ㄹ that replaces the ㄷ: ㄷㅡ and ㄹㅇㅡㄹ give ㄷㅡㄹㅇㅡㄹ.
    out.Word(p.S1 + e.DToRieul);
    out.IrregularMark("ㄷ"_jamo);
    if (HasBothDReadings(p.S)) out.RegularReading(p.S + e.AfterConsonant);
  } else if (in.FinalType == kFinalS && IsSIrregular(p.S)) {
    // The stem now ends in a vowel but still takes the consonant ending: ㅈㅣㅅ gives ㅈㅣㅇㅡㄹ. After a
    // lost ㅎ the vowel ending is used instead: ㅃㅏㄹㄱㅏㅎ gives ㅃㅏㄹㄱㅏㄹ.
    out.Word(p.S1 + e.AfterConsonant);
    out.IrregularMark("ㅅ"_jamo);
  } else if (in.FinalType == kFinalH && !IsHRegular(p.S, in.Part)) {
    out.Word(p.S1 + e.AfterVowel);
    out.IrregularMark("ㅎ"_jamo);
  } else if (in.FinalType == kFinalB && !IsBRegular(p.S, in.Part)) {
    out.Word(p.S1 + (IsBShortStem(p.S) ? e.AfterVowel : e.BToU));
    out.IrregularMark("ㅂ"_jamo);
    // Verbs and adjectives share this function, so both 굽 and 곱 are asked for; the separate
    // prenominal functions need only one each.
    if (IsGup(p.S) || IsGop(p.S)) out.RegularReading(p.S + e.AfterConsonant);
  } else {
    out.Word(p.S + e.AfterConsonant);
  }
}

}  // namespace

void FuturePrenominalRow(const RowInput& in, std::vector<TableRow>& rows) {
  RowOutput out(rows, RowKind::FuturePrenominal, "未来連体形 : ");
  const Pieces p(in.Stem);
  if (in.StemType == kVowelStem) {
    out.Word(p.S + "ㄹ"_jamo);
  } else if (in.StemType == kRieulStem) {
    // Dropping the ㄹ and adding the ending ㄹ gives the stem back, so it is printed as it stands:
    // ㅁㅏㄴㄷㅡㄹ. The marker still shows that a ㄹ was dropped.
    out.Word(p.S);
    out.RieulMark();
  } else {
    ConsonantStemWithEnding(in, p, {"ㄹ"_jamo, "ㅇㅡㄹ"_jamo, "ㄹㅇㅡㄹ"_jamo, "ㅇㅜㄹ"_jamo}, out);
  }
}

void ConditionalRow(const RowInput& in, std::vector<TableRow>& rows) {
  RowOutput out(rows, RowKind::Conditional, "仮　定　形 : ");
  const Pieces p(in.Stem);
  if (IsVowelOrRieulStem(in)) {  // no ㄹ marker: the ㄹ stays before 면
    out.Word(p.S + "ㅁㅕㄴ"_jamo);
  } else {
    ConsonantStemWithEnding(in, p, {"ㅁㅕㄴ"_jamo, "ㅇㅡㅁㅕㄴ"_jamo, "ㄹㅇㅡㅁㅕㄴ"_jamo, "ㅇㅜㅁㅕㄴ"_jamo}, out);
  }
}

// ---- 過去終止形 ----

namespace {

class PastOutput {
 public:
  PastOutput(const RowInput& in, RowOutput& out) : in_(in), out_(out) {}

  // s + 았습니다 < 陽語幹 > or s + 었습니다 < 陰語幹 >, by the analysed stem's harmony.
  void HarmonyPastLine(std::string_view s) {
    // Ending and label are chosen from the same harmony value, so they cannot disagree. It is not
    // worked out again from s, which may have lost its final consonant.
    out_.Word(PastWithHarmony(s, in_.Harmony));
    out_.Label(in_.Harmony == kBright ? kBrightStemLabel : kDarkStemLabel);
  }
  void ContractedPastLine(std::string_view s) {
    // The past ending goes straight onto s, so s must already end in the contracted vowel, as ㅂㅘ
    // does for ㅂㅗ.
    out_.Word(s + PastEnding());
    out_.Label(kContractedLabel);
  }
  // s, whose final ㅡ has dropped, in the past.  Fails (error 5) when no vowel
  // stands before the last jamo.
  void PastAfterEuDropLine(std::string_view s) {
    std::optional<JamoString> word = PastAfterEuDrop(s);
    // The exception leaves the row with what was written so far; BuildRows catches it and puts the
    // number into the table.
    if (!word) throw ConjugationError(kInvalidArgumentError);
    out_.Word(std::move(*word));
  }
  RowOutput& Out() { return out_; }

 private:
  const RowInput& in_;
  RowOutput& out_;
};

void RuStemPast(const RowInput& in, const Pieces& p, PastOutput& past) {
  RowOutput& out = past.Out();
  const JamoString last4 = LastN(p.S, 4);
  // The base of the 르-irregular forms: ㅁㅗㄹㅡ loses ㄹㅡ and gets ㄹㄹ, which gives ㅁㅗㄹㄹ, ready for the
  // past vowel.
  const JamoString doubledRieul = p.S2 + "ㄹㄹ"_jamo;
  const bool isIreu = p.S == "ㅇㅣㄹㅡ"_jamo;
  const bool isNureu = last4 == "ㄴㅜㄹㅡ"_jamo;
  // These keep 르 whole and add 러: ㅍㅜㄹㅡ becomes ㅍㅜㄹㅡㄹㅓ before the past ending. Only the last four
  // jamo count, so longer stems with this end match too.
  if (IsOneOf(last4, {"ㅍㅜㄹㅡ"_jamo, "ㄴㅗㄹㅡ"_jamo})) {  // 푸르, 노르
    out.Word(p.S + "ㄹㅓ"_jamo + PastEnding());
    out.IrregularMark("ㄹㅓ"_jamo);
  } else if (isIreu && in.Part == PartOfSpeech::Verb) {  // 이르 (to reach), then 이르 (to tell)
    // As a verb, 이르 gets both readings on two lines, ㅇㅣㄹㅡㄹㅓ and the doubled ㅇㅣㄹㄹ with its vowel.
    // For other parts of speech the next branch gives the doubled one alone.
    out.Word(p.S + "ㄹㅓ"_jamo + PastEnding());
    out.IrregularMark("ㄹㅓ"_jamo);
    out.SecondLine();
    past.PastAfterEuDropLine(doubledRieul);
    out.IrregularMark("ㄹㅡ"_jamo);
  } else if (isIreu) {
    past.PastAfterEuDropLine(doubledRieul);
    out.IrregularMark("ㄹㅡ"_jamo);
  } else if (isNureu && in.Part == PartOfSpeech::Adjective) {  // 누르 (yellow)
    // For 누르 the part of speech decides: the adjective adds 러, anything else doubles the ㄹ.
    out.Word(p.S + "ㄹㅓ"_jamo + PastEnding());
    out.IrregularMark("ㄹㅓ"_jamo);
  } else if (isNureu) {  // 누르 (to press)
    past.PastAfterEuDropLine(doubledRieul);
    out.IrregularMark("ㄹㅡ"_jamo);
  } else if (last4 == "ㄸㅏㄹㅡ"_jamo || IsOneOf(p.S, {"ㅊㅣㄹㅡ"_jamo, "ㄷㅏㄷㅏㄹㅡ"_jamo}) ||  // 따르, 치르, 다다르
             LastN(p.S, 3) == "ㄹㄹㅡ"_jamo) {  // 들르: its ㄹ is there already and cannot double (들렀)
    // Here only the ㅡ drops and the single ㄹ stays: ㄸㅏㄹㅡ goes on as ㄸㅏㄹ, where the doubled base
    // would be ㄸㅏㄹㄹ.
    past.PastAfterEuDropLine(p.S1);
    out.IrregularMark("ㅇㅡ"_jamo);
  } else {
    past.PastAfterEuDropLine(doubledRieul);
    out.IrregularMark("ㄹㅡ"_jamo);
  }
}

void VowelStemPast(const RowInput& in, const Pieces& p, PastOutput& past) {
  RowOutput& out = past.Out();
  const JamoString last2 = LastN(p.S, 2);
  const JamoString& v = p.v;
  // 하 must be tried before the ㅏ rule below, which would simply contract it. Both forms, with ㅎㅏㅇㅕ
  // and with ㅎㅐ, stand on one line around the separator.
  if (last2 == "ㅎㅏ"_jamo) {
    out.Word(p.S + "ㅇㅕ"_jamo + PastEnding());
    out.Separator();
    out.Word(p.S1 + "ㅐ"_jamo + PastEnding());
    out.IrregularMark("ㅎㅏ"_jamo);
  } else if (IsOneOf(v, {"ㅏ"_jamo, "ㅓ"_jamo}) &&
             IsOneOf(p.S, {"ㄱㅡㄹㅓ"_jamo, "ㅇㅣㄹㅓ"_jamo, "ㅈㅓㄹㅓ"_jamo, "ㅇㅓㅉㅓ"_jamo})) {
    // These whole stems change their ㅓ to ㅐ, as in ㄱㅡㄹㅓ to ㄱㅡㄹㅐ, so they have to be caught before
    // the general ㅏ and ㅓ rule.
    out.Word(p.S1 + "ㅐ"_jamo + PastEnding());
    out.IrregularMark("ㅇㅓ"_jamo);
  } else if (IsOneOf(v, {"ㅏ"_jamo, "ㅓ"_jamo})) {
    // The stem vowel merges with the vowel of the ending, so there is only the contracted line and
    // no full form.
    past.ContractedPastLine(p.S);
  } else if (IsOneOf(v, {"ㅐ"_jamo, "ㅔ"_jamo})) {
    // After ㅐ and ㅔ both forms are shown: the full one with the harmony ending, then the stem with
    // the past ending straight after it.
    past.HarmonyPastLine(p.S);
    out.SecondLine();
    past.ContractedPastLine(p.S);
  } else if (last2 == "ㅇㅗ"_jamo) {
    // For 오 the contraction is obligatory. Tested after the general ㅗ rule, it would also get an
    // uncontracted line.
    out.Word(p.S2 + "ㅇㅘ"_jamo + PastEnding());
    out.Label(kObligatoryLabel);
  } else if (v == "ㅗ"_jamo) {
    past.HarmonyPastLine(p.S);
    out.SecondLine();
    // The last vowel is replaced, not added to: ㅂㅗ becomes ㅂㅘ. The ㅚ, ㅜ and ㅣ rules work alike
    // with ㅙ, ㅝ and ㅕ, so ㅁㅏㅅㅣ becomes ㅁㅏㅅㅕ.
    past.ContractedPastLine(p.S1 + "ㅘ"_jamo);
  } else if (v == "ㅚ"_jamo) {
    past.HarmonyPastLine(p.S);
    out.SecondLine();
    past.ContractedPastLine(p.S1 + "ㅙ"_jamo);
  } else if (v == "ㅜ"_jamo && p.S == "ㅍㅜ"_jamo) {
    // Only the whole stem 푸 loses its ㅜ, giving ㅍㅓ. It has to come before the general ㅜ rule,
    // which would make ㅍㅝ.
    out.Word(p.S1 + "ㅓ"_jamo + PastEnding());
    out.IrregularMark("ㅍㅜ"_jamo, kMarkerColumnPu);
  } else if (v == "ㅜ"_jamo) {
    past.HarmonyPastLine(p.S);
    out.SecondLine();
    past.ContractedPastLine(p.S1 + "ㅝ"_jamo);
  } else if (v == "ㅣ"_jamo) {
    past.HarmonyPastLine(p.S);
    out.SecondLine();
    past.ContractedPastLine(p.S1 + "ㅕ"_jamo);
  } else if (last2 == "ㄹㅡ"_jamo) {
    // 르 has to be split off before the plain ㅡ rule, which would drop the ㅡ without doubling the
    // ㄹ.
    RuStemPast(in, p, past);
  } else if (v == "ㅡ"_jamo) {
    // The stem is passed without its ㅡ, and the vowel before the last jamo settles the ending:
    // ㅂㅏㅃㅡ goes in as ㅂㅏㅃ.
    past.PastAfterEuDropLine(p.S1);
    out.IrregularMark("ㅇㅡ"_jamo);
  } else if (v == "ㅕ"_jamo) {  // 켜, 펴: ㅕ already holds 어 (켰습니다)
    past.HarmonyPastLine(p.S);
    out.SecondLine();
    past.ContractedPastLine(p.S);
  } else {
    // The remaining vowels, such as ㅟ, have only the full form.
    past.HarmonyPastLine(p.S);
  }
}

// An ㅎ-irregular stem takes ㅔ after ㅓ (누렇 → 누렜), except the demonstratives
// 그렇, 이렇, 저렇, 어떻, 아무렇 and the small 요렇, 고렇, 조렇, which keep ㅐ (그랬, 아무랬).
bool TakesEAfterEo(const Pieces& p) {
  return LastN(p.S1, 1) == "ㅓ"_jamo &&
         !IsOneOf(p.S, {"ㄱㅡㄹㅓㅎ"_jamo, "ㅇㅣㄹㅓㅎ"_jamo, "ㅈㅓㄹㅓㅎ"_jamo, "ㅇㅓㄸㅓㅎ"_jamo,
                        "ㅇㅏㅁㅜㄹㅓㅎ"_jamo, "ㅇㅛㄹㅓㅎ"_jamo, "ㄱㅗㄹㅓㅎ"_jamo, "ㅈㅗㄹㅓㅎ"_jamo});
}

void ConsonantStemPast(const RowInput& in, const Pieces& p, PastOutput& past) {
  RowOutput& out = past.Out();
  const JamoString last3 = LastN(p.S, 3);
  switch (in.FinalType) {
    case kFinalD:
      if (IsDIrregular(p.S)) {
        // The ㄷ is replaced before the ending is added: ㄷㅡㄷ goes in as ㄷㅡㄹ. The marker needs the
        // further column because a harmony label already stands on the line.
        past.HarmonyPastLine(p.S1 + "ㄹ"_jamo);
        out.IrregularMark("ㄷ"_jamo, kMarkerColumnAfterHarmonyLabel);
        if (HasBothDReadings(p.S)) {
          out.SecondLine();
          // RegularReading is not used here, because this line carries the harmony label in place
          // of the regular one.
          past.HarmonyPastLine(p.S);
        }
      } else {
        past.HarmonyPastLine(p.S);
      }
      return;
    case kFinalS:
      if (IsSIrregular(p.S)) {
        // Although ㅈㅣ ends in a vowel once the ㅅ is gone, it is not contracted as a true vowel
        // stem would be, so there is no second line.
        past.HarmonyPastLine(p.S1);
        out.IrregularMark("ㅅ"_jamo, kMarkerColumnAfterHarmonyLabel);
      } else {
        past.HarmonyPastLine(p.S);
      }
      return;
    case kFinalH:
      if (IsHRegular(p.S, in.Part)) {
        past.HarmonyPastLine(p.S);
        return;
      }
      if (last3 == "ㅇㅑㅎ"_jamo) {
        // S-2 has lost both the vowel and the ㅎ, so the new vowel stands for the old one and the
        // ending together: ㅎㅏㅇㅑㅎ becomes ㅎㅏㅇㅒ.
        out.Word(p.S2 + "ㅒ"_jamo + PastEnding());
      } else if (last3 == "ㅇㅕㅎ"_jamo) {
        out.Word(p.S2 + "ㅖ"_jamo + PastEnding());
      } else if (TakesEAfterEo(p)) {
        out.Word(p.S2 + "ㅔ"_jamo + PastEnding());
      } else {
        // The usual result is ㅐ, whether the stem had ㅏ or is an excepted one with ㅓ: ㅃㅏㄹㄱㅏㅎ gives
        // ㅃㅏㄹㄱㅐ and ㄱㅡㄹㅓㅎ gives ㄱㅡㄹㅐ.
        out.Word(p.S2 + "ㅐ"_jamo + PastEnding());
      }
      out.IrregularMark("ㅎ"_jamo);
      return;
    case kFinalB:
      if (IsBRegular(p.S, in.Part)) {
        past.HarmonyPastLine(p.S);
      } else if (IsOneOf(p.S, {"ㄷㅗㅂ"_jamo, "ㄱㅗㅂ"_jamo})) {
        // 돕 and 곱 alone take ㅘ, as in ㄷㅗㅇㅘ; the last branch gives ㅝ even after a bright vowel, so
        // ㄱㅏㄲㅏㅂ becomes ㄱㅏㄲㅏㅇㅝ.
        out.Word(p.S1 + "ㅇㅘ"_jamo + PastEnding());
        out.IrregularMark("ㅂ"_jamo);
        if (IsGop(p.S)) {
          out.SecondLine();
          past.HarmonyPastLine(p.S);
        }
      } else if (IsBShortStem(p.S)) {
        out.Word(p.S1 + "ㅇㅓ"_jamo + PastEnding());
        out.IrregularMark("ㅂ"_jamo);
        out.SecondLine();
        // The contraction is worked out from S-1 but joined to S-2, so it takes the place of the
        // vowel before the lost ㅂ.
        past.ContractedPastLine(p.S2 + ShortBieupContraction(p.S1));
      } else {
        out.Word(p.S1 + "ㅇㅝ"_jamo + PastEnding());
        out.IrregularMark("ㅂ"_jamo);
        if (IsGup(p.S)) {
          out.SecondLine();
          past.HarmonyPastLine(p.S);
        }
      }
      return;
    default: past.HarmonyPastLine(p.S);
  }
}

}  // namespace

void PastFinalRow(const RowInput& in, std::vector<TableRow>& rows) {
  RowOutput out(rows, RowKind::PastFinal, "過去終止形 : ");
  PastOutput past(in, out);
  const Pieces p(in.Stem);
  if (in.StemType == kVowelStem) {
    VowelStemPast(in, p, past);
  } else if (in.StemType == kRieulStem) {
    // The ㄹ stays before 아 and 어, so the whole stem is used and no ㄹ marker is shown.
    past.HarmonyPastLine(p.S);
  } else {
    ConsonantStemPast(in, p, past);
  }
}

// ---- The whole table ----

void BuildRows(const RowInput& in, ConjugationTable& table) {
  using RowBuilder = void (*)(const RowInput&, std::vector<TableRow>&);
  // The order of this array is the order of the rows in the table.
  static constexpr RowBuilder kRows[] = {PresentFinalRow,     PresentPrenominalRow, PastPrenominalRow,
                                         FuturePrenominalRow, ConditionalRow,       PastFinalRow};
  try {
    for (RowBuilder row : kRows) row(in, table.Rows);
  } catch (const ConjugationError& error) {
    // Rows finished before the error stay in the table, and the failing row stays as far as it was
    // written. Exceptions of other types are not caught here.
    table.Error = error.Number;
  }
}

ConjugationTable BuildConjugationTable(const JamoString& base, std::string_view partOfSpeechAnswer) {
  ConjugationTable table;
  table.Base = base;
  // Filled in before the answer is looked at, so the base and its facts are there on every return
  // below.
  table.Facts = AnalyzeStem(base);
  const PartOfSpeechAnswer answer = MapPartOfSpeechAnswer(partOfSpeechAnswer);
  if (answer.outcome == PartOfSpeechAnswer::Overflow) {
    table.Error = kOverflowError;
    return table;
  }
  // An answer that is not a number is no error: the table comes back without rows and with Error
  // and Part left as they were initialised.
  if (answer.outcome == PartOfSpeechAnswer::NotANumber) return table;
  table.Part = answer.part;
  BuildRows(MakeRowInput(table.Facts, answer.part), table);
  return table;
}

}  // namespace mestul
