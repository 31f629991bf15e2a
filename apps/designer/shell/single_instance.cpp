#include "apps/designer/shell/single_instance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStringList>

#include "core/designer/hand_off_frames.h"

namespace kor::designer {
namespace {

constexpr char kBaseName[] = "kor98-designer";
constexpr char kBufferProperty[] = "kor98Buffer";

// True when path is a real folder (not a link) of this user that no one else
// may enter.
bool isPrivateFolder(const QByteArray& path) {
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// A socket address holds about 107 bytes; a folder that leaves no room for
// the socket's name cannot be used.
bool socketFits(const QString& folder) {
  const QByteArray path = QFile::encodeName(folder + '/' + kBaseName + ".socket");
  return path.size() < static_cast<qsizetype>(sizeof(sockaddr_un::sun_path));
}

// True when the process at the other end of a connected local socket runs as
// this user.
bool peerIsThisUser(qintptr descriptor) {
  if (descriptor < 0) return false;
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
    return false;
  }
  return peer.uid == ::geteuid();
}

}  // namespace

SingleInstance::SingleInstance(QString folder, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && isPrivateFolder(QFile::encodeName(runtime)) && socketFits(runtime)) {
    return runtime;
  }
  const QString own = QDir::tempPath() + QStringLiteral("/kor98-%1").arg(::geteuid());
  const QByteArray encoded = QFile::encodeName(own);
  if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST) return {};
  // A folder of the same name made by someone else, or a link put in its
  // place, is never used.
  if (!isPrivateFolder(encoded) || !socketFits(own)) return {};
  return own;
}

QString SingleInstance::socketPath() const { return m_folder + '/' + kBaseName + ".socket"; }

bool SingleInstance::acquire() {
  if (m_folder.isEmpty()) return true;
  m_lock = std::make_unique<QLockFile>(m_folder + '/' + kBaseName + ".lock");
  // A lock left by a designer that died is stale and is taken over.
  m_lock->setStaleLockTime(0);
  if (!m_lock->tryLock(100)) {
    m_lock.reset();
    return false;
  }
  m_server = std::make_unique<QLocalServer>();
  QLocalServer::removeServer(socketPath());
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
  m_server->listen(socketPath());
  return true;
}

QByteArray SingleInstance::frame(const QString& path) {
  return QByteArray::fromStdString(frameHandOffPath(path.toUtf8().toStdString()));
}

std::optional<QStringList> SingleInstance::takeFrames(QByteArray& buffer) {
  std::string bytes = buffer.toStdString();
  const auto taken = takeHandOffPaths(bytes);
  if (!taken) return std::nullopt;
  buffer = QByteArray::fromStdString(bytes);
  QStringList paths;
  for (const std::string& path : *taken) paths << QString::fromStdString(path);
  return paths;
}

bool SingleInstance::handOff(const QString& boardPath, int timeoutMs) const {
  if (m_folder.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(socketPath());
  if (!socket.waitForConnected(timeoutMs)) return false;
  // A listener of another user is never told a path.
  if (!peerIsThisUser(socket.socketDescriptor())) return false;
  socket.write(frame(boardPath));
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
  return true;
}

void SingleInstance::acceptConnections() {
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsThisUser(socket->socketDescriptor())) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readSocket(socket); });
    readSocket(socket);
  }
}

void SingleInstance::readSocket(QLocalSocket* socket) {
  QByteArray buffer = socket->property(kBufferProperty).toByteArray() + socket->readAll();
  const std::optional<QStringList> paths = takeFrames(buffer);
  if (!paths) {
    socket->abort();
    return;
  }
  socket->setProperty(kBufferProperty, buffer);
  // The paths are sent from the event loop: opening a board may show a modal
  // box, whose event loop may end and delete this socket.
  for (const QString& path : *paths) {
    if (path.isEmpty()) continue;
    QMetaObject::invokeMethod(
        this, [this, path] { emit boardRequested(path); }, Qt::QueuedConnection);
  }
}

}  // namespace kor::designer
