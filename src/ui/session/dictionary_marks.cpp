/*
 * Loads the dictionary once, on a worker thread, and prints a window's word marks when it is
 * there. Prepare starts the worker; the result moves into dictionary_ on the windows' thread,
 * through Adopt or sooner through Ready, and Adopt announces it with Loaded. Both forms of
 * PrintMarks end in PrintMarksWith, which returns false during the load so that the window can ask
 * again. No lock guards the members, so calls belong on the windows' thread.
 */
#include "ui/session/dictionary_marks.h"

#include <QMenu>

namespace mestul {

DictionaryMarks::DictionaryMarks(SharedState& state, std::string basePath)
    : state_(state), basePath_(std::move(basePath)) {
  // Back on the windows' thread; dropped should this object be gone by then.
  connect(this, &DictionaryMarks::WorkerFinished, this, &DictionaryMarks::Adopt, Qt::QueuedConnection);
}

// The worker writes loading_ and emits through this object, so it has to end first; destroying the
// object during a load waits for that load.
DictionaryMarks::~DictionaryMarks() {
  if (worker_.joinable()) worker_.join();
}

void DictionaryMarks::SetEnabled(bool on) {
  state_.DictionaryCheck = on;
  // setChecked does not emit triggered, so updating the items does not lead back here. Items
  // already destroyed are null and skipped.
  for (const QPointer<QAction>& item : items_)
    if (item) item->setChecked(on);
  emit EnabledChanged(on);
}

QAction* DictionaryMarks::AddMenu(QMenuBar& menuBar, const char* menuName, const char* itemName) {
  QMenu* menu = menuBar.addMenu(QStringLiteral("辞書(&D)"));
  menu->setObjectName(QString::fromLatin1(menuName));
  QAction* item = menu->addAction(QStringLiteral("辞書チェック(&C)"));
  item->setObjectName(QString::fromLatin1(itemName));
  item->setCheckable(true);
  item->setChecked(Enabled());
  connect(item, &QAction::triggered, this, [this](bool checked) { SetEnabled(checked); });
  items_.emplace_back(item);
  return item;
}

// worker_ stays joinable until it is joined, and dictionary_ is set right after that join, so a
// second call finds one or the other and starts nothing.
void DictionaryMarks::Prepare() {
  if (worker_.joinable() || dictionary_) return;
  const std::string path = basePath_.empty() ? SystemDictionaryPath() : basePath_;
  worker_ = std::thread([this, path] {
    loading_ = std::make_unique<Dictionary>(path);
    // Stored after loading_ is written; paired with the acquire loads in Adopt and Ready, it lets
    // a thread that reads true see the finished dictionary.
    workerDone_.store(true, std::memory_order_release);
    emit WorkerFinished();
  });
}

// When Ready has already taken the dictionary, just the signal is left to send; loadedSignalled_
// keeps it to one.
void DictionaryMarks::Adopt() {
  if (!dictionary_ && workerDone_.load(std::memory_order_acquire)) {
    worker_.join();
    dictionary_ = std::move(loading_);
  }
  if (dictionary_ && !loadedSignalled_) {
    loadedSignalled_ = true;
    emit Loaded();
  }
}

const Dictionary* DictionaryMarks::Ready() {
  Prepare();
  // Finished before its queued notice was handled: taken now, announced then.
  if (!dictionary_ && workerDone_.load(std::memory_order_acquire)) {
    worker_.join();
    dictionary_ = std::move(loading_);
  }
  return dictionary_.get();
}

bool DictionaryMarks::MarksExpected() {
  if (!Enabled()) return false;
  // Null means still loading: marks may yet come, so room is kept for them.
  const Dictionary* dictionary = Ready();
  return dictionary == nullptr || dictionary->Installed();
}

QString DictionaryMarks::TakeMissingNotice() {
  const Dictionary* dictionary = Ready();
  if (!dictionary || !dictionary->TakeMissingNotice()) return {};
  // hunspell-ko missing from its own place; otherwise the dictionary named
  // (MESTUL_DICTIONARY, or the program's) is there but unusable, or wrong.
  if (basePath_.empty() && !SystemDictionaryOverridden() && dictionary->FilesMissing()) return kMissingText;
  return UnusableText(dictionary->BasePath());
}

QString DictionaryMarks::UnusableText(const std::string& basePath) {
  return QStringLiteral("辞書（%1）を読めないので、辞書チェックはできません").arg(QString::fromStdString(basePath));
}

bool DictionaryMarks::PrintMarks(DrawingSurface& surface, const PendingMarks& marks, WordMarkFunction mark,
                                 const QString& legend) {
  return PrintMarksWith(surface, marks, mark, legend);
}

bool DictionaryMarks::PrintMarks(DrawingSurface& surface, const PendingMarks& marks, FormMarkFunction mark,
                                 const QString& legend) {
  const auto markOf = [&](const Dictionary& dictionary, const JamoString& form) {
    return mark(dictionary, form, marks.FormsOf);
  };
  return PrintMarksWith(surface, marks, markOf, legend);
}

bool DictionaryMarks::PrintMarksWith(DrawingSurface& surface, const PendingMarks& marks, const MarkOf& mark,
                                     const QString& legend) {
  if (!Enabled()) return true;
  const Dictionary* dictionary = Ready();
  if (!dictionary) return false;
  QString line;
  if (dictionary->Installed()) {
    const auto markOf = [&](const JamoString& word) { return mark(*dictionary, word); };
    if (PrintWordMarks(surface, marks.Words, markOf) > 0) line = legend;
  } else {
    line = TakeMissingNotice();
  }
  if (!line.isEmpty()) {
    const Point kept = surface.PrintPosition();
    surface.SetPrintPosition(marks.LegendAt);
    surface.PrintText(line.toStdString());
    surface.SetPrintPosition(kept);
  }
  return true;
}

}  // namespace mestul
