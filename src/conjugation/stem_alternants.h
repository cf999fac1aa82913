// The one place that reads a predicate's stem before an ending: the shapes
// the stem takes before the three kinds of ending, from the stem facts
// (AnalyzeStem) and the irregular lists:
//   - before an ending that begins with a consonant (-고, -지, -네, -는데),
//     the ㄹ of a ㄹ stem dropping before ㄴ ㅂ ㅅ;
//   - before an ending that begins with the linking vowel 으 (-(으)면,
//     -(으)세요, -(으)ㄹ): 으 after a consonant, none after a vowel or ㄹ,
//     and the ㄷ ㅅ ㅂ ㅎ stems changed;
//   - before 아/어 (-아요, -았다, -아서): the stem with the vowel joined, the
//     contractions a teacher writes, the most written word first.
// Every form of the forms table is one of these alternants followed by its
// ending; each word keeps what happened to the stem on the way.  The
// builders of the forms table's rows (namespace formbuild) are here too:
// each picks the alternants of its ending, and the few rules a form has of
// its own are named beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conjugation/conjugator.h"
#include "conjugation/stem.h"

namespace mestul {

// What an ending did to the stem of one word.
enum class StemChange : int16_t {
  None,
  RieulDrop,          // ㄹ脱落: 살 → 사세요, 삽시다, 사는
  EuDrop,             // 으脱落: 쓰 → 써, 바쁘 → 바빠, 따르 → 따라
  ReuDoubling,        // 르 → ㄹㄹ: 부르 → 불러
  ReoInsertion,       // 러: 푸르 → 푸르러
  UDrop,              // 우脱落: 푸 → 퍼
  BToU,               // ㅂ→우: 눕 → 누워, 누우면
  BToO,               // ㅂ→오: 돕 → 도와
  BShort,             // ㅂ脱落: 뵙 → 뵈어, 봬
  DToRieul,           // ㄷ→ㄹ: 듣 → 들어
  SDrop,              // ㅅ脱落: 짓 → 지어
  HDrop,              // ㅎ脱落: 빨갛 → 빨가면, 빨간, 빨가네요
  HDropVowelChange,   // ㅎ脱落 and the vowel with 아/어 becomes ㅐ ㅒ ㅔ: 빨개, 하얘
  HaYeo,              // 하 + 아/어 → 하여, 해
  VowelContraction,   // 母音縮約: 보아 → 봐, 가아 → 가, 마시어 → 마셔
  EoToAe,             // 어変則: 그러 + 어 → 그래
  CopulaContraction,  // 이縮約: 의사이에요 → 의사예요, 의사이어서 → 의사여서
  CopulaDrop,         // 이省略: 의사이고 → 의사고, 의사이면 → 의사면
  Honorific,          // 계시 + 어요 → 계세요
};
// The Japanese name of a change ("ㄹ脱落", "ㅂ→우", "母音縮約"); "" for None.
std::string_view StemChangeName(StemChange change);

// How a row reads the stem.  The textbook's rows read its shape (the copula,
// 계시 and the stems in 있/없 by their own rules) and list every accepted
// variant, the most written first (의사면 beside 의사이면, 봐 before 보아).
// The conjugation table's rows read the class alone, list the full word
// before its contraction and the other reading of a stem that has two, and
// spell the change in the stem's jamo ("ㅂ→ㅇㅜ"); TableByStemType tells vowel
// and ㄹ stems by the stem type rather than by the class (-ㅂ니다, -(으)면).
enum class StemReading : std::uint8_t { Textbook, Table, TableByStemType };

// A word built from an alternant and an ending, with how it was built.
struct AlternantWord {
  JamoString Jamo;    // the word (a form of two words holds one blank between them)
  StemChange Change;  // what happened to the stem
  JamoString Ending;  // the ending as joined (the trace's ending)
  // How the conjugation table shows the word where the change alone does
  // not tell it: the trace's text (of the main word, what changed its stem:
  // "ㅗ＋ㅏ→ㅘ"; of a contraction of the main word, the contraction:
  // "ㅣ＋ㅓ→ㅕ"), its label (陽語幹, 縮約形), the marker's place, the line of
  // the word before it.
  std::string Text = {};
  std::optional<WordLabel> Label = {};
  MarkerPlace Place = MarkerPlace::Normal;
  bool SameLine = false;
  bool Contraction = false;   // the contraction of the main word, which the trace records
  bool OtherReading = false;  // the regular reading of a stem that has an irregular one too (묻으면 after 물으면)
  bool Invalid = false;       // the stem has no such alternant: the table's form stops at an error
  friend bool operator==(const AlternantWord&, const AlternantWord&) = default;
};
using AlternantWords = std::vector<AlternantWord>;

// Each of these joins `ending` to every alternant of the kind, in the order
// the reading lists them.  The predicate is the conjugator's: the stem
// facts, the part of speech and the stem class.
// An ending that begins with a consonant: 고 지 지요 지만 게 다 던 네 는데.
AlternantWords WithConsonantEnding(const Predicate& p, std::string_view ending);
// A ㄹ stem before `ending`: the ㄹ drops before ㄴ ㅂ ㅅ and stands for the
// ending's final ㄹ (사는, 삽니다, 살), and stays before anything else (살면, 살려고).
AlternantWord WithRieul(const JamoString& stem, std::string_view ending);
// An ending after the linking vowel: `ending` is what follows 으 (ㅁㅕㄴ for
// -(으)면, ㄹ for -(으)ㄹ, ㅅㅔㅇㅛ for -(으)세요).
AlternantWords WithEuEnding(const Predicate& p, std::string_view ending, StemReading reading = StemReading::Textbook);
// An ending after 아/어: `ending` is what follows the vowel (ㅇㅛ for -아요,
// ㅆㅇㅓㅇㅛ for -았어요, "" for -아/-어).
AlternantWords WithVowelEnding(const Predicate& p, std::string_view ending,
                               StemReading reading = StemReading::Textbook);
// -습니다/-ㅂ니다 and -습니까/-ㅂ니까: `afterConsonant` and `afterVowel` are the two shapes.
AlternantWords WithFormalEnding(const Predicate& p, std::string_view afterConsonant, std::string_view afterVowel,
                                StemReading reading = StemReading::Textbook);
// The stem before 아/어 with the vowel joined: for the textbook the most
// written word first (봐, 보아), for the table the full word, its contraction
// and another reading (보아, 봐; 걸어, 걷어).
AlternantWords VowelAlternants(const Predicate& p, StemReading reading = StemReading::Textbook);

// Writes the words with the maker, the first with its trace, each marked as
// the conjugation table marks its change.  The textbook's trace names the
// change ("ㅂ→우"); the table's spells it in jamo ("ㅂ→ㅇㅜ", "ㅎ脱落").
void EmitAlternants(FormMaker& m, AlternantWords words, StemReading reading = StemReading::Textbook);

// What the alternants read of a predicate beyond its class: a copula (N + 이,
// 아니) and whether its 이 follows a vowel (의사이: the 이 may drop), the
// honorific existential (계시, 있으시), a stem in 있/없 (맛있, 재미없).
bool IsCopula(const Predicate& p);
bool IsVowelCopula(const Predicate& p);
bool IsHonorificExistential(const Predicate& p);
bool EndsInExistential(const Predicate& p);
// The noun of a copula after a vowel (의사 of 의사이).
JamoString CopulaNoun(const Predicate& p);

// The builders of the forms table's rows (forms.h), in row order: the six
// of the conjugation table (their endings from the row), then the forms of
// a first-year textbook.
namespace formbuild {
void FormalEnding(FormMaker& m);
void PresentPrenominal(FormMaker& m);
void PastPrenominal(FormMaker& m);
void EuEnding(FormMaker& m);
void PastFinal(FormMaker& m);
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
}  // namespace formbuild

}  // namespace mestul
