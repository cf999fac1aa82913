#include "exercise/tsv_exercise_file.h"

#include <charconv>

#include "exercise/entry_checks.h"
#include "exercise/field_reader.h"
#include "exercise/file_chooser.h"

namespace mestul {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view TrimSpaces(std::string_view text) { return Trim(text, " "); }

// UTF-16 text: its byte-order mark, or a NUL byte, which no UTF-8 text holds
// (every ASCII character of UTF-16 has one).
bool LooksLikeUtf16(std::string_view content) {
  return content.substr(0, 2) == "\xFF\xFE" || content.substr(0, 2) == "\xFE\xFF" ||
         content.find('\0') != std::string_view::npos;
}

// The fields of an entry line: the text before the first tab, between the
// first and the second, and the rest (absent when the line has fewer tabs).
struct LineFields {
  // The fields are views into the parsed content, which must outlive them.
  std::string_view form;
  std::optional<std::string_view> category;
  std::optional<std::string_view> note;
};

LineFields SplitLine(std::string_view line) {
  LineFields fields;
  const std::size_t first = line.find('\t');
  fields.form = line.substr(0, first);
  if (first == std::string_view::npos) return fields;
  const std::size_t second = line.find('\t', first + 1);
  fields.category =
      line.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
  // Later tabs stay in the note: a line with three tabs still has three fields, the last
  // containing a tab.
  if (second != std::string_view::npos) fields.note = line.substr(second + 1);
  return fields;
}

bool IsHeader(const LineFields& fields) {
  return TrimSpaces(fields.form) == "辞書形" && fields.category && TrimSpaces(*fields.category) == "分類番号" &&
         fields.note && Trim(*fields.note) == "備考";
}

class TsvParser {
 public:
  ExerciseFile Parse(std::string_view content) {
    file_.readable = true;
    if (LooksLikeUtf16(content)) {
      // A spreadsheet's "Unicode text": every line would be mojibake, so it is said once.
      Report(1, 1, "UTF-16 で保存されたファイルのようです。UTF-8 で保存してください");
      return std::move(file_);
    }
    if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) content.remove_prefix(kByteOrderMark.size());
    bool headerAllowed = true;
    int lineNumber = 0;
    for (std::size_t position = 0; position < content.size();) {
      // Lines end in LF, CR LF or a lone CR (as the .stm reader takes them).
      const std::size_t end = content.find_first_of("\r\n", position);
      const std::string_view line =
          content.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position);
      position = end == std::string_view::npos ? content.size() : end + 1;
      if (end != std::string_view::npos && content[end] == '\r' && position < content.size() &&
          content[position] == '\n')
        ++position;
      ++lineNumber;
      const std::string_view text = Trim(line);
      if (text.empty() || text.front() == '#') continue;
      const LineFields fields = SplitLine(line);
      if (headerAllowed && IsHeader(fields)) continue;
      headerAllowed = false;
      const int entryNumber = static_cast<int>(file_.entries.size()) + 1;
      if (entryNumber > kMaxExerciseEntries) {
        Report(entryNumber, lineNumber, TooManyEntriesProblem(entryNumber));
        break;
      }
      ReadEntry(entryNumber, lineNumber, fields);
    }
    return std::move(file_);
  }

 private:
  void Report(int entry, int line, std::string message) { file_.problems.push_back({entry, line, std::move(message)}); }

  void ReadEntry(int entryNumber, int line, const LineFields& fields) {
    ExerciseEntry entry;
    entry.Stem = ReadStem(entryNumber, line, TrimSpaces(fields.form));
    if (!fields.category) {
      Report(entryNumber, line, "分類番号と備考がありません（辞書形の後にタブで区切って書きます）");
    } else {
      const std::string_view category = TrimSpaces(*fields.category);
      const DecimalNumber number = ParseDecimal(category);
      if (category.empty())
        Report(entryNumber, line, "分類番号がありません");
      else if (auto problem = CategoryProblem(number.value, number.outOfRange, ShownFieldText(category)))
        Report(entryNumber, line, std::move(*problem));
      entry.Category = KeptCategory(number.value);
      if (fields.note)
        entry.Note = ReadNote(entryNumber, line, *fields.note);
      else
        Report(entryNumber, line, "備考がありません（分類番号の後にタブで区切って書きます）");
    }
    file_.entries.push_back(std::move(entry));
    file_.entryLines.push_back(line);
  }

  // The stem of the dictionary form (without 다); empty, so that the entry
  // cannot be asked, when the form is no Hangul or does not end in 다.
  std::string ReadNote(int entryNumber, int line, std::string_view note) {
    // The note is kept untrimmed, blanks included. Invalid bytes are reported and the text goes
    // through ValidUtf8.
    if (IsValidUtf8(note)) return std::string(note);
    Report(entryNumber, line, "備考に UTF-8 として読めないバイトがあります");
    return ValidUtf8(note);
  }

  JamoString ReadStem(int entryNumber, int line, std::string_view form) {
    if (form.empty()) {
      Report(entryNumber, line, "辞書形がありません");
      return {};
    }
    const std::optional<JamoString> jamo = JamoFromKorean(form);
    if (!jamo) {
      Report(entryNumber, line, "辞書形「" + ShownFieldText(form) + "」にハングルでない文字があります");
      return {};
    }
    if (!EndsWith(*jamo, "ㄷㅏ"_jamo)) {
      Report(entryNumber, line, "辞書形「" + ShownFieldText(form) + "」が「다」で終わっていません");
      return {};
    }
    JamoString stem = AllButLastN(*jamo, 2);
    if (auto problem = StemProblem(stem)) Report(entryNumber, line, std::move(*problem));
    return stem;
  }

  ExerciseFile file_;
};

