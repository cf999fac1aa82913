// The answers of an exercise question: the requested conjugated form of an
// entry's predicate, built from its conjugation category (1..61) and the stem
// facts, plus the display tables of the exercise subsystem (category names,
// kind names, result marks).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "conjugation/stem.h"
#include "hangul/jamo.h"

namespace mestul {

// The six exercise kinds, in the order of the kind menu and of KindNames.
enum ExerciseKindCode : int {
  kPresentEndingKind = 1,
  kPresentPrenominalKind = 2,
  kPastPrenominalKind = 3,
  kFuturePrenominalKind = 4,
  kConditionalKind = 5,
  kPastEndingKind = 6,
};
inline constexpr int kFirstExerciseKind = 1;
inline constexpr int kLastExerciseKind = 6;
inline constexpr int kFirstCategory = 1;
inline constexpr int kLastCategory = 61;

constexpr bool IsValidCategory(int category) { return category >= kFirstCategory && category <= kLastCategory; }
constexpr bool IsValidExerciseKind(int kind) { return kind >= kFirstExerciseKind && kind <= kLastExerciseKind; }

// MainAnswer is the form the learner must type; AltAnswer is the accepted
// second (contracted) past ending form, empty when there is none.
struct ExerciseAnswer {
  JamoString MainAnswer;
  JamoString AltAnswer;
  friend bool operator==(const ExerciseAnswer&, const ExerciseAnswer&) = default;
};

// Analyses the stem text (an entry's stem, without 다) and builds the form of
// the given kind for the given category.  A kind outside 1..6 builds nothing
// (both empty).  Categories outside 1..61: see the builders in answers.cpp.
struct AnswerTrace;
ExerciseAnswer BuildAnswer(const JamoString& stemText, int category, int kind, AnswerTrace* trace = nullptr);

// How the main answer was built, written by the very rule that built it:
// the stem, its class as the category names it, what the class does to the
// stem for this kind, the ending joined, and the form.  Rule is false when no
// rule applied (a kind outside 1..6, a category without the kind's form).
struct AnswerTrace {
  bool Rule = false;
  JamoString Stem;
  std::string Class;   // the category name without part of speech and number: "ㅂ変則陽語幹"
  std::string Change;  // UTF-8, jamo as compatibility jamo: "ㅂ→ㅇㅗ", "ㄹ脱落", "変化なし"
  JamoString Ending;
  JamoString Result;  // equal to MainAnswer
};

// The derivation as steps, UTF-8 with the jamo as compatibility jamo (drawn
// as mixed text they show as Hangul): "ㄷㅗㅂ ＋ ㅇㅏㅆㅅㅡㅂㄴㅣㄷㅏ",
// "ㅂ変則陽語幹: ㅂ→ㅇㅗ", "ㄷㅗㅇㅘㅆㅅㅡㅂㄴㅣㄷㅏ".  Empty when no rule applied.
std::vector<std::string> ExplanationSteps(const AnswerTrace& trace);
// The steps on one line, joined by " → ".
std::string ExplanationLine(const AnswerTrace& trace);
// The part of speech a category's name begins with (動詞, 存在詞, 指定詞,
// 形容詞); nullopt outside 1..61.
std::optional<PartOfSpeech> CategoryPartOfSpeech(int category);
// The stem class of a category: its name without the part of speech and the
// bracketed number ("動詞ㅂ変則陽語幹[22]]" -> "ㅂ変則陽語幹"); "" outside 1..61.
std::string CategoryClass(int category);

// Display tables.  Index 0 of CategoryNames and KindNames is the empty text.
// Category names are UTF-8; the jamo inside them are compatibility jamo
// (U+3131..U+3163), so that a name drawn as mixed text shows them as Hangul.
const std::array<std::string, kLastCategory + 1>& CategoryNames();
const std::array<std::string, kLastExerciseKind + 1>& KindNames();
// 0 = "×" (wrong), 1 = "○" (right).
const std::array<std::string, 2>& ResultMarks();

// ---- The categories by the class of their stems, as CategoryNames names them ----

// A set of categories (within 1..61).
class CategorySet {
 public:
  constexpr CategorySet(std::initializer_list<int> categories) {
    for (int c : categories) bits_ |= Bit(c);
  }
  static constexpr CategorySet Range(int first, int last) {
    CategorySet set{};
    for (int c = first; c <= last; ++c) set.bits_ |= Bit(c);
    return set;
  }
  constexpr CategorySet operator|(CategorySet other) const {
    other.bits_ |= bits_;
    return other;
  }
  constexpr bool Contains(int category) const { return IsValidCategory(category) && (bits_ & Bit(category)) != 0; }

