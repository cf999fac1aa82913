// The forms table.  Every row's builder reads the stem through the stem
// alternants (stem_alternants.h), which hold the builders.
#include "conjugation/forms.h"

#include <iterator>
#include <optional>
#include <utility>

#include "conjugation/stem_alternants.h"

namespace mestul {

namespace {

// clang-format off
constexpr FormRow kForms[] = {
  {"seumnida", "現在終止形", "現在終止形", "-ㅂ니다/-습니다", {JamoView<"ㅂㄴㅣㄷㅏ">, JamoView<"ㅅㅡㅂㄴㅣㄷㅏ">},
   "합니다体", kEveryPart, 1, RowKind::PresentFinal, {255, 255, 0}, "PresentEndingForm", 'G', formbuild::FormalEnding},
  {"neun", "現在連体形", "現在連体形", "-는/-(으)ㄴ", {JamoView<"ㄴ">, JamoView<"ㅇㅡㄴ">, JamoView<"ㄴㅡㄴ">},
   "連体形", kEveryPart, 2, RowKind::PresentPrenominal, {128, 255, 128}, "PresentPrenominal", 'N', formbuild::PresentPrenominal},
  {"eun", "過去連体形", "過去連体形", "-(으)ㄴ/-던", {JamoView<"ㄴ">, JamoView<"ㅇㅡㄴ">, {}, JamoView<"ㄷㅓㄴ">},
   "連体形", kEveryPart, 3, RowKind::PastPrenominal, {255, 128, 255}, "PastPrenominal", 'K', formbuild::PastPrenominal},
  {"eul", "未来連体形", "未来連体形", "-(으)ㄹ", {JamoView<"ㄹ">, JamoView<"ㅇㅡㄹ">},
   "連体形", kEveryPart, 4, RowKind::FuturePrenominal, {255, 176, 64}, "FuturePrenominal", 'F', formbuild::EuEnding},
  {"eumyeon", "仮定形", "仮　定　形", "-(으)면", {JamoView<"ㅁㅕㄴ">, JamoView<"ㅇㅡㅁㅕㄴ">, {}, {}, true},
   "接続形", kEveryPart, 5, RowKind::Conditional, {255, 255, 255}, "ConditionalForm", 'C', formbuild::EuEnding},
  {"asseumnida", "過去終止形", "過去終止形", "-았습니다/-었습니다", {{}, JamoView<"ㅆㅅㅡㅂㄴㅣㄷㅏ">},
   "합니다体", kEveryPart, 6, RowKind::PastFinal, {255, 96, 96}, "PastEndingForm", 'P', formbuild::PastFinal},
  // The forms of a first-year textbook, not drilled.
  {"seumnikka", "합니다体 疑問", "", "-ㅂ니까/-습니까", {}, "합니다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Seumnikka},
  {"eusimnida", "합니다体 尊敬", "", "-(으)십니다", {}, "尊敬", kVerbBit | kAdjectiveBit | kCopulaBit, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Eusimnida},
  {"eupsida", "합니다体 勧誘", "", "-(으)ㅂ시다", {}, "합니다体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Eupsida},
  {"eusipsio", "합니다体 命令", "", "-(으)십시오", {}, "합니다体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Eusipsio},
  {"ayo", "해요体 現在", "", "-아요/-어요", {}, "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Ayo},
  {"asseoyo", "해요体 過去", "", "-았어요/-었어요", {}, "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Asseoyo},
  {"eul-geoyeyo", "해요体 予定・推量", "", "-(으)ㄹ 거예요", {}, "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::EulGeoyeyo},
  {"euseyo", "해요体 尊敬", "", "-(으)세요", {}, "尊敬", kVerbBit | kAdjectiveBit | kCopulaBit, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Euseyo},
  {"eusyeosseoyo", "해요体 尊敬過去", "", "-(으)셨어요", {}, "尊敬", kVerbBit | kAdjectiveBit | kCopulaBit, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Eusyeosseoyo},
  {"eulgeyo", "意志", "", "-(으)ㄹ게요", {}, "해요体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Eulgeyo},
  {"eulkkayo", "提案・推量", "", "-(으)ㄹ까요", {}, "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Eulkkayo},
  {"neyo", "詠嘆", "", "-네요", {}, "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Neyo},
  {"jiyo", "確認", "", "-지요", {}, "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Jiyo},
  {"neundeyo", "婉曲", "", "-는데요/-(으)ㄴ데요", {}, "해요体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Neundeyo},
  {"ji-anayo", "否定", "", "-지 않아요", {}, "해요体", kVerbBit | kAdjectiveBit, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::JiAnayo},
  {"go-sipeoyo", "希望", "", "-고 싶어요", {}, "해요体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::GoSipeoyo},
  {"go-isseoyo", "進行", "", "-고 있어요", {}, "해요体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::GoIsseoyo},
  {"eul-su-isseoyo", "可能", "", "-(으)ㄹ 수 있어요", {}, "해요体", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::EulSuIsseoyo},
  {"aya-haeyo", "義務", "", "-아야/-어야 해요", {}, "해요体", kVerbBit | kAdjectiveBit | kExistentialBit, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::AyaHaeyo},
  {"a", "해体 現在", "", "-아/-어", {}, "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::A},
  {"asseo", "해体 過去", "", "-았어/-었어", {}, "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Asseo},
  {"nda", "한다体 現在", "", "-ㄴ다/-는다/-다", {}, "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Nda},
  {"atda", "한다体 過去", "", "-았다/-었다", {}, "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Atda},
  {"go", "並列", "", "-고", {}, "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Go},
  {"jiman", "逆接", "", "-지만", {}, "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Jiman},
  {"aseo", "理由・先行", "", "-아서/-어서", {}, "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Aseo},
  {"eunikka", "理由", "", "-(으)니까", {}, "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Eunikka},
  {"eumyeonseo", "同時", "", "-(으)면서", {}, "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Eumyeonseo},
  {"euryeogo", "意図", "", "-(으)려고", {}, "接続形", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Euryeogo},
  {"neunde", "前置き", "", "-는데/-(으)ㄴ데", {}, "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Neunde},
  {"ge", "副詞形", "", "-게", {}, "接続形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Ge},
  {"atdeon", "過去回想連体形", "", "-았던/-었던", {}, "連体形", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, formbuild::Atdeon},
};
// clang-format on

constexpr bool KindsAreTheFirstRows() {
  // Counts the drilled rows met so far. A row with a kind must carry the next number in turn, so a
  // repeated, skipped or swapped kind ends the check: with kinds 1, 2, 4 the third drilled row is
  // compared with 3 and fails.
  int kind = 0;
  for (const FormRow& form : kForms) {
    // Rows of kind 0 are passed over wherever they stand, so this check alone would accept one
    // between two drilled rows; SixKindsAreRowIndexPlusOne below rules that out.
    if (form.Kind == 0) continue;
    if (form.Kind != ++kind) return false;
  }
  // Catches a run that is in order but has the wrong length: five drilled rows leave 5 here and
  // seven leave 7, and neither equals kLastExerciseKind.
  return kind == kLastExerciseKind;
}
// Drilling one more form by kind means raising kLastExerciseKind together with the table, or the
// build stops here.
static_assert(KindsAreTheFirstRows(), "the exercise kinds are 1..kLastExerciseKind, in row order");

}  // namespace

// The span views the static array itself, so it stays valid for the whole run and its elements are
// the very rows DrillKindOf can number.
std::span<const FormRow> Forms() { return kForms; }

// Compares the ids exactly, hyphens included ("eul-geoyeyo"), and returns a pointer into kForms
// that nobody has to free. An unknown id gives nullptr, so the caller must test the result.
const FormRow* FindForm(std::string_view id) {
  for (const FormRow& form : kForms)
    if (form.Id == id) return &form;
  return nullptr;
}

// Searches the Kind column, which is filled for the six drilled rows alone: 7 gives nullptr here,
// while FormOfDrillKind(7) gives the "seumnikka" row. The test for 0 is needed because the
// undrilled rows all store 0, and without it kind 0 would return the first of them.
const FormRow* FormOfKind(int kind) {
  for (const FormRow& form : kForms)
    if (kind != 0 && form.Kind == kind) return &form;
  return nullptr;
}

// The maker keeps references to the predicate, the row's endings and the result, so the builder
// writes straight into the object returned here. Whether the row applies to the predicate's part
// of speech is not checked; a caller that cares asks AppliesTo first. An error the builder reports
// through Fail comes back in the result's Error.
FormResult BuildForm(const FormRow& form, const Predicate& predicate) {
  FormResult result;
  FormMaker maker(predicate, form.Endings, result);
  form.Build(maker);
  return result;
}

std::string TableCaption(const FormRow& form) { return std::string(form.TableName) + " : "; }

namespace {
// Ties the two numberings together: for 1..6 the Kind column and the row index + 1 must agree, so
// FormOfKind and FormOfDrillKind return the same row for them. Putting a row among the first six
// breaks the build instead of silently renumbering them.
constexpr bool SixKindsAreRowIndexPlusOne() {
  for (int row = 0; row < kLastExerciseKind; ++row)
    if (kForms[row].Kind != row + 1) return false;
  // The comparison is strict, so the table may grow to 98 rows; a 99th would get drill kind 99,
  // which is kDrillKindLimit itself.
  return std::size(kForms) < static_cast<std::size_t>(kDrillKindLimit);
}
static_assert(SixKindsAreRowIndexPlusOne(), "drill kind = row index + 1, below kDrillKindLimit");
}  // namespace

// The index comes from pointer subtraction, so the argument must be a row of kForms itself, as
// Forms() or the find functions hand it out; with a copy of a row the subtraction is undefined.
// The "eumyeon" row, at index 4, gives 5.
int DrillKindOf(const FormRow& form) { return static_cast<int>(&form - kForms) + 1; }

// The range is tested before indexing, so 0, negative numbers and numbers past the table give
// nullptr. Inverse of DrillKindOf: kind 1 is kForms[0].
const FormRow* FormOfDrillKind(int kind) { return kind >= 1 && kind <= LastDrillKind() ? &kForms[kind - 1] : nullptr; }

// Taken from the array's size, so a row added at the end extends the valid drill kinds without a
// constant to update.
int LastDrillKind() { return static_cast<int>(std::size(kForms)); }

}  // namespace mestul
