/*
 * Holds the fixed table of conjugation categories and answers lookups by category number.
 * FindCategory computes the index from the number instead of searching, so the rows have to stay
 * in number order without gaps. A number out of range gives a null pointer, nullopt or empty text,
 * which lets callers pass a number they have not checked. The table and the cached names are
 * static data, so the rows and references handed out stay valid while the program runs.
 * CategoryClass cuts its text out of a row's name, which makes the exact spelling of the names
 * part of what the code depends on.
 */
#include "conjugation/categories.h"

#include <array>

namespace mestul {

namespace {

// clang-format off
constexpr CategoryRow kCategories[] = {
      {1, "動詞母音陽語幹[1]]", PartOfSpeech::Verb, StemClass::VowelMerge, kBright, StemFitTest::Regular},
      {2, "動詞母音陰語幹[2]]", PartOfSpeech::Verb, StemClass::VowelMerge, kDark, StemFitTest::Regular},
      {3, "動詞母音陰語幹[3]]", PartOfSpeech::Verb, StemClass::VowelAeE, kDark, StemFitTest::Regular},
      {4, "動詞母音陰語幹[4]]", PartOfSpeech::Verb, StemClass::VowelNoContract, kDark, StemFitTest::Regular},
      {5, "動詞母音陽語幹[5]]", PartOfSpeech::Verb, StemClass::VowelO, kBright, StemFitTest::Regular},
      {6, "動詞母音陰語幹[6]]", PartOfSpeech::Verb, StemClass::VowelOe, kDark, StemFitTest::Regular},
      {7, "動詞母音陰語幹[7]]", PartOfSpeech::Verb, StemClass::VowelU, kDark, StemFitTest::Regular},
      {8, "動詞母音陰語幹[8]]", PartOfSpeech::Verb, StemClass::VowelI, kDark, StemFitTest::Regular},
      {9, "動詞母音陽語幹[9]]", PartOfSpeech::Verb, StemClass::VowelMerge, kBright, StemFitTest::Regular},
      {10, "動詞母音陽語幹[10]]", PartOfSpeech::Verb, StemClass::VowelOStem, kBright, StemFitTest::Regular},
      {11, "動詞子音陽語幹[11]]", PartOfSpeech::Verb, StemClass::Consonant, kBright, StemFitTest::Regular},
      {12, "動詞子音陰語幹[12]]", PartOfSpeech::Verb, StemClass::Consonant, kDark, StemFitTest::Regular},
      {13, "動詞母音陽語幹[13]]", PartOfSpeech::Verb, StemClass::Consonant, kBright, StemFitTest::Regular},
      {14, "動詞ㅇㅡ変則陽語幹[14]]", PartOfSpeech::Verb, StemClass::Eu, kBright, StemFitTest::EndsInEu},
      {15, "動詞ㅇㅡ変則陰語幹[15]]", PartOfSpeech::Verb, StemClass::Eu, kDark, StemFitTest::EndsInEu},
      {16, "動詞ㄹㅡ変則陽語幹[16]]", PartOfSpeech::Verb, StemClass::Reu, kBright, StemFitTest::EndsInReu},
      {17, "動詞ㄹㅡ変則陰語幹[17]]", PartOfSpeech::Verb, StemClass::Reu, kDark, StemFitTest::EndsInReu},
      {18, "動詞ㄹㅓ変則[18]]", PartOfSpeech::Verb, StemClass::Reo, std::nullopt, StemFitTest::EndsInReu},
      {19, "動詞ㅍㅜ変則[19]]", PartOfSpeech::Verb, StemClass::Pu, std::nullopt, StemFitTest::EndsInPu},
      {20, "動詞ㅎㅏ変則[20]]", PartOfSpeech::Verb, StemClass::Ha, std::nullopt, StemFitTest::EndsInHa},
      {21, "動詞ㅇㅓ変則[21]]", PartOfSpeech::Verb, StemClass::Eo, std::nullopt, StemFitTest::EndsInEoOrA},
      {22, "動詞ㅂ変則陽語幹[22]]", PartOfSpeech::Verb, StemClass::BToO, kBright, StemFitTest::EndsInListedB},
      {23, "動詞ㅂ変則陰語幹[23]]", PartOfSpeech::Verb, StemClass::BToU, kDark, StemFitTest::EndsInListedB},
      {24, "動詞ㅂ変則特殊語幹[24]]", PartOfSpeech::Verb, StemClass::BShort, std::nullopt, StemFitTest::EndsInB},
      {25, "動詞ㄷ変則陽語幹[25]]", PartOfSpeech::Verb, StemClass::D, kBright, StemFitTest::EndsInD},
      {26, "動詞ㄷ変則陰語幹[26]]", PartOfSpeech::Verb, StemClass::D, kDark, StemFitTest::EndsInD},
      {27, "動詞ㅅ変則陽語幹[27]]", PartOfSpeech::Verb, StemClass::S, kBright, StemFitTest::EndsInS},
      {28, "動詞ㅅ変則陰語幹[28]]", PartOfSpeech::Verb, StemClass::S, kDark, StemFitTest::EndsInS},
      {29, "動詞ㄹ語幹陽語幹[29]]", PartOfSpeech::Verb, StemClass::Rieul, kBright, StemFitTest::RieulStem},
      {30, "動詞ㄹ語幹陰語幹[30]]", PartOfSpeech::Verb, StemClass::Rieul, kDark, StemFitTest::RieulStem},
      {31, "存在詞存在[31]]", PartOfSpeech::Existential, StemClass::Existential, std::nullopt, StemFitTest::EndsInIss},
      {32, "存在詞非存在[32]]", PartOfSpeech::Existential, StemClass::Existential, std::nullopt, StemFitTest::EndsInEops},
      {33, "存在詞敬語形[33]]", PartOfSpeech::Existential, StemClass::HonorificExistential, std::nullopt, StemFitTest::EndsInSi},
      {34, "指定詞肯定[34]]", PartOfSpeech::Copula, StemClass::Copula, std::nullopt, StemFitTest::EndsInI},
      {35, "指定詞否定[35]]", PartOfSpeech::Copula, StemClass::Copula, std::nullopt, StemFitTest::IsAni},
      {36, "形容詞母音陽語幹[36]]", PartOfSpeech::Adjective, StemClass::VowelMerge, kBright, StemFitTest::Regular},
      {37, "形容詞母音陰語幹[37]]", PartOfSpeech::Adjective, StemClass::VowelAeE, kDark, StemFitTest::Regular},
      {38, "形容詞母音陰語幹[38]]", PartOfSpeech::Adjective, StemClass::VowelNoContract, kDark, StemFitTest::Regular},
      {39, "形容詞母音陽語幹[39]]", PartOfSpeech::Adjective, StemClass::VowelO, kBright, StemFitTest::Regular},
      {40, "形容詞母音陰語幹[40]]", PartOfSpeech::Adjective, StemClass::VowelOe, kDark, StemFitTest::Regular},
      {41, "形容詞母音陰語幹[41]]", PartOfSpeech::Adjective, StemClass::VowelI, kDark, StemFitTest::Regular},
      {42, "形容詞子音陽語幹[42]]", PartOfSpeech::Adjective, StemClass::Consonant, kBright, StemFitTest::Regular},
      {43, "形容詞子音陰語幹[43]]", PartOfSpeech::Adjective, StemClass::Consonant, kDark, StemFitTest::Regular},
      {44, "形容詞子音陽語幹[44]]", PartOfSpeech::Adjective, StemClass::Consonant, kBright, StemFitTest::Regular},
      {45, "形容詞ㅇㅡ変則陽語幹[45]]", PartOfSpeech::Adjective, StemClass::Eu, kBright, StemFitTest::EndsInEu},
      {46, "形容詞ㅇㅡ変則陰語幹[46]]", PartOfSpeech::Adjective, StemClass::Eu, kDark, StemFitTest::EndsInEu},
      {47, "形容詞ㄹㅡ変則陽語幹[47]]", PartOfSpeech::Adjective, StemClass::Reu, kBright, StemFitTest::EndsInReu},
      {48, "形容詞ㄹㅡ変則陰語幹[48]]", PartOfSpeech::Adjective, StemClass::Reu, kDark, StemFitTest::EndsInReu},
      {49, "形容詞ㄹㅓ変則[49]]", PartOfSpeech::Adjective, StemClass::Reo, std::nullopt, StemFitTest::EndsInReu},
      {50, "形容詞ㅎㅏ変則[50]]", PartOfSpeech::Adjective, StemClass::Ha, std::nullopt, StemFitTest::EndsInHa},
      {51, "形容詞ㅇㅓ変則[51]]", PartOfSpeech::Adjective, StemClass::Eo, std::nullopt, StemFitTest::EndsInEoOrA},
      {52, "形容詞ㅂ変則特殊語幹[52]]", PartOfSpeech::Adjective, StemClass::BToO, std::nullopt, StemFitTest::EndsInB},
      {53, "形容詞ㅂ変則陽語幹[53]]", PartOfSpeech::Adjective, StemClass::BToU, kBright, StemFitTest::EndsInB},
      {54, "形容詞ㅂ変則陰語幹[54]]", PartOfSpeech::Adjective, StemClass::BToU, kDark, StemFitTest::EndsInB},
      {55, "形容詞ㅅ変則陽語幹[55]]", PartOfSpeech::Adjective, StemClass::S, kBright, StemFitTest::EndsInS},
      {56, "形容詞ㅎ変則[56]]", PartOfSpeech::Adjective, StemClass::HAe, std::nullopt, StemFitTest::EndsInH},
      {57, "形容詞ㅎ変則特殊語幹[57]]", PartOfSpeech::Adjective, StemClass::HYae, std::nullopt, StemFitTest::EndsInH},
      {58, "形容詞ㅎ変則[58]]", PartOfSpeech::Adjective, StemClass::HAe, std::nullopt, StemFitTest::EndsInH},
      {59, "形容詞ㅎ変則特殊語幹[59]]", PartOfSpeech::Adjective, StemClass::HYe, std::nullopt, StemFitTest::EndsInH},
      {60, "形容詞ㄹ語幹陽語幹[60]]", PartOfSpeech::Adjective, StemClass::Rieul, kBright, StemFitTest::RieulStem},
      {61, "形容詞ㄹ語幹陰語幹[61]]", PartOfSpeech::Adjective, StemClass::Rieul, kDark, StemFitTest::RieulStem},
};
// clang-format on
static_assert(std::size(kCategories) == kLastCategory);

// One shared empty string, so that CategoryName can return a reference for an invalid number as
// well; a reference to a temporary would dangle.
const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

}  // namespace

// The row order also acts as a priority, because StemClassName walks this span and stops at the
// first match. Rows 56 and 58, for example, have the same part of speech and class and state no
// harmony, so an adjective of class HAe takes its name from row 56.
std::span<const CategoryRow> Categories() { return kCategories; }

// The range check guards the subtraction: 1 gives index 0 and 61 gives index 60, while 0 would
// give -1 and is turned into nullptr first. The static_assert above checks only the number of
// rows, so a row put in the wrong place would still compile and be returned for the wrong
// category. The pointer refers to the static table and must not be freed.
const CategoryRow* FindCategory(int category) {
  return IsValidCategory(category) ? &kCategories[category - kFirstCategory] : nullptr;
}

const std::string& CategoryName(int category) {
  // The names are copied into strings once, on the first call, because the rows hold only string
  // views and the function returns a reference to a std::string. The language makes this
  // initialisation happen once even with several threads.
  static const auto names = [] {
    // One slot more than there are rows, so the category number itself is the index. Slot 0 stays
    // empty and is not read, since 0 fails the validity check.
    std::array<std::string, kLastCategory + 1> all;
    // The slot comes from the row's own number and not from its position in the table.
    for (const CategoryRow& row : kCategories) all[static_cast<std::size_t>(row.Number)] = std::string(row.Name);
    return all;
  }();
  // Both branches refer to static strings, so no temporary is made. Writing a literal "" in the
  // second branch would create one and leave the caller with a dangling reference.
  return IsValidCategory(category) ? names[static_cast<std::size_t>(category)] : EmptyText();
}

std::optional<PartOfSpeech> CategoryPartOfSpeech(int category) {
  const CategoryRow* row = FindCategory(category);
  // An unknown category gets no default here; PredicateFromCategory, which needs a part of speech
  // in every case, picks its own fallback.
  if (row == nullptr) return std::nullopt;
  return row->Part;
}

std::string CategoryClass(int category) {
  const CategoryRow* row = FindCategory(category);
  if (row == nullptr) return "";
  std::string_view name = row->Name;
  // Only the length of the part's name is used, without comparing the text, so each row's name
  // must begin with exactly what PartOfSpeechName gives for its part. The length is in bytes, and
  // a mismatch could cut through the middle of a character. For row 34 this step leaves "肯定[34]]".
  name.remove_prefix(PartOfSpeechName(row->Part).size());
  // The search for the last '[' finds the one that opens the number, and everything from there on
  // is dropped, both closing brackets included: "肯定[34]]" becomes "肯定".
  return std::string(name.substr(0, name.rfind('[')));
}

}  // namespace mestul
