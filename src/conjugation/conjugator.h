// The one conjugator: a predicate (its stem facts, part of speech and stem
// class) and the words of one conjugated form, each word tagged with how it
// was made, plus the trace of how the main word was made.  The conjugation
// table reads a predicate from the stem analysis and the irregular lists; the
// exercise answers read it from the entry's category.  The forms themselves
// (one builder each) are the rows of the forms table (forms.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conjugation/stem.h"
#include "conjugation/stem_class.h"

namespace mestul {

// The numbers of the errors a form can stop at: 5 for a string operation
// with an invalid argument, 6 for an overflow.
inline constexpr int16_t kInvalidArgumentError = 5;
inline constexpr int16_t kOverflowError = 6;

struct Predicate {
  StemFacts Facts;  // of the stem, by AnalyzeStem
  PartOfSpeech Part = PartOfSpeech::Verb;
  StemClass Class = StemClass::Unclassified;
  // Read from the stem analysis only (the answers know one reading, no quirk):
  // the stem has a second reading, given after the irregular one (묻 걷 닫:
  // regular; 굽 곱: regular; 이르 the verb: 르 after 러).
  bool SecondReading = false;
  // An adjective or copula whose -은 form stays regular though its other vowel
  // endings follow the irregular lists (짓 젓 붓 긋 잇 as adjectives; 좁 줍 as copulas).
  bool RegularPresentPrenominal = false;
  // A form that cannot be built is an error (the table) rather than built
  // with a fallback (the answers).
  bool Strict = false;

  const JamoString& Stem() const { return Facts.Stem; }
};

// The table's predicate: the class from the stem facts, the part of speech
// and the irregular lists.
Predicate PredicateFromAnalysis(const StemFacts& facts, PartOfSpeech part);
// The answers' predicate: the stem facts of the stem, the part of speech and
// class of the category; a category outside 1..61 has no class and is read
// as a verb below 1 and as an adjective above 61.
Predicate PredicateFromCategory(const JamoString& stem, int category);

// How a word was made, for the labels the table shows beside it.
enum class WordLabel : int16_t {
  None,
  Harmony,     // the ending chosen by the stem's harmony: 陽語幹 / 陰語幹
  Contracted,  // the stem's vowel and the ending's contracted: 縮約形
  Obligatory,  // a contraction that must be made: 義務形
  Regular,     // the regular reading of a stem that has an irregular one too: 正則
};
enum class MarkerKind : int16_t { None, Rieul, Irregular };  // ㄹ語幹 / 変則, with the jamo that changed
enum class MarkerPlace : int16_t { Normal, AfterHarmonyLabel, Pu };

struct FormWord {
  JamoString Jamo;
  WordLabel Label = WordLabel::None;
  MarkerKind Marker = MarkerKind::None;
  JamoString MarkerJamo;  // the stem's jamo that changed: ㄷ, ㅂ, ㄹㅡ, ㅎㅏ ...
  MarkerPlace Place = MarkerPlace::Normal;
  bool SecondReading = false;  // another reading of the stem, not a variant of the main word
  bool FirstReading = false;   // a word of the first reading only, where a word both readings share comes first
  bool SameLine = false;       // shown on the line of the word before it
  friend bool operator==(const FormWord&, const FormWord&) = default;
};

// How the main word was made: what the stem class did to the stem (UTF-8,
// jamo as compatibility jamo: "ㅂ→ㅇㅗ", "ㄹ脱落", "変化なし"), the ending
// joined, and the word.  Rule is false when the form has no word.
struct FormTrace {
  bool Rule = false;
  std::string Change;
  JamoString Ending;
  JamoString Result;
  // The contraction people write of the main word (마시었 → 마셨: "ㅣ＋ㅓ→ㅕ")
  // and the word it makes; empty when the form has none.
  std::string ContractionChange;
  JamoString Contracted;
};

struct FormResult {
  std::vector<FormWord> Words;  // the main word first, then the accepted variants and other readings
  FormTrace Trace;
  std::optional<int16_t> Error;  // a trapped error (the table's number) that stopped the form
};

// A jamo text as a constant, for the tables: JamoView<"ㅁㅕㄴ"> is the view of
// "ㅁㅕㄴ"_jamo.  A blank may stand between the words of a two-word ending
// ("ㄹ ㄱㅓㅇㅖㅇㅛ").
namespace detail {
template <Utf8Literal L>
consteval auto EncodeEndingLiteral() {
  struct Result {
    std::array<char, sizeof(L.bytes)> bytes{};
    std::size_t size = 0;
  } result;
  for (std::size_t i = 0; L.bytes[i] != 0;) {
    const char32_t c = DecodeUtf8At(L.bytes, i);
    const unsigned char b = c == U' ' ? static_cast<unsigned char>(' ') : JamoByteFromCompat(c);
    if (b == 0) throw "an ending holds only compatibility jamo and blanks";
    result.bytes[result.size++] = static_cast<char>(b);
  }
  return result;
}
template <Utf8Literal L>
inline constexpr auto kEncodedEnding = EncodeEndingLiteral<L>();
}  // namespace detail
template <detail::Utf8Literal L>
inline constexpr std::string_view JamoView{detail::kEncodedEnding<L>.bytes.data(), detail::kEncodedEnding<L>.size};

// The endings a form joins, as its row in the forms table gives them: after
// a vowel (and the ㄹ of a ㄹ stem, which drops before ㄴ ㅂ ㅅ and stands
// for an ending's ㄹ) and after a consonant.  For the forms in 아/어 the
// second is the rest of the ending after its vowel (아요: "ㅇㅛ").
struct FormEndings {
  std::string_view AfterVowel;
  std::string_view AfterConsonant;
  std::string_view ForVerbs = {};     // -는 (verbs and 있/없) where the others take -(으)ㄴ
  std::string_view ForNonVerbs = {};  // -던 where verbs take -(으)ㄴ
  // Vowel and ㄹ stems are told by the stem type, not by the class.
  bool ByStemType = false;
};

// Builds the words of a form into `result`; a form's builder in the forms table.
class FormMaker;
using FormBuilder = void (*)(FormMaker&);

// What a builder writes with.
class FormMaker {
 public:
  FormMaker(const Predicate& predicate, const FormEndings& endings, FormResult& result)
      : p(predicate), e(endings), result_(result) {}

