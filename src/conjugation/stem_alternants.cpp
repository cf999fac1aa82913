#include "conjugation/stem_alternants.h"

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace mestul {

std::string_view StemChangeName(StemChange change) {
  switch (change) {
    case StemChange::None: return "";
    case StemChange::RieulDrop: return "ㄹ脱落";
    case StemChange::EuDrop: return "으脱落";
    case StemChange::ReuDoubling: return "르→ㄹㄹ";
    case StemChange::ReoInsertion: return "러挿入";
    case StemChange::UDrop: return "우脱落";
    case StemChange::BToU: return "ㅂ→우";
    case StemChange::BToO: return "ㅂ→오";
    case StemChange::BShort: return "ㅂ脱落";
    case StemChange::DToRieul: return "ㄷ→ㄹ";
    case StemChange::SDrop: return "ㅅ脱落";
    case StemChange::HDrop: return "ㅎ脱落";
    case StemChange::HDropVowelChange: return "ㅎ脱落・母音変化";
    case StemChange::HaYeo: return "하→하여/해";
    case StemChange::VowelContraction: return "母音縮約";
    case StemChange::EoToAe: return "어→애";
    case StemChange::CopulaContraction: return "이縮約";
    case StemChange::CopulaDrop: return "이省略";
    case StemChange::Honorific: return "시어→세";
  }
  return "";
}

namespace {

JamoString Join(std::string_view left, std::string_view right) {
  JamoString joined(left);
  joined += right;
  return joined;
}
// A form of two words: one blank between them (먹을 거예요).
JamoString TwoWords(std::string_view first, std::string_view second) { return Join(Join(first, " "), second); }

bool StartsWithOneOf(std::string_view text, std::initializer_list<std::string_view> heads) {
  for (std::string_view head : heads)
    if (text.starts_with(head)) return true;
  return false;
}

bool IsVowelJamo(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= kFirstVowelByte && b <= kLastVowelByte;
}

// The ending begins with a whole syllable (a consonant and its vowel), so it
// joins no final to the stem's last syllable: -면, -세요, -니까, -고.
bool BeginsWithSyllable(std::string_view ending) {
  return ending.size() >= 2 && !IsVowelJamo(ending[0]) && IsVowelJamo(ending[1]);
}

// A ㄹ stem loses its ㄹ before ㄴ ㅂ ㅅ, and before a ㄹ that is a final (살 + ㄹ → 살).
bool DropsRieul(std::string_view ending) {
  if (StartsWithOneOf(ending, {"ㄴ"_jamo, "ㅂ"_jamo, "ㅅ"_jamo})) return true;
  return ending.starts_with("ㄹ"_jamo) && !(ending.size() >= 2 && IsVowelJamo(ending[1]));
}

// 아 after a bright stem, 어 otherwise.
JamoString HarmonyVowel(const Predicate& p) { return p.Facts.Harmony == kBright ? "ㅇㅏ"_jamo : "ㅇㅓ"_jamo; }

// The shapes the alternants are built for, read from the predicate's class.
enum class Shape {
  Vowel,
  Ha,
  Eo,
  Eu,
  Reu,
  Reo,
  Pu,
  O,
  Rieul,
  Consonant,
  B,
  BO,
  BShort,
  D,
  S,
  H,
  Existential,
  Honorific,
  Copula
};

bool IsConsonantShape(Shape shape) {
  switch (shape) {
    case Shape::Consonant:
    case Shape::B:
    case Shape::BO:
    case Shape::BShort:
    case Shape::D:
    case Shape::S:
    case Shape::H:
    case Shape::Existential: return true;
    default: return false;
  }
}

Shape ShapeOf(const Predicate& p, StemReading reading = StemReading::Textbook) {
  const int16_t type = p.Facts.StemType;
  const bool byType = reading == StemReading::TableByStemType;
  if (byType && type == kRieulStem) return Shape::Rieul;
  if (byType && type == kVowelStem) return Shape::Vowel;
  if (reading == StemReading::Textbook) {
    if (IsCopula(p)) return Shape::Copula;
    if (IsHonorificExistential(p)) return Shape::Honorific;
    if (EndsInExistential(p)) return Shape::Existential;
  }
  Shape shape = Shape::Consonant;
  switch (p.Class) {
    case StemClass::VowelMerge:
    case StemClass::VowelAeE:
    case StemClass::VowelNoContract:
    case StemClass::VowelO:
    case StemClass::VowelOe:
    case StemClass::VowelU:
    case StemClass::VowelI: shape = Shape::Vowel; break;
    case StemClass::VowelOStem: shape = Shape::O; break;
    case StemClass::Consonant: shape = Shape::Consonant; break;
    case StemClass::Rieul: shape = Shape::Rieul; break;
    case StemClass::Eu: shape = Shape::Eu; break;
    case StemClass::Reu: shape = Shape::Reu; break;
    case StemClass::Reo: shape = Shape::Reo; break;
    case StemClass::Pu: shape = Shape::Pu; break;
    case StemClass::Ha: shape = Shape::Ha; break;
    case StemClass::Eo: shape = Shape::Eo; break;
    case StemClass::BToO: shape = Shape::BO; break;
    case StemClass::BToU: shape = Shape::B; break;
    case StemClass::BShort: shape = Shape::BShort; break;
    case StemClass::D: shape = Shape::D; break;
    case StemClass::S: shape = Shape::S; break;
    case StemClass::HAe:
    case StemClass::HYae:
    case StemClass::HYe:
    case StemClass::HE: shape = Shape::H; break;
    case StemClass::Existential: shape = Shape::Existential; break;
    case StemClass::HonorificExistential: shape = Shape::Honorific; break;
    case StemClass::Copula: shape = Shape::Copula; break;
    case StemClass::Unclassified:
      // The table knows no class it is not told; the textbook reads the stem type.
      if (reading != StemReading::Textbook) return Shape::Consonant;
      if (type == kVowelStem) return Shape::Vowel;
      return type == kRieulStem ? Shape::Rieul : Shape::Consonant;
  }
  // Told by the stem type, a consonant stem is read by its consonant class only.
  if (byType && !IsConsonantShape(shape)) return Shape::Consonant;
  return shape;
}

AlternantWord Word(JamoString jamo, StemChange change, JamoString ending) {
  AlternantWord word;
  word.Jamo = std::move(jamo);
  word.Change = change;
  word.Ending = std::move(ending);
  return word;
}

// A list of one or two words, moved in (a braced list would copy them).
AlternantWords Words() { return {}; }
AlternantWords Words(AlternantWord&& first) {
  AlternantWords words;
  words.reserve(2);
  words.push_back(std::move(first));
  return words;
}
AlternantWords Words(AlternantWord&& first, AlternantWord&& second) {
  AlternantWords words;
  words.reserve(2);
  words.push_back(std::move(first));
  words.push_back(std::move(second));
  return words;
}

// The words of two endings joined to the same alternants, alternant by
// alternant: 의사이세요 / 의사이셔요 / 의사세요 / 의사셔요.
AlternantWords Interleave(AlternantWords first, AlternantWords second) {
  AlternantWords words;
  words.reserve(first.size() + second.size());
  for (std::size_t i = 0; i < first.size() || i < second.size(); ++i) {
    if (i < first.size()) words.push_back(std::move(first[i]));
    if (i < second.size()) words.push_back(std::move(second[i]));
  }
  return words;
}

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

// The trace's text of a change: its name for the textbook, the stem's jamo
// that changed for the table ("ㄷ→ㄹ", "ㅂ→ㅇㅜ", "ㅎ脱落").
std::string ChangeText(const Predicate& p, StemChange change, StemReading reading) {
  if (change == StemChange::None) return std::string(kNoChangeText);
  if (reading == StemReading::Textbook) return std::string(StemChangeName(change));
  const std::string last = CompatText(LastN(p.Stem(), 1));
  switch (change) {
    case StemChange::DToRieul: return last + std::string(kBecomesText) + CompatText("ㄹ"_jamo);
    case StemChange::BToU: return last + std::string(kBecomesText) + CompatText("ㅇㅜ"_jamo);
    default: return last + std::string(kDroppedText);
  }
}

// ---- The stem before 아/어 ----

// The textbook lists the most written word first (봐 before 보아) and no
// other reading; the texts, labels and places are the table's.
void AsTextbookLists(AlternantWords& words) {
  std::erase_if(words, [](const AlternantWord& w) { return w.OtherReading; });
  for (std::size_t i = 0; i < words.size(); ++i) {
    const bool contraction = std::exchange(words[i].Contraction, false);
    if (contraction && i > 0) std::swap(words[i - 1], words[i]);
  }
  for (AlternantWord& w : words) {
    w.Label.reset();
    w.Place = MarkerPlace::Normal;
    w.SameLine = false;
  }
}

}  // namespace

bool IsCopula(const Predicate& p) { return p.Part == PartOfSpeech::Copula || p.Class == StemClass::Copula; }
bool IsVowelCopula(const Predicate& p) {
  const JamoString& s = p.Stem();
  return IsCopula(p) && s.size() >= 3 && EndsWith(s, "ㅇㅣ"_jamo) && IsVowelJamo(s[s.size() - 3]);
}
bool IsHonorificExistential(const Predicate& p) {
  return p.Class == StemClass::HonorificExistential ||
         (p.Part == PartOfSpeech::Existential && EndsWith(p.Stem(), "ㅅㅣ"_jamo));  // 계시, 있으시
}
bool EndsInExistential(const Predicate& p) {
  return EndsWith(p.Stem(), "ㅇㅣㅆ"_jamo) || EndsWith(p.Stem(), "ㅇㅓㅄ"_jamo);
}
JamoString CopulaNoun(const Predicate& p) { return AllButLastN(p.Stem(), 2); }

// The words by the stem's shape, as the table lists them: the full word
// first, then its contraction (which the trace records), another reading
// last; each with the table's text of what changed, in the stem's own jamo,
// its label and its marker's place.  The textbook's lists are these,
// reordered (AsTextbookLists).
AlternantWords VowelAlternants(const Predicate& p, StemReading reading) {
  const bool table = reading != StemReading::Textbook;
  if (table && p.Class == StemClass::Unclassified) return Words();  // the table knows no class it is not told
  const JamoString& s = p.Stem();
  const JamoString s1 = DropLastJamo(s), s2 = DropLastTwo(s);
  const JamoString last = LastN(s, 1);
  const JamoString& vowel = p.Facts.Harmony == kBright ? "ㅏ"_jamo : "ㅓ"_jamo;  // by the whole stem's harmony
  const JamoString H = HarmonyVowel(p);
  const JamoString& eo = "ㅇㅓ"_jamo;
  const std::string becomes(kBecomesText), dropped(kDroppedText), andThen(kAndThenText);
  // A word with the table's text of its change (made only for the table) and label.
  const auto shown = [table](JamoString jamo, StemChange change, JamoString ending, const auto& text,
                             std::optional<WordLabel> label = std::nullopt) {
    AlternantWord word = Word(std::move(jamo), change, std::move(ending));
    if (table) word.Text = text();
    word.Label = label;
    return word;
  };
  const auto none = [] { return std::string(); };
  const auto harmonyWord = [&] { return shown(Join(s, H), StemChange::None, H, none, WordLabel::Harmony); };
  // The full word, then its contraction: the stem's vowel (or `from`) and the ending's make `merged`.
  const auto withContraction = [&](const JamoString& from, const JamoString& merged,
                                   StemChange change = StemChange::VowelContraction, std::string before = {}) {
    AlternantWord contracted = shown(
        Join(AllButLastN(s, from.size() + (before.empty() ? 0 : 1)), merged), change, H,
        [&] { return before + ContractionText(from, vowel, merged); }, WordLabel::Contracted);
    contracted.Contraction = true;
    return Words(harmonyWord(), std::move(contracted));
  };
  // The harmony word of the whole stem, for a ㄷ or ㅂ stem that has a regular reading too.
  const auto harmonyReading = [&](AlternantWords words) {
    if (!p.SecondReading) return words;
    words.push_back(harmonyWord());
    words.back().OtherReading = true;
    return words;
  };
  // x, a stem whose ㅡ has dropped, with ㅏ or ㅓ by the vowel before it.
  // Where there is none, the table stops at an error and the textbook takes
  // ㅓ; the textbook's trace names the ending 어 (바쁘 + 어요).
  const auto afterEuDrop = [&](const JamoString& x, StemChange change, const auto& text) {
    std::optional<JamoString> word = AfterEuDrop(x, ""_jamo);
    if (!word && table && p.Strict) {
      AlternantWord invalid = Word({}, change, {});
      invalid.Invalid = true;
      return invalid;
    }
    if (!word) word = Join(x, "ㅓ"_jamo);
    JamoString ending = table ? Join("ㅇ"_jamo, LastN(*word, 1)) : eo;
    return shown(std::move(*word), change, std::move(ending), text);
  };
  const auto reuText = [&] { return CompatText(LastN(s, 2)) + becomes + CompatText("ㄹㄹ"_jamo); };
  const auto droppedText = [&] { return CompatText(last) + dropped; };
  // The ㅎ classes: the ㅎ goes and the vowel before it merges with 아/어.
  const auto hDrop = [&](const JamoString& merged) {
    return Words(shown(Join(s2, merged), StemChange::HDropVowelChange, H, [&] {
      return CompatText(last) + dropped + andThen + ContractionText(LastN(s1, 1), vowel, merged);
    }));
  };
  const auto harmonyMarked = [&](AlternantWord word) {
    word.Label = WordLabel::Harmony;
    word.Place = MarkerPlace::AfterHarmonyLabel;
    return word;
  };
  const auto haContraction = [&] { return CompatText("ㅎㅏㅇㅕ"_jamo) + becomes + CompatText("ㅎㅐ"_jamo); };
  const auto haYeo = [&] { return CompatText("ㅇㅏ"_jamo) + becomes + CompatText("ㅇㅕ"_jamo); };
  // The ending's vowel merges into the stem's (가, 서, 켜).
  const auto merged = [&] {
    return Words(shown(
        s, StemChange::VowelContraction, H, [&] { return ContractionText(last, vowel, last); }, WordLabel::Contracted));
  };

  AlternantWords words;
  switch (ShapeOf(p, table ? StemReading::Table : StemReading::Textbook)) {
    case Shape::Vowel:
      switch (p.Class) {
        case StemClass::VowelMerge: words = merged(); break;
        case StemClass::VowelAeE: words = withContraction(last, last); break;
        case StemClass::VowelO: words = withContraction(last, "ㅘ"_jamo); break;
        case StemClass::VowelOe: words = withContraction(last, "ㅙ"_jamo); break;
        case StemClass::VowelU: words = withContraction(last, "ㅝ"_jamo); break;
        case StemClass::VowelI: words = withContraction(last, "ㅕ"_jamo); break;
        default:  // ㅟ ㅢ and the rest: 쉬어, 띄어; the textbook merges ㅑ as ㅏ
          words = !table && last == "ㅑ"_jamo ? merged() : Words(harmonyWord());
      }
      break;
    case Shape::Honorific: words = withContraction(last, "ㅕ"_jamo); break;  // 계시어, 계셔
    case Shape::O:
      words = Words(shown(
          Join(s2, "ㅇㅘ"_jamo), StemChange::VowelContraction, H,
          [] { return ContractionText("ㅗ"_jamo, "ㅏ"_jamo, "ㅘ"_jamo); }, WordLabel::Obligatory));
      break;
    case Shape::Eu: words = Words(afterEuDrop(s1, StemChange::EuDrop, droppedText)); break;
    case Shape::Reu: words = Words(afterEuDrop(Join(s2, "ㄹㄹ"_jamo), StemChange::ReuDoubling, reuText)); break;
    case Shape::Reo:
      words = Words(shown(Join(s, "ㄹㅓ"_jamo), StemChange::ReoInsertion, eo,
                          [&] { return CompatText("ㅇㅓ"_jamo) + becomes + CompatText("ㄹㅓ"_jamo); }));
      if (table && p.SecondReading) {  // 이르 the verb: 이르러 (to reach), then 일러 (to tell)
        words.push_back(afterEuDrop(Join(s2, "ㄹㄹ"_jamo), StemChange::ReuDoubling, reuText));
        words.back().OtherReading = true;
        words.back().Label = WordLabel::None;
      }
      break;
    case Shape::Pu:
      words = Words(shown(Join(s1, "ㅓ"_jamo), StemChange::UDrop, eo, droppedText));
      words.back().Place = MarkerPlace::Pu;
      break;
    case Shape::Ha:
      // The textbook names 해 and 하여 both 하→하여/해; the table shows 하여
      // as 아 become 여, and on its line the 해 it is written as.
      if (!table)
        return Words(Word(Join(s1, "ㅐ"_jamo), StemChange::HaYeo, "ㅇㅕ"_jamo),
                     Word(Join(s, "ㅇㅕ"_jamo), StemChange::HaYeo, "ㅇㅕ"_jamo));
      words = Words(shown(Join(s, "ㅇㅕ"_jamo), StemChange::None, "ㅇㅏ"_jamo, haYeo),
                    shown(Join(s1, "ㅐ"_jamo), StemChange::HaYeo, H, haContraction));
      words.back().Contraction = true;
      words.back().SameLine = true;
      break;
    case Shape::Eo:
      if (EndsWith(s, "ㅎㅏ"_jamo))  // a 하 stem filed with 어変則: 하 takes 여, and 하여 is written 해
        words = Words(shown(Join(s1, "ㅐ"_jamo), StemChange::HaYeo, "ㅇㅏ"_jamo,
                            [&] { return haYeo() + andThen + haContraction(); }));
      else
        words = Words(shown(Join(s1, "ㅐ"_jamo), StemChange::EoToAe, eo,
                            [&] { return ContractionText(last, "ㅓ"_jamo, "ㅐ"_jamo); }));
      break;
    case Shape::BO:
      // ㅂ→오 chooses 아 (도와), ㅂ→우 chooses 어 (가까워, 누워), whatever the stem's harmony.
      words = harmonyReading(Words(shown(Join(s1, "ㅇㅘ"_jamo), StemChange::BToO, "ㅇㅏ"_jamo, [&] {
        return CompatText(last) + becomes + CompatText("ㅇㅗ"_jamo) + andThen +
               ContractionText("ㅗ"_jamo, "ㅏ"_jamo, "ㅘ"_jamo);
      })));
      break;
    case Shape::B:
      words = harmonyReading(Words(shown(Join(s1, "ㅇㅝ"_jamo), StemChange::BToU, eo, [&] {
        return CompatText(last) + becomes + CompatText("ㅇㅜ"_jamo) + andThen +
               ContractionText("ㅜ"_jamo, "ㅓ"_jamo, "ㅝ"_jamo);
      })));
      break;
    case Shape::BShort: {
      // 봬 is the contraction of 뵈어: the table labels it so, the textbook marks both as ㅂ脱落.
      AlternantWord contracted = shown(
          Join(s2, ShortBieupContraction(s1)), table ? StemChange::VowelContraction : StemChange::BShort, eo,
          [&] { return ContractionText(LastN(s1, 1), "ㅓ"_jamo, ShortBieupContraction(s1)); }, WordLabel::Contracted);
      contracted.Contraction = true;
      words = Words(shown(Join(s1, eo), StemChange::BShort, eo, droppedText), std::move(contracted));
      break;
    }
    case Shape::D:
      words = harmonyReading(Words(harmonyMarked(shown(Join(s1, Join("ㄹ"_jamo, H)), StemChange::DToRieul, H, [&] {
        return CompatText(last) + becomes + CompatText("ㄹ"_jamo);
      }))));
      break;
    case Shape::S: words = Words(harmonyMarked(shown(Join(s1, H), StemChange::SDrop, H, droppedText))); break;
    case Shape::H:
      words = hDrop(p.Class == StemClass::HYae  ? "ㅒ"_jamo
                    : p.Class == StemClass::HYe ? "ㅖ"_jamo
                    : p.Class == StemClass::HE  ? "ㅔ"_jamo
                                                : "ㅐ"_jamo);
      break;
    case Shape::Copula:
      // After a noun ending in a vowel 이어 contracts (의사여, 의사였습니다); after a consonant it cannot
      // (학생이었습니다).  The textbook reads any copula's stem with 어.
      if (IsVowelCopula(p))
        words = withContraction(last, "ㅕ"_jamo, StemChange::CopulaContraction);
      else
        words = Words(table ? harmonyWord() : shown(Join(s, eo), StemChange::None, eo, none));
      break;
    case Shape::Consonant:
      // 놓 (and 내놓, 내려놓 ...): 놓아 contracts to 놔 (놨습니다).
      if (EndsWith(s, "ㄴㅗㅎ"_jamo)) {
        words = withContraction("ㅗ"_jamo, "ㅘ"_jamo, StemChange::VowelContraction, droppedText() + andThen);
        break;
      }
      [[fallthrough]];
    case Shape::Rieul:
    case Shape::Existential: words = Words(harmonyWord()); break;
  }
  if (!table) AsTextbookLists(words);
  return words;
}

AlternantWords WithVowelEnding(const Predicate& p, std::string_view ending, StemReading reading) {
  AlternantWords words = VowelAlternants(p, reading);
  for (AlternantWord& w : words) {
    if (w.Invalid) continue;
    w.Jamo += ending;
    w.Ending += ending;
  }
  return words;
}

AlternantWord WithRieul(const JamoString& s, std::string_view ending) {
  if (!DropsRieul(ending)) return Word(Join(s, ending), StemChange::None, JamoString(ending));
  if (ending.starts_with("ㄹ"_jamo)) return Word(Join(s, ending.substr(1)), StemChange::RieulDrop, JamoString(ending));
  return Word(Join(DropLastJamo(s), ending), StemChange::RieulDrop, JamoString(ending));
}

AlternantWords WithConsonantEnding(const Predicate& p, std::string_view ending) {
  const JamoString& s = p.Stem();
  const JamoString e(ending);
  if (ShapeOf(p) == Shape::Rieul && DropsRieul(ending)) return Words(WithRieul(s, ending));
  if (ShapeOf(p) == Shape::H && ending.starts_with("ㄴㅔ"_jamo))  // 빨갛네요 and 빨가네요
    return Words(Word(Join(s, ending), StemChange::None, e), Word(Join(DropLastJamo(s), ending), StemChange::HDrop, e));
  if (IsVowelCopula(p) && ending != "ㄱㅔ"_jamo)  // 의사이고 and 의사고, but 의사이게 only
    return Words(Word(Join(s, ending), StemChange::None, e),
                 Word(Join(CopulaNoun(p), ending), StemChange::CopulaDrop, e));
  return Words(Word(Join(s, ending), StemChange::None, e));
}

AlternantWords WithEuEnding(const Predicate& p, std::string_view ending, StemReading reading) {
  const JamoString& s = p.Stem();
  const JamoString s1 = DropLastJamo(s);
  const bool table = reading != StemReading::Textbook;
  const JamoString e(ending);
  const JamoString withEu = Join("ㅇㅡ"_jamo, ending);
  // The ending after a stem that changed before it: the textbook names it with
  // its 으 (빨가 + 으면), the table as joined (빨가 + 면).
  const JamoString& afterChange = table ? e : withEu;
  // The table lists the regular reading after the irregular word.
  const auto otherReading = [&](AlternantWords words) {
    if (table && p.SecondReading) {
      words.push_back(Word(Join(s, withEu), StemChange::None, withEu));
      words.back().OtherReading = true;
    }
    return words;
  };
  switch (ShapeOf(p, reading)) {
    case Shape::Rieul: return Words(WithRieul(s, ending));
    case Shape::H: return Words(Word(Join(s1, ending), StemChange::HDrop, afterChange));
    case Shape::B:
    case Shape::BO:
      return otherReading(Words(Word(Join(s1, Join("ㅇㅜ"_jamo, ending)), StemChange::BToU, afterChange)));
    case Shape::BShort: return Words(Word(Join(s1, ending), StemChange::BShort, afterChange));
    case Shape::D: return otherReading(Words(Word(Join(s1, Join("ㄹ"_jamo, withEu)), StemChange::DToRieul, withEu)));
    case Shape::S: return Words(Word(Join(s1, withEu), StemChange::SDrop, withEu));
    case Shape::Consonant:
    case Shape::Existential: return Words(Word(Join(s, withEu), StemChange::None, withEu));
    default: break;
  }
  AlternantWords words = Words(Word(Join(s, ending), StemChange::None, e));
  if (!table && IsVowelCopula(p) && BeginsWithSyllable(ending))  // 의사이면 and 의사면, but 의사일 only
    words.push_back(Word(Join(CopulaNoun(p), ending), StemChange::CopulaDrop, e));
  return words;
}

AlternantWords WithFormalEnding(const Predicate& p, std::string_view afterConsonant, std::string_view afterVowel,
                                StemReading reading) {
  const JamoString& s = p.Stem();
  const Shape shape = ShapeOf(p, reading);
  if (IsConsonantShape(shape))
    return Words(Word(Join(s, afterConsonant), StemChange::None, JamoString(afterConsonant)));
  if (shape == Shape::Rieul) return Words(WithRieul(s, afterVowel));
  return Words(Word(Join(s, afterVowel), StemChange::None, JamoString(afterVowel)));
}

void EmitAlternants(FormMaker& m, AlternantWords words, StemReading reading) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    AlternantWord& w = words[i];
    if (w.Invalid) return m.Fail(kInvalidArgumentError);
    FormWord& word = i == 0
                         ? m.Record(std::move(w.Jamo),
                                    w.Text.empty() ? ChangeText(m.p, w.Change, reading) : std::move(w.Text), w.Ending)
                     : w.Contraction ? m.AddContraction(std::move(w.Jamo), std::move(w.Text))
                                     : m.Add(std::move(w.Jamo));
    MarkChange(word, w.Change, m.p);
    if (w.Label) word.Label = *w.Label;
    word.Place = w.Place;
    word.SameLine = w.SameLine;
    if (w.OtherReading) {
      word.SecondReading = true;
      if (!w.Label) word.Label = WordLabel::Regular;
    }
  }
}

