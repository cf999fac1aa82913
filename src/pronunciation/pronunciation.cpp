// The pronunciation rules and the table that orders them.
//
// Every syllable keeps, beside its sounds, what the later rows need to know
// of the written word: which final the tensing rules see (a final keeps its
// tensing power through 終声の代表音: 읽고 [일꼬], 넓게 [널께]), whether an
// initial ㅌ came from ㄷ+ㅎ (닫혀 [다처]) or an initial ㅅ from ㄳ ㄽ ㅄ
// (없어 [업써]), and whether the final ends a ㄴ/ㅁ stem or is the ㄹ of the
// -(으)ㄹ ending.  The order of the rows is the order of the standard's
// derivations: ㅎ first (it merges, drops or tenses before anything moves),
// then palatalisation and linking, the representative finals, tensing,
// nasal and lateral assimilation, and the two vowel rules last.
#include "pronunciation/pronunciation.h"

#include <algorithm>
#include <array>

namespace mestul {
namespace {

using Jamo = char32_t;  // a compatibility jamo (U+3131..U+3163), 0 for none

struct Syllable {
  Jamo initial = 0;
  Jamo vowel = 0;
  Jamo final = 0;
  Jamo tensingFinal = 0;  // the final as tensing sees it: the written one, or what merging or moving left of it
  Jamo writtenInitial = 0;
  Jamo writtenVowel = 0;
  Jamo writtenFinal = 0;
  bool initialFromD = false;   // an initial ㅌ made of ㄷ+ㅎ
  bool initialTenseS = false;  // an initial ㅅ carried over from ㄳ ㄽ ㅄ
  bool stemNasal = false;      // a final ㄴ/ㅁ that is the last jamo of the stem
  bool endingRieul = false;    // a final ㄹ that is the -(으)ㄹ of an ending
  // The written syllable is i v f.
  bool Is(Jamo i, Jamo v, Jamo f = 0) const { return writtenInitial == i && writtenVowel == v && writtenFinal == f; }
};

using Word = std::vector<Syllable>;

// ---- Consonants ----

bool OneOf(Jamo c, std::u32string_view set) { return c != 0 && set.find(c) != std::u32string_view::npos; }

struct FinalParts {
  Jamo first, second;  // second 0 for a simple final
};
FinalParts SplitFinal(Jamo f) {
  constexpr std::u32string_view kCompounds = U"ㄳㄵㄶㄺㄻㄼㄽㄾㄿㅀㅄ";
  constexpr std::u32string_view kFirst = U"ㄱㄴㄴㄹㄹㄹㄹㄹㄹㄹㅂ";
  constexpr std::u32string_view kSecond = U"ㅅㅈㅎㄱㅁㅂㅅㅌㅍㅎㅅ";
  const std::size_t k = kCompounds.find(f);
  if (f == 0 || k == std::u32string_view::npos) return {f, 0};
  return {kFirst[k], kSecond[k]};
}

Jamo Swap(Jamo c, std::u32string_view from, std::u32string_view to) {
  const std::size_t k = c == 0 ? std::u32string_view::npos : from.find(c);
  return k == std::u32string_view::npos ? 0 : to[k];
}
Jamo Aspirated(Jamo c) { return Swap(c, U"ㄱㄷㅂㅈ", U"ㅋㅌㅍㅊ"); }
Jamo Tensed(Jamo c) { return Swap(c, U"ㄱㄷㅂㅅㅈ", U"ㄲㄸㅃㅆㅉ"); }
Jamo Nasal(Jamo c) { return Swap(c, U"ㄱㄷㅂ", U"ㅇㄴㅁ"); }

constexpr std::u32string_view kHieutFinals = U"ㅎㄶㅀ";
// A final without its ㅎ: ㅎ -> none, ㄶ -> ㄴ, ㅀ -> ㄹ.
Jamo WithoutHieut(Jamo f) { return f == U'ㅎ' ? 0 : SplitFinal(f).first; }

void SetFinal(Syllable& s, Jamo f) {
  s.final = f;
  s.tensingFinal = f;
}

// ---- The rows.  Each looks at syllable i (and i+1) and says whether it rewrote anything. ----

// ㅎ with ㄱ ㄷ ㅂ ㅈ on either side: one aspirated consonant (좋고 [조코], 많다 [만타], 먹히다 [머키다],
// 밝혀 [발켜], 앉히다 [안치다], 깨끗하다 [깨끄타다]).
bool Aspiration(Word& w, std::size_t i) {
  if (i + 1 >= w.size()) return false;
  Syllable &a = w[i], &b = w[i + 1];
  if (OneOf(a.final, kHieutFinals) && Aspirated(b.initial)) {
    SetFinal(a, WithoutHieut(a.final));
    b.initial = Aspirated(b.initial);
    return true;
  }
  if (b.initial != U'ㅎ' || a.final == 0) return false;
  // Each final, what is left of it, and the consonant it makes with ㅎ.
  struct Merge {
    Jamo final, left, merged;
  };
  static constexpr std::array<Merge, 18> kMerges{{
      {U'ㄱ', 0, U'ㅋ'},
      {U'ㄲ', 0, U'ㅋ'},
      {U'ㅋ', 0, U'ㅋ'},
      {U'ㄳ', 0, U'ㅋ'},
      {U'ㄺ', U'ㄹ', U'ㅋ'},
      {U'ㄷ', 0, U'ㅌ'},
      {U'ㅅ', 0, U'ㅌ'},
      {U'ㅆ', 0, U'ㅌ'},
      {U'ㅌ', 0, U'ㅌ'},
      {U'ㄾ', U'ㄹ', U'ㅌ'},
      {U'ㅈ', 0, U'ㅊ'},
      {U'ㅊ', 0, U'ㅊ'},
      {U'ㄵ', U'ㄴ', U'ㅊ'},
      {U'ㅂ', 0, U'ㅍ'},
      {U'ㅍ', 0, U'ㅍ'},
      {U'ㅄ', 0, U'ㅍ'},
      {U'ㄼ', U'ㄹ', U'ㅍ'},
      {U'ㄿ', U'ㄹ', U'ㅍ'},
  }};
  const auto m = std::find_if(kMerges.begin(), kMerges.end(), [&](const Merge& x) { return x.final == a.final; });
  if (m == kMerges.end()) return false;
  b.initialFromD = a.final == U'ㄷ';
  SetFinal(a, m->left);
  b.initial = m->merged;
  return true;
}

// ㅎ before ㅅ: ㅎ and ㅅ say [ㅆ] (좋소 [조쏘], 많습니다 [만씀니다], 싫소 [실쏘]).
bool TensingOfHieutS(Word& w, std::size_t i) {
  if (i + 1 >= w.size() || !OneOf(w[i].final, kHieutFinals) || w[i + 1].initial != U'ㅅ') return false;
  SetFinal(w[i], WithoutHieut(w[i].final));
  w[i + 1].initial = U'ㅆ';
  return true;
}

// ㅎ unsaid before a vowel (좋아요 [조아요], 많아요 [마나요], 싫어요 [시러요]) and the ㅎ of ㄶ ㅀ
// before ㄴ (않네 [안네], 뚫네 [뚤레]).  A lone ㅎ before ㄴ says [ㄷ] and then [ㄴ] (좋네 [존네]).
bool HieutDrop(Word& w, std::size_t i) {
  if (i + 1 >= w.size()) return false;
  Syllable &a = w[i], &b = w[i + 1];
  if (!OneOf(a.final, kHieutFinals)) return false;
  if (b.initial != U'ㅇ' && (a.final == U'ㅎ' || b.initial != U'ㄴ')) return false;
  SetFinal(a, WithoutHieut(a.final));
  return true;
}

// ㄷ ㅌ (ㄾ) before the vowel ㅣ (or ㅕ of 이+어) say [ㅈ ㅊ] in the next syllable (굳이 [구지], 같이 [가치],
// 붙여 [부처], 핥이다 [할치다]), and so does the ㅌ of ㄷ+히 (닫히다 [다치다], 닫혀 [다처]).
bool Palatalisation(Word& w, std::size_t i) {
  if (i + 1 >= w.size()) return false;
  Syllable &a = w[i], &b = w[i + 1];
  if (b.vowel != U'ㅣ' && b.vowel != U'ㅕ') return false;
  if (b.initial == U'ㅌ' && b.initialFromD) {
    b.initial = U'ㅊ';
    return true;
  }
  if (b.initial != U'ㅇ' || !OneOf(a.final, U"ㄷㅌㄾ")) return false;
  b.initial = a.final == U'ㄷ' ? U'ㅈ' : U'ㅊ';
  SetFinal(a, a.final == U'ㄾ' ? U'ㄹ' : 0);
  return true;
}

// A final before a vowel begins the next syllable; of a double final the second consonant goes over, and the
// ㅅ of ㄳ ㄽ ㅄ is tensed there (먹어 [머거], 앉아 [안자], 없어 [업써]).  맛없다, 멋없다 carry the
// representative [ㄷ] over ([마덥따]).
bool Linking(Word& w, std::size_t i) {
  if (i + 1 >= w.size()) return false;
  Syllable &a = w[i], &b = w[i + 1];
  if (a.final == 0 || a.final == U'ㅇ' || b.initial != U'ㅇ') return false;
  const bool tasteless =
      a.final == U'ㅅ' && (a.Is(U'ㅁ', U'ㅏ', U'ㅅ') || a.Is(U'ㅁ', U'ㅓ', U'ㅅ')) && b.Is(U'ㅇ', U'ㅓ', U'ㅄ');
  const FinalParts parts = SplitFinal(a.final);
  if (tasteless) {
    b.initial = U'ㄷ';
    SetFinal(a, 0);
  } else if (parts.second != 0) {
    b.initial = parts.second;
    b.initialTenseS = parts.second == U'ㅅ';
    SetFinal(a, parts.first);
  } else {
    b.initial = a.final;
    SetFinal(a, 0);
  }
  return true;
}

// A final before a consonant or at the end says one of ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅇ.  A double final says its first
// consonant, but ㄺ ㄻ ㄿ their second (읽다 [익따], 읊다 [읍따], 삶 [삼]); ㄺ before ㄱ says [ㄹ] (읽고
// [일꼬], 맑게 [말께]); ㄼ says [ㄹ] (넓다 [널따]) except in 밟- and 넓죽-, 넓적-, 넓둥- ([밥따], [넙쭈카다]).
bool Neutralisation(Word& w, std::size_t i) {
  Syllable& a = w[i];
  if (a.final == 0 || OneOf(a.final, U"ㄱㄴㄷㄹㅁㅂㅇ")) return false;
  const Syllable* next = i + 1 < w.size() ? &w[i + 1] : nullptr;
  Jamo said = Swap(a.final, U"ㄲㅋㄳㅅㅆㅈㅊㅌㅎㅍㄿㅄㄵㄶㄽㄾㅀㄻ", U"ㄱㄱㄱㄷㄷㄷㄷㄷㄷㅂㅂㅂㄴㄴㄹㄹㄹㅁ");
  if (a.final == U'ㄺ') said = next != nullptr && next->initial == U'ㄱ' ? U'ㄹ' : U'ㄱ';
  if (a.final == U'ㄼ') {
    const bool wide = a.Is(U'ㄴ', U'ㅓ', U'ㄼ') && next != nullptr &&
                      (next->Is(U'ㅈ', U'ㅜ', U'ㄱ') || next->Is(U'ㅈ', U'ㅓ', U'ㄱ') || next->Is(U'ㄷ', U'ㅜ', U'ㅇ'));
    said = a.Is(U'ㅂ', U'ㅏ', U'ㄼ') || wide ? U'ㅂ' : U'ㄹ';
  }
  if (said == 0) return false;
  a.final = said;  // the tensing final stays what it was
  return true;
}

// ㄱ ㄷ ㅂ ㅅ ㅈ are tensed after an obstruent final (먹고 [먹꼬], 있다 [읻따], 읽고 [일꼬], 밟다 [밥따]),
// after the stem finals ㄵ ㄻ ㄾ and a ㄴ/ㅁ that ends a stem (앉고 [안꼬], 닮다 [담따], 핥다 [할따],
// 신고 [신꼬]) but not in the causative/passive 기 (옮기다 [옴기다]), after the -(으)ㄹ ending (할게 [할께]),
// and as the ㅅ that ㄳ ㄽ ㅄ carried over (값이 [갑씨]).
bool Tensing(Word& w, std::size_t i) {
  if (i + 1 >= w.size()) return false;
  Syllable &a = w[i], &b = w[i + 1];
  const Jamo tensed = Tensed(b.initial);
  if (tensed == 0) return false;
  const Jamo f = a.tensingFinal;
  const bool nasalStemEnding = b.initial != U'ㅂ';  // what a stem's ㄴ/ㅁ tenses: ㄱ ㄷ ㅅ ㅈ
  const bool causative = b.initial == U'ㄱ' && (b.vowel == U'ㅣ' || b.vowel == U'ㅕ');
  const bool tenses = b.initialTenseS || OneOf(f, U"ㄱㄲㅋㄳㄺㄷㅅㅆㅈㅊㅌㅂㅍㄼㄿㅄ") ||
                      (OneOf(f, U"ㄵㄻ") && nasalStemEnding && !causative) || (f == U'ㄾ' && nasalStemEnding) ||
                      (a.stemNasal && OneOf(f, U"ㄴㅁ") && nasalStemEnding) || (a.endingRieul && f == U'ㄹ');
  if (!tenses) return false;
  b.initial = tensed;
  return true;
}

// ㄱ ㄷ ㅂ before ㄴ ㅁ say [ㅇ ㄴ ㅁ] (먹는 [멍는], 합니다 [함니다]); ㄹ after ㅁ ㅇ (and after ㄱ ㄷ ㅂ,
// which then become nasal too) says [ㄴ].
bool Nasalisation(Word& w, std::size_t i) {
  if (i + 1 >= w.size()) return false;
  Syllable &a = w[i], &b = w[i + 1];
  if (b.initial == U'ㄹ' && OneOf(a.final, U"ㅁㅇㄱㄷㅂ")) {
    b.initial = U'ㄴ';
    if (Nasal(a.final) != 0) a.final = Nasal(a.final);
    return true;
  }
  if (!OneOf(b.initial, U"ㄴㅁ") || Nasal(a.final) == 0) return false;
  a.final = Nasal(a.final);
  return true;
}

// ㄴ and ㄹ side by side say [ㄹㄹ] (뚫네 [뚤레], 핥는 [할른]).
bool Lateralisation(Word& w, std::size_t i) {
  if (i + 1 >= w.size()) return false;
  Syllable &a = w[i], &b = w[i + 1];
  if (a.final == U'ㄴ' && b.initial == U'ㄹ') {
    a.final = U'ㄹ';
    return true;
  }
  if (a.final != U'ㄹ' || b.initial != U'ㄴ') return false;
  b.initial = U'ㄹ';
  return true;
}

// 져 쪄 쳐 say [저 쩌 처] (가져 [가저], 다쳐 [다처]).
bool YeoAfterPalatal(Word& w, std::size_t i) {
  Syllable& a = w[i];
  if (a.vowel != U'ㅕ' || !OneOf(a.initial, U"ㅈㅉㅊ")) return false;
  a.vowel = U'ㅓ';
  return true;
}

// ㅢ after a written consonant says [ㅣ] (희다 [히다], 띄어 [띠어]).
bool UiAfterConsonant(Word& w, std::size_t i) {
  Syllable& a = w[i];
  if (a.vowel != U'ㅢ' || a.writtenInitial == U'ㅇ') return false;
  a.vowel = U'ㅣ';
  return true;
}

struct Row {
  PronunciationRule rule;
  bool (*apply)(Word&, std::size_t);
};

constexpr std::array kRows{
    Row{{kAspirationRule, "ㅎ + ㄱㄷㅂㅈ, ㄱㄷㅂㅈ(ㅅ ㅆ ㅊ ㅌ, ㄺ ㄼ ㄵ) + ㅎ -> ㅋㅌㅍㅊ"}, Aspiration},
    Row{{kTensingRule, "ㅎ(ㄶ ㅀ) + ㅅ -> ㅆ"}, TensingOfHieutS},
    Row{{kHieutDropRule, "ㅎ(ㄶ ㅀ) + vowel: ㅎ unsaid; ㄶ ㅀ + ㄴ: ㅎ unsaid"}, HieutDrop},
    Row{{kPalatalisationRule, "ㄷ ㅌ ㄾ + 이/여 -> 지/저, 치/처; ㄷ + 히/혀 -> 치/처"}, Palatalisation},
    Row{{kLinkingRule, "final + vowel: the (second) consonant goes over; ㄳ ㄽ ㅄ's ㅅ as ㅆ"}, Linking},
    Row{{kNeutralisationRule, "final -> ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅇ; ㄺ+ㄱ -> ㄹ; 밟-, 넓죽-, 넓적-, 넓둥- -> ㅂ"},
        Neutralisation},
    Row{{kTensingRule, "obstruent, ㄵ ㄻ ㄾ, ㄴ ㅁ stem, -(으)ㄹ + ㄱㄷㅂㅅㅈ -> ㄲㄸㅃㅆㅉ"}, Tensing},
    Row{{kNasalisationRule, "ㄱㄷㅂ + ㄴㅁ -> ㅇㄴㅁ; ㅁㅇ(ㄱㄷㅂ) + ㄹ -> ㄴ"}, Nasalisation},
    Row{{kLateralisationRule, "ㄴ + ㄹ, ㄹ + ㄴ -> ㄹㄹ"}, Lateralisation},
    Row{{kYeoAfterPalatalRule, "져 쪄 쳐 -> 저 쩌 처"}, YeoAfterPalatal},
    Row{{kUiAfterConsonantRule, "consonant + ㅢ -> ㅣ"}, UiAfterConsonant},
};

constexpr auto kRules = [] {
  std::array<PronunciationRule, kRows.size()> rules{};
  for (std::size_t k = 0; k < kRows.size(); ++k) rules[k] = kRows[k].rule;
  return rules;
}();

// ---- The word in and the pronunciation out ----

Jamo Compat(char byte) { return CompatFromJamoByte(static_cast<unsigned char>(byte)); }

// The syllables that only the -(으)ㄹ ending puts after a ㄹ: 걸, 수록, 세라, 밖에, 지라도, 지언정, 진대.
bool BeginsRieulEnding(const Word& w, std::size_t from) {
  struct Tail {
    std::array<std::array<Jamo, 3>, 3> syllables;
    std::size_t count;
  };
  static constexpr std::array<Tail, 7> kTails{{
      {{{{U'ㄱ', U'ㅓ', U'ㄹ'}}}, 1},
      {{{{U'ㅅ', U'ㅜ', 0}, {U'ㄹ', U'ㅗ', U'ㄱ'}}}, 2},
      {{{{U'ㅅ', U'ㅔ', 0}, {U'ㄹ', U'ㅏ', 0}}}, 2},
      {{{{U'ㅂ', U'ㅏ', U'ㄲ'}, {U'ㅇ', U'ㅔ', 0}}}, 2},
      {{{{U'ㅈ', U'ㅣ', 0}, {U'ㄹ', U'ㅏ', 0}, {U'ㄷ', U'ㅗ', 0}}}, 3},
      {{{{U'ㅈ', U'ㅣ', 0}, {U'ㅇ', U'ㅓ', U'ㄴ'}, {U'ㅈ', U'ㅓ', U'ㅇ'}}}, 3},
      {{{{U'ㅈ', U'ㅣ', U'ㄴ'}, {U'ㄷ', U'ㅐ', 0}}}, 2},
  }};
  return std::any_of(kTails.begin(), kTails.end(), [&](const Tail& t) {
    if (from + t.count > w.size()) return false;
    for (std::size_t k = 0; k < t.count; ++k)
      if (!w[from + k].Is(t.syllables[k][0], t.syllables[k][1], t.syllables[k][2])) return false;
    return true;
  });
}

std::optional<Word> ReadWord(std::string_view jamo, std::optional<std::size_t> endingStart) {
  thread_local std::vector<JamoGroup> groups;
  GroupSyllables(ToMixedText(jamo), groups);
  if (groups.empty()) return std::nullopt;
  Word w;
  w.reserve(groups.size());
  std::vector<std::size_t> finalAt;  // the index of each syllable's final jamo
  finalAt.reserve(groups.size());
  for (const JamoGroup& g : groups) {
    const bool syllable =
        (g.kind == GroupKind::OpenSyllable || g.kind == GroupKind::ClosedSyllable) && g.initial > 0 && g.vowel > 0;
    if (!syllable || (g.final > 0 && FinalAt(g.final) == 'x')) return std::nullopt;
    Syllable s;
    s.initial = s.writtenInitial = Compat(InitialAt(g.initial));
    s.vowel = s.writtenVowel = Compat(VowelAt(g.vowel));
    s.final = s.tensingFinal = s.writtenFinal = g.final > 0 ? Compat(FinalAt(g.final)) : 0;
    w.push_back(s);
    finalAt.push_back(g.start + g.length - 1);
  }
  for (std::size_t i = 0; i < w.size(); ++i) {
    Syllable& s = w[i];
    if (endingStart) {
      s.stemNasal = OneOf(s.writtenFinal, U"ㄴㅁ") && finalAt[i] + 1 == *endingStart;
      s.endingRieul = s.writtenFinal == U'ㄹ' && finalAt[i] >= *endingStart;
    } else {
      s.endingRieul = s.Is(U'ㅇ', U'ㅡ', U'ㄹ') || s.Is(U'ㅎ', U'ㅏ', U'ㄹ') ||
                      (s.writtenFinal == U'ㄹ' && BeginsRieulEnding(w, i + 1));
    }
  }
  return w;
}

constexpr std::u32string_view kUnicodeFinals = U"ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";

// A syllable (U+AC00..U+D7A3) as its three UTF-8 bytes.
void AppendUtf8(std::string& out, char32_t c) {
  out.push_back(static_cast<char>(0xE0 | (c >> 12)));
  out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
  out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

void WriteOut(const Word& w, Pronunciation& p) {
  p.jamo.reserve(w.size() * 3);
  p.text.reserve(w.size() * 3);
  for (const Syllable& s : w) {
    p.jamo.push_back(static_cast<char>(JamoByteFromCompat(s.initial)));
    p.jamo.push_back(static_cast<char>(JamoByteFromCompat(s.vowel)));
    if (s.final != 0) p.jamo.push_back(static_cast<char>(JamoByteFromCompat(s.final)));
    const auto initial = static_cast<char32_t>(InitialIndex(static_cast<char>(JamoByteFromCompat(s.initial))) - 1);
    const char32_t vowel = s.vowel - U'ㅏ';
    const char32_t final = s.final == 0 ? 0 : static_cast<char32_t>(kUnicodeFinals.find(s.final) + 1);
    AppendUtf8(p.text, U'\uAC00' + (initial * 21 + vowel) * 28 + final);
  }
}

}  // namespace

std::optional<Pronunciation> Pronounce(std::string_view word, std::optional<std::size_t> endingStart) {
  std::optional<Word> w = ReadWord(word, endingStart);
  if (!w) return std::nullopt;
  Pronunciation p;
  for (const Row& row : kRows)
    for (std::size_t i = 0; i < w->size(); ++i)
      if (row.apply(*w, i)) p.rules.push_back({row.rule.name, static_cast<int>(i + 1)});
  std::stable_sort(p.rules.begin(), p.rules.end(),
                   [](const AppliedRule& x, const AppliedRule& y) { return x.syllable < y.syllable; });
  p.rules.erase(std::unique(p.rules.begin(), p.rules.end()), p.rules.end());
  WriteOut(*w, p);
  return p;
}

std::optional<std::size_t> EndingStartFromBases(std::string_view word, std::span<const JamoString> bases) {
  static const JamoString da = JamoFromKorean("다").value();
  std::optional<std::size_t> start;
  for (const JamoString& base : bases) {
    if (!EndsWith(base, da) || base.size() <= da.size()) return std::nullopt;
    const std::string_view stem = std::string_view(base).substr(0, base.size() - da.size());
    if (!word.starts_with(stem) || (start && *start != stem.size())) return std::nullopt;
    start = stem.size();
  }
  return start;
}

std::string RuleNames(const Pronunciation& pronunciation) {
  std::vector<std::string_view> names;
  for (const AppliedRule& r : pronunciation.rules)
    if (std::find(names.begin(), names.end(), r.name) == names.end()) names.push_back(r.name);
  std::string out;
  for (std::string_view name : names) {
    if (!out.empty()) out += "・";
    out += name;
  }
  return out;
}

std::span<const PronunciationRule> PronunciationRules() { return kRules; }

std::optional<FormPronunciation> PronounceForm(std::string_view form, std::optional<std::size_t> endingStart) {
  // Said as one breath group: the blanks taken out (the -(으)ㄹ before 거예요
  // and 수 tenses the next word: 먹을 거예요 [머글 꺼예요]), then put back
  // after the same syllables, as the pronunciation keeps the syllable count.
  JamoString joined;
  std::vector<std::size_t> wordSyllables;
  std::size_t begin = 0;
  while (begin <= form.size()) {
    const std::size_t end = std::min(form.find(' ', begin), form.size());
    const std::string_view word = form.substr(begin, end - begin);
    if (!Pronounce(word)) return std::nullopt;  // each word whole syllables
    wordSyllables.push_back(GroupSyllables(ToMixedText(word)).size());
    joined += word;
    begin = end + 1;
  }
  // A word of a form that another word follows and that ends in ㄹ ends in
  // the -(으)ㄹ attributive (갈 수 있어요, 먹을 거예요): its ㄹ is the ending's.
  const std::size_t firstWord = form.find(' ');
  if (!endingStart && firstWord != std::string_view::npos && firstWord > 0 &&
      form.substr(firstWord - 1, 1) == JamoFromKorean("ㄹ").value())
    endingStart = firstWord - 1;
  const std::optional<Pronunciation> whole = Pronounce(joined, endingStart);
  if (!whole) return std::nullopt;
  const std::u32string syllables = Utf8ToU32(whole->text);
  FormPronunciation said;
  std::size_t at = 0;
  for (std::size_t w = 0; w < wordSyllables.size(); ++w) {
    if (w > 0) {
      said.text += ' ';
      said.jamo += ' ';
    }
    const std::string piece = U32ToUtf8(std::u32string_view(syllables).substr(at, wordSyllables[w]));
    said.text += piece;
    said.jamo += JamoFromKorean(piece).value_or(JamoString());
    at += wordSyllables[w];
  }
  said.ruleNames = RuleNames(*whole);
  return said;
}

std::string PronunciationLine(std::string_view form, std::optional<std::size_t> endingStart) {
  const std::optional<FormPronunciation> said = PronounceForm(form, endingStart);
  if (!said) return "";
  return "発音 [" + said->text + "]" + (said->ruleNames.empty() ? "" : " " + said->ruleNames);
}

}  // namespace mestul
