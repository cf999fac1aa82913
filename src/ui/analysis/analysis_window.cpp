/*
 * Turns a typed conjugated form into a printed analysis: its pronunciation, then the base forms it
 * can come from. A menu choice sets analysisKind_ and resets the input, keys build InputJamo in
 * the shared typing state, and Enter runs Analyze, which prints the result and opens the continue
 * dialog. The draw target, pen and typed text live in the shared state, so Activate claims them
 * again. Dictionary marks can come later than the analysis: they wait in pendingMarks_, and code
 * that clears an analysis drops them too.
 */
#include "ui/analysis/analysis_window.h"

#include <QMenuBar>
#include <algorithm>

#include "analysis/analysis_layout.h"
#include "analysis/analyze.h"
#include "analysis/analyze_any.h"
#include "dictionary/word_marks.h"
#include "pronunciation/pronunciation.h"
#include "ui/platform/zoom.h"

namespace mestul {

namespace {
const QColor kNavy{0, 0, 128};
const QColor kLightYellow{255, 255, 128};
const QColor kLightCyan{192, 255, 255};
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr double kFontPoints = 12;
// A string_view need not end in a zero byte, so the length is passed along with the pointer.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

AnalysisWindow::AnalysisWindow(WindowContext& context)
    : ProgramWindow(QStringLiteral("AnalConj"), QStringLiteral("*** 活用形の分析 ***"), {1365, 1800, 9375, 5385}),
      context_(context) {
  Surface().SetWindowFont(JapaneseFont(kFontPoints));
  label1_ = AddLabel({"Label1", kStartTitle, {2160, 0, 4935, 255}, kLightYellow, kNavy, kCentred});
  label2_ = AddLabel(
      {"Label2", QStringLiteral("作業をクリックしてください"), {2760, 360, 3615, 255}, kLightCyan, kNavy, kCentred});
  label3_ = AddLabel({"Label3", QStringLiteral("活用形："), {120, 360, 975, 255}, kLightCyan, kNavy, kCentred});

  QMenu* job = menuBar()->addMenu(QStringLiteral("作業(&J)"));
  job->setObjectName(QStringLiteral("AnalJob"));
  auto add = [&](const char* name, const QString& caption, Qt::Key key) {
    QAction* action = job->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(QKeySequence(Qt::CTRL | key));
    return action;
  };
  Ending = add("Ending", QStringLiteral("終止形の分析(&E)"), Qt::Key_E);
  Attributive = add("PreNoninal", QStringLiteral("連体形の分析(&N)"), Qt::Key_N);
  Condition = add("Condition", QStringLiteral("仮定形の分析(&C)"), Qt::Key_C);
  AnyEnding = add("AnyEnding", QStringLiteral("すべての語尾の分析(&A)"), Qt::Key_A);
  AnalQuit = add("AnalQuit", QStringLiteral("分析モード終了(&Q)"), Qt::Key_Q);
  Speak3 = add("Speak3", QStringLiteral("発音を聞く(&P)"), Qt::Key_P);
  job->insertAction(AnalQuit, Speak3);  // above 分析モード終了
  job->setToolTipsVisible(true);
  // Asked again at each opening of the menu, so the item follows a speech program installed or
  // removed during the run.
  connect(job, &QMenu::aboutToShow, this, &AnalysisWindow::UpdateSpeakItem);
  connect(Speak3, &QAction::triggered, this, [this] {
    // The shortcut can fire when no pronunciation is shown, before the first analysis or after one
    // is cleared; then nothing is spoken.
    if (!pronouncedForm_.isEmpty()) speaker_.Speak(pronouncedForm_);
  });
  UpdateSpeakItem();
  connect(Ending, &QAction::triggered, this,
          [this] { ChooseKind(kAnalyzeSentenceFinal, QStringLiteral("《終止形の分析》")); });
  connect(Attributive, &QAction::triggered, this,
          [this] { ChooseKind(kAnalyzeAttributive, QStringLiteral("《連体形の分析》")); });
  connect(Condition, &QAction::triggered, this,
          [this] { ChooseKind(kAnalyzeConditional, QStringLiteral("《仮定形の分析》")); });
  connect(AnyEnding, &QAction::triggered, this,
          [this] { ChooseKind(kAnalyzeAnyEnding, QStringLiteral("《すべての語尾の分析》")); });
  connect(AnalQuit, &QAction::triggered, this, &AnalysisWindow::Leave);

  KeyMode3 = context.modes.AddModeMenu(*menuBar(), {"KeyMode3", {"Roman3", "KOA3", "Korean3", "Romaja3"}});
  context.AcceptTypedText(*this, KeyMode3);
  context.modes.AddModeLine(*this);

  DictCheck3 = context.dictionary.AddMenu(*menuBar(), "Dictionary3", "DictCheck3");
  // Covers the case where the dictionary finishes loading after an analysis was printed; Analyze
  // itself tries once at the end.
  connect(&context.dictionary, &DictionaryMarks::Loaded, this, &AnalysisWindow::PrintPendingMarks);
  // Switching the marks on or off drops the waiting ones, so an analysis printed under the old
  // setting gets none later.
  connect(&context.dictionary, &DictionaryMarks::EnabledChanged, this, [this] { pendingMarks_.reset(); });
  context.terms.AddMenu(ViewMenu(), QStringLiteral("Terms3"));

  continueDialog_ =
      new TwoButtonDialog(QStringLiteral("A_Continue"), QStringLiteral("  続けますか？"), {4650, 6570, 3030, 555},
                          {"Command1", QStringLiteral("続ける"), {240, 120, 1095, 375}},
                          {"Command2", QStringLiteral("終了"), {1800, 120, 975, 375}}, this);
  connect(continueDialog_, &TwoButtonDialog::FirstClicked, this, &AnalysisWindow::ContinueWithNextForm);
  connect(continueDialog_, &TwoButtonDialog::SecondClicked, this, &AnalysisWindow::BackToChooseAJob);
  continueDialog_->addAction(Speak3);  // its key also works in the dialog that follows each analysis
}

void AnalysisWindow::Leave() {
  HideWindow();
  context_.navigator.ShowHome();
}

void AnalysisWindow::CloseRequested() {
  // A continue dialog left open would answer for a window no longer shown.
  continueDialog_->hide();
  Leave();
}

// Empties the typed text and puts the pen back at the start of the line. Both are shared state, so
// this has to run before a new form is typed: the next key is drawn wherever the pen stands.
void AnalysisWindow::ResetInput() {
  ResetTyping(context_.state.Typing);  // InputJamo "", InputState 1
  // The input starts right at Label3's right edge.
  const QRect label = DrawingGeometry(*label3_);
  context_.state.Draw.PenX = static_cast<int16_t>(label.x() + label.width());
  context_.state.Draw.PenY = static_cast<int16_t>(label.y());
}

void AnalysisWindow::Load() {
  label3_->hide();
  Surface().Cls();
  Surface().SetBackColor(PaletteColor(kDarkBlue));
  Surface().SetForeColor(PaletteColor(kYellow));
  ResetInput();
}

// Starts the window afresh: an analysis left from before is dropped with its marks and its
// pronunciation. DrawWindow has to point here before a key is typed, since another window may have
// set it to its own surface.
void AnalysisWindow::Activate() {
  UpdateSpeakItem();
  pendingMarks_.reset();
  pronouncedForm_.clear();
  context_.state.Draw.DrawWindow = &Surface();
  ResetInput();
  Surface().Cls();
}

void AnalysisWindow::KeyPress(char32_t code) {
  switch (code) {
    case kEscKey: context_.navigator.EndProgram(); return;
    case kEnterKey:
      context_.EndInputLine();
      Analyze();
      return;
    default: {
      // The dictionary loads while the learner types, for the marks of the analysis.
      if (context_.dictionary.Enabled()) context_.dictionary.Prepare();
      context_.TypeKeyAtPen(code);
    }
  }
}

// Switches from the prompt to the input label and starts an empty form. The kind is kept in
// analysisKind_ for the forms that follow, until another is chosen.
void AnalysisWindow::ChooseKind(int kind, const QString& title) {
  label2_->hide();
  label3_->show();
  label1_->setText(title);
  ResetInput();
  analysisKind_ = kind;
}

// Runs in a fixed order: the pronunciation is printed first because it moves the print position
// and the pen from which ShowAnalysis goes on, and the marks come last because their places are
// known only from what ShowAnalysis returns.
void AnalysisWindow::Analyze() {
  // すべての語尾: with 辞書チェック and the dictionary there, only the bases it knows.
  const Dictionary* dictionary = context_.dictionary.Enabled() ? context_.dictionary.Ready() : nullptr;
  // Only the any-ending analysis takes the dictionary. With a null pointer, when the marks are off
  // or the dictionary is not loaded yet, its bases are not narrowed to known words.
  AnalysisResult result = analysisKind_ == kAnalyzeAnyEnding
                              ? AnyAnalysisLines(AnalyzeAnyEnding(context_.state.Typing.InputJamo, dictionary))
                              : AnalyzeInput(context_.state.Typing.InputJamo, analysisKind_);
  for (int k = 0; k < result.Beeps; ++k) context_.beeper.Beep();
  context_.state.Draw.DrawWindow = &Surface();
  PrintPronunciation(result);
  // With 辞書チェック, room for a ★ after each base form, printed once the dictionary is there.
  const int markRoom = context_.dictionary.MarksExpected() ? Surface().TextWidth(FromUtf8(kKnownMark)) : 0;
  AnalysisDrawing drawn = ShowAnalysis(result, context_.state.Draw,
                                       AnalysisFontMetrics{Surface().TextHeight(), markRoom}, context_.state.Terms);
  // Emptied first, so that with the dictionary off no marks of the preceding analysis remain to be
  // printed over this one.
  pendingMarks_.reset();
  if (context_.dictionary.Enabled()) pendingMarks_ = PendingMarks{std::move(drawn.BaseForms), drawn.NextLine};
  // Prints at once if the dictionary is already there; otherwise the marks stay pending for the
  // Loaded signal.
  PrintPendingMarks();
  continueDialog_->ShowWithFocusOnFirst();
}

// Clearing pronouncedForm_ before anything else means that a form without a pronunciation leaves
// it empty, so the speak item cannot say the preceding form.
void AnalysisWindow::PrintPronunciation(const AnalysisResult& result) {
  pronouncedForm_.clear();
  // The stem, where every base form found agrees on it, tells where the ending begins (신습니다 [신씀니다]).
  std::vector<JamoString> bases;
  // Lines without a base form are left out, as one empty entry would keep the others from
  // agreeing. For 감고 with 감다 as its one base, the stem 감 gives 3, and the ㄱ is tensed: [감꼬].
  for (const AnalysisLine& line : result.Lines)
    if (!line.Base.empty()) bases.push_back(line.Base);
  const JamoString& input = context_.state.Typing.InputJamo;
  const std::optional<Pronunciation> said = Pronounce(input, EndingStartFromBases(input, bases));
  if (!said) return;
  // On the text line below the typed input, where the analysis would begin;
  // the analysis then begins on the line after it.
  DrawTarget& draw = context_.state.Draw;
  // Takes the lower of two places: the next text line, or the first row under the glyph cells of
  // the input. With both positions at 30 and a text height of 16, the text line gives 46, and a
  // cell taller than 16 pushes the line further down.
  const int y = std::max(Surface().PrintPosition().y + Surface().TextHeight(), draw.PenY + kCellSize);
  Surface().SetPrintPosition({0, y});
  Surface().PrintText(kPronunciationPrefix.toStdString());
  // Text and glyphs keep separate positions. The pen is moved to where the prefix ended, the
  // glyphs are drawn from there, and the closing bracket is then printed at the x the pen has
  // reached.
  draw.PenX = static_cast<int16_t>(Surface().PrintPosition().x);
  draw.PenY = static_cast<int16_t>(y);
  DrawJamoText(draw, said->jamo);  // in the program's own glyphs
  const std::string names = RuleNames(*said);
  Surface().SetPrintPosition({draw.PenX, y});
  Surface().PrintText(names.empty() ? std::string("]") : "] " + names);
  Surface().SetPrintPosition({0, y});
  // Kept as Hangul syllables rather than jamo, since this is the text handed to the speaker.
  pronouncedForm_ = FromUtf8(said->text);
}

void AnalysisWindow::UpdateSpeakItem() {
  const bool available = KoreanSpeaker::Available();
  Speak3->setEnabled(available);
  Speak3->setToolTip(available ? QStringLiteral("発音を聞く") : KoreanSpeaker::kMissingTip);
}

// PrintMarks reports whether the marks are done with. On false they are kept, so a later Loaded
// signal can try again.
void AnalysisWindow::PrintPendingMarks() {
  if (pendingMarks_ && context_.dictionary.PrintMarks(Surface(), *pendingMarks_, KnownMark, kMarkLegend))
    pendingMarks_.reset();
}

void AnalysisWindow::ContinueWithNextForm() {
  // Dropped before the surface is cleared; otherwise a dictionary that loads later would print
  // stars where no base form stands.
  pendingMarks_.reset();
  pronouncedForm_.clear();
  Surface().Cls();
  ResetInput();
  continueDialog_->hide();
  activateWindow();  // the window takes the keys again, whatever the window system does
}

// Returns to the state before a kind was chosen, with the prompt shown and the input label hidden.
// The typed text is not emptied here; ChooseKind does that when the next kind is picked.
void AnalysisWindow::BackToChooseAJob() {
  label1_->setText(kStartTitle);
  pendingMarks_.reset();
  pronouncedForm_.clear();
  Surface().Cls();
  continueDialog_->hide();
  label2_->show();
  label3_->hide();
  activateWindow();
}

}  // namespace mestul
