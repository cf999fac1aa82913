// The Korean dictionary as the windows use it for their marks, and the menu
// item 辞書チェック that turns the marks off and on.
//
// The dictionary takes a good half second and some 50 MB to load, so it is
// loaded only when a window first needs it, on a worker thread: the window
// draws what it has at once and its marks when Loaded() arrives.  Without the
// dictionary the windows go on unmarked and the first of them to need it
// says so once (MissingNotice).
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "dictionary/dictionary.h"
#include "hangul/surface.h"
#include "hangul/word_place.h"
#include "ui/session/shared_state.h"

namespace mestul {

// The marks a window has drawn the words for, to be printed once the
// dictionary is loaded: each word's mark place, where the legend goes, and
// (a table) the word they are forms of.
struct PendingMarks {
  std::vector<WordPlace> Words;
  Point LegendAt;
  JamoString FormsOf{};
};

// KnownMark or UnknownMark (dictionary/word_marks.h): the mark of a word alone.
using WordMarkFunction = std::string (*)(const Dictionary&, const JamoString&);
// UnknownFormMark: the mark of a form of PendingMarks::FormsOf.
using FormMarkFunction = std::string (*)(const Dictionary&, const JamoString& form, const JamoString& base);

class DictionaryMarks : public QObject {
  Q_OBJECT

 public:
  // basePath: the dictionary's files BASE.aff/.dic; empty: SystemDictionaryPath()
  // at the time of loading (MESTUL_DICTIONARY or hunspell-ko's place).
  explicit DictionaryMarks(SharedState& state, std::string basePath = {});
  ~DictionaryMarks() override;

  // 辞書チェック (the shared setting).
  bool Enabled() const { return state_.DictionaryCheck; }
  // Sets it and the check mark of every 辞書チェック item.
  void SetEnabled(bool on);
  // Adds a menu "辞書(&D)" with the checkable item "辞書チェック(&C)" to a
  // window's menu bar (names as the window designs them); the item starts
  // with the setting in force.
  QAction* AddMenu(QMenuBar& menuBar, const char* menuName, const char* itemName);
  const std::vector<QPointer<QAction>>& Items() const { return items_; }

  // Starts loading the dictionary unless it has been started.
  void Prepare();
  // The dictionary once loaded (installed or not), else nullptr; starts the
  // loading when it has not been started.  Never waits.
  const Dictionary* Ready();
  // Whether marks need room on the next drawing: the check is on and the
  // dictionary is not known to be missing.
  bool MarksExpected();
  // The notice that the dictionary is not installed: its text the first time
  // it is asked for while the dictionary is loaded and missing, else "".
  // kMissingText when hunspell-ko is missing from its place; UnusableText of
  // the path tried when another dictionary was named (MESTUL_DICTIONARY) or
  // the files are there but unusable.
  QString TakeMissingNotice();

  // Prints mark(word) at each word's place and, when some mark was printed,
  // the legend at its place; without the dictionary, the missing notice there
  // (once).  The print position is left as it was.  False when the dictionary
  // is still loading (nothing printed: call again on Loaded()); true when the
  // marks are done with, also when the check is off.
  bool PrintMarks(DrawingSurface& surface, const PendingMarks& marks, WordMarkFunction mark, const QString& legend);
  // The same with each word marked as a form of marks.FormsOf.
  bool PrintMarks(DrawingSurface& surface, const PendingMarks& marks, FormMarkFunction mark, const QString& legend);

  static inline const QString kMissingText =
      QStringLiteral("辞書（hunspell-ko）が見つからないので、辞書チェックはできません");
  static QString UnusableText(const std::string& basePath);

 signals:
  // The dictionary has been loaded (also when it turned out not installed).
  void Loaded();
  // 辞書チェック changed.
  void EnabledChanged(bool on);
  // From the worker, once it has loaded: queued to Adopt().  (A signal and
  // not a posted lambda: the lambda would be made on the worker's thread and
  // run on the windows', handed over in Qt's event queue, which
  // ThreadSanitizer cannot see into.)
  void WorkerFinished();

 private:
  void Adopt();  // takes the worker's dictionary (the worker has ended)
  using MarkOf = std::function<std::string(const Dictionary&, const JamoString&)>;
  bool PrintMarksWith(DrawingSurface& surface, const PendingMarks& marks, const MarkOf& mark, const QString& legend);

  SharedState& state_;
  std::string basePath_;
  std::vector<QPointer<QAction>> items_;
  std::thread worker_;
  std::unique_ptr<Dictionary> loading_;  // written by the worker only, until it ends
  std::atomic<bool> workerDone_{false};
  std::unique_ptr<Dictionary> dictionary_;
  bool loadedSignalled_ = false;
};

}  // namespace mestul
