#include "conjugation/textbook_forms.h"

#include <utility>

namespace mestul {

namespace {

JamoString Join(std::string_view left, std::string_view right) {
  JamoString joined(left);
  joined += right;
  return joined;
}
// A form of two words: one blank between them (먹을 거예요).
JamoString TwoWords(std::string_view first, std::string_view second) { return Join(Join(first, " "), second); }

// The words of two endings joined to the same alternants, alternant by
// alternant: 의사이세요 / 의사이셔요 / 의사세요 / 의사셔요.
AlternantWords Interleave(const AlternantWords& first, const AlternantWords& second) {
  AlternantWords words;
  for (std::size_t i = 0; i < first.size() || i < second.size(); ++i) {
    if (i < first.size()) words.push_back(first[i]);
    if (i < second.size()) words.push_back(second[i]);
  }
  return words;
}

// Verbs and 있/없 take 는 in the present (가는, 있는, 맛있는데요); adjectives and the copula (으)ㄴ.
bool TakesNeun(const Predicate& p) {
  return p.Part == PartOfSpeech::Verb || p.Part == PartOfSpeech::Existential || EndsInExistential(p);
}

// Words of a fixed shape (the copula's -이에요, -이야, -이라서), untouched by the stem rules.
AlternantWord Fixed(const Predicate&, JamoString jamo, StemChange change, JamoString ending) {
  return {std::move(jamo), change, std::move(ending)};
}

// ---- The words of the textbook's forms ----

AlternantWords SeumnikkaWords(const Predicate& p) {
  return WithFormalEnding(p, "ㅅㅡㅂㄴㅣㄲㅏ"_jamo, "ㅂㄴㅣㄲㅏ"_jamo);
}
AlternantWords EusimnidaWords(const Predicate& p) { return WithEuEnding(p, "ㅅㅣㅂㄴㅣㄷㅏ"_jamo); }
AlternantWords EupsidaWords(const Predicate& p) { return WithEuEnding(p, "ㅂㅅㅣㄷㅏ"_jamo); }
AlternantWords EusipsioWords(const Predicate& p) { return WithEuEnding(p, "ㅅㅣㅂㅅㅣㅇㅗ"_jamo); }

AlternantWords AyoWords(const Predicate& p) {
  if (IsCopula(p)) {
    const JamoString& s = p.Stem();
    if (IsVowelCopula(p))  // 의사예요 / 의사여요: 이에 and 이어 always contract after a vowel
      return {Fixed(p, Join(CopulaNoun(p), "ㅇㅖㅇㅛ"_jamo), StemChange::CopulaContraction, "ㅇㅔㅇㅛ"_jamo),
              Fixed(p, Join(CopulaNoun(p), "ㅇㅕㅇㅛ"_jamo), StemChange::CopulaContraction, "ㅇㅓㅇㅛ"_jamo)};
    return {Fixed(p, Join(s, "ㅇㅔㅇㅛ"_jamo), StemChange::None, "ㅇㅔㅇㅛ"_jamo),
            Fixed(p, Join(s, "ㅇㅓㅇㅛ"_jamo), StemChange::None, "ㅇㅓㅇㅛ"_jamo)};
  }
  AlternantWords words = WithVowelEnding(p, "ㅇㅛ"_jamo);
  if (IsHonorificExistential(p))  // 계세요 / 계셔요 / 계시어요
    words.insert(words.begin(),
                 Fixed(p, Join(DropLastJamo(p.Stem()), "ㅔㅇㅛ"_jamo), StemChange::Honorific, "ㅇㅓㅇㅛ"_jamo));
  return words;
}
AlternantWords AsseoyoWords(const Predicate& p) { return WithVowelEnding(p, "ㅆㅇㅓㅇㅛ"_jamo); }
AlternantWords EulGeoyeyoWords(const Predicate& p) { return WithEuEnding(p, TwoWords("ㄹ"_jamo, "ㄱㅓㅇㅖㅇㅛ"_jamo)); }
AlternantWords EuseyoWords(const Predicate& p) {
  return Interleave(WithEuEnding(p, "ㅅㅔㅇㅛ"_jamo), WithEuEnding(p, "ㅅㅕㅇㅛ"_jamo));
}
AlternantWords EusyeosseoyoWords(const Predicate& p) { return WithEuEnding(p, "ㅅㅕㅆㅇㅓㅇㅛ"_jamo); }
AlternantWords EulgeyoWords(const Predicate& p) { return WithEuEnding(p, "ㄹㄱㅔㅇㅛ"_jamo); }
AlternantWords EulkkayoWords(const Predicate& p) { return WithEuEnding(p, "ㄹㄲㅏㅇㅛ"_jamo); }
AlternantWords NeyoWords(const Predicate& p) { return WithConsonantEnding(p, "ㄴㅔㅇㅛ"_jamo); }
AlternantWords JiyoWords(const Predicate& p) {
  return Interleave(WithConsonantEnding(p, "ㅈㅣㅇㅛ"_jamo), WithConsonantEnding(p, "ㅈㅛ"_jamo));
}
// -는데 after verbs and 있/없, -(으)ㄴ데 after adjectives and the copula.
AlternantWords NeundeWith(const Predicate& p, std::string_view rest) {
  if (TakesNeun(p)) return WithConsonantEnding(p, Join("ㄴㅡㄴㄷㅔ"_jamo, rest));
  return WithEuEnding(p, Join("ㄴㄷㅔ"_jamo, rest));
}
AlternantWords NeundeyoWords(const Predicate& p) { return NeundeWith(p, "ㅇㅛ"_jamo); }
AlternantWords JiAnayoWords(const Predicate& p) {
  return WithConsonantEnding(p, TwoWords("ㅈㅣ"_jamo, "ㅇㅏㄶㅇㅏㅇㅛ"_jamo));
}
AlternantWords GoSipeoyoWords(const Predicate& p) {
  return WithConsonantEnding(p, TwoWords("ㄱㅗ"_jamo, "ㅅㅣㅍㅇㅓㅇㅛ"_jamo));
}
AlternantWords GoIsseoyoWords(const Predicate& p) {
  return WithConsonantEnding(p, TwoWords("ㄱㅗ"_jamo, "ㅇㅣㅆㅇㅓㅇㅛ"_jamo));
}
AlternantWords EulSuIsseoyoWords(const Predicate& p) {
  return WithEuEnding(p, TwoWords("ㄹ"_jamo, TwoWords("ㅅㅜ"_jamo, "ㅇㅣㅆㅇㅓㅇㅛ"_jamo)));
}
AlternantWords AyaHaeyoWords(const Predicate& p) { return WithVowelEnding(p, TwoWords("ㅇㅑ"_jamo, "ㅎㅐㅇㅛ"_jamo)); }
AlternantWords AWords(const Predicate& p) {
  if (IsCopula(p)) {  // 학생이야, 의사야, 아니야
    if (IsVowelCopula(p))
      return {Fixed(p, Join(CopulaNoun(p), "ㅇㅑ"_jamo), StemChange::CopulaContraction, "ㅇㅑ"_jamo)};
    return {Fixed(p, Join(p.Stem(), "ㅇㅑ"_jamo), StemChange::None, "ㅇㅑ"_jamo)};
  }
  return WithVowelEnding(p, ""_jamo);
}
AlternantWords AsseoWords(const Predicate& p) { return WithVowelEnding(p, "ㅆㅇㅓ"_jamo); }
AlternantWords NdaWords(const Predicate& p) {
  const bool verb = p.Part == PartOfSpeech::Verb || IsHonorificExistential(p);  // 계신다
  if (!verb) return WithConsonantEnding(p, "ㄷㅏ"_jamo);
  if (p.Facts.StemType == kConsonantStem) return WithConsonantEnding(p, "ㄴㅡㄴㄷㅏ"_jamo);  // 먹는다, 듣는다
  return WithEuEnding(p, "ㄴㄷㅏ"_jamo);                                                     // 간다, 산다
}
AlternantWords AtdaWords(const Predicate& p) { return WithVowelEnding(p, "ㅆㄷㅏ"_jamo); }
AlternantWords GoWords(const Predicate& p) { return WithConsonantEnding(p, "ㄱㅗ"_jamo); }
AlternantWords JimanWords(const Predicate& p) { return WithConsonantEnding(p, "ㅈㅣㅁㅏㄴ"_jamo); }
AlternantWords AseoWords(const Predicate& p) {
  AlternantWords words = WithVowelEnding(p, "ㅅㅓ"_jamo);
  if (!IsCopula(p)) return words;
  // The copula also takes -라서: 학생이어서 / 학생이라서, 의사여서 / 의사라서 / 의사이어서 / 의사이라서.
  AlternantWords raseo;
  if (IsVowelCopula(p))
    raseo.push_back(Fixed(p, Join(CopulaNoun(p), "ㄹㅏㅅㅓ"_jamo), StemChange::CopulaDrop, "ㄹㅏㅅㅓ"_jamo));
  raseo.push_back(Fixed(p, Join(p.Stem(), "ㄹㅏㅅㅓ"_jamo), StemChange::None, "ㄹㅏㅅㅓ"_jamo));
  return Interleave(words, raseo);
}
AlternantWords EunikkaWords(const Predicate& p) { return WithEuEnding(p, "ㄴㅣㄲㅏ"_jamo); }
AlternantWords EumyeonseoWords(const Predicate& p) { return WithEuEnding(p, "ㅁㅕㄴㅅㅓ"_jamo); }
AlternantWords EuryeogoWords(const Predicate& p) { return WithEuEnding(p, "ㄹㅕㄱㅗ"_jamo); }
AlternantWords NeundeWords(const Predicate& p) { return NeundeWith(p, ""_jamo); }
AlternantWords GeWords(const Predicate& p) { return WithConsonantEnding(p, "ㄱㅔ"_jamo); }
AlternantWords AtdeonWords(const Predicate& p) { return WithVowelEnding(p, "ㅆㄷㅓㄴ"_jamo); }

// What the table marks a word with for its change: the marker of the stem's
// changed jamo (ㄹ語幹, ○変則), or the label of a contraction.
void MarkChange(FormWord& word, StemChange change, const Predicate& p) {
  const auto irregular = [&](const JamoString& jamo) {
    word.Marker = MarkerKind::Irregular;
    word.MarkerJamo = jamo;
  };
  switch (change) {
    case StemChange::None: return;
    case StemChange::RieulDrop:
      word.Marker = MarkerKind::Rieul;
      word.MarkerJamo = "ㄹ"_jamo;
      return;
    case StemChange::EuDrop: return irregular("ㅇㅡ"_jamo);
    case StemChange::ReuDoubling: return irregular("ㄹㅡ"_jamo);
    case StemChange::ReoInsertion: return irregular("ㄹㅓ"_jamo);
    case StemChange::UDrop: return irregular("ㅍㅜ"_jamo);
    case StemChange::BToU:
    case StemChange::BToO:
    case StemChange::BShort: return irregular("ㅂ"_jamo);
    case StemChange::DToRieul: return irregular("ㄷ"_jamo);
    case StemChange::SDrop: return irregular("ㅅ"_jamo);
    case StemChange::HDrop:
    case StemChange::HDropVowelChange: return irregular("ㅎ"_jamo);
    case StemChange::HaYeo: return irregular("ㅎㅏ"_jamo);
    case StemChange::EoToAe: return irregular("ㅇㅓ"_jamo);
    case StemChange::VowelContraction:
      // as the table labels the past: 갔 縮約形, 왔 義務形
      word.Label = p.Class == StemClass::VowelOStem ? WordLabel::Obligatory : WordLabel::Contracted;
      return;
    case StemChange::CopulaContraction:
    case StemChange::CopulaDrop:
    case StemChange::Honorific: word.Label = WordLabel::Contracted; return;
  }
}

// Writes the alternants' words with the maker: the first with its trace.
void Emit(FormMaker& m, const AlternantWords& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const AlternantWord& w = words[i];
    FormWord& word =
        i == 0 ? m.Record(w.Jamo, std::string(w.Change == StemChange::None ? kNoChangeText : StemChangeName(w.Change)),
                          w.Ending)
               : m.Add(w.Jamo);
    MarkChange(word, w.Change, m.p);
  }
}

}  // namespace

