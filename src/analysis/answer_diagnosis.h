// What a wrong answer is: read from the analysis of any ending and from the
// conjugator with one rule of the question's stem undone.  The question is a
// form of the forms table of a predicate (the answers' predicate, from the
// entry's category); the diagnosis is one line of Japanese for the feedback.
#pragma once

#include <string>

#include "conjugation/conjugator.h"
#include "conjugation/forms.h"
#include "hangul/jamo.h"

namespace mestul {

class Dictionary;

enum class AnswerMistake {
  None,            // a right answer, or nothing to say
  OtherForm,       // another form of the same predicate (받아요 for 받습니다)
  RegularRule,     // the regular rule on an irregular stem (돕았습니다)
  RieulKept,       // a ㄹ stem that keeps its ㄹ where it drops (살는)
  VowelHarmony,    // 아 for 어 or 어 for 아 (먹았습니다)
  OtherPredicate,  // a form of another predicate
  NoWord,          // no Korean word: the dictionary does not know it
};

struct AnswerDiagnosis {
  AnswerMistake Mistake = AnswerMistake::None;
  std::string Text;  // "받아요 は 받다 の 해요体 現在です（問題は 現在終止形）"; "" for None
};

// The diagnosis of `given`, typed for the form `form` of `predicate`.  With
// a dictionary (installed), another predicate is named only when it knows
// the base, and a word it does not know at all is "辞書にない形です".
AnswerDiagnosis DiagnoseAnswer(const JamoString& given, const Predicate& predicate, const FormRow& form,
                               const Dictionary* dictionary = nullptr);

}  // namespace mestul
