// The 全活用表 window: opened with F6 (or its menu item) from the table of
// the predicate just built, its pages turned with the keyboard, and Esc back
// to the table as it was; no table, no window.
#include "conjugation/ui/full_forms_window.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <filesystem>
#include <fstream>
#include <random>

#include "conjugation/ui/conjugation_window.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

class FullFormsWindowTest : public ProgramTest {
 protected:
  FullFormsWindowTest() : table(program->Conjugation()) {
    Shortcut(program->Home(), Qt::Key_C);  // 活用表
  }
  void BuildTable(const char* keys, const char* part) {
    Type(table, keys);
    dialogs.inputAnswers = {QString::fromLatin1(part)};
    Enter(table);
  }
  static void Key(QWidget& window, Qt::Key key) {
    QTest::keyClick(&window, key);
    Settle();
  }
  bool Printed(SurfaceWidget& surface, const QString& text) {
    for (const auto& printed : surface.PrintedTexts())
      if (printed.text == text) return true;
    return false;
  }
  ConjugationWindow& table;
};

TEST_F(FullFormsWindowTest, F6OnKeizokuShowsEveryFormAndEscGoesBackToTheTable) {
  BuildTable("salda", "1");
  ASSERT_TRUE(table.keizoku().isVisible());
  Key(table.keizoku(), Qt::Key_F6);
  FullFormsWindow* forms = table.FullForms();
  ASSERT_NE(forms, nullptr);
  EXPECT_TRUE(forms->isVisible());
  EXPECT_FALSE(table.keizoku().isVisible());
  EXPECT_EQ(forms->windowTitle(), QStringLiteral("*** 全活用表 ***"));
  EXPECT_EQ(forms->Forms().size(), 38u);
  EXPECT_EQ(forms->Forms()[0].Result.Words[0].Jamo, "ㅅㅏㅂㄴㅣㄷㅏ"_jamo);
  ASSERT_GE(forms->PageCount(), 2u);
  EXPECT_EQ(forms->Page(), 0u);
  EXPECT_TRUE(Printed(forms->Surface(), QStringLiteral("【")));  // a group heading

  Key(*forms, Qt::Key_PageDown);
  EXPECT_EQ(forms->Page(), 1u);
  Key(*forms, Qt::Key_End);
  EXPECT_EQ(forms->Page(), forms->PageCount() - 1);
  Key(*forms, Qt::Key_PageDown);  // no page after the last
  EXPECT_EQ(forms->Page(), forms->PageCount() - 1);
  Key(*forms, Qt::Key_Home);
  EXPECT_EQ(forms->Page(), 0u);
  Key(*forms, Qt::Key_PageUp);
  EXPECT_EQ(forms->Page(), 0u);
  Type(*forms, " ");
  EXPECT_EQ(forms->Page(), 1u);

  Key(*forms, Qt::Key_Escape);
  EXPECT_FALSE(forms->isVisible());
  EXPECT_TRUE(table.isVisible());
  EXPECT_TRUE(table.keizoku().isVisible());
  EXPECT_TRUE(Printed(table.Surface(), QStringLiteral("過去終止形 : ")));  // the table is still drawn
}

TEST_F(FullFormsWindowTest, TheMenuItemOpensThePredicateJustBuilt) {
  BuildTable("feisafida", "4");  // 의사이다
  ASSERT_NE(Item(table, "FullForms2"), nullptr);
  EXPECT_EQ(Item(table, "FullForms2")->shortcut(), QKeySequence(Qt::Key_F6));
  Item(table, "FullForms2")->trigger();
  Settle();
  ASSERT_NE(table.FullForms(), nullptr);
  EXPECT_EQ(table.FullForms()->Forms().size(), 29u);  // the copula's forms
  Key(*table.FullForms(), Qt::Key_Return);
  EXPECT_FALSE(table.FullForms()->isVisible());
}

// A dictionary that knows a few forms of 가다: with 辞書チェック the others get
// "?" and the legend below them.
class FullFormsMarksTest : public ProgramTest {
 protected:
  FullFormsMarksTest() : ProgramTest(Folder().string() + "/ko_KR", true), table(program->Conjugation()) {
    Shortcut(program->Home(), Qt::Key_C);
  }
  // The dictionary's folder, removed when the tests end.
  struct TempDictionary {
    TempDictionary()
        : path(std::filesystem::temp_directory_path() /
               ("mestul_forms_marks_" + std::to_string(std::random_device{}()))) {
      std::filesystem::create_directories(path);
      std::ofstream(path / "ko_KR.aff") << "SET UTF-8\n";
      // 하다: the word the loader probes
      std::ofstream(path / "ko_KR.dic") << "7\n하다\n갑니다\n가는\n간\n갈\n가면\n거예요\n";
    }
    ~TempDictionary() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
  };
  static const std::filesystem::path& Folder() {
    static const TempDictionary folder;
    return folder.path;
  }
  ConjugationWindow& table;
};

TEST_F(FullFormsMarksTest, UnknownWordsGetTheirMarkAndTheLegend) {
  Type(table, "kada");
  dialogs.inputAnswers = {QStringLiteral("1")};
  Enter(table);
  QElapsedTimer waited;
  waited.start();
  while (!program->Marks().Ready() && waited.elapsed() < 10000) QTest::qWait(5);
  Settle();
  QTest::keyClick(&table.keizoku(), Qt::Key_F6);
  Settle();
  FullFormsWindow* forms = table.FullForms();
  ASSERT_NE(forms, nullptr);
  // Page 1: 갑니다 known; 갔습니다, 갑니까, 갑시다, 가십시오, 가요, 갔어요, 가세요, 가셔요 ... are not.
  int marks = 0, legends = 0;
  for (const auto& printed : forms->Surface().PrintedTexts()) {
    marks += printed.text == QStringLiteral("?") ? 1 : 0;
    legends += printed.text == FullFormsWindow::kMarkLegend ? 1 : 0;
  }
  EXPECT_GE(marks, 5);
  EXPECT_EQ(legends, 1);
}

TEST_F(FullFormsWindowTest, WithoutATableF6OnlyBeeps) {
  const int beeps = beeper.count;
  Key(table, Qt::Key_F6);
  EXPECT_EQ(table.FullForms(), nullptr);
  EXPECT_EQ(beeper.count, beeps + 1);
}

}  // namespace
}  // namespace mestul::testing
