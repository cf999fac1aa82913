// Every form of one predicate, the six of the conjugation table first, for
// the 全活用表 and `mestul-cli forms`, and how each was made.  The builders
// of the forms table's rows are the stem alternants' (stem_alternants.h).
#pragma once

#include <string>
#include <vector>

#include "conjugation/forms.h"
#include "conjugation/stem_alternants.h"

namespace mestul {

// The groups of the 全活用表, in its order.
inline constexpr std::string_view kFormGroups[] = {"합니다体", "해요体", "해体・한다体", "尊敬", "接続形", "連体形"};

struct BuiltForm {
  const FormRow* Row;
  FormResult Result;  // the standard word first, then every accepted variant (and another reading)
};
// Every form of the forms table built for `part`, in row order, from the
// predicate the conjugation table reads of base.
std::vector<BuiltForm> BuildAllForms(const JamoString& base, PartOfSpeech part);

// How a form's main word was made, from its trace (UTF-8, jamo as
// compatibility jamo): "ㅅㅏㄹ ＋ ㅅㅔㅇㅛ", "ㄹ語幹: ㄹ脱落", "ㅅㅏㅅㅔㅇㅛ".
// Empty when the form has no word.
std::vector<std::string> FormExplanationSteps(const Predicate& p, const FormResult& result);
// The steps joined by " → ".
std::string FormExplanationLine(const Predicate& p, const FormResult& result);
// The name of a stem class as the explanations print it ("ㄹ語幹", "ㅂ変則").
std::string_view FormClassName(const Predicate& p);

// What the 全活用表 shows after a word for how its stem changed, as the
// conjugation table labels it ("ㄹ語幹", "ㅂ変則", "縮約形"); "" for nothing.
std::string WordChangeText(const FormWord& word);

}  // namespace mestul
