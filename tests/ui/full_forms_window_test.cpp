// The 全活用表 window: opened with F6 (or its menu item) from the table of
// the predicate just built, its pages turned with the keyboard, and Esc back
// to the table as it was; no table, no window.
#include "conjugation/ui/full_forms_window.h"

#include <QKeyEvent>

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

TEST_F(FullFormsWindowTest, WithoutATableF6OnlyBeeps) {
  const int beeps = beeper.count;
  Key(table, Qt::Key_F6);
  EXPECT_EQ(table.FullForms(), nullptr);
  EXPECT_EQ(beeper.count, beeps + 1);
}

}  // namespace
}  // namespace mestul::testing
