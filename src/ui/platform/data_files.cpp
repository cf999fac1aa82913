/*
 * Collects candidate folders in order of preference and returns the first regular file found in
 * them, so a copy in an earlier folder hides later ones.
 */
#include "ui/platform/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mestul {

QString FindDataFile(const QString& name) {
  QStringList folders;
  QString programDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  if (!programDir.isEmpty()) folders << QDir(programDir).filePath(QStringLiteral("../share/mestul"));
  folders << QDir::current().filePath(QStringLiteral("data"));
  if (!programDir.isEmpty()) {
    QDir dir(programDir);
    // Climbs at most six parents, fewer when cdUp fails at the root.
    for (int depth = 0; depth < 6 && dir.cdUp(); ++depth) folders << dir.filePath(QStringLiteral("data"));
  }
  // The sounds are kept in a sounds/ folder of their own.
  for (const QString& folder : folders)
    for (const QString& path : {QDir(folder).filePath(name), QDir(folder).filePath(QStringLiteral("sounds/") + name)})
      if (QFileInfo(path).isFile()) return QDir::cleanPath(path);
  // Nothing was found, so this relative path is returned unchecked.
  return QStringLiteral("data/") + name;
}

}  // namespace mestul