namespace textbook {
#define MESTUL_TEXTBOOK_FORM(Name) \
  void Name(FormMaker& m) { Emit(m, Name##Words(m.p)); }
MESTUL_TEXTBOOK_FORM(Seumnikka)
MESTUL_TEXTBOOK_FORM(Eusimnida)
MESTUL_TEXTBOOK_FORM(Eupsida)
MESTUL_TEXTBOOK_FORM(Eusipsio)
MESTUL_TEXTBOOK_FORM(Ayo)
MESTUL_TEXTBOOK_FORM(Asseoyo)
MESTUL_TEXTBOOK_FORM(EulGeoyeyo)
MESTUL_TEXTBOOK_FORM(Euseyo)
MESTUL_TEXTBOOK_FORM(Eusyeosseoyo)
MESTUL_TEXTBOOK_FORM(Eulgeyo)
MESTUL_TEXTBOOK_FORM(Eulkkayo)
MESTUL_TEXTBOOK_FORM(Neyo)
MESTUL_TEXTBOOK_FORM(Jiyo)
MESTUL_TEXTBOOK_FORM(Neundeyo)
MESTUL_TEXTBOOK_FORM(JiAnayo)
MESTUL_TEXTBOOK_FORM(GoSipeoyo)
MESTUL_TEXTBOOK_FORM(GoIsseoyo)
MESTUL_TEXTBOOK_FORM(EulSuIsseoyo)
MESTUL_TEXTBOOK_FORM(AyaHaeyo)
MESTUL_TEXTBOOK_FORM(A)
MESTUL_TEXTBOOK_FORM(Asseo)
MESTUL_TEXTBOOK_FORM(Nda)
MESTUL_TEXTBOOK_FORM(Atda)
MESTUL_TEXTBOOK_FORM(Go)
MESTUL_TEXTBOOK_FORM(Jiman)
MESTUL_TEXTBOOK_FORM(Aseo)
MESTUL_TEXTBOOK_FORM(Eunikka)
MESTUL_TEXTBOOK_FORM(Eumyeonseo)
MESTUL_TEXTBOOK_FORM(Euryeogo)
MESTUL_TEXTBOOK_FORM(Neunde)
MESTUL_TEXTBOOK_FORM(Ge)
MESTUL_TEXTBOOK_FORM(Atdeon)
#undef MESTUL_TEXTBOOK_FORM
}  // namespace textbook

std::vector<BuiltForm> BuildAllForms(const JamoString& base, PartOfSpeech part) {
  const Predicate p = PredicateFromAnalysis(AnalyzeStem(base), part);
  std::vector<BuiltForm> forms;
  for (const FormRow& row : Forms())
    if (row.AppliesTo(part)) forms.push_back({&row, BuildForm(row, p)});
  return forms;
}

std::optional<std::size_t> EndingStartInWord(const BuiltForm& form) {
  if (form.Result.Words.empty()) return std::nullopt;
  const JamoString& word = form.Result.Words.front().Jamo;
  const FormTrace& trace = form.Result.Trace;
  if (trace.Rule && trace.Result == word && !trace.Ending.empty() && EndsWith(word, trace.Ending))
    return word.size() - trace.Ending.size();
  return std::nullopt;
}

std::string_view FormClassName(const Predicate& p) {
  if (IsCopula(p)) return "指定詞";
  if (IsHonorificExistential(p)) return "存在詞敬語形";
  switch (p.Class) {
    case StemClass::VowelMerge:
    case StemClass::VowelAeE:
    case StemClass::VowelNoContract:
    case StemClass::VowelO:
    case StemClass::VowelOe:
    case StemClass::VowelU:
    case StemClass::VowelI:
    case StemClass::VowelOStem: return "母音語幹";
    case StemClass::Consonant: return "子音語幹";
    case StemClass::Rieul: return "ㄹ語幹";
    case StemClass::Eu: return "ㅇㅡ変則";
    case StemClass::Reu: return "ㄹㅡ変則";
    case StemClass::Reo: return "ㄹㅓ変則";
    case StemClass::Pu: return "ㅍㅜ変則";
    case StemClass::Ha: return "ㅎㅏ変則";
    case StemClass::Eo: return "ㅇㅓ変則";
    case StemClass::BToO:
    case StemClass::BToU: return "ㅂ変則";
    case StemClass::BShort: return "ㅂ変則特殊語幹";
    case StemClass::D: return "ㄷ変則";
    case StemClass::S: return "ㅅ変則";
    case StemClass::HAe:
    case StemClass::HYae:
    case StemClass::HYe:
    case StemClass::HE: return "ㅎ変則";
    case StemClass::Existential: return "存在詞";
    case StemClass::HonorificExistential: return "存在詞敬語形";
    case StemClass::Copula: return "指定詞";
    case StemClass::Unclassified: break;
  }
  return "";
}

std::vector<std::string> FormExplanationSteps(const Predicate& p, const FormResult& result) {
  if (!result.Trace.Rule) return {};
  std::string first = CompatText(p.Stem());
  if (!result.Trace.Ending.empty()) first += " " + std::string(kMeetsText) + " " + CompatText(result.Trace.Ending);
  std::string change(FormClassName(p));
  change += change.empty() ? result.Trace.Change : ": " + result.Trace.Change;
  return {std::move(first), std::move(change), CompatText(result.Trace.Result)};
}

std::string FormExplanationLine(const Predicate& p, const FormResult& result) {
  std::string line;
  for (const std::string& step : FormExplanationSteps(p, result)) {
    if (!line.empty()) line += " " + std::string(kBecomesText) + " ";
    line += step;
  }
  return line;
}

std::string WordChangeText(const FormWord& word) {
  std::string text;
  if (word.Marker == MarkerKind::Rieul) text = "ㄹ語幹";
  if (word.Marker == MarkerKind::Irregular) text = CompatText(word.MarkerJamo) + "変則";
  switch (word.Label) {
    case WordLabel::Contracted: text += text.empty() ? "縮約形" : "・縮約形"; break;
    case WordLabel::Obligatory: text += text.empty() ? "義務形" : "・義務形"; break;
    case WordLabel::Regular: text += text.empty() ? "正則" : "・正則"; break;
    case WordLabel::Harmony:
    case WordLabel::None: break;
  }
  return text;
}

}  // namespace mestul
