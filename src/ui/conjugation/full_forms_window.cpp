/*
 * Shows the conjugated forms of one stem as pages of a sheet and can speak the current page aloud.
 * ShowForms builds the forms and their pronunciation texts, lays them out into pages, and GoTo
 * then picks a page and has it drawn. The lists said_ and pronunciations_ run parallel to forms_,
 * so one form index serves all three. Dictionary marks may arrive after a page is drawn, so they
 * wait in pendingMarks_ until they can be printed.
 */
#include "ui/conjugation/full_forms_window.h"

#include <QKeyEvent>
#include <string>
#include <utility>

#include "dictionary/word_marks.h"
#include "pronunciation/pronunciation.h"

namespace mestul {

namespace {

// "?" after a form the dictionary does not know; a form of two words
// (먹을 거예요) is looked up word by word.
std::string FormUnknownMark(const Dictionary& dictionary, const JamoString& form) {
  std::size_t begin = 0;
  // With "ab cd" the pieces are 0-2 and 3-5; begin then becomes 6, past the size of 5, and the
  // loop ends. The <= means an empty form is still looked up once, as an empty piece.
  while (begin <= form.size()) {
    std::size_t end = form.find(' ', begin);
    if (end == JamoString::npos) end = form.size();
    if (std::string mark = UnknownMark(dictionary, form.substr(begin, end - begin)); !mark.empty()) return mark;
    begin = end + 1;
  }
  return "";
}

// How a form's standard word is said, the ending's start known from the
// trace when the word ends in the ending joined to the stem.
std::optional<FormPronunciation> Said(const BuiltForm& form) {
  if (form.Result.Words.empty()) return std::nullopt;
  return PronounceForm(form.Result.Words.front().Jamo, EndingStartInWord(form));
}

}  // namespace

FullFormsWindow::FullFormsWindow(WindowContext& context, std::function<void()> back)
    : ProgramWindow(QStringLiteral("fullForms"), QStringLiteral("*** 全活用表 ***"), {1020, 1065, 9195, 6165}),
      context_(context),
      back_(std::move(back)) {
  Surface().SetWindowFont(JapaneseFont(10));
  pen_.DrawWindow = &Surface();
  pen_.GlyphColor = kWhite;
  connect(&context.dictionary, &DictionaryMarks::Loaded, this, &FullFormsWindow::PrintPendingMarks);
}

SheetSize FullFormsWindow::Size() const {
  const int markRoom =
      context_.dictionary.MarksExpected() ? Surface().TextWidth(QString::fromUtf8(kUnknownMark.data())) : 0;
  return {Surface().width(), Surface().height(), markRoom};
}

void FullFormsWindow::ShowForms(const JamoString& base, PartOfSpeech part) {
  base_ = base;
  part_ = part;
  forms_ = BuildAllForms(base, part);
  pronunciations_.clear();
  said_.clear();
  for (const BuiltForm& form : forms_) {
    const std::optional<FormPronunciation> said = Said(form);
    // A form without a pronunciation still adds an empty string, which keeps the indexes in step
    // with forms_.
    said_.push_back(said ? said->text : std::string());
    pronunciations_.push_back(
        !said ? std::string() : "発音 [" + said->text + "]" + (said->ruleNames.empty() ? "" : " " + said->ruleNames));
  }
  ShowWindow();
  pages_ = LayOutFullForms(forms_, Size(), pronunciations_);
  GoTo(0);
}

void FullFormsWindow::GoTo(std::size_t page) {
  if (pages_.empty()) return;
  // A page past the end lands on the last one: with 3 pages, GoTo(3) draws page 2 again.
  page_ = std::min(page, pages_.size() - 1);
  DrawPage();
}

void FullFormsWindow::DrawPage(std::string_view keysLine) {
  Surface().SetBackColor(PaletteColor(kDarkBlue));
  Surface().SetForeColor(PaletteColor(kYellow));
  Surface().Cls();
  const SheetDrawing drawn = DrawFullFormsPage(base_, part_, forms_, pages_, page_, pen_, Size(), keysLine);
  pendingMarks_.reset();
  if (context_.dictionary.Enabled()) pendingMarks_ = PendingMarks{drawn.Words, drawn.LegendAt};
  PrintPendingMarks();
  Surface().update();
}

void FullFormsWindow::PrintPendingMarks() {
  // When PrintMarks returns false the marks stay pending, and the Loaded signal brings another
  // try.
  if (pendingMarks_ && context_.dictionary.PrintMarks(Surface(), *pendingMarks_, FormUnknownMark, kMarkLegend))
    pendingMarks_.reset();
  Surface().update();
}

void FullFormsWindow::KeyPress(char32_t code) {
  switch (code) {
    case kEnterKey:
    case kEscKey: Leave(); return;
    case ' ': GoTo(page_ + 1); return;
    case 'p':
    case 'P': SpeakPage(); return;
    // GoTo takes an unsigned page, so 0 - 1 would turn into a huge number and jump to the last
    // page.
    case 8: GoTo(page_ > 0 ? page_ - 1 : 0); return;
    default: context_.beeper.Beep(); return;
  }
}

void FullFormsWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down: GoTo(page_ + 1); break;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up: GoTo(page_ > 0 ? page_ - 1 : 0); break;
    case Qt::Key_Home: GoTo(0); break;
    case Qt::Key_End: GoTo(pages_.empty() ? 0 : pages_.size() - 1); break;
    default: ProgramWindow::keyPressEvent(event); return;
  }
  event->accept();
}

QString FullFormsWindow::PageSaid() const {
  QStringList words;
  // Only pronunciation lines starting with 発音 count, and forms with nothing to say are skipped.
  if (page_ < pages_.size())
    for (const SheetLine& line : pages_[page_])
      if (line.Pronunciation && line.Said.starts_with("発音") && !said_[line.Form].empty())
        words << QString::fromStdString(said_[line.Form]);
  return words.join(QStringLiteral(", "));
}

void FullFormsWindow::SpeakPage() {
  if (!KoreanSpeaker::Available()) {
    context_.beeper.Beep();
    DrawPage(KoreanSpeaker::kMissingTip.toStdString());
    return;
  }
  speaker_.Speak(PageSaid());
}

void FullFormsWindow::Leave() {
  // Dropped before hiding, so a later Loaded signal finds nothing to print here.
  pendingMarks_.reset();
  HideWindow();
  if (back_) back_();
}

}  // namespace mestul