// ---- The rows' builders ----

namespace {

// Verbs and 있/없 take 는 in the present (가는, 있는, 맛있는데요); adjectives and the copula (으)ㄴ.
bool TakesNeun(const Predicate& p) {
  return p.Part == PartOfSpeech::Verb || p.Part == PartOfSpeech::Existential || EndsInExistential(p);
}

void Emit(FormMaker& m, AlternantWords words) { EmitAlternants(m, std::move(words)); }
void EmitTable(FormMaker& m, AlternantWords words) { EmitAlternants(m, std::move(words), StemReading::Table); }

// The row's vowel and ㄹ stems told by the stem type, or by the class.
StemReading TableReading(const FormMaker& m) {
  return m.e.ByStemType ? StemReading::TableByStemType : StemReading::Table;
}

// The stem as it is with an ending (the copula's -이에요, -이야, -이라서, 던).
AlternantWord Kept(const Predicate& p, std::string_view ending) {
  return Word(Join(p.Stem(), ending), StemChange::None, JamoString(ending));
}

// The copula with endings of its own in place of 아/어 (이에요 / 이어요, 이야):
// after a vowel its 이 contracts with the ending's vowel (의사예요, 의사여요, 의사야).
AlternantWords CopulaOwnEndings(const Predicate& p, std::initializer_list<std::string_view> endings) {
  AlternantWords words;
  for (std::string_view ending : endings) {
    if (!IsVowelCopula(p)) {
      words.push_back(Kept(p, ending));
      continue;
    }
    JamoString contracted(ending);  // 이 + 에 → 예, 이 + 어 → 여, 이 + 야 → 야
    if (ending.starts_with("ㅇㅔ"_jamo))
      contracted = Join("ㅇㅖ"_jamo, ending.substr(2));
    else if (ending.starts_with("ㅇㅓ"_jamo))
      contracted = Join("ㅇㅕ"_jamo, ending.substr(2));
    words.push_back(Word(Join(CopulaNoun(p), contracted), StemChange::CopulaContraction, JamoString(ending)));
  }
  return words;
}

// After the -던 of a non-verb, the past stem's -았던/-었던 (작던, 작았던): the
// words of the past in 아/어 with ㅆ던, the contracted ones first (예뻤던,
// 했던, 계셨던), another reading last; plain words, as the labels of the past
// belong to the past row.
void PastStemDeon(FormMaker& m) {
  static constexpr FormEndings kAtdeon{{}, JamoView<"ㅆㄷㅓㄴ">};
  FormResult past;
  FormMaker pastMaker(m.p, kAtdeon, past);
  EmitTable(pastMaker, WithVowelEnding(m.p, kAtdeon.AfterConsonant, StemReading::Table));
  if (past.Error) return;
  auto rank = [](const FormWord& word) {
    if (word.SecondReading) return 2;
    return word.Label == WordLabel::Contracted || word.SameLine ? 0 : 1;
  };
  for (int first = 0; first <= 2; ++first)
    for (FormWord& word : past.Words)
      if (rank(word) == first) {
        FormWord& added = m.Add(std::move(word.Jamo));
        added.SecondReading = word.SecondReading;
        added.FirstReading = m.p.SecondReading && !word.SecondReading;
      }
}

// -는데 after verbs and 있/없, -(으)ㄴ데 after adjectives and the copula.
AlternantWords NeundeWith(const Predicate& p, std::string_view rest) {
  if (TakesNeun(p)) return WithConsonantEnding(p, Join("ㄴㅡㄴㄷㅔ"_jamo, rest));
  return WithEuEnding(p, Join("ㄴㄷㅔ"_jamo, rest));
}

}  // namespace

