#include "analysis/analyze_any.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

#include "conjugation/stem_alternants.h"
#include "dictionary/dictionary.h"

namespace mestul {

namespace {

// ---- The endings the sentence-final analysis reads beyond the forms table ----

void EmitWords(FormMaker& m, const AlternantWords& words) {
  for (std::size_t i = 0; i < words.size(); ++i)
    if (i == 0)
      m.Record(words[i].Jamo, std::string(kNoChangeText), words[i].Ending);
    else
      m.Add(words[i].Jamo);
}
bool TakesNeun(const Predicate& p) {
  return p.Part == PartOfSpeech::Verb || p.Part == PartOfSpeech::Existential || EndsInExistential(p);
}
void Ji(FormMaker& m) { EmitWords(m, WithConsonantEnding(m.p, "ㅈㅣ"_jamo)); }
void Ni(FormMaker& m) { EmitWords(m, WithConsonantEnding(m.p, "ㄴㅣ"_jamo)); }
// -냐 after verbs and 있/없 (먹냐, 가냐), -(으)냐 after the others (좋으냐, 크냐).
void Nya(FormMaker& m) {
  EmitWords(m, TakesNeun(m.p) ? WithConsonantEnding(m.p, "ㄴㅑ"_jamo) : WithEuEnding(m.p, "ㄴㅑ"_jamo));
}
// -는가 after verbs and 있/없, -(으)ㄴ가 after the others (좋은가, 학생인가).
void Neunga(FormMaker& m) {
  EmitWords(m, TakesNeun(m.p) ? WithConsonantEnding(m.p, "ㄴㅡㄴㄱㅏ"_jamo) : WithEuEnding(m.p, "ㄴㄱㅏ"_jamo));
}
// -던 of verbs (먹던, 가던); the others have it as their 過去連体形.
void Deon(FormMaker& m) { EmitWords(m, WithConsonantEnding(m.p, "ㄷㅓㄴ"_jamo)); }

// clang-format off
constexpr FormRow kExtraForms[] = {
  {"ji", "해体 -지", "", "-지", {}, "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, Ji},
  {"ni", "疑問 -니", "", "-니", {}, "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, Ni},
  {"nya", "疑問 -냐", "", "-냐/-(으)냐", {}, "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, Nya},
  {"neunga", "疑問 -는가", "", "-는가/-(으)ㄴ가", {}, "해体・한다体", kEveryPart, 0, std::nullopt, {0, 0, 0}, "", 0, Neunga},
  {"deon", "回想連体形 -던", "", "-던", {}, "連体形", kVerbBit, 0, std::nullopt, {0, 0, 0}, "", 0, Deon},
};

// The markers each form takes in front of its ending, by id (a form not
// named takes none).  Where a row of its own holds the marker (합니다体 尊敬,
// the past rows), the marker is still allowed: the reading through that row
// is kept and this one left out.
struct MarkerRow {
  std::string_view Id;
  std::uint8_t Markers;
};
constexpr std::uint8_t H = kHonorificMarker, P = kPastMarker, G = kGessMarker;
constexpr MarkerRow kMarkerRows[] = {
  {"seumnida", H | P | G}, {"neun", H}, {"eun", H}, {"eul", H | P}, {"eumyeon", H | P}, {"asseumnida", H},
  {"seumnikka", H | P | G}, {"ayo", H | G}, {"asseoyo", H}, {"eul-geoyeyo", H | P}, {"eulkkayo", H | P},
  {"neyo", H | P | G}, {"jiyo", H | P | G}, {"neundeyo", H | P | G}, {"ji-anayo", H}, {"eul-su-isseoyo", H},
  {"aya-haeyo", H}, {"a", H | G}, {"asseo", H}, {"nda", H | P | G}, {"atda", H}, {"go", H | P | G},
  {"jiman", H | P | G}, {"aseo", H}, {"eunikka", H | P}, {"eumyeonseo", H}, {"euryeogo", H}, {"neunde", H | P | G},
  {"ge", H}, {"atdeon", H}, {"ji", H | P | G}, {"ni", H | P | G}, {"nya", H | P | G}, {"neunga", H | P | G},
  {"deon", H | P | G},
};

// Base forms of every stem class and shape, from which the reverse rules are learned.
constexpr std::string_view kProbes[] = {
  "가다", "서다", "켜다", "나다", "보내다", "세다", "쉬다", "희다", "보다", "되다", "주다", "마시다", "오다",
  "먹다", "잡다", "넣다", "살다", "만들다", "알다", "쓰다", "크다", "바쁘다", "예쁘다", "따르다", "들르다",
  "부르다", "모르다", "이르다", "푸르다", "누르다", "푸다", "하다", "공부하다", "그러다", "돕다", "곱다",
  "눕다", "춥다", "아름답다", "뵙다", "여쭙다", "듣다", "걷다", "묻다", "닫다", "짓다", "낫다", "붓다",
  "빨갛다", "까맣다", "그렇다", "하얗다", "부옇다", "누렇다", "좋다", "놓다", "있다", "없다", "맛있다",
  "재미없다", "계시다", "학생이다", "의사이다", "아니다", "읽다", "앉다", "많다", "괜찮다", "넓다", "끓다",
  "기다리다", "배우다", "바꾸다", "뛰다", "개다", "데다", "쬐다", "다니다", "펴다", "굽다", "긋다", "이다",
};
// clang-format on

std::uint8_t MarkersOf(const FormRow& row) {
  for (const MarkerRow& m : kMarkerRows)
    if (m.Id == row.Id) return m.Markers;
  return 0;
}

// ---- The reverse rules ----

// A word of a form is the stem without its last `strip` jamo, then `add`;
// learned with the stem class and the parts of speech it was seen for.  The
// rules of one `add` are grouped by `strip`: each candidate stem is read once.
struct ReverseRule {
  std::uint16_t Form;
  std::uint8_t Parts;
};
struct ClassRules {
  StemClass Class;  // of the stems the rules were seen for: a candidate of another class is not built
  std::vector<ReverseRule> Rules;
};
struct StripGroup {
  JamoString Strip;
  std::vector<ClassRules> Classes;
  std::uint8_t Parts = 0;  // of all its rules
  bool OnlyH = false;      // every rule is of an ㅎ class
};

// The groups of the rules by their added jamo, as a trie read from the end of
// a word: the groups of a shorter addition come first.
class GroupIndex {
 public:
  void Add(std::string_view add, std::vector<StripGroup> groups) {
    std::uint32_t node = 0;
    for (std::size_t i = add.size(); i-- > 0;) {
      const std::uint32_t child = Child(node, add[i]);
      if (child != 0) {
        node = child;
        continue;
      }
      nodes_.emplace_back();
      nodes_[node].Children.emplace_back(add[i], static_cast<std::uint32_t>(nodes_.size() - 1));
      node = static_cast<std::uint32_t>(nodes_.size() - 1);
    }
    nodes_[node].Groups = std::move(groups);
  }
  // Each group whose added jamo end the word, with what is left of the word before them.
  template <typename F>
  void ForEachGroup(std::string_view word, F&& f) const {
    std::uint32_t node = 0;
    for (std::size_t n = 0;; ++n) {
      const std::string_view kept = word.substr(0, word.size() - n);
      for (const StripGroup& group : nodes_[node].Groups) f(group, kept);
      if (n == word.size() || (node = Child(node, word[word.size() - 1 - n])) == 0) return;
    }
  }

 private:
  struct Node {
    std::vector<std::pair<char, std::uint32_t>> Children;
    std::vector<StripGroup> Groups;
  };
  std::uint32_t Child(std::uint32_t node, char c) const {
    for (const auto& [byte, child] : nodes_[node].Children)
      if (byte == c) return child;
    return 0;
  }
  std::vector<Node> nodes_ = std::vector<Node>(1);
};

class ReverseRules {
 public:
  ReverseRules();
  std::span<const FormRow* const> Rows() const { return rows_; }
  // Every rule; the rules of the past -았/었- alone (atda), of the honorific -(으)시- alone (eusimnida).
  const GroupIndex& All() const { return all_; }
  const GroupIndex& PastOnly() const { return pastOnly_; }
  const GroupIndex& HonorificOnly() const { return honorificOnly_; }
  std::optional<std::uint16_t> IndexOf(std::string_view id) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
      if (rows_[i]->Id == id) return static_cast<std::uint16_t>(i);
    return std::nullopt;
  }

 private:
  void Learn(std::uint16_t form, std::uint8_t part, StemClass c, std::string_view stem, std::string_view word);

  std::vector<const FormRow*> rows_;
  std::unordered_map<JamoString, std::vector<StripGroup>> byAdd_;  // while learning
  GroupIndex all_, pastOnly_, honorificOnly_;
};

// The probes: the base forms above, and a stem of ㄱ, every vowel and no
// final, ㄱ, ㄹ, ㅂ, ㅅ, ㄷ or ㅎ (the shapes the stem rules tell apart by the
// last syllable; the irregular stems of the lists are the base forms above).
std::vector<JamoString> ProbeBases() {
  std::vector<JamoString> bases;
  for (std::string_view probe : kProbes)
    if (const std::optional<JamoString> base = JamoFromKorean(probe)) bases.push_back(*base);
  for (const char vowel : VowelsList())
    for (const std::string_view final : {""_jamo, "ㄱ"_jamo, "ㄹ"_jamo, "ㅂ"_jamo, "ㅅ"_jamo, "ㄷ"_jamo, "ㅎ"_jamo}) {
      JamoString stem = "ㄱ"_jamo;
      stem += vowel;
      stem += final;
      bases.push_back(stem + DaEnding());
      bases.push_back("ㄱㅏ"_jamo + stem + DaEnding());  // and after a syllable, for the rules that read two
    }
  return bases;
}

ReverseRules::ReverseRules() {
  for (const FormRow& row : Forms()) rows_.push_back(&row);
  for (const FormRow& row : kExtraForms) rows_.push_back(&row);
  // The probes are built on a few threads, some at a time, and learned from
  // in their order (the order of the rules is the order of the readings).
  struct Built {
    std::uint16_t Form;
    std::uint8_t Part;
    StemClass Class;
    JamoString Word;
  };
  struct Probe {
    JamoString Stem;
    std::vector<Built> Words;
  };
  const std::vector<JamoString> bases = ProbeBases();
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
  constexpr std::size_t kProbesAtATime = 32;
  std::vector<Probe> probes(kProbesAtATime);
  for (std::size_t first = 0; first < bases.size(); first += kProbesAtATime) {
    const std::size_t count = std::min(kProbesAtATime, bases.size() - first);
    const auto build = [&](std::size_t from) {
      for (std::size_t k = from; k < count; k += threads) {
        Probe& probe = probes[k];
        probe.Words.clear();
        const StemFacts facts = AnalyzeStem(bases[first + k]);
        probe.Stem = facts.Stem;
        for (int part = 1; part <= 4; ++part) {
          const Predicate predicate = PredicateFromAnalysis(facts, static_cast<PartOfSpeech>(part));
          const std::uint8_t bit = PartBit(predicate.Part);
          for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (!rows_[i]->AppliesTo(predicate.Part)) continue;
            for (FormWord& word : BuildForm(*rows_[i], predicate).Words)
              probe.Words.push_back({static_cast<std::uint16_t>(i), bit, predicate.Class, std::move(word.Jamo)});
          }
        }
      }
    };
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < std::min(threads, count); ++t) pool.emplace_back(build, t);
    build(0);
    for (std::thread& thread : pool) thread.join();
    for (std::size_t k = 0; k < count; ++k)
      for (const Built& b : probes[k].Words) Learn(b.Form, b.Part, b.Class, probes[k].Stem, b.Word);
  }
  // The rules of one form only, for taking a marker off: a group keeps the
  // parts of speech of the rules left in it.
  const auto only = [&](std::optional<std::uint16_t> form, GroupIndex& index) {
    if (!form) return;
    for (const auto& [add, groups] : byAdd_) {
      std::vector<StripGroup> kept;
      for (const StripGroup& group : groups) {
        StripGroup g{group.Strip, {}, 0};
        for (const ClassRules& rules : group.Classes) {
          ClassRules r{rules.Class, {}};
          for (const ReverseRule& rule : rules.Rules)
            if (rule.Form == *form) {
              r.Rules.push_back(rule);
              g.Parts |= rule.Parts;
            }
          if (!r.Rules.empty()) g.Classes.push_back(std::move(r));
        }
        if (!g.Classes.empty()) kept.push_back(std::move(g));
      }
      if (!kept.empty()) index.Add(add, std::move(kept));
    }
  };
  only(IndexOf("atda"), pastOnly_);
  only(IndexOf("eusimnida"), honorificOnly_);
  for (auto& [add, groups] : byAdd_) {
    for (StripGroup& group : groups)
      group.OnlyH = std::all_of(group.Classes.begin(), group.Classes.end(),
                                [](const ClassRules& r) { return IsHClass(r.Class); });
    all_.Add(add, std::move(groups));
  }
  byAdd_.clear();
}

void ReverseRules::Learn(std::uint16_t form, std::uint8_t part, StemClass c, std::string_view stem,
                         std::string_view word) {
  std::size_t common = 0;
  while (common < stem.size() && common < word.size() && stem[common] == word[common]) ++common;
  const std::string_view add = word.substr(common);
  const std::string_view strip = stem.substr(common);
  std::vector<StripGroup>& groups = byAdd_[JamoString(add)];
  auto group = std::find_if(groups.begin(), groups.end(), [&](const StripGroup& g) { return g.Strip == strip; });
  if (group == groups.end()) group = groups.insert(groups.end(), StripGroup{JamoString(strip), {}, 0});
  group->Parts |= part;
  auto rules =
      std::find_if(group->Classes.begin(), group->Classes.end(), [&](const ClassRules& r) { return r.Class == c; });
  if (rules == group->Classes.end()) rules = group->Classes.insert(group->Classes.end(), ClassRules{c, {}});
  for (ReverseRule& rule : rules->Rules) {
    if (rule.Form == form) {
      rule.Parts |= part;
      return;
    }
  }
  rules->Rules.push_back({form, part});
}

const ReverseRules& Rules() {
  static const ReverseRules rules;
  return rules;
}

// ---- Candidates ----

// A stem is whole syllables: one initial before each vowel, at most a final
// and an initial between two vowels, at most one final at the end.
bool IsWholeSyllables(std::string_view s) {
  std::size_t consonants = 0;
  bool vowelSeen = false;
  for (const char c : s) {
    if (c == ' ') return false;
    const auto b = static_cast<unsigned char>(c);
    if (!IsJamoByte(b)) return false;
    if (IsVowelByte(b)) {
      if (consonants == 0 || consonants > (vowelSeen ? 2u : 1u)) return false;
      consonants = 0;
      vowelSeen = true;
    } else {
      ++consonants;
    }
  }
  return vowelSeen && consonants <= 1;
}

// The 으 an ending puts after a consonant, inside a stem (먹을래); the
// honorific stem's (있으시, 먹으시) is not such a stem.
bool HoldsLinkingEu(std::string_view s) {
  for (std::size_t i = 2; i + 1 < s.size(); ++i) {
    const auto before = static_cast<unsigned char>(s[i - 1]);
    const auto vowel = static_cast<unsigned char>(s[i - 2]);
    if (s.substr(i, 2) != "ㅇㅡ"_jamo || !IsConsonantByte(before) || !IsVowelByte(vowel)) continue;
    if (i + 4 == s.size() && EndsWith(s, "ㅅㅣ"_jamo)) continue;
    return true;
  }
  return false;
}

// How much of the word the stem gives literally: their common beginning, up
// to a whole jamo of the stem's own (모으 gives 모 of 모아요, not its ㅇ).
std::size_t LiteralPart(std::string_view stem, std::string_view word) {
  std::size_t n = 0;
  while (n < stem.size() && n < word.size() && stem[n] == word[n]) ++n;
  if (n > 0 && n < stem.size() && IsConsonantByte(static_cast<unsigned char>(stem[n - 1])) &&
      IsVowelByte(static_cast<unsigned char>(stem[n])))
    --n;
  return n;
}

// The honorific stem of another stem: X시, X으시, or X without its ㄹ + 시.
bool IsHonorificStemOf(std::string_view stem, std::string_view of) {
  if (!EndsWith(stem, "ㅅㅣ"_jamo)) return false;
  const std::string_view x = stem.substr(0, stem.size() - 2);
  if (x == of || (EndsWith(of, "ㄹ"_jamo) && x == of.substr(0, of.size() - 1))) return true;
  return EndsWith(x, "ㅇㅡ"_jamo) && x.substr(0, x.size() - 2) == of;
}

// The existentials are 있다, 없다, 계시다, 있으시다 and their compounds (맛있다); the
// copula is 이다 after a noun and 아니다.
bool CanBe(std::string_view stem, PartOfSpeech part) {
  if (part == PartOfSpeech::Existential)
    return EndsWith(stem, "ㅇㅣㅆ"_jamo) || EndsWith(stem, "ㅇㅓㅄ"_jamo) || EndsWith(stem, "ㄱㅖㅅㅣ"_jamo) ||
           EndsWith(stem, "ㅇㅣㅆㅇㅡㅅㅣ"_jamo);
  if (part == PartOfSpeech::Copula) return EndsWith(stem, "ㅇㅣ"_jamo) || stem == "ㅇㅏㄴㅣ"_jamo;
  return true;
}

struct Candidate {
  JamoString Stem;
  std::uint8_t Part;        // PartBit
  bool Main;                // the word is the form's standard word
  std::size_t EndingStart;  // where the standard word's ending begins (its trace)
  StemClass Class;
};

struct FormCandidate {
  std::uint16_t Form;
  Candidate Stem;
};

// What one analysis learns of a candidate stem: its facts and its predicate
// as each part of speech, read once however many rules try the stem.
struct StemInfo {
  JamoString Stem;
  StemFacts Facts;
  std::array<std::optional<Predicate>, 4> Predicates;
};

// The stems of one analysis, kept (and their buffers reused) by each thread.
class StemCache {
 public:
  void Clear() { used_ = 0; }
  StemInfo& Info(std::string_view stem) {
    for (std::size_t i = 0; i < used_; ++i)
      if (infos_[i]->Stem == stem) return *infos_[i];
    if (used_ == infos_.size()) infos_.push_back(std::make_unique<StemInfo>());
    StemInfo& info = *infos_[used_++];
    info.Stem.assign(stem);
    base_.assign(stem);
    base_ += DaEnding();
    info.Facts = AnalyzeStem(base_);
    for (std::optional<Predicate>& p : info.Predicates) p.reset();
    return info;
  }
  static const Predicate& PredicateOf(StemInfo& info, PartOfSpeech part) {
    std::optional<Predicate>& p = info.Predicates[static_cast<std::size_t>(part) - 1];
    if (!p) p = PredicateFromAnalysis(info.Facts, part);
    return *p;
  }

