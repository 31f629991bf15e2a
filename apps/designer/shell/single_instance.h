#pragma once
// SingleInstance: one designer runs per user. The first holds a lock file and
// listens on a local socket; a later one finds the lock taken and hands its
// board path to the running designer over that socket, which opens it.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace kor::designer {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // name: the lock file and socket name, per user; the default is the
  // designer's own.
  explicit SingleInstance(QString name = defaultName(), QObject* parent = nullptr);
  ~SingleInstance() override;

  static QString defaultName();

  // Takes the lock and starts listening; false when another instance runs.
  bool acquire();
  // Sends a board path to the running instance; true when it was delivered.
  bool handOff(const QString& boardPath, int timeoutMs = 2000) const;

 signals:
  // A board path from a later instance.
  void boardRequested(const QString& path);

 private:
  void readConnection();

  QString m_name;
  std::unique_ptr<QLockFile> m_lock;
  std::unique_ptr<QLocalServer> m_server;
};

}  // namespace kor::designer