  const Predicate& p;
  const FormEndings& e;
  const JamoString& s() const { return p.Stem(); }
  bool Is(StemClass c) const { return p.Class == c; }
  bool IsVerb() const { return p.Part == PartOfSpeech::Verb; }

  // The main word (the trace records how it was made) or, after it, a
  // further word: s + ending; s without its last n jamo + ending; s with its
  // last n jamo replaced by `by` + ending; or any word with its change.
  FormWord& Keep(const JamoString& ending);
  FormWord& Drop(std::size_t n, const JamoString& ending);
  FormWord& Replace(std::size_t n, const JamoString& by, const JamoString& ending);
  FormWord& Record(JamoString word, std::string change, const JamoString& ending);
  // A further word made without a trace.
  FormWord& Add(JamoString word);
  // A further word, the contraction of the main word: the trace records it.
  FormWord& AddContraction(JamoString word, std::string change);
  void Fail(int16_t error) { result_.Error = error; }
  bool Failed() const { return result_.Error.has_value(); }

 private:
  FormResult& result_;
};

// The vowel classes and the other classes whose stem ends in a vowel
// (-ㄴ, -ㄹ join it directly).
bool EndsInVowel(StemClass c);
bool EndsInIssOrEops(std::string_view stem);  // 있, 없 and the words made with them (맛있, 재미없)
bool IsBClass(StemClass c);                   // ㅂ→오, ㅂ→우
bool IsHClass(StemClass c);                   // the ㅎ classes

// The class of the predicate's stem, from its class and stem facts, in the
// words of the category names ("子音陰語幹" for 넣, "ㅂ変則陽語幹" for 가깝);
// "" for a predicate without a class.  The explanations name it.
std::string StemClassName(const Predicate& p);

// Texts of the trace's changes.
std::string CompatText(std::string_view jamo);
std::string ContractionText(std::string_view stemVowel, std::string_view endingVowel, std::string_view merged);
inline constexpr std::string_view kNoChangeText = "変化なし";
inline constexpr std::string_view kDroppedText = "脱落";
inline constexpr std::string_view kBecomesText = "→";
inline constexpr std::string_view kMeetsText = "＋";
inline constexpr std::string_view kAndThenText = "・";

}  // namespace mestul
