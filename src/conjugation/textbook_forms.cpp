#include "conjugation/textbook_forms.h"

#include <array>
#include <utility>

#include "conjugation/table.h"

namespace mestul {

std::string_view FormGroupName(FormGroup group) {
  switch (group) {
    case FormGroup::Formal: return "합니다体";
    case FormGroup::Polite: return "해요体";
    case FormGroup::Plain: return "해体・한다体";
    case FormGroup::Honorific: return "尊敬";
    case FormGroup::Connective: return "接続形";
    case FormGroup::Attributive: return "連体形";
  }
  return "";
}

namespace {

constexpr uint8_t Part(PartOfSpeech part) { return static_cast<uint8_t>(1u << static_cast<unsigned>(part)); }
constexpr uint8_t kVerb = Part(PartOfSpeech::Verb);
constexpr uint8_t kAdjective = Part(PartOfSpeech::Adjective);
constexpr uint8_t kExistential = Part(PartOfSpeech::Existential);
constexpr uint8_t kCopula = Part(PartOfSpeech::Copula);
constexpr uint8_t kAll = kVerb | kAdjective | kExistential | kCopula;

FormWords Then(FormWords first, FormWords second) {
  for (FormWord& w : second) first.push_back(std::move(w));
  return first;
}

// The words of two endings joined to the same alternants, alternant by
// alternant: 의사이세요 / 의사이셔요 / 의사세요 / 의사셔요.
FormWords Interleave(const FormWords& first, const FormWords& second) {
  FormWords words;
  for (std::size_t i = 0; i < first.size() || i < second.size(); ++i) {
    if (i < first.size()) words.push_back(first[i]);
    if (i < second.size()) words.push_back(second[i]);
  }
  return words;
}

FormWords Reversed(FormWords words) { return FormWords(words.rbegin(), words.rend()); }

// Verbs and 있/없 take 는 in the present (가는, 있는, 맛있는데요); adjectives and the copula (으)ㄴ.
bool TakesNeun(const Predicate& p) {
  return p.Part == PartOfSpeech::Verb || p.Part == PartOfSpeech::Existential || p.Shape == StemShape::Existential;
}

// Words of a fixed shape (the copula's -이에요, -이야, -이라서), untouched by the stem rules.
FormWord Fixed(const Predicate& p, JamoString jamo, StemChange change, JamoString ending) {
  return {std::move(jamo), change, p.Facts.Stem, std::move(ending)};
}
JamoString Join(std::string_view left, std::string_view right) {
  JamoString joined(left);
  joined += right;
  return joined;
}
JamoString CopulaNoun(const Predicate& p) { return AllButLastN(p.Facts.Stem, 2); }
// A form of two words: one blank between them (먹을 거예요).
JamoString TwoWords(std::string_view first, std::string_view second) { return Join(Join(first, " "), second); }

// ---- The six forms of the conjugation table (their alternant derivation) ----

FormWords Seumnida(const Predicate& p) { return WithFormalEnding(p, "ㅅㅡㅂㄴㅣㄷㅏ"_jamo, "ㅂㄴㅣㄷㅏ"_jamo); }
FormWords Neun(const Predicate& p) {
  if (p.Shape == StemShape::Honorific) return Then(WithEuEnding(p, "ㄴ"_jamo), WithConsonantEnding(p, "ㄴㅡㄴ"_jamo));
  return TakesNeun(p) ? WithConsonantEnding(p, "ㄴㅡㄴ"_jamo) : WithEuEnding(p, "ㄴ"_jamo);
}
FormWords Eun(const Predicate& p) {
  if (p.Part == PartOfSpeech::Verb) return WithEuEnding(p, "ㄴ"_jamo);
  return Then(WithConsonantEnding(p, "ㄷㅓㄴ"_jamo), WithVowelEnding(p, "ㅆㄷㅓㄴ"_jamo));
}
FormWords Eul(const Predicate& p) { return WithEuEnding(p, "ㄹ"_jamo); }
FormWords Eumyeon(const Predicate& p) { return WithEuEnding(p, "ㅁㅕㄴ"_jamo); }
// The table lists the full past first (보았습니다 / 봤습니다).
FormWords Asseumnida(const Predicate& p) { return Reversed(WithVowelEnding(p, "ㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo)); }

// ---- The textbook's forms ----

FormWords Seumnikka(const Predicate& p) { return WithFormalEnding(p, "ㅅㅡㅂㄴㅣㄲㅏ"_jamo, "ㅂㄴㅣㄲㅏ"_jamo); }
FormWords Eusimnida(const Predicate& p) { return WithEuEnding(p, "ㅅㅣㅂㄴㅣㄷㅏ"_jamo); }
FormWords Eupsida(const Predicate& p) { return WithEuEnding(p, "ㅂㅅㅣㄷㅏ"_jamo); }
FormWords Eusipsio(const Predicate& p) { return WithEuEnding(p, "ㅅㅣㅂㅅㅣㅇㅗ"_jamo); }

FormWords Ayo(const Predicate& p) {
  if (p.Shape == StemShape::Copula) {
    const JamoString& s = p.Facts.Stem;
    if (p.VowelBeforeCopula)  // 의사예요 / 의사여요: 이에 and 이어 always contract after a vowel
      return {Fixed(p, Join(CopulaNoun(p), "ㅇㅖㅇㅛ"_jamo), StemChange::CopulaContraction, "ㅇㅔㅇㅛ"_jamo),
              Fixed(p, Join(CopulaNoun(p), "ㅇㅕㅇㅛ"_jamo), StemChange::CopulaContraction, "ㅇㅓㅇㅛ"_jamo)};
    return {Fixed(p, Join(s, "ㅇㅔㅇㅛ"_jamo), StemChange::None, "ㅇㅔㅇㅛ"_jamo),
            Fixed(p, Join(s, "ㅇㅓㅇㅛ"_jamo), StemChange::None, "ㅇㅓㅇㅛ"_jamo)};
  }
  FormWords words = WithVowelEnding(p, "ㅇㅛ"_jamo);
  if (p.Shape == StemShape::Honorific)  // 계세요 / 계셔요 / 계시어요
    words.insert(words.begin(),
                 Fixed(p, Join(DropLastJamo(p.Facts.Stem), "ㅔㅇㅛ"_jamo), StemChange::Honorific, "ㅇㅓㅇㅛ"_jamo));
  return words;
}
FormWords Asseoyo(const Predicate& p) { return WithVowelEnding(p, "ㅆㅇㅓㅇㅛ"_jamo); }
FormWords EulGeoyeyo(const Predicate& p) { return WithEuEnding(p, TwoWords("ㄹ"_jamo, "ㄱㅓㅇㅖㅇㅛ"_jamo)); }
FormWords Euseyo(const Predicate& p) {
  return Interleave(WithEuEnding(p, "ㅅㅔㅇㅛ"_jamo), WithEuEnding(p, "ㅅㅕㅇㅛ"_jamo));
}
FormWords Eusyeosseoyo(const Predicate& p) { return WithEuEnding(p, "ㅅㅕㅆㅇㅓㅇㅛ"_jamo); }
FormWords Eulgeyo(const Predicate& p) { return WithEuEnding(p, "ㄹㄱㅔㅇㅛ"_jamo); }
FormWords Eulkkayo(const Predicate& p) { return WithEuEnding(p, "ㄹㄲㅏㅇㅛ"_jamo); }
FormWords Neyo(const Predicate& p) { return WithConsonantEnding(p, "ㄴㅔㅇㅛ"_jamo); }
FormWords Jiyo(const Predicate& p) {
  return Interleave(WithConsonantEnding(p, "ㅈㅣㅇㅛ"_jamo), WithConsonantEnding(p, "ㅈㅛ"_jamo));
}
// -는데 after verbs and 있/없, -(으)ㄴ데 after adjectives and the copula.
FormWords NeundeWith(const Predicate& p, std::string_view rest) {
  if (TakesNeun(p)) return WithConsonantEnding(p, Join("ㄴㅡㄴㄷㅔ"_jamo, rest));
  return WithEuEnding(p, Join("ㄴㄷㅔ"_jamo, rest));
}
FormWords Neundeyo(const Predicate& p) { return NeundeWith(p, "ㅇㅛ"_jamo); }
FormWords JiAnayo(const Predicate& p) { return WithConsonantEnding(p, TwoWords("ㅈㅣ"_jamo, "ㅇㅏㄶㅇㅏㅇㅛ"_jamo)); }
FormWords GoSipeoyo(const Predicate& p) { return WithConsonantEnding(p, TwoWords("ㄱㅗ"_jamo, "ㅅㅣㅍㅇㅓㅇㅛ"_jamo)); }
FormWords GoIsseoyo(const Predicate& p) { return WithConsonantEnding(p, TwoWords("ㄱㅗ"_jamo, "ㅇㅣㅆㅇㅓㅇㅛ"_jamo)); }
FormWords EulSuIsseoyo(const Predicate& p) {
  return WithEuEnding(p, TwoWords("ㄹ"_jamo, TwoWords("ㅅㅜ"_jamo, "ㅇㅣㅆㅇㅓㅇㅛ"_jamo)));
}
FormWords AyaHaeyo(const Predicate& p) { return WithVowelEnding(p, TwoWords("ㅇㅑ"_jamo, "ㅎㅐㅇㅛ"_jamo)); }
FormWords A(const Predicate& p) {
  if (p.Shape == StemShape::Copula) {  // 학생이야, 의사야, 아니야
    if (p.VowelBeforeCopula)
      return {Fixed(p, Join(CopulaNoun(p), "ㅇㅑ"_jamo), StemChange::CopulaContraction, "ㅇㅑ"_jamo)};
    return {Fixed(p, Join(p.Facts.Stem, "ㅇㅑ"_jamo), StemChange::None, "ㅇㅑ"_jamo)};
  }
  return WithVowelEnding(p, ""_jamo);
}
FormWords Asseo(const Predicate& p) { return WithVowelEnding(p, "ㅆㅇㅓ"_jamo); }
FormWords Nda(const Predicate& p) {
  const bool verb = p.Part == PartOfSpeech::Verb || p.Shape == StemShape::Honorific;  // 계신다
  if (!verb) return WithConsonantEnding(p, "ㄷㅏ"_jamo);
  switch (p.Shape) {
    case StemShape::Rieul:
    case StemShape::Consonant:
    case StemShape::B:
    case StemShape::BO:
    case StemShape::BShortStem:
    case StemShape::D:
    case StemShape::S:
    case StemShape::H:
    case StemShape::Existential:
      if (p.Shape == StemShape::Rieul) return WithEuEnding(p, "ㄴㄷㅏ"_jamo);  // 산다
      return WithConsonantEnding(p, "ㄴㅡㄴㄷㅏ"_jamo);                        // 먹는다, 듣는다
    default: return WithEuEnding(p, "ㄴㄷㅏ"_jamo);                            // 간다
  }
}
FormWords Atda(const Predicate& p) { return WithVowelEnding(p, "ㅆㄷㅏ"_jamo); }
FormWords Go(const Predicate& p) { return WithConsonantEnding(p, "ㄱㅗ"_jamo); }
FormWords Jiman(const Predicate& p) { return WithConsonantEnding(p, "ㅈㅣㅁㅏㄴ"_jamo); }
FormWords Aseo(const Predicate& p) {
  FormWords words = WithVowelEnding(p, "ㅅㅓ"_jamo);
  if (p.Shape != StemShape::Copula) return words;
  // The copula also takes -라서: 학생이어서 / 학생이라서, 의사여서 / 의사라서 / 의사이어서 / 의사이라서.
  FormWords raseo;
  if (p.VowelBeforeCopula)
    raseo.push_back(Fixed(p, Join(CopulaNoun(p), "ㄹㅏㅅㅓ"_jamo), StemChange::CopulaDrop, "ㄹㅏㅅㅓ"_jamo));
  raseo.push_back(Fixed(p, Join(p.Facts.Stem, "ㄹㅏㅅㅓ"_jamo), StemChange::None, "ㄹㅏㅅㅓ"_jamo));
  return Interleave(words, raseo);
}
FormWords Eunikka(const Predicate& p) { return WithEuEnding(p, "ㄴㅣㄲㅏ"_jamo); }
FormWords Eumyeonseo(const Predicate& p) { return WithEuEnding(p, "ㅁㅕㄴㅅㅓ"_jamo); }
FormWords Euryeogo(const Predicate& p) { return WithEuEnding(p, "ㄹㅕㄱㅗ"_jamo); }
FormWords Neunde(const Predicate& p) { return NeundeWith(p, ""_jamo); }
FormWords Ge(const Predicate& p) { return WithConsonantEnding(p, "ㄱㅔ"_jamo); }
FormWords Atdeon(const Predicate& p) { return WithVowelEnding(p, "ㅆㄷㅓㄴ"_jamo); }

using G = FormGroup;
// clang-format off
constexpr std::array<FormRow, 38> kRows{{
    {"seumnida",       "합니다体 現在",     G::Formal,      kAll,                             1, Seumnida},
    {"neun",           "現在連体形",        G::Attributive, kAll,                             2, Neun},
    {"eun",            "過去連体形",        G::Attributive, kAll,                             3, Eun},
    {"eul",            "未来連体形",        G::Attributive, kAll,                             4, Eul},
    {"eumyeon",        "仮定形",            G::Connective,  kAll,                             5, Eumyeon},
    {"asseumnida",     "합니다体 過去",     G::Formal,      kAll,                             6, Asseumnida},
    {"seumnikka",      "합니다体 疑問",     G::Formal,      kAll,                             0, Seumnikka},
    {"eusimnida",      "합니다体 尊敬",     G::Honorific,   kVerb | kAdjective | kCopula,     0, Eusimnida},
    {"eupsida",        "합니다体 勧誘",     G::Formal,      kVerb,                            0, Eupsida},
    {"eusipsio",       "합니다体 命令",     G::Formal,      kVerb,                            0, Eusipsio},
    {"ayo",            "해요体 現在",       G::Polite,      kAll,                             0, Ayo},
    {"asseoyo",        "해요体 過去",       G::Polite,      kAll,                             0, Asseoyo},
    {"eul-geoyeyo",    "해요体 予定・推量", G::Polite,      kAll,                             0, EulGeoyeyo},
    {"euseyo",         "해요体 尊敬",       G::Honorific,   kVerb | kAdjective | kCopula,     0, Euseyo},
    {"eusyeosseoyo",   "해요体 尊敬過去",   G::Honorific,   kVerb | kAdjective | kCopula,     0, Eusyeosseoyo},
    {"eulgeyo",        "意志",              G::Polite,      kVerb,                            0, Eulgeyo},
    {"eulkkayo",       "提案・推量",        G::Polite,      kAll,                             0, Eulkkayo},
    {"neyo",           "詠嘆",              G::Polite,      kAll,                             0, Neyo},
    {"jiyo",           "確認",              G::Polite,      kAll,                             0, Jiyo},
    {"neundeyo",       "婉曲",              G::Polite,      kAll,                             0, Neundeyo},
    {"ji-anayo",       "否定",              G::Polite,      kVerb | kAdjective,               0, JiAnayo},
    {"go-sipeoyo",     "希望",              G::Polite,      kVerb,                            0, GoSipeoyo},
    {"go-isseoyo",     "進行",              G::Polite,      kVerb,                            0, GoIsseoyo},
    {"eul-su-isseoyo", "可能",              G::Polite,      kVerb,                            0, EulSuIsseoyo},
    {"aya-haeyo",      "義務",              G::Polite,      kVerb | kAdjective | kExistential, 0, AyaHaeyo},
    {"a",              "해体 現在",         G::Plain,       kAll,                             0, A},
    {"asseo",          "해体 過去",         G::Plain,       kAll,                             0, Asseo},
    {"nda",            "한다体 現在",       G::Plain,       kAll,                             0, Nda},
    {"atda",           "한다体 過去",       G::Plain,       kAll,                             0, Atda},
    {"go",             "並列",              G::Connective,  kAll,                             0, Go},
    {"jiman",          "逆接",              G::Connective,  kAll,                             0, Jiman},
    {"aseo",           "理由・先行",        G::Connective,  kAll,                             0, Aseo},
    {"eunikka",        "理由",              G::Connective,  kAll,                             0, Eunikka},
    {"eumyeonseo",     "同時",              G::Connective,  kAll,                             0, Eumyeonseo},
    {"euryeogo",       "意図",              G::Connective,  kVerb,                            0, Euryeogo},
    {"neunde",         "前置き",            G::Connective,  kAll,                             0, Neunde},
    {"ge",             "副詞形",            G::Connective,  kAll,                             0, Ge},
    {"atdeon",         "過去回想連体形",    G::Attributive, kAll,                             0, Atdeon},
}};
// clang-format on

// What a marker or label of the conjugation table says the stem did.
StemChange ChangeOfMarker(const TableItem& item) {
  if (item.Kind == ItemKind::Label)
    return item.Text == kContractedLabel ? StemChange::VowelContraction : StemChange::None;
  const JamoString& m = item.Jamo;
  if (m == "ㄹ"_jamo) return item.Text == kRieulStemLabel ? StemChange::RieulDrop : StemChange::None;
  if (m == "ㅂ"_jamo) return StemChange::BToU;
  if (m == "ㄷ"_jamo) return StemChange::DToRieul;
  if (m == "ㅅ"_jamo) return StemChange::SDrop;
  if (m == "ㅎ"_jamo) return StemChange::HDrop;
  if (m == "ㅇㅡ"_jamo) return StemChange::EuDrop;
  if (m == "ㄹㅡ"_jamo) return StemChange::ReuDoubling;
  if (m == "ㄹㅓ"_jamo) return StemChange::ReoInsertion;
  if (m == "ㅍㅜ"_jamo) return StemChange::UDrop;
  if (m == "ㅎㅏ"_jamo) return StemChange::HaYeo;
  if (m == "ㅇㅓ"_jamo) return StemChange::EoToAe;
  return StemChange::None;
}

// The words of a table row in order, each with the derivation the
// alternants give for the same word, or else the change its marker names.
FormWords WordsOfTableRow(const TableRow& row, const Predicate& p, const FormWords& derived) {
  FormWords words;
  for (const TableLine& line : row.Lines)
    for (const TableItem& item : line) {
      if (item.Kind == ItemKind::Word) {
        FormWord word{item.Jamo, StemChange::None, p.Facts.Stem, {}};
        for (const FormWord& d : derived)
          if (d.Jamo == item.Jamo) word = d;
        words.push_back(std::move(word));
      } else if (!words.empty() && words.back().Ending.empty() && words.back().Change == StemChange::None) {
        words.back().Change = ChangeOfMarker(item);
      }
    }
  return words;
}

}  // namespace

std::span<const FormRow> FormRows() { return kRows; }

const FormRow* FindFormRow(std::string_view id) {
  for (const FormRow& row : kRows)
    if (row.Id == id) return &row;
  return nullptr;
}

bool FormApplies(const FormRow& row, PartOfSpeech part) { return (row.Parts & Part(part)) != 0; }

std::vector<BuiltForm> BuildAllForms(const JamoString& base, PartOfSpeech part) {
  const Predicate p = MakePredicate(base, part);
  ConjugationTable table;
  table.Base = base;
  table.Facts = p.Facts;
  table.Part = part;
  BuildRows(MakeRowInput(p.Facts, part), table);
  std::vector<BuiltForm> forms;
  forms.reserve(kRows.size());
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const FormRow& row = kRows[i];
    if (!FormApplies(row, part)) continue;
    FormWords derived = row.Build(p);
    // A row the table could not finish (a ConjugationError) keeps the derivation's words.
    const bool rowFinished = i + 1 < table.Rows.size() || (i + 1 == table.Rows.size() && !table.Error);
    if (i < kTableFormCount && rowFinished) {
      FormWords fromTable = WordsOfTableRow(table.Rows[i], p, derived);
      if (!fromTable.empty()) derived = std::move(fromTable);
    }
    forms.push_back({&row, std::move(derived)});
  }
  return forms;
}

std::vector<std::string> WordExplanationSteps(const Predicate& p, const FormWord& word) {
  const std::string stem = JamoToCompatUtf8(word.Stem);
  std::string change(StemChangeName(word.Change));
  if (change.empty()) change = "変化なし";
  std::string first = stem;
  if (!word.Ending.empty()) first += " ＋ " + JamoToCompatUtf8(word.Ending);
  return {std::move(first), std::string(StemShapeName(p.Shape)) + ": " + change, JamoToCompatUtf8(word.Jamo)};
}

std::string WordExplanationLine(const Predicate& p, const FormWord& word) {
  std::string line;
  for (const std::string& step : WordExplanationSteps(p, word)) {
    if (!line.empty()) line += " → ";
    line += step;
  }
  return line;
}

}  // namespace mestul
