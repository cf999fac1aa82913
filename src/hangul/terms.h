// The grammar terms the windows and the command line show: the engines write
// the traditional terms (上称, <廿変則>, < ㄷ 変則 >, 義務形, ...); a learner
// who knows the terms of today's textbooks (합니다体, <ㅂ変則>, 縮約必須) sees
// them through one table of pairs, applied where a text is shown, so that no
// engine text is written twice.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mestul {

enum class TermStyle {
  Textbook,     // 教科書の用語
  Traditional,  // 従来の用語: the engines' texts as they are
};

struct TermPair {
  std::string_view Traditional;
  std::string_view Textbook;
  std::string_view Meaning;  // what the term names, for the help (empty: a spelling of another row)
  // A class as the analysis tags it: shown as one tag "<ㅂ変則>" wherever it
  // stands (the brackets added where the tag has none) and one blank between
  // the tag and a "の" after it.
  bool AnalysisTag = false;
  // Replaced only where the text is marked as this term's (AnalysisLine's
  // MarkedTerm), never by its text alone: "過去推量連体形" names -았던, -았을 and
  // -겠던 alike, and only -았던 is the textbook's 過去回想連体形.
  bool Marked = false;
};

// Every pair, one row a term; the help lists the rows with a meaning.
std::span<const TermPair> TermPairs();

// `text` with each traditional term replaced by its textbook term, the
// longest term first at each place, left to right (略待上称 is one term, not
// 略待 and 上称), each class in one spelling: "<ㄷ変則>" for the analysis's
// "<匸変則>" and "匸変則" and the table's "< ㄷ 変則 >", a blank between it
// and a "の" that follows.  Text without such terms, textbook terms included,
// comes back unchanged.
std::string TextbookTerms(std::string_view text);
// TextbookTerms of a text marked as `marked`'s: its traditional term replaced too.
std::string TextbookTerms(std::string_view text, const TermPair& marked);
// The text as `style` shows it: TextbookTerms, or the text itself.
std::string InTerms(std::string_view text, TermStyle style);

// The past attributive -았던/-었던 (a Marked row).
const TermPair& PastRecollectionTerm();

}  // namespace mestul
