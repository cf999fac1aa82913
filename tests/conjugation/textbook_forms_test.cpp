// Every form of every predicate of the hand-written textbook table
// (fixtures/textbook_forms.tsv), all its words in order, against what the
// forms table builds, and the explanations from the forms' traces.
#include "conjugation/textbook_forms.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace mestul {
namespace {

struct Line {
  int number;
  std::string base;
  int pos;
  std::string id;
  std::vector<std::string> words;
};

std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  std::size_t begin = 0;
  for (std::size_t at; (at = text.find(by, begin)) != std::string::npos; begin = at + by.size())
    parts.push_back(text.substr(begin, at - begin));
  parts.push_back(text.substr(begin));
  return parts;
}

std::vector<Line> ReadTable() {
  std::ifstream in(MESTUL_TEST_DATA_DIR "/conjugation/fixtures/textbook_forms.tsv");
  EXPECT_TRUE(in) << "textbook_forms.tsv";
  std::vector<Line> lines;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    const std::vector<std::string> fields = Split(text, "\t");
    EXPECT_EQ(fields.size(), 4u) << "line " << number;
    if (fields.size() != 4) continue;
    lines.push_back({number, fields[0], std::stoi(fields[1]), fields[2], Split(fields[3], " / ")});
  }
  return lines;
}

JamoString Jamo(const std::string& korean) {
  JamoString jamo;
  for (const std::string& word : Split(korean, " ")) {
    if (!jamo.empty()) jamo += ' ';
    jamo += JamoFromKorean(word).value();
  }
  return jamo;
}

// The words as the table writes them: "봐요 / 보아요".
std::string Composed(const std::vector<FormWord>& words) {
  std::string out;
  for (const FormWord& w : words) out += (out.empty() ? "" : " / ") + JamoToComposedUtf8(w.Jamo);
  return out;
}
std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " / ") + w;
  return out;
}

using Key = std::tuple<std::string, int, std::string>;  // base, part of speech, form id

// Lines of the six table forms whose teacher's correction the conjugation
// table does not have yet: until it does, the table builds something else.
// A line that comes out right must leave this list.
const std::map<Key, std::string>& PendingTableFixes() {
  static const std::map<Key, std::string> pending{
      {{"작다", 2, "eun"}, "adjective past attributive: 작던 and 작았던"},
      {{"길다", 2, "eun"}, "adjective past attributive: -던 and -었던"},
      {{"달다", 2, "eun"}, "adjective past attributive: -던 and -았던"},
      {{"곱다", 2, "eun"}, "adjective past attributive: -던 and -았던"},
      {{"춥다", 2, "eun"}, "adjective past attributive: -던 and -었던"},
      {{"가깝다", 2, "eun"}, "adjective past attributive: -던 and -었던"},
      {{"낫다", 2, "eun"}, "adjective past attributive: -던 and -았던"},
      {{"빨갛다", 2, "eun"}, "adjective past attributive: -던 and -았던"},
      {{"하얗다", 2, "eun"}, "adjective past attributive: -던 and -았던"},
      {{"그렇다", 2, "eun"}, "adjective past attributive: -던 and -았던"},
      {{"좋다", 2, "eun"}, "adjective past attributive: -던 and -았던"},
      {{"빠르다", 2, "eun"}, "adjective past attributive: -던 and -았던"},
      {{"푸르다", 2, "eun"}, "adjective past attributive: -던 and -었던"},
      {{"바쁘다", 2, "eun"}, "adjective past attributive: -던 and -았던"},
      {{"예쁘다", 2, "eun"}, "adjective past attributive: -던 and -었던"},
      {{"크다", 2, "eun"}, "adjective past attributive: -던 and -었던"},
      {{"넓다", 2, "eun"}, "adjective past attributive: -던 and -었던"},
      {{"있다", 3, "eun"}, "past attributive: 있던 and 있었던"},
      {{"없다", 3, "eun"}, "past attributive: 없던 and 없었던"},
      {{"맛있다", 3, "eun"}, "past attributive: -던 and -었던"},
      {{"재미없다", 3, "eun"}, "past attributive: -던 and -었던"},
      {{"계시다", 3, "eun"}, "past attributive: 계시던, 계셨던 and 계시었던"},
      {{"계시다", 3, "neun"}, "present attributive: 계신 and 계시는"},
      {{"학생이다", 4, "eun"}, "past attributive: 학생이던 and 학생이었던"},
      {{"학생이다", 4, "asseumnida"}, "the copula takes 였 only after a vowel: 학생이었습니다 only"},
      {{"의사이다", 4, "eun"}, "the copula's 이 after a vowel: 의사이던, 의사던, 의사였던, 의사이었던"},
      {{"의사이다", 4, "eumyeon"}, "the copula's 이 after a vowel may drop: 의사이면 and 의사면"},
      {{"아니다", 4, "eun"}, "past attributive: 아니던 and 아니었던"},
      {{"아니다", 4, "asseumnida"}, "the rarely written 아녔습니다 is not a taught form: 아니었습니다 only"},
  };
  return pending;
}

