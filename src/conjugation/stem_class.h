// The conjugation classes of a predicate's stem: what the endings that begin
// with a vowel (아/어, 으) do to it.  A category of the exercise files names
// one; the conjugation table finds one from the stem facts and the irregular
// lists.
#pragma once

#include <cstdint>

namespace mestul {

enum class StemClass : int16_t {
  Unclassified,  // no class known (a category outside the table)
  // Vowel stems, by what the stem's last vowel does with 아/어.
  VowelMerge,            // ㅏ ㅓ ㅕ: the ending's vowel merges into it (가 → 갔)
  VowelAeE,              // ㅐ ㅔ: 개었 and the contraction 갰
  VowelNoContract,       // ㅟ ㅢ and the rest: 쉬었 only
  VowelO,                // ㅗ: 보았 and 봤
  VowelOe,               // ㅚ: 되었 and 됐
  VowelU,                // ㅜ: 주었 and 줬
  VowelI,                // ㅣ: 마시었 and 마셨
  VowelOStem,            // 오 itself: 왔 only
  Consonant,             // regular consonant stems (잡, 먹, 넣)
  Rieul,                 // ㄹ語幹: the ㄹ drops before ㄴ ㅂ and ㄹ (살 → 사는, 삽니다, 살)
  Eu,                    // 으: ㅡ drops before 아/어 (쓰 → 썼)
  Reu,                   // 르: 르 becomes ㄹㄹ (부르 → 불렀)
  Reo,                   // 러: 어 becomes 러 (이르 → 이르렀)
  Pu,                    // 우 (푸): ㅜ drops (푸 → 펐)
  Ha,                    // 하: 하였 and 했
  Eo,                    // 어 (그러): ㅓ/ㅏ with 어 makes ㅐ (그랬)
  BToO,                  // ㅂ→오 (돕 → 도와)
  BToU,                  // ㅂ→우 (눕 → 누워)
  BShort,                // ㅂ goes without 우 (뵙 → 뵈어, 봬)
  D,                     // ㄷ→ㄹ before a vowel (듣 → 들어)
  S,                     // ㅅ drops before a vowel (짓 → 지어)
  HAe,                   // ㅎ drops; past in ㅐ (빨갛 → 빨갰, 그렇 → 그랬)
  HYae,                  // ㅎ drops; past in ㅒ (하얗 → 하얬)
  HYe,                   // ㅎ drops; past in ㅖ (부옇 → 부옜)
  HE,                    // ㅎ drops; past in ㅔ after ㅓ (누렇 → 누렜)
  Existential,           // 있, 없
  HonorificExistential,  // 계시
  Copula,                // 이, 아니
};

}  // namespace mestul
