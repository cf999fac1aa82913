// mestul-cli keymap against the automaton: every key and key sequence it
// lists, typed through the typing code, gives the jamo it names, and every
// key the automaton takes is listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "hangul/null_surface.h"
#include "hangul/typing.h"
#include "support/cli_runner.h"

namespace {

using mestul::testing::CliResult;

struct Typed {
  std::string jamo;  // InputJamo as compatibility jamo
  // The automaton beeps when it refuses a key, so 0 means that every key typed was taken.
  int beeps = 0;
};

struct CountingBeeper : mestul::Beeper {
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// Typing state, surface and beeper are new on each call, so no half-composed syllable from an
// earlier call can affect the result. The mode is set before the first key is typed.
Typed TypeKeys(mestul::KeyboardMode mode, const std::string& keys) {
  mestul::NullSurface surface;
  mestul::TypingState typing;
  mestul::UseKeyboardMode(typing, mode);
  mestul::DrawTarget draw{&surface};
  CountingBeeper beeper;
  mestul::TypingContext context{typing, draw, beeper};
  // The keys go in byte by byte, so they must be ASCII. The cast through unsigned char keeps a
  // byte of 0x80 or more from being sign-extended into a huge code point where char is signed.
  for (char key : keys) mestul::TypeKey(context, static_cast<char32_t>(static_cast<unsigned char>(key)));
  return {mestul::JamoToCompatUtf8(typing.InputJamo), beeper.beeps};
}

class KeymapCliTest : public ::testing::Test {
 protected:
  CliResult Run(const std::vector<std::string>& arguments) { return runner_.Run(arguments); }
  nlohmann::json Map(const std::string& mode) {
    const CliResult r = Run({"keymap", "--mode", mode, "--json"});
    // EXPECT does not stop the helper, so after a bad status the parse still runs and throws if
    // the output is not JSON.
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(r.out);
  }

