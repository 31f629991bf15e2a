#pragma once
// RandomUse: drives a running program as a careless user would, from a fixed
// seed: clicks anywhere, keys and shortcuts, junk and numbers typed into
// boxes, drags, menu commands, and every dialog answered at random. Files are
// chosen only inside the sandbox folder. It stops with a message (and a
// non-zero exit) when a saved board file does not read back; a watchdog
// thread ends the process when the program stops answering for 30 s.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

namespace kor::testing {

class RandomUse {
 public:
  // mainWindow gives the program's window, making a new one when the last
  // was closed (the program's Exit).
  RandomUse(std::uint32_t seed, int actions, QString sandbox, std::function<QWidget*()> mainWindow);
  ~RandomUse();

  // Runs the actions in the application's event loop; 0 when all went well.
  int run();

 private:
  void tick();
  void act();
  void answerModal(QWidget* modal);
  void answerFileDialog(QFileDialog* dialog);
  void closePopup(QWidget* popup);
  void click(QWidget* within);
  void pressKey(QWidget* target);
  void typeJunk(QWidget* within);
  void drag(QWidget* within);
  // A menu or tool-bar command; fileCommand: one that opens, saves, closes
  // or changes files.
  void triggerCommand(QWidget* window, bool fileCommand);
  // Reads every board file in the sandbox that changed since the last look.
  bool savedBoardsReadBack();
  void note(const QString& what);
  void fail(const QString& why);

  QString junkText();
  template <class T>
  T* pick(const QList<T*>& items) {
    if (items.isEmpty()) return nullptr;
    return items[std::uniform_int_distribution<int>(0, int(items.size()) - 1)(m_random)];
  }
  int number(int lo, int hi) {
    return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi)(m_random);
  }
  bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }

  std::mt19937 m_random;
  const int m_actions;
  int m_done = 0;
  int m_savesChecked = 0;
  int m_exitCode = 0;
  bool m_finishing = false;
  const QString m_sandbox;
  std::function<QWidget*()> m_mainWindow;
  QHash<QString, QString> m_seenFiles;  // path: size and modification time
  QSet<QByteArray> m_foreignFiles;      // hashes of the bad files placed at the start
  QHash<QWidget*, int> m_modalSteps;    // how long each dialog has been open
  std::mutex m_recentLock;              // the watchdog reads m_recent
  std::deque<QString> m_recent;         // the last actions, shown on failure

  std::atomic<std::int64_t> m_lastTickMs{0};
  std::atomic<bool> m_stopWatchdog{false};
  QElapsedTimer m_clock;
  std::thread m_watchdog;
};

}  // namespace kor::testing