// The dictionary form as Hangul that reads back as the same jamo: composed
// syllables where they do, otherwise each jamo as its compatibility jamo.
std::optional<std::string> DictionaryForm(const JamoString& stem) {
  const JamoString form = stem + "ㄷㅏ"_jamo;
  // The composed spelling is tried first. Reading the text back proves that a saved file will load
  // with the same stem; if neither spelling does, there is no form to write.
  for (std::string text : {JamoToComposedUtf8(form), JamoToCompatUtf8(form)})
    if (JamoFromKorean(text) == form) return text;
  return std::nullopt;
}

}  // namespace

bool IsTsvExerciseFileName(std::string_view path) { return HasExtension(path, ".tsv"); }

ExerciseFile ParseTsvExerciseFile(std::string_view content) { return TsvParser().Parse(content); }

// Stops at the first entry that cannot be written and returns its number, counted from 1, and the
// reason. Content is filled in after the last entry has passed, so a failure never leaves half a
// file in it.
TsvEncoding EncodeTsvExerciseFile(const std::vector<ExerciseEntry>& entries) {
  TsvEncoding result;
  std::string content(kTsvHeader);
  content += '\n';
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ExerciseEntry& entry = entries[i];
    const std::optional<std::string> form = IsJamoText(entry.Stem) ? DictionaryForm(entry.Stem) : std::nullopt;
    // The tests run in order and the first that applies gives the reason. A line break in the note
    // would start a new entry on reading, while a tab is allowed because the reader keeps
    // everything after the second tab as the note.
    const char* reason = !form ? "語幹をハングルで書けません"
                         : entry.Note.find_first_of("\r\n") != std::string::npos ? "備考に改行があります"
                         : !IsValidUtf8(entry.Note) ? "備考が UTF-8 ではありません"
                                                    : nullptr;
    if (reason) {
      result.failedEntry = static_cast<int>(i) + 1;
      result.reason = reason;
      return result;
    }
    content += *form + '\t' + std::to_string(entry.Category) + '\t' + entry.Note + '\n';
  }
  result.content = std::move(content);
  return result;
}

}  // namespace mestul
