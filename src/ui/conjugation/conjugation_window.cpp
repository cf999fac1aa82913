/*
 * Shows the conjugation table of a base form, either typed here or handed over by another window.
 * Typing and Enter lead through NoteStemFacts and the part-of-speech question to DrawTable;
 * ShowTableOf instead stores a pending table, shows the window and lets Activate draw it.
 * DrawTable remembers what is shown in shownTable_, which the full-forms window opens from, and
 * ends with the continue dialog. Two one-shot flags steer the way back: backFromFullForms_ keeps
 * the table through one activation, and shownForOtherWindow_ makes leaving skip the home window.
 */
#include "ui/conjugation/conjugation_window.h"

#include <QMenuBar>
#include <utility>

#include "conjugation/stem.h"
#include "conjugation/table.h"
#include "conjugation/table_layout.h"
#include "dictionary/word_marks.h"
#include "ui/conjugation/conjugation_state.h"
#include "ui/conjugation/full_forms_window.h"
#include "ui/platform/zoom.h"

namespace mestul {

namespace {
const QColor kDarkBlueBack{0, 0, 128};
const QColor kLightCyan{192, 255, 255};

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

ConjugationWindow::ConjugationWindow(WindowContext& context)
    : ProgramWindow(QStringLiteral("conjugation"), QStringLiteral("*** 用言活用表 ***"), {1020, 1065, 9195, 6165}),
      context_(context) {
  Surface().SetWindowFont(JapaneseFont(kFontPoints));
  label1_ = AddLabel({"Label1",
                      QStringLiteral("《原形を入力すると活用形を表示します》"),
                      {1920, 0, 4575, 255},
                      kLightCyan,
                      kDarkBlueBack,
                      Qt::AlignHCenter | Qt::AlignVCenter});
  label2_ = AddLabel({"Label2", QStringLiteral("原形："), {0, 360, 735, 255}, kLightCyan, kDarkBlueBack});

  KeyMode2 = context.modes.AddModeMenu(*menuBar(), {"KeyMode2", {"Roman2", "KOA2", "Korean2", "Romaja2"}});
  context.AcceptTypedText(*this, KeyMode2);
  context.modes.AddModeLine(*this);

  DictCheck2 = context.dictionary.AddMenu(*menuBar(), "Dictionary2", "DictCheck2");
  connect(&context.dictionary, &DictionaryMarks::Loaded, this, &ConjugationWindow::PrintPendingMarks);
  // Marks waiting for the dictionary belong to the setting the table was drawn under, so a change
  // of setting drops them.
  connect(&context.dictionary, &DictionaryMarks::EnabledChanged, this, [this] { pendingMarks_.reset(); });
  context.terms.AddMenu(ViewMenu(), QStringLiteral("Terms2"));
  FullFormsItem = ViewMenu().addAction(QStringLiteral("全活用表(&Z)"));
  FullFormsItem->setObjectName(QStringLiteral("FullForms2"));
  FullFormsItem->setShortcut(kFullFormsKey);
  connect(FullFormsItem, &QAction::triggered, this, &ConjugationWindow::OpenFullForms);

  continueDialog_ =
      new TwoButtonDialog(QStringLiteral("keizoku"), QStringLiteral("  続けますか？"), {4290, 6630, 3045, 540},
                          {"Command1", QStringLiteral("続ける"), {240, 120, 1095, 375}},
                          {"Command2", QStringLiteral("終了"), {1800, 120, 975, 375}}, this);
  connect(continueDialog_, &TwoButtonDialog::FirstClicked, this, &ConjugationWindow::ContinueWithNextWord);
  connect(continueDialog_, &TwoButtonDialog::SecondClicked, this, &ConjugationWindow::LeaveTable);
  continueDialog_->addAction(FullFormsItem);  // its key works while 続けますか？ has the focus
}

// Defined here, where full_forms_window.h is included, so that fullForms_ is destroyed with its
// type complete.
ConjugationWindow::~ConjugationWindow() = default;

// Needs a table on show: without one it beeps and opens nothing. The full-forms window is made at
// the first use and kept for later ones; the function it is given brings this window back.
void ConjugationWindow::OpenFullForms() {
  if (!shownTable_) {
    context_.beeper.Beep();
    return;
  }
  if (!fullForms_)
    fullForms_ = std::make_unique<FullFormsWindow>(context_, [this] {
      // Set before ShowWindow, because the activation that follows would otherwise clear the table
      // and the input.
      backFromFullForms_ = true;
      ShowWindow();
      if (shownTable_) continueDialog_->ShowWithFocusOnFirst();
    });
  // Hidden while the full forms are open, as its buttons act on this window; the return function
  // shows it again.
  continueDialog_->hide();
  fullForms_->ShowForms(shownTable_->base, shownTable_->part);
}

// Leaves a gap of 10 to the right of the label: with the label at x 0 and 49 wide, the pen starts
// at 59.
void ConjugationWindow::PlacePenAtInput() {
  const QRect label = DrawingGeometry(*label2_);
  context_.state.Draw.PenX = static_cast<int16_t>(label.x() + label.width() + 10);
  context_.state.Draw.PenY = static_cast<int16_t>(label.y());
}

void ConjugationWindow::ResetInput() {
  ResetTyping(context_.state.Typing);  // InputJamo "", InputState 1
  PlacePenAtInput();
}

void ConjugationWindow::Load() {
  // DrawTable reads the size back from the shared state, so it has to be set before the first
  // table is drawn.
  context_.state.Conjugation.TableFontSize = static_cast<int16_t>(kFontPoints);
  Surface().SetBackColor(PaletteColor(kDarkBlue));
  Surface().SetForeColor(PaletteColor(kYellow));
  Surface().Cls();
  ResetInput();
}

void ConjugationWindow::Activate() {
  // The exchange reads the flag and clears it in one step, so one return from the full forms is
  // spared and the next activation starts blank again. The draw target still has to be reclaimed.
  if (std::exchange(backFromFullForms_, false)) {  // the table stays as it was
    context_.state.Draw.DrawWindow = &Surface();
    return;
  }
  shownTable_.reset();
  pendingMarks_.reset();
  context_.state.Draw.DrawWindow = &Surface();
  ResetInput();
  Surface().Cls();
  // Drawn after Cls, which would wipe it, and taken out of pendingTable_ so that a later
  // activation does not draw it again.
  if (std::optional<PendingTable> pending = std::exchange(pendingTable_, std::nullopt)) {
    NoteStemFacts(pending->base);
    DrawJamoText(context_.state.Draw, ToMixedText(pending->base));  // after 原形：, as if typed
    // DrawTable expects the answer as the question box gives it, so the part goes in as its number
    // in text: a part of value 2 becomes "2".
    DrawTable(pending->base, QString::number(static_cast<int>(pending->part)));
  }
}

void ConjugationWindow::KeyPress(char32_t code) {
  switch (code) {
    case kEscKey: return;  // Esc does nothing here
    case kEnterKey:
      context_.EndInputLine();
      ShowConjugationTable(context_.state.Typing.InputJamo);
      return;
    default: {
      context_.TypeKeyAtPen(code);
    }
  }
}

// Copies the stem's facts into the shared state. Both ways to a table, typed and handed over, call
// it before DrawTable.
void ConjugationWindow::NoteStemFacts(const JamoString& base) {
  StemFacts facts = AnalyzeStem(base);
  ConjugationState& shared = context_.state.Conjugation;
  if (context_.dictionary.Enabled()) context_.dictionary.Prepare();  // loads while the part of speech is asked
  shared.Stem = facts.Stem;
  shared.StemType = static_cast<StemTypeCode>(facts.StemType);
  // Not every stem has a final type, so the one of the preceding word is cleared before a new one
  // is stored.
  shared.FinalType.reset();
  if (facts.FinalType) shared.FinalType = static_cast<FinalTypeCode>(*facts.FinalType);
  shared.Harmony = static_cast<HarmonyCode>(facts.Harmony);
}

// The facts are noted before the question is asked, which gives the dictionary the time of the
// answer to load.
void ConjugationWindow::ShowConjugationTable(const JamoString& base) {
  NoteStemFacts(base);
  DrawTable(base, context_.dialogs.InputBox({FromUtf8(kPartOfSpeechPrompt), FromUtf8(kPartOfSpeechTitle),
                                             FromUtf8(kPartOfSpeechDefault), kPartOfSpeechBoxLeftTwips,
                                             kPartOfSpeechBoxTopTwips}));
}

void ConjugationWindow::ShowTableOf(const JamoString& base, PartOfSpeech part) {
  // Stays set while the learner goes on to further words with the continue dialog; LeaveTable is
  // what clears it.
  shownForOtherWindow_ = true;
  // Drawn once the window is active: its activation clears it.
  pendingTable_ = PendingTable{base, part};
  ShowWindow();
}

// When the answer yields no part of speech, the shared one keeps its earlier value and shownTable_
// stays empty, so the full forms cannot be opened for this word.
void ConjugationWindow::DrawTable(const JamoString& base, const QString& partAnswer) {
  ConjugationState& shared = context_.state.Conjugation;
  ConjugationTable table = BuildConjugationTable(base, partAnswer.toStdString());
  if (table.Part) shared.PartOfSpeech = *table.Part;
  shownTable_.reset();
  if (table.Part) shownTable_ = PendingTable{base, *table.Part};

  context_.state.Draw.DrawWindow = &Surface();
  // With 辞書チェック, room for a "?" after each word, printed once the dictionary is there.
  const int markRoom = context_.dictionary.MarksExpected() ? Surface().TextWidth(FromUtf8(kUnknownMark)) : 0;
  const TableFont font{shared.TableFontSize, Surface().TextHeight(),
                       [this](std::string_view text) { return Surface().TextWidth(FromUtf8(text)); }, markRoom};
  TableLayoutResult drawn = DrawConjugationTable(table, context_.state.Draw, font, context_.state.Terms);
  pendingMarks_.reset();
  // A table without rows has no words to mark, so nothing is left pending for it.
  if (context_.dictionary.Enabled() && !table.Rows.empty())
    pendingMarks_ = PendingMarks{std::move(drawn.Words), drawn.NextLineTop, table.Base};
  PrintPendingMarks();
  // A trapped error stops the table where it happened; the message follows what was drawn.
  if (drawn.Error) context_.dialogs.ShowMessage(QString::fromStdString(drawn.Error->Text));
  continueDialog_->ShowWithFocusOnFirst();
}

// Called both at the end of DrawTable and when the dictionary has loaded. The marks are kept until
// PrintMarks reports success, so whichever call comes with the dictionary ready prints them.
void ConjugationWindow::PrintPendingMarks() {
  if (pendingMarks_ && context_.dictionary.PrintMarks(Surface(), *pendingMarks_, UnknownFormMark, kMarkLegend))
    pendingMarks_.reset();
}

void ConjugationWindow::ContinueWithNextWord() {
  pendingMarks_.reset();
  // With the table gone from the surface, the full-forms item beeps until another one is drawn.
  shownTable_.reset();
  Surface().Cls();
  ResetInput();
  continueDialog_->hide();
  activateWindow();  // the table takes the keys again, whatever the window system does
}

void ConjugationWindow::LeaveTable() {
  continueDialog_->hide();
  HideWindow();
  // Reading clears the flag, so the next time the window is left it goes to the home window unless
  // ShowTableOf was called again.
  if (std::exchange(shownForOtherWindow_, false)) return;  // the window that asked for the table is still there
  context_.navigator.ShowHome();
}

}  // namespace mestul