 private:
  std::vector<std::unique_ptr<StemInfo>> infos_;
  std::size_t used_ = 0;
  JamoString base_;
};

struct Context {
  const ReverseRules& Rules;
  StemCache& Stems;
};

// An ㅎ-irregular stem has two syllables at least and ㅏ ㅑ ㅓ ㅕ before its ㅎ
// (빨갛, 하얗, 누렇, 부옇; 그렇).
bool IsHShaped(std::string_view stem) {
  std::size_t vowels = 0;
  for (const char c : stem)
    if (IsVowelByte(static_cast<unsigned char>(c))) ++vowels;
  if (vowels < 2 || stem.size() < 2) return false;
  const std::string_view before = stem.substr(stem.size() - 2, 1);
  return before == "ㅏ"_jamo || before == "ㅑ"_jamo || before == "ㅓ"_jamo || before == "ㅕ"_jamo;
}

// The readings of one group's stem: each form of a rule of the stem's class
// that builds `word` from it.
void ReadGroup(const Context& ctx, const StripGroup& group, const JamoString& stem, std::string_view word,
               std::vector<FormCandidate>& found) {
  StemInfo* info = nullptr;
  for (int part = 1; part <= 4; ++part) {
    const auto pos = static_cast<PartOfSpeech>(part);
    const std::uint8_t bit = PartBit(pos);
    if ((group.Parts & bit) == 0 || !CanBe(stem, pos)) continue;
    if (info == nullptr) info = &ctx.Stems.Info(stem);
    const Predicate& predicate = StemCache::PredicateOf(*info, pos);
    const auto rulesOfClass = std::find_if(group.Classes.begin(), group.Classes.end(),
                                           [&](const ClassRules& r) { return r.Class == predicate.Class; });
    if (rulesOfClass == group.Classes.end()) continue;
    for (const ReverseRule& rule : rulesOfClass->Rules) {
      if ((rule.Parts & bit) == 0) continue;
      const FormRow& row = *ctx.Rules.Rows()[rule.Form];
      if (!row.AppliesTo(pos)) continue;
      // One part of speech that builds the word is enough: the reading names the base and the form.
      if (std::any_of(found.begin(), found.end(),
                      [&](const FormCandidate& c) { return c.Form == rule.Form && c.Stem.Stem == stem; }))
        continue;
      const FormResult built = BuildForm(row, predicate);
      for (std::size_t i = 0; i < built.Words.size(); ++i) {
        if (built.Words[i].Jamo != word) continue;
        // The standard word's ending, where the word ends in it as joined (듣 → 들|어요, 하 → 하|ㄹ게요).
        const JamoString& ending = built.Trace.Ending;
        const bool literalEnding = i == 0 && !ending.empty() && EndsWith(word, ending);
        found.push_back(
            {rule.Form,
             {stem, bit, i == 0, literalEnding ? word.size() - ending.size() : word.size(), predicate.Class}});
        break;
      }
    }
  }
}

// A stem whose readings no learner means and that takes no marker off: it
// holds the linking 으 (먹을래), or its group has rules of the ㅎ classes only
// and it has no ㅎ-irregular shape (홓); it ends in neither ㅆ nor 시.  Without
// a dictionary such a reading is never shown, and it changes the others only
// where it is the reading of a stem with fewer markers: its group is read
// when a reading of the same stem is.
struct Deferred {
  const StripGroup* Group;  // null once read
  JamoString Stem;
};
bool NeverShown(const StripGroup& group, std::string_view stem) {
  if (EndsWith(stem, "ㅆ"_jamo) || EndsWith(stem, "ㅅㅣ"_jamo)) return false;
  return HoldsLinkingEu(stem) || (group.OnlyH && !IsHShaped(stem));
}
void ReadDeferred(const Context& ctx, std::string_view stem, std::string_view word, std::vector<Deferred>& deferred,
                  std::vector<FormCandidate>& found) {
  for (Deferred& d : deferred) {
    if (d.Group == nullptr || d.Stem != stem) continue;
    const StripGroup& group = *d.Group;
    d.Group = nullptr;
    ReadGroup(ctx, group, d.Stem, word, found);
  }
}

// The stems from which a form of `index` builds `word`, each with its part of
// speech, in the order of the forms.  With `deferred`, the groups of stems
// that are NeverShown are kept there, unread, until a reading of their stem
// is found.
void StemsOf(const Context& ctx, const GroupIndex& index, std::string_view word, std::vector<FormCandidate>& found,
             std::vector<Deferred>* deferred = nullptr) {
  found.clear();
  JamoString stem;
  index.ForEachGroup(word, [&](const StripGroup& group, std::string_view kept) {
    stem.assign(kept);
    stem += group.Strip;
    if (!IsWholeSyllables(stem)) return;
    if (deferred != nullptr) {
      if (NeverShown(group, stem)) {
        deferred->push_back({&group, stem});
        return;
      }
      ReadDeferred(ctx, stem, word, *deferred, found);
    }
    ReadGroup(ctx, group, stem, word, found);
  });
  std::stable_sort(found.begin(), found.end(),
                   [](const FormCandidate& a, const FormCandidate& b) { return a.Form < b.Form; });
}

struct Found {
  JamoString Stem;  // of the base
  std::uint16_t Form;
  std::uint8_t Markers;
  bool Main;
  std::size_t EndingStart;  // where the ending (with its markers) begins in the word, for a standard word
  std::uint8_t Part;
  StemClass Class;
  std::size_t Literal = 0;  // how much of the word the stem gives literally
};

// The stem `stem` (of a form already matched) with the markers it may hold taken off.
void TakeOffMarkers(const Context& ctx, std::string_view word, const Candidate& c, std::uint16_t form,
                    std::uint8_t allowed, std::uint8_t markers, bool main, std::size_t endingStart,
                    std::vector<Found>& out) {
  const JamoString& stem = c.Stem;
  if (markers != 0) endingStart = std::min(endingStart, LiteralPart(stem, word));
  if (std::none_of(out.begin(), out.end(),
                   [&](const Found& f) { return f.Stem == stem && f.Form == form && f.Markers == markers; }))
    out.push_back({stem, form, markers, main, endingStart, c.Part, c.Class});
  if ((allowed & kGessMarker) != 0 && EndsWith(stem, "ㄱㅔㅆ"_jamo)) {
    const std::string_view before = std::string_view(stem).substr(0, stem.size() - 3);
    if (IsWholeSyllables(before)) {
      const auto part = static_cast<PartOfSpeech>(std::countr_zero(c.Part) + 1);
      const StemClass beforeClass = StemCache::PredicateOf(ctx.Stems.Info(before), part).Class;
      TakeOffMarkers(ctx, word, {JamoString(before), c.Part, false, 0, beforeClass}, form,
                     kPastMarker | kHonorificMarker, markers | kGessMarker, main, endingStart, out);
    }
  }
  if ((allowed & kPastMarker) != 0 && EndsWith(stem, "ㅆ"_jamo)) {
    std::vector<FormCandidate> stems;
    StemsOf(ctx, ctx.Rules.PastOnly(), stem + DaEnding(), stems);
    for (const FormCandidate& x : stems)
      TakeOffMarkers(ctx, word, x.Stem, form, kHonorificMarker, markers | kPastMarker, main, endingStart, out);
  }
  if ((allowed & kHonorificMarker) != 0 && EndsWith(stem, "ㅅㅣ"_jamo)) {
    std::vector<FormCandidate> stems;
    StemsOf(ctx, ctx.Rules.HonorificOnly(), stem + "ㅂㄴㅣㄷㅏ"_jamo, stems);
    for (const FormCandidate& x : stems)
      TakeOffMarkers(ctx, word, x.Stem, form, 0, markers | kHonorificMarker, main, endingStart, out);
  }
}

// Of the readings no learner means, without a dictionary to tell:
//  - a stem that swallowed part of the ending of a standard word read from a
//    shorter stem (할게 beside 하 の 意志, 먹어서 beside 먹 の -아서), other than
//    the honorific stem of a reading (마시다 beside 마다 ＋尊敬);
//  - a stem that is the 아/어 shape of another reading's stem (마셔 of 마시, 해 of
//    하, 봐 of 보; not where both may be stems: 만나 and 만느, 보내 and 보낳,
//    켜 and 키);
//  - a stem in the past ㅆ or in 겠;
//  - a stem holding the linking 으 (먹을래);
//  - an ㅎ-irregular stem of no ㅎ-irregular shape (갛, 홓).
PartOfSpeech PartOf(const Found& f) { return static_cast<PartOfSpeech>(std::countr_zero(f.Part) + 1); }

bool MisShaped(const Found& f) {
  if (HoldsLinkingEu(f.Stem)) return true;
  // A stem in the past ㅆ or in 겠 (갔, 먹겠) is a stem with its marker; 있 and its compounds are stems.
  if (EndsWith(f.Stem, "ㄱㅔㅆ"_jamo) || (EndsWith(f.Stem, "ㅆ"_jamo) && !EndsWith(f.Stem, "ㅇㅣㅆ"_jamo))) return true;
  return IsHClass(f.Class) && !IsHShaped(f.Stem);
}

// `all` holds the readings of a good shape.
// The 아/어 shapes of a reading's stem that are no stems of their own: none
// for the 으 and ㅎ classes, whose both stems may be stems (만나 and 만느, 바빠
// and 바쁘, 보내 and 보낳); the two-syllable ones of an ㅣ stem (켜 and 키).
struct StemShapes {
  JamoString Stem;
  AlternantWords Shapes;
  bool OneSyllableToo;
};
std::vector<StemShapes> ShapesOf(const Context& ctx, const std::vector<const Found*>& all) {
  std::vector<StemShapes> shapes;
  for (const Found* f : all) {
    if (std::any_of(shapes.begin(), shapes.end(), [&](const StemShapes& s) { return s.Stem == f->Stem; })) continue;
    // Only the contractions make a shape that could be read as a stem of its own (봐, 마셔, 해).
    const StemClass c = f->Class;
    if (c != StemClass::VowelO && c != StemClass::VowelOe && c != StemClass::VowelU && c != StemClass::VowelI &&
        c != StemClass::VowelOStem && c != StemClass::Ha && c != StemClass::Pu && c != StemClass::Eo &&
        c != StemClass::HonorificExistential)
      continue;
    const Predicate& p = StemCache::PredicateOf(ctx.Stems.Info(f->Stem), PartOf(*f));
    shapes.push_back({f->Stem, VowelAlternants(p), c != StemClass::VowelI});
  }
  return shapes;
}

// One jamo more is the stem's own final where the ending begins with it
// (살 beside 사 ＋ㄹ, 뵙 beside 뵈 ＋ㅂ시다); the stem goes on into a syllable
// of the ending only when it swallowed it.
bool Swallowed(const Found& r, const std::vector<const Found*>& all, std::string_view input) {
  std::size_t literal = 0;
  while (literal < r.Stem.size() && literal < input.size() && r.Stem[literal] == input[literal]) ++literal;
  // The 으 stems share their last onset with the ending's vowel (모으 → 모|아요).
  if ((r.Class == StemClass::Eu || r.Class == StemClass::Reu) && literal > 0) --literal;
  return std::any_of(all.begin(), all.end(), [&](const Found* other) {
    if (!other->Main || other->EndingStart >= literal) return false;
    if (literal > other->EndingStart + 1) return true;
    const auto next = static_cast<unsigned char>(literal < input.size() ? input[literal] : ' ');
    return IsJamoByte(next) && IsVowelByte(next);
  });
}

// `swallowed` holds Swallowed of each of `all`; `at` is f's place in `all`.
bool Implausible(const Found& f, std::size_t at, const std::vector<const Found*>& all,
                 const std::vector<char>& swallowed, const std::vector<StemShapes>& shapes) {
  std::size_t syllables = 0;
  for (const char c : f.Stem)
    if (IsVowelByte(static_cast<unsigned char>(c))) ++syllables;
  for (const StemShapes& other : shapes) {
    if (other.Stem == f.Stem || (syllables < 2 && !other.OneSyllableToo)) continue;
    if (std::any_of(other.Shapes.begin(), other.Shapes.end(), [&](const AlternantWord& w) { return w.Jamo == f.Stem; }))
      return true;
  }
  if (swallowed[at] == 0) return false;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (IsHonorificStemOf(f.Stem, all[i]->Stem) && swallowed[i] == 0) return false;
  return true;
}

}  // namespace

std::span<const FormRow> ExtraAnalysisForms() { return kExtraForms; }

std::string AnyReadingLabel(const FormRow& form, std::uint8_t markers) {
  std::string label = "の ";
  if (form.Group == "接続形") {
    label += "接続形 ";
    label += form.Ending.substr(0, form.Ending.find('/'));
  } else {
    label += form.Name;
  }
  if ((markers & kHonorificMarker) != 0) label += " ＋尊敬";
  if ((markers & kPastMarker) != 0) label += " ＋過去";
  if ((markers & kGessMarker) != 0) label += " ＋意志・推量";
  return label;
}

namespace {

StemCache& ThreadStemCache() {
  thread_local StemCache cache;
  return cache;
}

// Every reading that builds the word back, the standard words first; with
// `shownOnly`, the readings that are NeverShown may be missing where they
// change no other.
std::vector<Found> FindReadings(const Context& ctx, const JamoString& input, bool shownOnly) {
  std::vector<Found> found;
  std::vector<FormCandidate> stems;
  std::vector<Deferred> deferred;
  StemsOf(ctx, ctx.Rules.All(), input, stems, shownOnly ? &deferred : nullptr);
  for (const FormCandidate& c : stems)
    TakeOffMarkers(ctx, input, c.Stem, c.Form, MarkersOf(*ctx.Rules.Rows()[c.Form]), 0, c.Stem.Main, c.Stem.EndingStart,
                   found);
  // A stem with markers has its deferred readings without them read (they take none off).
  for (std::size_t i = 0; i < found.size() && !deferred.empty(); ++i) {
    if (found[i].Markers == 0) continue;
    const std::size_t before = stems.size();
    ReadDeferred(ctx, found[i].Stem, input, deferred, stems);
    for (std::size_t k = before; k < stems.size(); ++k) {
      const Candidate& c = stems[k].Stem;
      found.push_back({c.Stem, stems[k].Form, 0, c.Main, c.EndingStart, c.Part, c.Class});
    }
  }
  // A reading of a base that has one with fewer markers (가십니다: 합니다体 尊敬, not
  // 現在終止形 ＋尊敬; 가셨습니다: 過去終止形 ＋尊敬, not 現在終止形 ＋尊敬 ＋過去).
  const auto markerCount = [](std::uint8_t m) { return std::popcount(static_cast<unsigned>(m)); };
  std::erase_if(found, [&](const Found& f) {
    return f.Markers != 0 && std::any_of(found.begin(), found.end(), [&](const Found& other) {
             return markerCount(other.Markers) < markerCount(f.Markers) && other.Stem == f.Stem;
           });
  });
  // The standard words first, then the readings that give more of the word literally.
  for (Found& f : found) f.Literal = LiteralPart(f.Stem, input);
  std::stable_sort(found.begin(), found.end(), [&](const Found& a, const Found& b) {
    if (a.Main != b.Main) return a.Main;
    if (a.Literal != b.Literal) return a.Literal < b.Literal;
    return a.Stem.size() < b.Stem.size();
  });
  return found;
}

}  // namespace

std::vector<AnyReading> ReadingsBuildingBack(const JamoString& input) {
  const ReverseRules& rules = Rules();
  StemCache& stems = ThreadStemCache();
  stems.Clear();
  std::vector<AnyReading> readings;
  for (const Found& f : FindReadings({rules, stems}, input, false))
    readings.push_back({f.Stem + DaEnding(), rules.Rows()[f.Form], f.Markers,
                        AnyReadingLabel(*rules.Rows()[f.Form], f.Markers), false});
  return readings;
}

AnyAnalysis AnalyzeAnyEnding(const JamoString& input, const Dictionary* dictionary) {
  const ReverseRules& rules = Rules();
  StemCache& stems = ThreadStemCache();
  stems.Clear();
  const Context ctx{rules, stems};
  AnyAnalysis analysis;
  analysis.Dictionary = dictionary != nullptr && dictionary->Installed();
  const std::vector<Found> found = FindReadings(ctx, input, !analysis.Dictionary);
  // The dictionary's words are shown whatever their shape; of the rest, the
  // readings no learner means go unsaid, the others are counted (with a
  // dictionary) or shown (without).
  std::vector<const Found*> all;
  std::vector<std::size_t> at(found.size(), 0);  // each well-shaped reading's place in `all`
  std::vector<char> misShaped(found.size(), 0);
  for (std::size_t i = 0; i < found.size(); ++i) {
    misShaped[i] = MisShaped(found[i]) ? 1 : 0;
    if (misShaped[i] != 0) continue;
    at[i] = all.size();
    all.push_back(&found[i]);
  }
  const std::vector<StemShapes> shapes = all.size() < 2 ? std::vector<StemShapes>() : ShapesOf(ctx, all);
  std::vector<char> swallowed(all.size(), 0);
  for (std::size_t i = 0; i < all.size(); ++i) swallowed[i] = Swallowed(*all[i], all, input) ? 1 : 0;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const Found& f = found[i];
    JamoString base = f.Stem + DaEnding();
    const bool headword = analysis.Dictionary && dictionary->IsDictionaryForm(base);
    if (!headword) {
      if (misShaped[i] != 0 || Implausible(f, at[i], all, swallowed, shapes)) continue;
      if (analysis.Dictionary) {
        ++analysis.LeftOut;
        continue;
      }
    }
    analysis.Readings.push_back({std::move(base), rules.Rows()[f.Form], f.Markers,
                                 AnyReadingLabel(*rules.Rows()[f.Form], f.Markers), headword});
  }
  std::stable_partition(analysis.Readings.begin(), analysis.Readings.end(),
                        [](const AnyReading& r) { return r.Headword; });
  return analysis;
}

std::string LeftOutMessage(int count) { return "辞書にない基本形の読み " + std::to_string(count) + " 件を省きました"; }

AnalysisResult AnyAnalysisLines(const AnyAnalysis& analysis) {
  AnalysisOutput out;
  out.PrintEmptyLine();
  out.BeginAnalysisLine();
  for (const AnyReading& reading : analysis.Readings) out.Reading(reading.Base, reading.Label);
  if (analysis.LeftOut > 0) out.PrintMessage(LeftOutMessage(analysis.LeftOut));
  if (analysis.Readings.empty() && analysis.LeftOut == 0) out.PrintMessage(kEndingNotCovered);
  return out.TakeResult();
}

}  // namespace mestul
