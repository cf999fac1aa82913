// The shapes a predicate's stem takes before the three kinds of ending, from
// the stem facts (AnalyzeStem) and the irregular lists:
//   - before an ending that begins with a consonant (-고, -지, -네, -는데),
//     the ㄹ of a ㄹ stem dropping before ㄴ ㅂ ㅅ;
//   - before an ending that begins with the linking vowel 으 (-(으)면,
//     -(으)세요, -(으)ㄹ): 으 after a consonant, none after a vowel or ㄹ,
//     and the ㄷ ㅅ ㅂ ㅎ stems changed;
//   - before 아/어 (-아요, -았다, -아서): the stem with the vowel joined, the
//     contractions a teacher writes, the most written word first.
// Every form of the textbook is one of these alternants followed by its
// ending; each word keeps what happened to the stem on the way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The stem classes the alternants are built for.
enum class StemShape : int16_t {
  Vowel,        // a regular vowel stem (by its last vowel)
  Ha,           // 하
  Eo,           // 그러 이러 저러 어쩌
  Eu,           // ㅡ
  Reu,          // 르 → ㄹㄹ
  ReuEuDrop,    // 따르 치르 다다르 들르: 으 drops only
  Reo,          // 푸르 노르 이르(至る) 누르(黄色い)
  Pu,           // 푸
  O,            // 오: 와 only
  Rieul,        // ㄹ stem
  Consonant,    // a regular consonant stem
  B,            // ㅂ→우
  BO,           // ㅂ→오 (돕 곱)
  BShortStem,   // 뵙 만나뵙 여쭙
  D,            // ㄷ→ㄹ
  S,            // ㅅ drops
  H,            // ㅎ adjectives
  Existential,  // 있 없 and their compounds
  Honorific,    // 계시
  Copula,       // N + 이, 아니
};
// The Japanese name of a class ("ㄹ語幹", "ㅂ変則", "指定詞"), as the explanations print it.
std::string_view StemShapeName(StemShape shape);

// A word built from an alternant and an ending, with how it was built.
struct FormWord {
  JamoString Jamo;    // the word (a form of two words holds one blank between them)
  StemChange Change;  // what happened to the stem
  JamoString Stem;    // the shape of the stem the ending was joined to
  JamoString Ending;  // the ending as joined
  friend bool operator==(const FormWord&, const FormWord&) = default;
};
using FormWords = std::vector<FormWord>;

// A predicate: its stem facts, part of speech and class.
struct Predicate {
  StemFacts Facts;
  PartOfSpeech Part = PartOfSpeech::Verb;
  StemShape Shape = StemShape::Vowel;
  bool VowelBeforeCopula = false;  // N + 이 after a vowel (의사이): the 이 may drop
};
Predicate MakePredicate(const JamoString& base, PartOfSpeech part);

// Each of these joins `ending` to every alternant of the kind, in the order a
// teacher lists them.
// An ending that begins with a consonant: 고 지 지요 지만 게 다 던 네 는데.
FormWords WithConsonantEnding(const Predicate& p, std::string_view ending);
// An ending after the linking vowel: `ending` is what follows 으 (ㅁㅕㄴ for
// -(으)면, ㄹ for -(으)ㄹ, ㅅㅔㅇㅛ for -(으)세요).
FormWords WithEuEnding(const Predicate& p, std::string_view ending);
// An ending after 아/어: `ending` is what follows the vowel (ㅇㅛ for -아요,
// ㅆㅇㅓㅇㅛ for -았어요, "" for -아/-어).
FormWords WithVowelEnding(const Predicate& p, std::string_view ending);
// -습니다/-ㅂ니다 and -습니까/-ㅂ니까: `afterConsonant` and `afterVowel` are the two shapes.
FormWords WithFormalEnding(const Predicate& p, std::string_view afterConsonant, std::string_view afterVowel);
// The stem before 아/어 with the vowel joined (봐, 보아), most written first.
FormWords VowelAlternants(const Predicate& p);

}  // namespace mestul
