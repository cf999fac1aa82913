// Readable exercise files (".tsv"): the same entries as an ".stm" file, as
// UTF-8 text a teacher can write in any editor or spreadsheet.
//
//   # 練習問題（辞書形<TAB>分類番号<TAB>備考）
//   辞書形	分類番号	備考
//   가다	1	行く
//   돕다	22	手伝う
//
// One entry a line: the dictionary form in Hangul (syllables and/or
// compatibility jamo, ending in 다), a tab, the category 1..61 as a decimal
// integer, a tab, the note.  Blanks around the dictionary form and the
// category are ignored; the note is the rest of the line exactly as written
// (it may be empty).  A line that is empty or holds only blanks and tabs, and
// a line whose first character other than a blank is "#", is skipped.  The
// header line "辞書形<TAB>分類番号<TAB>備考" may stand before the first entry.
// Lines end in LF, CR LF or CR; a byte-order mark at the start is skipped.
//
// Entries are numbered 1, 2, ... in the order of their lines; a problem is
// reported with the entry's number and its line, and the entry keeps its
// place (an entry whose dictionary form or category cannot be read cannot be
// asked).  At most kMaxExerciseEntries entries are read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/exercise_file.h"

namespace mestul {

// Whether a file name has the extension ".tsv" (in any case).
bool IsTsvExerciseFileName(std::string_view path);

// Reads and checks a whole readable exercise file held in memory.
ExerciseFile ParseTsvExerciseFile(std::string_view content);

// The entries as a readable exercise file: the header line, then one line
// per entry (dictionary form, tab, category, tab, note, LF).  Reading it back
// gives the same entries.  An entry that cannot be written so (a stem that is
// no jamo text, a note with a line break or that is no UTF-8) makes the
// result an error naming its entry (1-based) and the reason.
struct TsvEncoding {
  std::optional<std::string> content;
  int failedEntry = 0;
  std::string reason;
};
TsvEncoding EncodeTsvExerciseFile(const std::vector<ExerciseEntry>& entries);

// The header line the writer puts first (without its LF).
inline constexpr std::string_view kTsvHeader = "辞書形\t分類番号\t備考";

}  // namespace mestul
