// The fonts of the windows: the program's own cut of Noto Sans CJK JP
// (data/fonts/MestulUI-Regular.otf, only the characters of the program's
// texts, so that a window does not map the whole collection), backed glyph by
// glyph by the system's Noto Sans CJK JP for any other text.
#pragma once

#include <QStringList>

namespace mestul {

// Registers the program's font with Qt and makes it the application's font
// (menus, dialogs).  Without the file the system's fonts serve alone.
void LoadProgramFonts();

// The families a Japanese text is drawn with, in order of preference.
QStringList JapaneseFontFamilies();

}  // namespace mestul
