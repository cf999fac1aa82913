#include "ui/analysis/analysis_window.h"

#include <QMenuBar>

#include "analysis/analysis_layout.h"
#include "analysis/analyze.h"
#include "dictionary/word_marks.h"

namespace mestul {

namespace {
const QColor kNavy{0, 0, 128};
const QColor kLightYellow{255, 255, 128};
const QColor kLightCyan{192, 255, 255};
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr double kFontPoints = 12;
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
  AnalQuit = add("AnalQuit", QStringLiteral("分析モード終了(&Q)"), Qt::Key_Q);
  connect(Ending, &QAction::triggered, this,
          [this] { ChooseKind(kAnalyzeSentenceFinal, QStringLiteral("《終止形の分析》")); });
  connect(Attributive, &QAction::triggered, this,
          [this] { ChooseKind(kAnalyzeAttributive, QStringLiteral("《連体形の分析》")); });
  connect(Condition, &QAction::triggered, this,
          [this] { ChooseKind(kAnalyzeConditional, QStringLiteral("《仮定形の分析》")); });
  connect(AnalQuit, &QAction::triggered, this, &AnalysisWindow::Leave);

  KeyMode3 = context.modes.AddModeMenu(*menuBar(), "KeyMode3", QStringLiteral("入力方式(&K)"),
                                       {{{"Roman3", QStringLiteral("ローマ字(&R)")},
                                         {"KOA3", QStringLiteral("変則2ﾎﾞﾙ")},
                                         {"Korean3", QStringLiteral("韓国2ﾎﾞﾙ(&K)")}}});
  context.AcceptTypedText(*this, KeyMode3);

  DictCheck3 = context.dictionary.AddMenu(*menuBar(), "Dictionary3", "DictCheck3");
  connect(&context.dictionary, &DictionaryMarks::Loaded, this, &AnalysisWindow::PrintPendingMarks);
  connect(&context.dictionary, &DictionaryMarks::EnabledChanged, this, [this] { pendingMarks_.reset(); });

  continueDialog_ =
      new TwoButtonDialog(QStringLiteral("A_Continue"), QStringLiteral("  続けますか？"), {4650, 6570, 3030, 555},
                          {"Command1", QStringLiteral("続ける"), {240, 120, 1095, 375}},
                          {"Command2", QStringLiteral("終了"), {1800, 120, 975, 375}}, this);
  connect(continueDialog_, &TwoButtonDialog::FirstClicked, this, &AnalysisWindow::ContinueWithNextForm);
  connect(continueDialog_, &TwoButtonDialog::SecondClicked, this, &AnalysisWindow::BackToChooseAJob);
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

void AnalysisWindow::ResetInput() {
  ResetTyping(context_.state.Typing);  // InputJamo "", InputState 1
  // The input starts right at Label3's right edge.
  context_.state.Draw.PenX = static_cast<int16_t>(label3_->x() + label3_->width());
  context_.state.Draw.PenY = static_cast<int16_t>(label3_->y());
}

void AnalysisWindow::Load() {
  label3_->hide();
  Surface().Cls();
  Surface().SetBackColor(PaletteColor(kDarkBlue));
  Surface().SetForeColor(PaletteColor(kYellow));
  ResetInput();
}

void AnalysisWindow::Activate() {
  pendingMarks_.reset();
  context_.state.Draw.DrawWindow = &Surface();
  ResetInput();
  Surface().Cls();
}

void AnalysisWindow::KeyPress(char32_t code) {
  switch (code) {
    case 27: context_.navigator.EndProgram(); return;
    case 13: Analyze(); return;
    default: {
      // The dictionary loads while the learner types, for the marks of the analysis.
      if (context_.dictionary.Enabled()) context_.dictionary.Prepare();
      context_.TypeKeyAtPen(code);
    }
  }
}

void AnalysisWindow::ChooseKind(int kind, const QString& title) {
  label2_->hide();
  label3_->show();
  label1_->setText(title);
  ResetInput();
  analysisKind_ = kind;
}

void AnalysisWindow::Analyze() {
  AnalysisResult result = AnalyzeInput(context_.state.Typing.InputJamo, analysisKind_);
  for (int k = 0; k < result.Beeps; ++k) context_.beeper.Beep();
  context_.state.Draw.DrawWindow = &Surface();
  // With 辞書チェック, room for a ★ after each base form, printed once the dictionary is there.
  const int markRoom = context_.dictionary.MarksExpected() ? Surface().TextWidth(FromUtf8(kKnownMark)) : 0;
  AnalysisDrawing drawn =
      ShowAnalysis(result, context_.state.Draw, AnalysisFontMetrics{Surface().TextHeight(), markRoom});
  pendingMarks_.reset();
  if (context_.dictionary.Enabled()) pendingMarks_ = PendingMarks{std::move(drawn.BaseForms), drawn.NextLine};
  PrintPendingMarks();
  continueDialog_->ShowWithFocusOnFirst();
}

void AnalysisWindow::PrintPendingMarks() {
  if (pendingMarks_ && context_.dictionary.PrintMarks(Surface(), *pendingMarks_, KnownMark, kMarkLegend))
    pendingMarks_.reset();
}

void AnalysisWindow::ContinueWithNextForm() {
  pendingMarks_.reset();
  Surface().Cls();
  ResetInput();
  continueDialog_->hide();
  activateWindow();  // the window takes the keys again, whatever the window system does
}

void AnalysisWindow::BackToChooseAJob() {
  label1_->setText(kStartTitle);
  pendingMarks_.reset();
  Surface().Cls();
  continueDialog_->hide();
  label2_->show();
  label3_->hide();
  activateWindow();
}

}  // namespace mestul
