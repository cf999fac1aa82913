/*
 * Passes each text from the caller's thread to a worker object living in the speaker's thread,
 * which starts one process per text after stopping the previous one. The queued call joins the
 * two, so a text is spoken only once the thread's event loop gets to it.
 */
#include "ui/platform/speaker.h"

#include <QProcess>
#include <QStandardPaths>

namespace mestul {

KoreanSpeaker::KoreanSpeaker() : worker_(new SpeakerWorker) {
  worker_->moveToThread(&thread_);
  // Deletes the worker as the thread ends, which runs its destructor and so Stop().
  QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.setObjectName(QStringLiteral("KoreanSpeaker"));
  thread_.start();
}

KoreanSpeaker::~KoreanSpeaker() {
  thread_.quit();
  thread_.wait();  // the worker and its espeak-ng process go with the thread
}

QString KoreanSpeaker::ProgramPath() { return QStandardPaths::findExecutable(kProgram); }

bool KoreanSpeaker::Speak(const QString& hangul) {
  const QString program = ProgramPath();
  if (program.isEmpty()) return false;
  QMetaObject::invokeMethod(worker_, "Speak", Qt::QueuedConnection, Q_ARG(QString, program), Q_ARG(QString, hangul));
  return true;
}

void SpeakerWorker::Stop() {
  for (QProcess* before : findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Drops the finished handler, so the delete below is the only one.
    before->disconnect();
    before->kill();
    before->waitForFinished(1000);
    delete before;
  }
}

void SpeakerWorker::Speak(const QString& program, const QString& hangul) {
  Stop();
  // The text is Hangul syllables: no option can be read from it.
  auto* process = new QProcess(this);
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
    // A process that failed to start emits no finished, so it is deleted here.
    if (error == QProcess::FailedToStart) process->deleteLater();
  });
  process->start(program, {QStringLiteral("-v"), QStringLiteral("ko"), hangul});
}

}  // namespace mestul
