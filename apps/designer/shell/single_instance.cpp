/*
 * Uses a lock file to decide who is first and a local socket to carry board paths to that one.
 * Call acquire first; when it returns false, handOff sends the path as one line of UTF-8, and the
 * first instance emits boardRequested for it from its event loop.
 */
#include "apps/designer/shell/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace kor::designer {

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), m_name(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultName() {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = qEnvironmentVariable("LOGNAME");
  return QStringLiteral("kor98-designer-") + user;
}

bool SingleInstance::acquire() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(m_name + ".lock"));
  // A lock left by a designer that died is stale and is taken over.
  m_lock->setStaleLockTime(0);
  // Waits up to 100 ms. The zero above switches off staleness by age, so a designer open for hours
  // keeps its lock.
  if (!m_lock->tryLock(100)) {
    m_lock.reset();
    return false;
  }
  m_server = std::make_unique<QLocalServer>();
  // A crash can leave a socket file that blocks listening. Removing it is right only once the lock
  // is held, since the name could otherwise belong to a running designer.
  QLocalServer::removeServer(m_name);
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::readConnection);
  m_server->listen(m_name);
  return true;
}

bool SingleInstance::handOff(const QString& boardPath, int timeoutMs) const {
  QLocalSocket socket;
  socket.connectToServer(m_name);
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(boardPath.toUtf8() + '\n');
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
  return true;
}

void SingleInstance::readConnection() {
  // One signal can stand for several waiting connections, so the queue is emptied.
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto deliver = [this, socket] {
      // An incomplete line stays in the socket until readyRead brings the rest.
      while (socket->canReadLine()) {
        const QString path = QString::fromUtf8(socket->readLine()).trimmed();
        if (!path.isEmpty()) emit boardRequested(path);
      }
    };
    connect(socket, &QLocalSocket::readyRead, this, deliver);
    // Data may have arrived before readyRead was connected, and no signal would follow for it.
    deliver();
  }
}

}  // namespace kor::designer
