#include "app/shell/SingleInstance.h"

#include <unistd.h>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>

#include "app/main/MainWindow.h"

namespace zul::app {

namespace {

constexpr int kConnectWaitMs = 1000;
constexpr int kAnswerWaitMs = 2000;

bool WriteWord(QLocalSocket& socket, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    if (socket.write(reinterpret_cast<const char*>(&le), sizeof le) != sizeof le) {
        return false;
    }
    return socket.waitForBytesWritten(kAnswerWaitMs);
}

bool ReadWord(QLocalSocket& socket, quint32& value) {
    while (socket.bytesAvailable() < static_cast<qint64>(sizeof value)) {
        if (!socket.waitForReadyRead(kAnswerWaitMs)) {
            return false;
        }
    }
    quint32 le = 0;
    socket.read(reinterpret_cast<char*>(&le), sizeof le);
    value = qFromLittleEndian(le);
    return true;
}

}  // namespace

QString InstanceSocketName() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) {
        return QDir(runtime).filePath(QString::fromLatin1(kInstanceClassName));
    }
    return QDir::temp().filePath(
        QStringLiteral("%1-%2").arg(QString::fromLatin1(kInstanceClassName)).arg(getuid()));
}

SingleInstance::SingleInstance(QString name) : name_(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::AskRunningCopy() {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kConnectWaitMs)) {
        return false;
    }
    quint32 answer = 0;
    if (WriteWord(socket, kInstanceRequest) && ReadWord(socket, answer) &&
        answer == kInstanceAnswer) {
        answered_ = true;
        WriteWord(socket, kRaiseRequest);
    }
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::Listen() {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // Nobody answered on it (AskRunningCopy came first): a crashed copy's socket.
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_)) {
            return false;
        }
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
    return true;
}

void SingleInstance::SetHandlers(Answer answer, Raise raise) {
    answer_ = std::move(answer);
    raise_ = std::move(raise);
}

void SingleInstance::OnConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->bytesAvailable() >= static_cast<qint64>(sizeof(quint32))) {
                quint32 le = 0;
                socket->read(reinterpret_cast<char*>(&le), sizeof le);
                const quint32 request = qFromLittleEndian(le);
                if (request == kRaiseRequest) {
                    if (raise_) {
                        raise_();
                    }
                    continue;
                }
                const quint32 answer = answer_ ? answer_(request) : 0;
                const quint32 out = qToLittleEndian(answer);
                socket->write(reinterpret_cast<const char*>(&out), sizeof out);
            }
        });
    }
}

}  // namespace zul::app
