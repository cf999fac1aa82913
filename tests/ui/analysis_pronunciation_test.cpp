// The analysis window's pronunciation: the line under the typed form (its
// pronunciation in the program's glyphs between brackets, the rules after
// it), the analysis below it, and 発音を聞く, greyed with what to install
// where espeak-ng is missing and speaking the pronunciation where it is.
#include <QMenu>

#include "hangul/draw.h"
#include "support/fake_espeak.h"
#include "ui/analysis/analysis_window.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

class AnalysisPronunciationTest : public ProgramTest {
 protected:
  AnalysisPronunciationTest() : window(program->Analysis()) {
    Shortcut(program->Home(), Qt::Key_A);  // 語形分析
    Shortcut(window, Qt::Key_E);           // 終止形の分析
  }
  const SurfaceWidget::PrintedText* Printed(const QString& text) {
    for (const auto& printed : window.Surface().PrintedTexts())
      if (printed.text == text) return &printed;
    return nullptr;
  }
  AnalysisWindow& window;
};

TEST_F(AnalysisPronunciationTest, TheLineUnderTheTypedFormShowsThePronunciationAndItsRules) {
  Type(window, "mrkfrqsevnida");  // 먹었습니다
  Enter(window);
  const auto* prefix = Printed(QStringLiteral("発音 ["));
  const auto* rules = Printed(QStringLiteral("] 連音化・終声の代表音・濃音化・鼻音化"));
  const auto* analysis = Printed(QStringLiteral("分析 : "));
  ASSERT_TRUE(prefix && rules && analysis);
  EXPECT_EQ(prefix->at.x, 0);
  EXPECT_GE(prefix->at.y, 24 + kCellSize);  // below the input cells
  EXPECT_EQ(rules->at.y, prefix->at.y);
  // Between the brackets, five syllables drawn in the program's glyphs.
  EXPECT_EQ(rules->at.x, window.Surface().TextWidth(QStringLiteral("発音 [")) + 5 * kCellSize);
  EXPECT_GT(analysis->at.y, prefix->at.y);  // the analysis begins on the line below
  EXPECT_EQ(window.PronouncedForm(), QStringLiteral("머걷씀니다"));
}

TEST_F(AnalysisPronunciationTest, TheStemOfTheBaseFormsFoundTellsWhereTheEndingBegins) {
  Type(window, "sinsevnida");  // 신습니다, from 신다 alone: the ㄴ stem tenses its ending
  Enter(window);
  EXPECT_EQ(window.PronouncedForm(), QStringLiteral("신씀니다"));
  EXPECT_NE(Printed(QStringLiteral("] 濃音化・鼻音化")), nullptr);
}

TEST_F(AnalysisPronunciationTest, AFormWithoutSoundChangesHasNoRulesAndNoWordNoLine) {
  Type(window, "kafyo");  // 가요
  Enter(window);
  EXPECT_NE(Printed(QStringLiteral("]")), nullptr);
  EXPECT_EQ(window.PronouncedForm(), QStringLiteral("가요"));
  window.ContinueDialog().FirstButton()->click();
  Settle();
  EXPECT_EQ(window.PronouncedForm(), QString());

  Type(window, "k");  // a lone ㄱ: no word to say
  Enter(window);
  EXPECT_EQ(Printed(QStringLiteral("発音 [")), nullptr);
  EXPECT_NE(Printed(QStringLiteral("分析 : ")), nullptr);
  EXPECT_EQ(window.PronouncedForm(), QString());
}

TEST_F(AnalysisPronunciationTest, ListeningIsGreyedWithWhatToInstallWithoutEspeak) {
  FakeEspeak espeak(/*installed=*/false);
  Menu(window, "AnalJob")->popup({0, 0});  // the menu looks again as it opens
  Settle();
  Menu(window, "AnalJob")->hide();
  EXPECT_EQ(window.Speak3->text(), QStringLiteral("発音を聞く(&P)"));
  EXPECT_FALSE(window.Speak3->isEnabled());
  EXPECT_EQ(window.Speak3->toolTip(), KoreanSpeaker::kMissingTip);
}

TEST_F(AnalysisPronunciationTest, ListeningSpeaksThePronunciationNotTheSpelling) {
  FakeEspeak espeak(/*installed=*/true);
  Menu(window, "AnalJob")->popup({0, 0});
  Settle();
  Menu(window, "AnalJob")->hide();
  ASSERT_TRUE(window.Speak3->isEnabled());
  Type(window, "filkko");  // 읽고
  Enter(window);
  Shortcut(window.ContinueDialog(), Qt::Key_P);  // the key, in the dialog the analysis leaves open
  EXPECT_EQ(espeak.Spoken(3), (QStringList{"-v", "ko", "일꼬"}));
  window.ContinueDialog().FirstButton()->click();  // 続ける: nothing more to speak
  Settle();
  window.Speak3->trigger();
  EXPECT_EQ(espeak.Spoken(4, 300).size(), 3);
}

}  // namespace
}  // namespace mestul::testing
