/*
 * Finds a data file by trying the installed share directory, the working directory, then up to six
 * directories above the program; the first regular file wins.
 */
#include "platform/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mestul {

QString FindDataFile(const QString& name) {
  QStringList candidates;
  QString programDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  if (!programDir.isEmpty()) candidates << QDir(programDir).filePath(QStringLiteral("../share/mestul/") + name);
  candidates << QDir::current().filePath(QStringLiteral("data/") + name);
  if (!programDir.isEmpty()) {
    QDir dir(programDir);
    for (int depth = 0; depth < 6 && dir.cdUp(); ++depth)
      candidates << dir.filePath(QStringLiteral("data/") + name);
  }
  for (const QString& path : candidates)
    if (QFileInfo(path).isFile()) return QDir::cleanPath(path);
  // With no match the caller still gets a relative path, not an empty string.
  return QStringLiteral("data/") + name;
}

}  // namespace mestul
