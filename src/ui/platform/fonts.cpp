/*
 * Registers the bundled font file and puts its family ahead of the system's in the application
 * font.
 */
#include "ui/platform/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "ui/platform/data_files.h"

namespace mestul {

namespace {
const QString kProgramFamily = QStringLiteral("MESTUL UI JP");
const QString kSystemFamily = QStringLiteral("Noto Sans CJK JP");
}  // namespace

QStringList JapaneseFontFamilies() { return {kProgramFamily, kSystemFamily}; }

void LoadProgramFonts() {
  if (QFontDatabase::addApplicationFont(FindDataFile(QStringLiteral("fonts/MestulUI-Regular.otf"))) < 0) return;
  // Starting from the current application font keeps its size and weight; only the families
  // change.
  QFont font = QApplication::font();
  font.setFamilies(JapaneseFontFamilies());
  QApplication::setFont(font);
}

}  // namespace mestul