// The table lists one reading of a homograph; the conjugation table shows
// the other reading's word on a second line of the row.  Those words, as
// grammar has them, follow the table's.
const std::map<Key, std::vector<std::string>>& OtherReadings() {
  static const std::map<Key, std::vector<std::string>> other{
      {{"걷다", 1, "eun"}, {"걷은"}},
      {{"걷다", 1, "eul"}, {"걷을"}},
      {{"걷다", 1, "eumyeon"}, {"걷으면"}},
      {{"걷다", 1, "asseumnida"}, {"걷었습니다"}},
      {{"묻다", 1, "eun"}, {"묻은"}},
      {{"묻다", 1, "eul"}, {"묻을"}},
      {{"묻다", 1, "eumyeon"}, {"묻으면"}},
      {{"묻다", 1, "asseumnida"}, {"묻었습니다"}},
      {{"곱다", 2, "neun"}, {"곱은"}},
      {{"곱다", 2, "eul"}, {"곱을"}},
      {{"곱다", 2, "eumyeon"}, {"곱으면"}},
      {{"곱다", 2, "asseumnida"}, {"곱았습니다"}},
      {{"이르다", 1, "asseumnida"}, {"일렀습니다"}},
  };
  return other;
}

struct Predicates {
  std::vector<Line> lines;
  std::map<std::pair<std::string, int>, std::vector<const Line*>> byPredicate;
};

const Predicates& Table() {
  static const Predicates table = [] {
    Predicates t{ReadTable(), {}};
    for (const Line& line : t.lines) t.byPredicate[{line.base, line.pos}].push_back(&line);
    return t;
  }();
  return table;
}

TEST(TextbookForms, TableIsThere) {
  EXPECT_GE(Table().byPredicate.size(), 40u);
  EXPECT_EQ(Forms().size(), 38u);
}

// Every form of every predicate: the forms built are the table's, each with all its words in order.
TEST(TextbookForms, EveryFormOfEveryPredicate) {
  std::set<Key> pendingSeen;
  for (const auto& [predicate, lines] : Table().byPredicate) {
    const auto& [base, pos] = predicate;
    const std::vector<BuiltForm> forms = BuildAllForms(Jamo(base), static_cast<PartOfSpeech>(pos));
    std::vector<std::string> builtIds, tableIds;
    for (const BuiltForm& f : forms) builtIds.emplace_back(f.Row->Id);
    for (const Line* line : lines) tableIds.push_back(line->id);
    EXPECT_EQ(builtIds, tableIds) << base << " " << pos;
    for (const Line* line : lines) {
      const Key key{base, pos, line->id};
      std::vector<std::string> expected = line->words;
      if (auto other = OtherReadings().find(key); other != OtherReadings().end())
        expected.insert(expected.end(), other->second.begin(), other->second.end());
      std::string built;
      for (const BuiltForm& f : forms)
        if (f.Row->Id == line->id) built = Composed(f.Result.Words);
      if (PendingTableFixes().count(key)) {
        pendingSeen.insert(key);
        EXPECT_NE(built, Joined(expected)) << "line " << line->number << " (" << base << " " << line->id
                                           << ") comes out right now: take it off the pending list";
        continue;
      }
      EXPECT_EQ(built, Joined(expected)) << "line " << line->number << ": " << base << " " << pos << " " << line->id;
    }
  }
  for (const auto& [key, reason] : PendingTableFixes())
    EXPECT_TRUE(pendingSeen.count(key)) << std::get<0>(key) << " " << std::get<2>(key) << ": no such line";
}

// The explanation of a form is the trace of its main word: the stem and the
// ending, the class and what it did to the stem, the word.
TEST(TextbookForms, ExplanationsNameTheChange) {
  struct Case {
    const char* base;
    PartOfSpeech part;
    const char* id;
    const char* line;
  };
  const std::vector<Case> cases{
      {"살다", PartOfSpeech::Verb, "euseyo", "ㅅㅏㄹ ＋ ㅅㅔㅇㅛ → ㄹ語幹: ㄹ脱落 → ㅅㅏㅅㅔㅇㅛ"},
      {"눕다", PartOfSpeech::Verb, "ayo", "ㄴㅜㅂ ＋ ㅇㅓㅇㅛ → ㅂ変則: ㅂ→우 → ㄴㅜㅇㅝㅇㅛ"},
      {"쓰다", PartOfSpeech::Verb, "aseo", "ㅆㅡ ＋ ㅇㅓㅅㅓ → ㅇㅡ変則: 으脱落 → ㅆㅓㅅㅓ"},
      {"보다", PartOfSpeech::Verb, "a", "ㅂㅗ ＋ ㅇㅏ → 母音語幹: 母音縮約 → ㅂㅘ"},
      {"먹다", PartOfSpeech::Verb, "eumyeonseo",
       "ㅁㅓㄱ ＋ ㅇㅡㅁㅕㄴㅅㅓ → 子音語幹: 変化なし → ㅁㅓㄱㅇㅡㅁㅕㄴㅅㅓ"},
      {"의사이다", PartOfSpeech::Copula, "ayo", "ㅇㅢㅅㅏㅇㅣ ＋ ㅇㅔㅇㅛ → 指定詞: 이縮約 → ㅇㅢㅅㅏㅇㅖㅇㅛ"},
      // a form of the conjugation table: its own builder's trace
      {"듣다", PartOfSpeech::Verb, "eumyeon", "ㄷㅡㄷ ＋ ㅇㅡㅁㅕㄴ → ㄷ変則: ㄷ→ㄹ → ㄷㅡㄹㅇㅡㅁㅕㄴ"},
  };
  for (const Case& c : cases) {
    const Predicate p = PredicateFromAnalysis(AnalyzeStem(Jamo(c.base)), c.part);
    std::string line;
    for (const BuiltForm& f : BuildAllForms(Jamo(c.base), c.part))
      if (f.Row->Id == c.id) line = FormExplanationLine(p, f.Result);
    EXPECT_EQ(line, c.line) << c.base << " " << c.id;
  }
}

}  // namespace
}  // namespace mestul
