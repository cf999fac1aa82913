#include "hangul/terms.h"

#include <algorithm>
#include <iterator>

namespace mestul {

namespace {

// clang-format off
constexpr TermPair kTerms[] = {
  // Speech levels (略待上称 before 略待 and 上称: the longest term wins).
  {"略待上称", "해요体", "打ち解けた丁寧な文体（-아요/-어요, -죠）"},
  {"上称", "합니다体", "かしこまった丁寧な文体（-ㅂ니다/-습니다）"},
  {"中称", "하오体", "やや古風な、対等か目下への丁寧な文体（-오/-소）"},
  {"等称", "하게体", "目下や同輩をいたわって言う文体（-네, -ㄴ가）"},
  {"下称", "한다体", "書きことばや目下に使う文体（-ㄴ다/-다, -니/-냐）"},
  {"略待", "해体", "打ち解けた、ぞんざいな文体（-아/-어, -지）"},
  // Conjugation classes, as the analysis tags them.
  {"廿変則", "ㅂ変則", "ㅂが母音の前でㅗ/ㅜになる（돕다 → 도와）", true},
  {"匸変則", "ㄷ変則", "ㄷが母音の前でㄹになる（듣다 → 들어）", true},
  {"人変則", "ㅅ変則", "ㅅが母音の前で落ちる（짓다 → 지어）", true},
  {"己語幹", "ㄹ語幹", "ㄹがㄴ・ㅂ・ㄹの前で落ちる（살다 → 삽니다）", true},
  {"ｈ変則", "ㅎ変則", "ㅎが落ち、아/어の前で母音が変わる（하얗다 → 하얘）", true},
  {"reu変則", "르変則", "르がㄹㄹになる（부르다 → 불러）", true},
  {"reo変則", "러変則", "어が러になる（이르다 → 이르러）", true},
  {"eu変則", "으変則", "ㅡが아/어の前で落ちる（쓰다 → 써）", true},
  {"pu変則", "우変則", "푸다のㅜが落ちる（푸다 → 퍼）", true},
  {"eo変則", "어変則", "ㅓとㅏが어とㅐになる（그러다 → 그래）", true},
  {"ha変則", "하変則", "하に어が付くと해になる（하다 → 해）", true},
  // The same classes as the conjugation table marks them (the marker in the bracket).
  {"< ㅂ 変則 >", "<ㅂ変則>", ""},
  {"< ㄷ 変則 >", "<ㄷ変則>", ""},
  {"< ㅅ 変則 >", "<ㅅ変則>", ""},
  {"< ㅎ 変則 >", "<ㅎ変則>", ""},
  {"< ㄹ 語幹 >", "<ㄹ語幹>", ""},
  {"< 르 変則 >", "<르変則>", ""},
  {"< 으 変則 >", "<으変則>", ""},
  {"< 러 変則 >", "<러変則>", ""},
  {"< 푸 変則 >", "<우変則>", ""},
  {"< 어 変則 >", "<어変則>", ""},
  {"< 하 変則 >", "<하変則>", ""},
  // Forms.
  {"義務形", "縮約必須", "縮めた形だけを使う（오다 → 왔습니다）"},
  {"過去推量連体形", "過去回想連体形", "過去のことを思い出して言う連体形（-았던/-었던）", false, true},
};
// clang-format on

}  // namespace

std::span<const TermPair> TermPairs() { return kTerms; }

const TermPair& PastRecollectionTerm() {
  static const TermPair& term = *std::find_if(std::begin(kTerms), std::end(kTerms),
                                              [](const TermPair& t) { return t.Textbook == "過去回想連体形"; });
  return term;
}

namespace {

constexpr std::string_view kNo = "の";
constexpr std::size_t kLongestTagTail = 12;  // "形容詞" and "動詞" after a class, before its ">"

// The tag whose class was just written: brackets round a bare one, and one
// blank before a "の" that follows it.  `i` is where the text goes on after
// the class's name.
void CloseTag(std::string_view text, std::size_t& i, bool bracketed, std::string& shown) {
  if (bracketed) {
    const std::size_t close = text.find('>', i);
    const std::size_t blank = text.find(' ', i);
    if (close == std::string_view::npos || close - i > kLongestTagTail || blank < close) return;
    shown.append(text.substr(i, close + 1 - i));
    i = close + 1;
  } else {
    shown += '>';
  }
  if (text.substr(i).starts_with(kNo)) shown += ' ';
}

}  // namespace

std::string TextbookTerms(std::string_view text) {
  std::string shown;
  shown.reserve(text.size() + 16);
  std::size_t i = 0;
  while (i < text.size()) {
    const TermPair* found = nullptr;
    for (const TermPair& term : kTerms)
      if (!term.Marked && text.substr(i).starts_with(term.Traditional) &&
          (found == nullptr || term.Traditional.size() > found->Traditional.size()))
        found = &term;
    if (found == nullptr) {
      shown += text[i++];
      continue;
    }
    const bool bracketed = shown.ends_with('<');
    if (found->AnalysisTag && !bracketed) shown += '<';
    shown += found->Textbook;
    i += found->Traditional.size();
    if (found->AnalysisTag) CloseTag(text, i, bracketed, shown);
  }
  return shown;
}

std::string TextbookTerms(std::string_view text, const TermPair& marked) {
  std::string replaced;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i).starts_with(marked.Traditional)) {
      replaced += marked.Textbook;
      i += marked.Traditional.size();
    } else {
      replaced += text[i++];
    }
  }
  return TextbookTerms(replaced);
}

std::string InTerms(std::string_view text, TermStyle style) {
  return style == TermStyle::Textbook ? TextbookTerms(text) : std::string(text);
}

}  // namespace mestul
