// Every form a first-year textbook teaches, one row each: the six forms of
// the conjugation table first (their words are the table's), then the
// 해요体, 해体・한다体, honorific, connective and attributive forms, each an
// alternant of the stem (stem_alternants.h) followed by its ending.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conjugation/stem_alternants.h"

namespace mestul {

// The groups the full table shows, in its order.
enum class FormGroup : int16_t { Formal, Polite, Plain, Honorific, Connective, Attributive };
std::string_view FormGroupName(FormGroup group);  // "합니다体", "해요体", "해体・한다体", "尊敬", "接続形", "連体形"
inline constexpr int kFormGroupCount = 6;

struct FormRow {
  std::string_view Id;    // "seumnida", "ayo", ...
  std::string_view Name;  // Japanese: "해요体 現在"
  FormGroup Group;
  uint8_t Parts;         // bit (1 << n) for part of speech n (1 動詞 .. 4 指定詞)
  int16_t ExerciseKind;  // 1..6 for the six forms the exercises drill, 0 for the others
  FormWords (*Build)(const Predicate& p);
};

// The rows: the six forms of the conjugation table, then the textbook's 32.
std::span<const FormRow> FormRows();
inline constexpr std::size_t kTableFormCount = 6;
const FormRow* FindFormRow(std::string_view id);
bool FormApplies(const FormRow& row, PartOfSpeech part);

struct BuiltForm {
  const FormRow* Row;
  FormWords Words;  // the standard word first, then every accepted variant
};
// Every form of the row set that applies to `part`, in row order.  The six
// forms of the conjugation table take their words from the table's rows (a
// word of a second line included); the others are built from the alternants.
std::vector<BuiltForm> BuildAllForms(const JamoString& base, PartOfSpeech part);

// How a word was built, as steps (UTF-8, jamo as compatibility jamo):
// "ㅅㅏㄹ ＋ ㅅㅔㅇㅛ", "ㄹ語幹: ㄹ脱落", "ㅅㅏㅅㅔㅇㅛ".
std::vector<std::string> WordExplanationSteps(const Predicate& p, const FormWord& word);
// The steps joined by " → ".
std::string WordExplanationLine(const Predicate& p, const FormWord& word);

}  // namespace mestul
