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

// A word built from an alternant and an ending, with how it was built.
struct AlternantWord {
  JamoString Jamo;    // the word (a form of two words holds one blank between them)
  StemChange Change;  // what happened to the stem
  JamoString Ending;  // the ending as joined (the trace's ending)
  friend bool operator==(const AlternantWord&, const AlternantWord&) = default;
};
using AlternantWords = std::vector<AlternantWord>;

// Each of these joins `ending` to every alternant of the kind, in the order a
// teacher lists them.  The predicate is the conjugator's: the stem facts,
// the part of speech and the stem class.
// An ending that begins with a consonant: 고 지 지요 지만 게 다 던 네 는데.
AlternantWords WithConsonantEnding(const Predicate& p, std::string_view ending);
// An ending after the linking vowel: `ending` is what follows 으 (ㅁㅕㄴ for
// -(으)면, ㄹ for -(으)ㄹ, ㅅㅔㅇㅛ for -(으)세요).
AlternantWords WithEuEnding(const Predicate& p, std::string_view ending);
// An ending after 아/어: `ending` is what follows the vowel (ㅇㅛ for -아요,
// ㅆㅇㅓㅇㅛ for -았어요, "" for -아/-어).
AlternantWords WithVowelEnding(const Predicate& p, std::string_view ending);
// -습니다/-ㅂ니다 and -습니까/-ㅂ니까: `afterConsonant` and `afterVowel` are the two shapes.
AlternantWords WithFormalEnding(const Predicate& p, std::string_view afterConsonant, std::string_view afterVowel);
// The stem before 아/어 with the vowel joined (봐, 보아), most written first.
AlternantWords VowelAlternants(const Predicate& p);

// What the alternants read of a predicate beyond its class: a copula (N + 이,
// 아니) and whether its 이 follows a vowel (의사이: the 이 may drop), the
// honorific existential (계시, 있으시), a stem in 있/없 (맛있, 재미없).
bool IsCopula(const Predicate& p);
bool IsVowelCopula(const Predicate& p);
bool IsHonorificExistential(const Predicate& p);
bool EndsInExistential(const Predicate& p);
// The noun of a copula after a vowel (의사 of 의사이).
JamoString CopulaNoun(const Predicate& p);

}  // namespace mestul