 private:
  static constexpr std::uint64_t Bit(int category) { return std::uint64_t{1} << static_cast<unsigned>(category); }
  std::uint64_t bits_ = 0;
};

// Verbs (動詞).  The ㅎ-final verbs (넣, 낳, 13) conjugate as consonant stems.
inline constexpr CategorySet kVowelVerbs = CategorySet::Range(1, 10);       // 母音: 가, 서, 개, 보, 마시, 오
inline constexpr CategorySet kConsonantVerbs = CategorySet::Range(11, 13);  // 子音: 잡, 먹, 넣
inline constexpr CategorySet kEuVerbs = CategorySet::Range(14, 15);         // ㅇㅡ変則: 모으, 쓰
inline constexpr CategorySet kReuVerbs = CategorySet::Range(16, 17);        // ㄹㅡ変則: 모르, 부르
inline constexpr CategorySet kReoVerbs{18};                                 // ㄹㅓ変則: 이르
inline constexpr CategorySet kPuVerbs{19};                                  // ㅍㅜ変則: 푸
inline constexpr CategorySet kHaVerbs{20};                                  // ㅎㅏ変則: 하
inline constexpr CategorySet kEoVerbs{21};                                  // ㅇㅓ変則: 그러
inline constexpr CategorySet kBVerbs = CategorySet::Range(22, 23);          // ㅂ変則: 돕, 눕
inline constexpr CategorySet kBShortVerbs{24};                              // ㅂ変則特殊語幹: 뵙, 여쭙
inline constexpr CategorySet kDVerbs = CategorySet::Range(25, 26);          // ㄷ変則: 깨닫, 듣
inline constexpr CategorySet kSVerbs = CategorySet::Range(27, 28);          // ㅅ変則: 낫, 짓
inline constexpr CategorySet kRieulVerbs = CategorySet::Range(29, 30);      // ㄹ語幹: 살, 열
// Existentials (存在詞) and copulas (指定詞).
inline constexpr CategorySet kExistentials = CategorySet::Range(31, 32);  // 있, 없
inline constexpr CategorySet kHonorificExistentials{33};                  // 계시
inline constexpr CategorySet kCopulas = CategorySet::Range(34, 35);       // 이, 아니
// Adjectives (形容詞).
inline constexpr CategorySet kVowelAdjectives = CategorySet::Range(36, 41);  // 母音: 싸, 세, 희, 못되, 어리
inline constexpr CategorySet kConsonantAdjectives = CategorySet::Range(42, 44);  // 子音: 작, 넓, 좋
inline constexpr CategorySet kEuAdjectives = CategorySet::Range(45, 46);         // ㅇㅡ変則: 바쁘, 기쁘
inline constexpr CategorySet kReuAdjectives = CategorySet::Range(47, 48);        // ㄹㅡ変則: 다르, 이르
inline constexpr CategorySet kReoAdjectives{49};                                 // ㄹㅓ変則: 푸르
inline constexpr CategorySet kHaAdjectives{50};                                  // ㅎㅏ変則: 조용하
inline constexpr CategorySet kEoAdjectives{51};                                  // ㅇㅓ変則: 피곤하
inline constexpr CategorySet kBAdjectives = CategorySet::Range(52, 54);          // ㅂ変則: 곱, 가깝, 춥
inline constexpr CategorySet kSAdjectives{55};                                   // ㅅ変則: 낫
inline constexpr CategorySet kHAdjectives = CategorySet::Range(56, 59);  // ㅎ変則: 빨갛, 하얗, 그렇, 부옇
inline constexpr CategorySet kRieulAdjectives = CategorySet::Range(60, 61);  // ㄹ語幹: 달, 길

// The stems that end in a vowel, regular or irregular, and take -ㄴ and -ㄹ
// (the copulas 이, 아니 among them).
inline constexpr CategorySet kVowelEndingVerbs =
    kVowelVerbs | kEuVerbs | kReuVerbs | kReoVerbs | kPuVerbs | kHaVerbs | kEoVerbs;
inline constexpr CategorySet kVowelEndingNonVerbs = kHonorificExistentials | kCopulas | kVowelAdjectives |
                                                    kEuAdjectives | kReuAdjectives | kReoAdjectives | kHaAdjectives |
                                                    kEoAdjectives;
// Everything but verbs.
inline constexpr CategorySet kNonVerbs = CategorySet::Range(31, 61);
// Below this category the present prenominal form takes -는 (verbs, 있, 없).
inline constexpr int kFirstCategoryWithoutNeun = 33;

// The vowel stems by the vowel that meets 아/어 in the past ending form.
inline constexpr CategorySet kPastVowelMerges{1, 2, 9, 36};  // ㅏ ㅓ ㅕ: 가 → 갔
inline constexpr CategorySet kPastAeE{3, 37};                // ㅐ ㅔ: 개었, 갰
inline constexpr CategorySet kPastWiUi{4, 38};               // ㅟ ㅢ: 쉬었 only
inline constexpr CategorySet kPastO{5, 39};                  // ㅗ: 보았, 봤
inline constexpr CategorySet kPastOe{6, 40};                 // ㅚ: 되었, 됐
inline constexpr CategorySet kPastU{7};                      // ㅜ: 주었, 줬
inline constexpr CategorySet kPastI{8, 33, 41};              // ㅣ: 마시었, 마셨
inline constexpr CategorySet kPastOStem{10};                 // 오: 왔 only
// The ㅂ-irregular stems by their past: 와 (도왔, 고왔) or 워 (누웠).
inline constexpr CategorySet kBPastWa{22, 52};
inline constexpr CategorySet kBPastWo{23, 53, 54};
// The ㅎ-irregular adjectives by their past: ㅒ (하얬), ㅖ (부옜), else ㅐ (빨갰, 그랬).
inline constexpr CategorySet kHPastYae{57};
inline constexpr CategorySet kHPastYe{59};

// Name of a category / kind, or the empty text when out of range.
const std::string& CategoryName(int category);
const std::string& KindName(int kind);
// Mark of a stored result: 1 -> "○", 0 -> "×", anything else -> "?".
const std::string& ResultMark(int result);

// Fills the three name tables.  The tables are constants built on first use,
// so this only makes sure they exist; calling it again changes nothing.
void InitExerciseNames();

}  // namespace mestul
