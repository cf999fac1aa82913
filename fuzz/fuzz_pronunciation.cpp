// Any jamo string through the pronunciation rules.  The first byte chooses
// how the rest is read: even, as jamo of any shape (fuzz_support.h); odd, as
// syllables, three bytes each (initial, vowel, final), so that every rule
// meets every neighbour.  What must hold: a word of syllables always gets a
// pronunciation, anything else none; the pronunciation has as many syllables
// as the word, only Hangul syllables with the seven finals that are said,
// its jamo are its text, and each rule names a syllable of the word, in order.
#include <algorithm>
#include <iterator>
#include <string>

#include "fuzz_support.h"
#include "pronunciation/pronunciation.h"

using mestul::fuzz::Fail;

namespace {

mestul::JamoString SyllablesFromBytes(const uint8_t* data, std::size_t size) {
  mestul::JamoString word;
  for (std::size_t i = 0; i + 2 < size; i += 3) {
    word.push_back(mestul::InitialAt(data[i] % 19 + 1));
    word.push_back(mestul::VowelAt(data[i + 1] % 21 + 1));
    const int final = data[i + 2] % 31;  // 0: none
    if (final > 0 && mestul::FinalAt(final) != 'x') word.push_back(mestul::FinalAt(final));
  }
  return word;
}

bool IsSyllableWord(const mestul::JamoString& word, std::size_t& count) {
  const auto groups = mestul::GroupSyllables(mestul::ToMixedText(word));
  count = groups.size();
  for (const auto& g : groups) {
    const bool syllable = g.kind == mestul::GroupKind::OpenSyllable || g.kind == mestul::GroupKind::ClosedSyllable;
    if (!syllable || g.initial == 0 || g.vowel == 0 || (g.final > 0 && mestul::FinalAt(g.final) == 'x')) return false;
  }
  return !groups.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const mestul::JamoString word =
      data[0] % 2 == 0 ? mestul::fuzz::JamoFromBytes(data + 1, size - 1) : SyllablesFromBytes(data + 1, size - 1);
  std::size_t syllables = 0;
  const bool isWord = IsSyllableWord(word, syllables);
  const std::optional<mestul::Pronunciation> said = mestul::Pronounce(word);
  if (said.has_value() != isWord)
    Fail(isWord ? "a word of syllables without a pronunciation" : "a pronunciation of no word");
  if (!said) return 0;
  const std::u32string text = mestul::Utf8ToU32(said->text);
  if (text.size() != syllables) Fail("not as many syllables as the word");
  for (char32_t c : text) {
    if (c < U'\uAC00' || c > U'\uD7A3') Fail("a character that is no Hangul syllable");
    const int final = static_cast<int>((c - U'\uAC00') % 28);
    constexpr int kSaidFinals[] = {0, 1, 4, 7, 8, 16, 17, 21};  // none, ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅇ
    if (std::find(std::begin(kSaidFinals), std::end(kSaidFinals), final) == std::end(kSaidFinals))
      Fail("a final that is not said");
  }
  if (mestul::JamoToComposedUtf8(said->jamo) != said->text) Fail("the jamo are not the text");
  int last = 1;
  for (const auto& rule : said->rules) {
    if (rule.syllable < last || rule.syllable > static_cast<int>(syllables))
      Fail("a rule outside the word or out of order");
    last = rule.syllable;
  }
  return 0;
}