 private:
  // GoogleTest builds a new fixture object for each test, so the runs within one test share this
  // runner and different tests do not.
  mestul::testing::CliRunner runner_{"keymap"};
};

TEST_F(KeymapCliTest, EveryListedKeyAndSequenceTypesItsJamoAndNoOtherKeyIsTaken) {
  // Each row ties the name given to --mode to the enum value used for typing, so the printed map
  // is checked against the same layout.
  const struct {
    const char* name;
    mestul::KeyboardMode mode;
  } modes[] = {{"roman", mestul::KeyboardMode::Roman},
               {"koa2", mestul::KeyboardMode::KOA2},
               {"korean2", mestul::KeyboardMode::Korean}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.name);
    const nlohmann::json map = Map(m.name);
    ASSERT_EQ(map.at("mode"), m.name);
    std::string silent;  // the key of ㅇ, which begins a vowel-initial syllable
    for (const auto& [key, jamo] : map.at("consonants").items()) {
      EXPECT_EQ(key.size(), 1u) << key;
      const Typed typed = TypeKeys(m.mode, key);
      EXPECT_EQ(typed.jamo, jamo.get<std::string>()) << "key " << key;
      EXPECT_EQ(typed.beeps, 0) << "key " << key;
      // The key is looked up in the map because it differs between layouts. In korean2 it is d, so
      // the vowel key k is typed as dk and must give ㅇㅏ.
      if (jamo == "ㅇ") silent = key;
    }
    // Without this key the vowels below would be typed with no initial before them, and their
    // expected jamo could not come out.
    ASSERT_FALSE(silent.empty());
    std::vector<std::string> vowelsTyped;
    for (const auto& [key, jamo] : map.at("vowels").items()) {
      const Typed typed = TypeKeys(m.mode, silent + key);
      EXPECT_EQ(typed.jamo, "ㅇ" + jamo.get<std::string>()) << "key " << key;
      EXPECT_EQ(typed.beeps, 0) << "key " << key;
      vowelsTyped.push_back(jamo);
    }
    for (const auto& sequence : map.at("sequences")) {
      const std::string keys = sequence.at("keys"), jamo = sequence.at("jamo");
      // A vowel that takes a single key belongs under vowels, so a sequence has at least two keys.
      // In korean2, hk after d must give ㅇㅘ.
      EXPECT_GE(keys.size(), 2u) << keys;
      const Typed typed = TypeKeys(m.mode, silent + keys);
      EXPECT_EQ(typed.jamo, "ㅇ" + jamo) << "keys " << keys;
      EXPECT_EQ(typed.beeps, 0) << "keys " << keys;
      vowelsTyped.push_back(jamo);
    }
    // Every vowel of the system can be typed by what the map shows.
    for (char32_t vowel : mestul::Utf8ToU32("ㅏㅐㅑㅒㅓㅔㅕㅖㅣㅗㅛㅜㅠㅡㅘㅙㅚㅝㅞㅟㅢ"))
      EXPECT_NE(std::find(vowelsTyped.begin(), vowelsTyped.end(), mestul::U32ToUtf8(std::u32string(1, vowel))),
                vowelsTyped.end())
          << mestul::U32ToUtf8(std::u32string(1, vowel));
    // Exactly the keys the automaton takes: a printable key missing from the
    // map is refused where the map would list it.
    for (char key = 0x21; key < 0x7F; ++key) {
      // The loop runs over printable ASCII without the space, 0x21 to 0x7E. Its bound of 0x7F also
      // keeps the counter from overflowing a signed char.
      const std::string k(1, key);
      // Comparing the two booleans catches both a listed key that beeps and an unlisted one that
      // is taken. A key typed alone is tried as an initial, and one typed after the silent
      // consonant as a vowel; korean2's k alone must therefore beep, as it is no consonant.
      EXPECT_EQ(TypeKeys(m.mode, k).beeps == 0, map.at("consonants").contains(k)) << "consonant key " << k;
      EXPECT_EQ(TypeKeys(m.mode, silent + k).beeps == 0, map.at("vowels").contains(k)) << "vowel key " << k;
    }
    // Hangul has 19 initial consonants: 14 plain and 5 doubled.
    EXPECT_EQ(map.at("consonants").size(), 19u);
  }
}

// The test above only shows that map and automaton agree, which would still hold if both changed
// together. The fixed keys here pin the layouts themselves.
TEST_F(KeymapCliTest, PlainAndJsonShowTheLayoutsKeys) {
  const nlohmann::json roman = Map("roman"), korean = Map("korean2"), koa2 = Map("koa2");
  EXPECT_EQ(korean.at("consonants").at("R"), "ㄲ");
  EXPECT_EQ(koa2.at("consonants").at("]"), "ㄲ");
  EXPECT_FALSE(koa2.at("consonants").contains("R"));
  EXPECT_EQ(roman.at("vowels").at("`"), "ㅐ");  // the filler, taken by the key lookup
  const nlohmann::json romanSequences = roman.at("sequences");
  // Only a sample of the roman sequences is checked. Each is compared as a whole object, so keys
  // and jamo must stand in the same entry; yri extends yr, turning ㅕ into ㅖ.
  for (const auto& [keys, jamo] : {std::pair{"ai", "ㅐ"}, {"yr", "ㅕ"}, {"yri", "ㅖ"}, {"oa", "ㅘ"}, {"ei", "ㅢ"}})
    EXPECT_NE(std::find(romanSequences.begin(), romanSequences.end(), nlohmann::json{{"keys", keys}, {"jamo", jamo}}),
              romanSequences.end())
        << keys;
  // The two-set layouts type only the compound vowels with two keys.
  EXPECT_EQ(korean.at("sequences"),
            nlohmann::json::parse(R"([{"keys":"hk","jamo":"ㅘ"},{"keys":"ho","jamo":"ㅙ"},{"keys":"hl","jamo":"ㅚ"},)"
                                  R"({"keys":"nj","jamo":"ㅝ"},{"keys":"np","jamo":"ㅞ"},{"keys":"nl","jamo":"ㅟ"},)"
                                  R"({"keys":"ml","jamo":"ㅢ"}])"));

  const CliResult plain = Run({"keymap", "--mode", "korean2"});
  EXPECT_EQ(plain.status, 0);
  // Only the first line is compared in full. The newline in the search below makes sure that the
  // sequences start a line of their own.
  EXPECT_EQ(
      plain.out.substr(0, plain.out.find('\n')),
      "consonants: r=ㄱ R=ㄲ s=ㄴ e=ㄷ E=ㄸ f=ㄹ a=ㅁ q=ㅂ Q=ㅃ t=ㅅ T=ㅆ d=ㅇ w=ㅈ W=ㅉ c=ㅊ z=ㅋ x=ㅌ v=ㅍ g=ㅎ");
  EXPECT_NE(plain.out.find("\nsequences: hk=ㅘ "), std::string::npos);
}

// 発音ローマ字 lists letters: each initial and vowel typed before "a" or
// after nothing, each final after "ba", gives the jamo it names.
TEST_F(KeymapCliTest, RomajaListsLettersThatTypeTheirJamo) {
  const nlohmann::json map = Map("romaja");
  ASSERT_EQ(map.at("mode"), "romaja");
  // The letters are typed between before and after, and % in expected marks where the listed jamo
  // goes. The final k is typed as bak and must give ㅂㅏㄱ; the vowel a is typed alone and must give
  // ㅇㅏ, with the initial supplied by the automaton.
  const struct {
    const char* list;
    std::string before, after, expected;  // expected: the jamo around the listed one
  } lists[] = {{"initials", "", "a", "%ㅏ"}, {"vowels", "", "", "ㅇ%"}, {"finals", "ba", "", "ㅂㅏ%"}};
  for (const auto& l : lists) {
    // An empty list would run the inner loop zero times and pass without checking anything.
    ASSERT_FALSE(map.at(l.list).empty()) << l.list;
    for (const auto& [letters, jamo] : map.at(l.list).items()) {
      std::string expected = l.expected;
      // The one byte of % makes way for the several bytes of a jamo. The search cannot hit inside
      // a jamo, since the bytes of a multi-byte UTF-8 character are all 0x80 or above.
      expected.replace(expected.find('%'), 1, jamo.get<std::string>());
      const Typed typed = TypeKeys(mestul::KeyboardMode::Romaja, l.before + letters + l.after);
      EXPECT_EQ(typed.jamo, expected) << l.list << " " << letters;
      EXPECT_EQ(typed.beeps, 0) << letters;
    }
  }
  // Hangul has 21 vowels, counting the compound ones.
  EXPECT_EQ(map.at("vowels").size(), 21u);
  const CliResult plain = Run({"keymap", "--mode", "romaja"});
  // The search starts at 12 to pass over the space at 9, after "initials:", so the cut falls at
  // the space that ends the first entry.
  EXPECT_EQ(plain.out.substr(0, plain.out.find(' ', 12)), "initials: g=ㄱ");
  EXPECT_NE(plain.out.find("\nfinals: g=ㄱ k=ㄱ kk=ㄲ kh=ㅋ "), std::string::npos);
}

TEST_F(KeymapCliTest, BadArgumentsAreUsageErrors) {
  // The cases are no mode at all, an unknown mode, a surplus argument and an option this command
  // does not take.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"keymap"},
                                             {"keymap", "--mode", "dvorak"},
                                             {"keymap", "--mode", "roman", "extra"},
                                             {"keymap", "--pen", "1,1"}}) {
    const CliResult r = Run(arguments);
    EXPECT_EQ(r.status, 2) << arguments.back();
    EXPECT_TRUE(r.out.empty());
    // Exactly one newline means that the error is a single line, with no usage text after it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
