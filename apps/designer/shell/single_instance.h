#pragma once
// SingleInstance: one designer runs per user. The first holds a lock file and
// listens on a local socket in a folder only the user can enter; a later one
// finds the lock taken and hands its board path to the running designer over
// that socket, which opens it.
//
// A path travels as a 4-byte big-endian length and its UTF-8 bytes, so any
// character a file name may hold (a line break too) arrives whole. Both ends
// check that the other process belongs to the same user.

#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QLocalSocket;

namespace kor::designer {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // folder: where the lock file and the socket live; the default is the
  // user's private runtime folder. An empty folder (no private folder could
  // be had) keeps no rule: every designer runs on its own.
  explicit SingleInstance(QString folder = defaultFolder(), QObject* parent = nullptr);
  ~SingleInstance() override;

  // The user's runtime folder (XDG_RUNTIME_DIR) when it is the user's own
  // and closed to others; otherwise a folder of the temporary folder named by
  // the user's id, made and kept with user-only permissions. Empty when
  // neither can be had safely.
  static QString defaultFolder();

  // The socket's path, for tests.
  QString socketPath() const;

  // Takes the lock and starts listening; false when another instance runs.
  bool acquire();
  // Sends a board path to the running instance; true when it was delivered
  // to a designer of the same user.
  bool handOff(const QString& boardPath, int timeoutMs = 2000) const;

  // The framing of one path on the socket, and the reading of as many whole
  // paths as a buffer holds (they are removed from it); nullopt when the
  // buffer announces a length no path can have.
  static QByteArray frame(const QString& path);
  static std::optional<QStringList> takeFrames(QByteArray& buffer);

 signals:
  // A board path from a later instance. It is sent from the event loop, never
  // while the socket is being read, so a handler may open modal boxes.
  void boardRequested(const QString& path);

 private:
  void acceptConnections();
  void readSocket(QLocalSocket* socket);

  QString m_folder;
  std::unique_ptr<QLockFile> m_lock;
  std::unique_ptr<QLocalServer> m_server;
};

}  // namespace kor::designer
