// A stand-in espeak-ng on PATH for the tests of the spoken forms: a shell
// script (with the system's PATH of its own) that writes its arguments, one a line, to spoken.txt beside it (and
// its process id to pid-TEXT), then sleeps for `seconds`.  Without a script
// PATH holds only an empty folder, so espeak-ng is missing.  PATH is given
// back at the end.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace mestul::testing {

class FakeEspeak {
 public:
  // installed: whether the folder on PATH holds an espeak-ng.
  explicit FakeEspeak(bool installed, int seconds = 0) : path_(qgetenv("PATH")) {
    if (installed) {
      QFile script(folder_.filePath(QStringLiteral("espeak-ng")));
      script.open(QIODevice::WriteOnly);
      script.write(QStringLiteral("#!/bin/sh\nPATH=/usr/bin:/bin\necho $$ > \"$(dirname \"$0\")/pid-$3\"\n"
                                  "printf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/spoken.txt\"\nexec sleep %1\n")
                       .arg(seconds)
                       .toUtf8());
      script.close();
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", folder_.path().toLocal8Bit());
  }
  ~FakeEspeak() { qputenv("PATH", path_); }
  FakeEspeak(const FakeEspeak&) = delete;
  FakeEspeak& operator=(const FakeEspeak&) = delete;

  // What was spoken so far, waiting up to `ms` until it holds `lines` lines.
  QStringList Spoken(int lines, int ms = 5000) const {
    QElapsedTimer timer;
    timer.start();
    QStringList spoken;
    do {
      QCoreApplication::processEvents();
      QFile file(folder_.filePath(QStringLiteral("spoken.txt")));
      if (file.open(QIODevice::ReadOnly)) spoken = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
      if (spoken.size() >= lines) break;
      QThread::msleep(10);
    } while (timer.elapsed() < ms);
    return spoken;
  }
  // The process id of the script that was given `text`, 0 when none was.
  long long ProcessOf(const QString& text) const {
    QFile file(folder_.filePath(QStringLiteral("pid-") + text));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
  }

 private:
  QTemporaryDir folder_;
  QByteArray path_;
};

}  // namespace mestul::testing