namespace formbuild {

// ---- The six rows of the conjugation table, read as the table reads the stem ----

// One ending after a vowel or ㄹ, another after a consonant (-ㅂ니다/-습니다),
// told by the stem type.
void FormalEnding(FormMaker& m) {
  EmitTable(m, WithFormalEnding(m.p, m.e.AfterConsonant, m.e.AfterVowel, StemReading::TableByStemType));
}

// An ending after (으): AfterVowel is what follows 으 (-(으)ㄹ, -(으)면).
void EuEnding(FormMaker& m) { EmitTable(m, WithEuEnding(m.p, m.e.AfterVowel, TableReading(m))); }

// An ending after 아/어: AfterConsonant is what follows the vowel (-았습니다/-었습니다).
void PastFinal(FormMaker& m) { EmitTable(m, WithVowelEnding(m.p, m.e.AfterConsonant, StemReading::Table)); }

// -는 (ForVerbs) for verbs and 있/없, -(으)ㄴ for the others.  The -(으)ㄴ of
// an adjective keeps three rules of its own beside the (으) ending's: the
// stems whose -은 stays regular (짓 젓 붓 긋 잇 as adjectives, 좁 줍 as
// copulas) and the ㄷ stems (no adjective is ㄷ-irregular) keep the stem;
// 뵙 read as an adjective takes 우 as the other ㅂ stems do; of the ㅂ stems
// with two readings only 곱 has its regular 곱은 beside 고운.
void PresentPrenominal(FormMaker& m) {
  const Predicate& p = m.p;
  const JamoString& s = p.Stem();
  const std::string_view neun = m.e.ForVerbs;
  // Every 있/없-final stem takes -는, the adjectives made with them too (맛있는).
  const bool issOrEops = p.Facts.StemType == kConsonantStem && EndsInIssOrEops(s);
  if (p.Part == PartOfSpeech::Verb || p.Class == StemClass::Existential || issOrEops ||
      (p.Part == PartOfSpeech::Existential && p.Class != StemClass::HonorificExistential))
    return EmitTable(m, Words(p.Facts.StemType == kRieulStem ? WithRieul(s, neun) : Kept(p, neun)));
  if (p.RegularPresentPrenominal || p.Class == StemClass::D) return EmitTable(m, Words(Kept(p, m.e.AfterConsonant)));
  AlternantWords words;
  if (p.Class == StemClass::BShort || (IsBClass(p.Class) && p.SecondReading && !IsGop(s))) {
    Predicate read = p;
    read.Class = StemClass::BToU;
    read.SecondReading = false;
    words = WithEuEnding(read, m.e.AfterVowel, StemReading::Table);
  } else {
    words = WithEuEnding(p, m.e.AfterVowel, StemReading::Table);
  }
  // 계시 is a verb in the dictionary: 계시는 beside the 계신 of the existentials.
  if (p.Class == StemClass::HonorificExistential && EndsWith(s, "ㄱㅖㅅㅣ"_jamo)) words.push_back(Kept(p, neun));
  EmitTable(m, std::move(words));
}

// -(으)ㄴ for verbs, read as the (으) ending (a verb of a ㅎ class, which only
// a category can make, has none); -던 (ForNonVerbs) for the others and 있/없,
// then their past stem's -았던/-었던.
void PastPrenominal(FormMaker& m) {
  const Predicate& p = m.p;
  if (p.Class == StemClass::Unclassified) return;
  if (p.Part != PartOfSpeech::Verb || p.Class == StemClass::Existential) {
    EmitTable(m, Words(Kept(p, m.e.ForNonVerbs)));
    return PastStemDeon(m);
  }
  if (IsHClass(p.Class)) return;
  EmitTable(m, WithEuEnding(p, m.e.AfterVowel, StemReading::Table));
}

// ---- The forms of a first-year textbook ----

void Seumnikka(FormMaker& m) { Emit(m, WithFormalEnding(m.p, "ㅅㅡㅂㄴㅣㄲㅏ"_jamo, "ㅂㄴㅣㄲㅏ"_jamo)); }
void Eusimnida(FormMaker& m) { Emit(m, WithEuEnding(m.p, "ㅅㅣㅂㄴㅣㄷㅏ"_jamo)); }
void Eupsida(FormMaker& m) { Emit(m, WithEuEnding(m.p, "ㅂㅅㅣㄷㅏ"_jamo)); }
void Eusipsio(FormMaker& m) { Emit(m, WithEuEnding(m.p, "ㅅㅣㅂㅅㅣㅇㅗ"_jamo)); }
// The copula takes -이에요 / -이어요 (의사예요 / 의사여요 after a vowel); 계시
// contracts 계시어요 to 계세요 before 계셔요 and 계시어요.
void Ayo(FormMaker& m) {
  const Predicate& p = m.p;
  if (IsCopula(p)) return Emit(m, CopulaOwnEndings(p, {"ㅇㅔㅇㅛ"_jamo, "ㅇㅓㅇㅛ"_jamo}));
  AlternantWords words = WithVowelEnding(p, "ㅇㅛ"_jamo);
  if (IsHonorificExistential(p))
    words.insert(words.begin(),
                 Word(Join(DropLastJamo(p.Stem()), "ㅔㅇㅛ"_jamo), StemChange::Honorific, "ㅇㅓㅇㅛ"_jamo));
  Emit(m, std::move(words));
}
void Asseoyo(FormMaker& m) { Emit(m, WithVowelEnding(m.p, "ㅆㅇㅓㅇㅛ"_jamo)); }
void EulGeoyeyo(FormMaker& m) { Emit(m, WithEuEnding(m.p, TwoWords("ㄹ"_jamo, "ㄱㅓㅇㅖㅇㅛ"_jamo))); }
void Euseyo(FormMaker& m) {
  Emit(m, Interleave(WithEuEnding(m.p, "ㅅㅔㅇㅛ"_jamo), WithEuEnding(m.p, "ㅅㅕㅇㅛ"_jamo)));
}
void Eusyeosseoyo(FormMaker& m) { Emit(m, WithEuEnding(m.p, "ㅅㅕㅆㅇㅓㅇㅛ"_jamo)); }
void Eulgeyo(FormMaker& m) { Emit(m, WithEuEnding(m.p, "ㄹㄱㅔㅇㅛ"_jamo)); }
void Eulkkayo(FormMaker& m) { Emit(m, WithEuEnding(m.p, "ㄹㄲㅏㅇㅛ"_jamo)); }
void Neyo(FormMaker& m) { Emit(m, WithConsonantEnding(m.p, "ㄴㅔㅇㅛ"_jamo)); }
void Jiyo(FormMaker& m) {
  Emit(m, Interleave(WithConsonantEnding(m.p, "ㅈㅣㅇㅛ"_jamo), WithConsonantEnding(m.p, "ㅈㅛ"_jamo)));
}
void Neundeyo(FormMaker& m) { Emit(m, NeundeWith(m.p, "ㅇㅛ"_jamo)); }
void JiAnayo(FormMaker& m) { Emit(m, WithConsonantEnding(m.p, TwoWords("ㅈㅣ"_jamo, "ㅇㅏㄶㅇㅏㅇㅛ"_jamo))); }
void GoSipeoyo(FormMaker& m) { Emit(m, WithConsonantEnding(m.p, TwoWords("ㄱㅗ"_jamo, "ㅅㅣㅍㅇㅓㅇㅛ"_jamo))); }
void GoIsseoyo(FormMaker& m) { Emit(m, WithConsonantEnding(m.p, TwoWords("ㄱㅗ"_jamo, "ㅇㅣㅆㅇㅓㅇㅛ"_jamo))); }
void EulSuIsseoyo(FormMaker& m) {
  Emit(m, WithEuEnding(m.p, TwoWords("ㄹ"_jamo, TwoWords("ㅅㅜ"_jamo, "ㅇㅣㅆㅇㅓㅇㅛ"_jamo))));
}
void AyaHaeyo(FormMaker& m) { Emit(m, WithVowelEnding(m.p, TwoWords("ㅇㅑ"_jamo, "ㅎㅐㅇㅛ"_jamo))); }
// The copula takes -이야 (학생이야, 의사야, 아니야).
void A(FormMaker& m) {
  if (IsCopula(m.p)) return Emit(m, CopulaOwnEndings(m.p, {"ㅇㅑ"_jamo}));
  Emit(m, WithVowelEnding(m.p, ""_jamo));
}
void Asseo(FormMaker& m) { Emit(m, WithVowelEnding(m.p, "ㅆㅇㅓ"_jamo)); }
// -는다 after a verb's consonant (먹는다, 듣는다), -ㄴ다 after a vowel or ㄹ
// (간다, 산다; 계신다 too), -다 after the others.
void Nda(FormMaker& m) {
  const Predicate& p = m.p;
  const bool verb = p.Part == PartOfSpeech::Verb || IsHonorificExistential(p);
  if (!verb) return Emit(m, WithConsonantEnding(p, "ㄷㅏ"_jamo));
  if (p.Facts.StemType == kConsonantStem) return Emit(m, WithConsonantEnding(p, "ㄴㅡㄴㄷㅏ"_jamo));
  Emit(m, WithEuEnding(p, "ㄴㄷㅏ"_jamo));
}
void Atda(FormMaker& m) { Emit(m, WithVowelEnding(m.p, "ㅆㄷㅏ"_jamo)); }
void Go(FormMaker& m) { Emit(m, WithConsonantEnding(m.p, "ㄱㅗ"_jamo)); }
void Jiman(FormMaker& m) { Emit(m, WithConsonantEnding(m.p, "ㅈㅣㅁㅏㄴ"_jamo)); }
// The copula also takes -라서: 학생이어서 / 학생이라서, 의사여서 / 의사라서 / 의사이어서 / 의사이라서.
void Aseo(FormMaker& m) {
  const Predicate& p = m.p;
  AlternantWords words = WithVowelEnding(p, "ㅅㅓ"_jamo);
  if (!IsCopula(p)) return Emit(m, std::move(words));
  AlternantWords raseo;
  if (IsVowelCopula(p))
    raseo.push_back(Word(Join(CopulaNoun(p), "ㄹㅏㅅㅓ"_jamo), StemChange::CopulaDrop, "ㄹㅏㅅㅓ"_jamo));
  raseo.push_back(Kept(p, "ㄹㅏㅅㅓ"_jamo));
  Emit(m, Interleave(std::move(words), std::move(raseo)));
}
void Eunikka(FormMaker& m) { Emit(m, WithEuEnding(m.p, "ㄴㅣㄲㅏ"_jamo)); }
void Eumyeonseo(FormMaker& m) { Emit(m, WithEuEnding(m.p, "ㅁㅕㄴㅅㅓ"_jamo)); }
void Euryeogo(FormMaker& m) { Emit(m, WithEuEnding(m.p, "ㄹㅕㄱㅗ"_jamo)); }
void Neunde(FormMaker& m) { Emit(m, NeundeWith(m.p, ""_jamo)); }
void Ge(FormMaker& m) { Emit(m, WithConsonantEnding(m.p, "ㄱㅔ"_jamo)); }
void Atdeon(FormMaker& m) { Emit(m, WithVowelEnding(m.p, "ㅆㄷㅓㄴ"_jamo)); }

}  // namespace formbuild

}  // namespace mestul
