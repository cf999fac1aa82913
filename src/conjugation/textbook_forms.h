// The forms a first-year textbook teaches beyond the six of the conjugation
// table: the builders of their rows in the forms table (forms.h), each an
// alternant of the stem (stem_alternants.h) followed by its ending; and
// every form of one predicate, the six first, for the 全活用表 and
// `mestul-cli forms`.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "conjugation/forms.h"
#include "conjugation/stem_alternants.h"

namespace mestul {

// The builders of the textbook's rows, in row order.
namespace textbook {
void Seumnikka(FormMaker& m);
void Eusimnida(FormMaker& m);
void Eupsida(FormMaker& m);
void Eusipsio(FormMaker& m);
void Ayo(FormMaker& m);
void Asseoyo(FormMaker& m);
void EulGeoyeyo(FormMaker& m);
void Euseyo(FormMaker& m);
void Eusyeosseoyo(FormMaker& m);
void Eulgeyo(FormMaker& m);
void Eulkkayo(FormMaker& m);
void Neyo(FormMaker& m);
void Jiyo(FormMaker& m);
void Neundeyo(FormMaker& m);
void JiAnayo(FormMaker& m);
void GoSipeoyo(FormMaker& m);
void GoIsseoyo(FormMaker& m);
void EulSuIsseoyo(FormMaker& m);
void AyaHaeyo(FormMaker& m);
void A(FormMaker& m);
void Asseo(FormMaker& m);
void Nda(FormMaker& m);
void Atda(FormMaker& m);
void Go(FormMaker& m);
void Jiman(FormMaker& m);
void Aseo(FormMaker& m);
void Eunikka(FormMaker& m);
void Eumyeonseo(FormMaker& m);
void Euryeogo(FormMaker& m);
void Neunde(FormMaker& m);
void Ge(FormMaker& m);
void Atdeon(FormMaker& m);
}  // namespace textbook

// The groups of the 全活用表, in its order.
inline constexpr std::string_view kFormGroups[] = {"합니다体", "해요体", "해体・한다体", "尊敬", "接続形", "連体形"};

struct BuiltForm {
  const FormRow* Row;
  FormResult Result;  // the standard word first, then every accepted variant (and another reading)
};
// Every form of the forms table built for `part`, in row order, from the
// predicate the conjugation table reads of base.
std::vector<BuiltForm> BuildAllForms(const JamoString& base, PartOfSpeech part);
// Where the ending begins in a form's standard word, when its trace shows the
// word is the ending joined to the stem (what tells the pronunciation the
// stem's end: 신습니다 [신씀니다]); nothing otherwise or without a word.
std::optional<std::size_t> EndingStartInWord(const BuiltForm& form);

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
