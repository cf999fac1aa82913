// Where the program's data files (the default exercise file, the sounds) are.
#pragma once

#include <QString>

namespace mestul {

// The path of a data file: share/mestul beside the installed program, else
// data/ under the current folder, else data/ of the source tree the program
// was built in (found upwards from the program's folder); in each of these
// the file itself or, failing that, sounds/<name>.  When none holds the file,
// data/<name> under the current folder.
QString FindDataFile(const QString& name);

}  // namespace mestul
