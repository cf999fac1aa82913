// The standard pronunciation (표준 발음법) of a Korean word, in Hangul, with
// the sound rules that made it and where they applied.
//
// The word is a conjugated form as written ("먹었습니다", "읽고", "좋아요").
// Its jamo are grouped into syllables by the system's grouping rule; a word
// that is not wholly made of syllables (a lone jamo, the filler, any other
// character) has no pronunciation.  The pronunciation has as many syllables
// as the word: the rules only change, move and merge sounds.
//
// The rules form one table (PronunciationRules), applied row by row in its
// order; each row looks at every syllable, or every pair of neighbouring
// syllables, and rewrites what it matches.  Several rows may carry the same
// name (濃音化 has three: ㅎ+ㅅ, the ㅅ of ㄳ ㄽ ㅄ carried over, and after an
// obstruent, a nasal stem or the -(으)ㄹ ending).
//
// Choices where the standard leaves two or where the written word is not
// enough (see also the notes in pronunciation.cpp):
// - 있습니다 is [읻씀니다]: the final ㅆ says its representative [ㄷ] before
//   the tensed [ㅆ], as 먹었습니다 [머걷씀니다]; [이씀니다] is the same
//   closure run into the [ㅆ] in quick speech, which no rule of the standard
//   writes.  맛있다, 멋있다 are [마싣따], [머싣따] (the standard's [마딛따] is
//   the other one it allows); 맛없다, 멋없다 are [마덥따], [머덥따].
// - ㄴ is never added (학생입니다 [학쌩임니다], not [학쌩님니다]): the ㄴ
//   insertion of the standard belongs to compounds and derived words, not to
//   an ending or the copula.
// - Tensing after a stem ending in ㄴ or ㅁ (신고 [신꼬], 감다 [감따]) needs
//   to know that the ㄴ/ㅁ ends the stem: an ending may begin with them too
//   (간다 [간다], 먹는다 [멍는다]) and so may a word (감사합니다).  The
//   caller that knows where the ending begins passes it as `endingStart`;
//   without it a simple final ㄴ/ㅁ never tenses.  The stem finals ㄵ ㄻ ㄼ
//   ㄾ occur only at the end of a stem and tense without it (앉고 [안꼬],
//   넓게 [널께]), except before the causative/passive 기/겨 (옮기다 [옴기다]).
// - The -(으)ㄹ ending tenses the consonant after it (할게 [할께]).  With
//   `endingStart`, a final ㄹ at or after it is the ending's.  Without it the
//   ㄹ of 을 and 할 is the ending's (no stem ends in them), as is a ㄹ before
//   걸 수록 세라 밖에 지라도 지언정 진대, which only the ending begins; any
//   other ㄹ before 게 or 지 is read as a stem's (알게 [알게], 멀지 [멀지]):
//   갈게 is 'I will go' [갈께] or 'grind it so' [갈게], which only the
//   caller can tell.
// - ㄺ before ㄱ is [ㄹ] (읽고 [일꼬]): the word is a conjugated form, so the
//   ㄺ is a stem's; a noun (닭고기 [닥꼬기]) is outside what it is built for.
// - Words whose tensing is lexical (Sino-Korean ㄹ+ㄷ ㅅ ㅈ, 발전 [발쩐]) or
//   come from 사이시옷 are said as their spelling gives.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hangul/jamo.h"

namespace mestul {

// The rule names, as the learner reads them.
inline constexpr std::string_view kLinkingRule = "連音化";
inline constexpr std::string_view kNeutralisationRule = "終声の代表音";
inline constexpr std::string_view kNasalisationRule = "鼻音化";
inline constexpr std::string_view kLateralisationRule = "流音化";
inline constexpr std::string_view kAspirationRule = "激音化";
inline constexpr std::string_view kHieutDropRule = "ㅎの脱落・弱化";
inline constexpr std::string_view kTensingRule = "濃音化";
inline constexpr std::string_view kPalatalisationRule = "口蓋音化";
inline constexpr std::string_view kYeoAfterPalatalRule = "ㅕの単母音化";   // 져 쪄 쳐 -> [저 쩌 처]
inline constexpr std::string_view kUiAfterConsonantRule = "ㅢの単母音化";  // 희 -> [히]

// One rule applied: its name and the syllable where it applied, counted from
// 1 in the written word.  A rule between two syllables (all but the two
// vowel rules and the word-final 終声の代表音) is given at the first of the
// two: the syllable whose final meets the next one (먹었습니다: 連音化 at 1,
// 濃音化 at 2, 鼻音化 at 3).
struct AppliedRule {
  std::string_view name;
  int syllable = 0;
  bool operator==(const AppliedRule&) const = default;
};

struct Pronunciation {
  JamoString jamo;                 // the pronunciation, one syllable after another (initial, vowel, final)
  std::string text;                // the same as UTF-8 Hangul syllables (U+AC00..U+D7A3 only)
  std::vector<AppliedRule> rules;  // by syllable, and at one syllable in the order applied
};

// The standard pronunciation of `word`, nothing when the word is not made of
// syllables (or is empty).  `endingStart`: when known, the index of the jamo
// where the ending begins (the stem is word[0, endingStart)); an index past
// the word means it has no ending.  When a ㄹ stem lost its ㄹ before an
// ending's ㄹ (살다 -> 살게 'I will live'), the ㄹ written is the ending's.
std::optional<Pronunciation> Pronounce(std::string_view word, std::optional<std::size_t> endingStart = std::nullopt);

// Where the ending of `word` begins, from the dictionary forms it can come
// from (an analysis): when every one of them ends in 다 and its stem (the
// form without 다) begins the word, and all stems are as long, their length;
// otherwise, or without forms, nothing (신습니다 from 신다: 3; 간다 from 가다
// and 갈다: nothing, since 갈 does not begin 간다).
std::optional<std::size_t> EndingStartFromBases(std::string_view word, std::span<const JamoString> bases);

// The rule names of a pronunciation, each once, in the order of the list,
// joined by "・" ("連音化・濃音化"); empty when no rule applied.
std::string RuleNames(const Pronunciation& pronunciation);

// The pronunciation of a form that may be of several words (먹을 거예요):
// each word said on its own, joined by one blank, and the names of the rules
// of all of them, each once ("[머글 꺼예요] 連音化・濃音化" as text: see
// PronunciationLine).  `endingStart` applies to the first word.  Nothing
// when a word is not made of syllables.
struct FormPronunciation {
  JamoString jamo;   // the words' pronunciations, a blank between them
  std::string text;  // the same as Hangul syllables
  std::string ruleNames;
};
std::optional<FormPronunciation> PronounceForm(std::string_view form,
                                               std::optional<std::size_t> endingStart = std::nullopt);
// "発音 [머걷씀니다] 連音化・終声の代表音・濃音化・鼻音化" ("発音 [가요]" when no rule
// applied); empty when the form has no pronunciation.
std::string PronunciationLine(std::string_view form, std::optional<std::size_t> endingStart = std::nullopt);

// The table of rules, in the order they apply.
struct PronunciationRule {
  std::string_view name;
  std::string_view what;  // what the row rewrites, for the reader of the table
};
std::span<const PronunciationRule> PronunciationRules();

}  // namespace mestul
