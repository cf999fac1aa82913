// The program's own cut of the Japanese font must hold every character the
// program's texts use; otherwise those characters would pull in the whole
// system collection again (the build makes the cut, scripts/make_ui_font.py).
#include "ui/platform/fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>

namespace mestul {
namespace {

bool IsHangul(char32_t c) { return (c >= 0x3131 && c <= 0x318E) || (c >= 0xAC00 && c <= 0xD7A3); }

TEST(ProgramFont, IsRegisteredAndHoldsEveryCharacterOfTheProgramsTexts) {
  LoadProgramFonts();
  ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("MESTUL UI JP")));
  EXPECT_EQ(QApplication::font().families().value(0), QStringLiteral("MESTUL UI JP"));
  QRawFont font(QStringLiteral(MESTUL_UI_FONT), 16);
  ASSERT_TRUE(font.isValid());
  QString missing;
  for (const char* folder : {"/src", "/app"}) {
    QDirIterator sources(QStringLiteral(MESTUL_REPO_DIR) + QString::fromLatin1(folder),
                         {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext()) {
      QFile file(sources.next());
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      for (char32_t c : QString::fromUtf8(file.readAll()).toUcs4())
        if (c > 0x7F && !IsHangul(c) && !font.supportsCharacter(c) && !missing.contains(QChar(c)))
          missing += QString::fromUcs4(&c, 1);
    }
  }
  EXPECT_TRUE(missing.isEmpty()) << "the build's font cut lacks: " << missing.toStdString();
}

}  // namespace
}  // namespace mestul
