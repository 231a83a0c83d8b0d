// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/shell/SingleInstance.h"

#include <QFile>
#include <QMetaObject>
#include <chrono>
#include <filesystem>
#include <string_view>

#include "app/main/MainWindow.h"
#include "device/FileSystem.h"
#include "i18n/Translations.h"
#include "platform/FileLock.h"
#include "platform/InstanceSocket.h"

namespace zul::app {

namespace {

using std::chrono::milliseconds;

// The running copy listens right after it took the lock: a connection is
// tried again for a moment while it is between the two.
constexpr milliseconds kConnectWait{2000};
// The running copy answers from a thread of its own, at once.
constexpr milliseconds kAnswerWait{2000};

// On Wayland only the compositor lets a window come to the front, and only
// with an activation token given to the copy the user just started: that
// copy leaves its token in this file beside the socket (in the user's
// private folder) before it asks, and the running copy activates with it.
constexpr const char* kTokenVariable = "XDG_ACTIVATION_TOKEN";

std::filesystem::path TokenFile(const QString& socket) {
    return std::filesystem::path(
        QFile::encodeName(socket + QStringLiteral(".activation")).toStdString());
}

// The file is made new, never through a link another left in its place,
// readable by the user alone.
void HandOverToken(const QString& socket) {
    const QByteArray token = qgetenv(kTokenVariable);
    const std::filesystem::path file = TokenFile(socket);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (token.isEmpty()) {
        return;
    }
    if (auto out = CurrentFileSystem().CreateNew(
            file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)) {
        out->Write(std::string_view(token.constData(), static_cast<std::size_t>(token.size())));
        out->Close();
    }
    // A token is good for one activation: this copy has no use for it now.
    qunsetenv(kTokenVariable);
}

// The running copy's Qt (xdg-shell) activates with the variable's token once
// and clears it.
void TakeOverToken(const QString& socket) {
    const std::filesystem::path file = TokenFile(socket);
    bool notRegular = false;
    auto in = CurrentFileSystem().OpenRegular(file, notRegular);
    if (!in) {
        return;
    }
    constexpr std::size_t kMaxToken = 4096;
    QByteArray token(kMaxToken, '\0');
    const std::ptrdiff_t got = in->Read(token.data(), kMaxToken);
    in->Close();
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    token.truncate(got > 0 ? static_cast<int>(got) : 0);
    token = token.trimmed();
    if (!token.isEmpty()) {
        qputenv(kTokenVariable, token);
    }
}

}  // namespace

QString InstanceSocketName(std::string* note) {
    std::string passed;
    const std::filesystem::path folder = platform::PrivateRuntimeFolder(kInstanceClassName, passed);
    if (note != nullptr) {
        *note = passed;
        if (!passed.empty() && !folder.empty()) {
            *note += "; the socket goes in " + folder.string();
        }
    }
    if (folder.empty()) {
        return {};
    }
    return QFile::decodeName(QByteArray::fromStdString((folder / kInstanceClassName).native()));
}

SingleInstance::SingleInstance(QString name) : name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
    // The socket goes before the lock: only the lock's holder removes it.
    listener_.reset();
    lock_.reset();
}

SingleInstance::Outcome SingleInstance::Start() {
    if (name_.isEmpty()) {
        note_ = i18n::Tr("Program",
                         "no folder of this user's alone for the socket %1: another copy may run "
                         "at the same time (set XDG_RUNTIME_DIR to a folder of yours with mode "
                         "0700)")
                    .arg(QLatin1String(kInstanceClassName));
        return Outcome::kNoFolder;
    }
    const std::filesystem::path socket(QFile::encodeName(name_).toStdString());
    std::filesystem::path lockFile = socket;
    lockFile += ".lock";
    bool busy = false;
    std::string error;
    lock_ = platform::FileLock::TryAcquire(socket, busy, error);
    std::string refused;
    if (!lock_ && busy) {
        auto connection = platform::InstanceConnection::Connect(socket, kConnectWait, &refused);
        const std::optional<std::uint32_t> answer =
            connection ? connection->Ask(kInstanceRequest, kAnswerWait) : std::nullopt;
        if (answer) {
            if (*answer != kInstanceAnswer) {
                return Outcome::kStarting;
            }
            HandOverToken(name_);
            connection->Tell(kRaiseRequest);
            return Outcome::kRaised;
        }
        note_ = refused.empty()
                    ? i18n::Tr("Program",
                               "another process holds %1 but nothing answered on %2: it is not a "
                               "running copy; starting anyway")
                          .arg(QFile::decodeName(lockFile.c_str()), name_)
                    : i18n::Tr("Program", "%1: it is not a running copy; starting anyway")
                          .arg(QString::fromStdString(refused));
        return Outcome::kNotAnswering;
    }
    if (!lock_) {
        note_ = i18n::Tr("Program", "%1: starting without the check for a running copy")
                    .arg(QString::fromStdString(error));
        return Outcome::kFirst;
    }
    // Something listens without the lock: a copy of a version without it is
    // asked; what does not answer as a running copy has its place taken.
    if (auto connection =
            platform::InstanceConnection::Connect(socket, milliseconds{0}, &refused)) {
        const std::optional<std::uint32_t> answer = connection->Ask(kInstanceRequest, kAnswerWait);
        if (answer == kInstanceAnswer) {
            HandOverToken(name_);
            connection->Tell(kRaiseRequest);
            lock_.reset();
            return Outcome::kRaised;
        }
        note_ = i18n::Tr("Program",
                         "the program that listened on %1 did not answer as a running copy: it is "
                         "not one; its place is taken")
                    .arg(name_);
    } else if (!refused.empty()) {
        note_ = i18n::Tr("Program", "%1: it is not a running copy; its place is taken")
                    .arg(QString::fromStdString(refused));
    }
    listener_ = platform::InstanceListener::Listen(
        socket,
        [this](std::uint32_t request) -> std::optional<std::uint32_t> {
            if (request == kRaiseRequest) {
                // However many copies ask at once, one raise waits at a time.
                if (raisePending_.exchange(true)) {
                    return std::nullopt;
                }
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        raisePending_ = false;
                        Raise raise;
                        {
                            const std::lock_guard<std::mutex> hold(mutex_);
                            raise = raise_;
                        }
                        TakeOverToken(name_);
                        if (raise) {
                            raise();
                        }
                    },
                    Qt::QueuedConnection);
                return std::nullopt;
            }
            return AnswerRequest(request);
        },
        error);
    if (!listener_) {
        note_ = i18n::Tr("Program", "%1: a copy started later will not find this one")
                    .arg(QString::fromStdString(error));
    }
    return Outcome::kFirst;
}

quint32 SingleInstance::AnswerRequest(quint32 request) {
    const std::lock_guard<std::mutex> hold(mutex_);
    return answer_ ? answer_(request) : 0;
}

void SingleInstance::RemoveSocket() const {
    if (listener_) {
        std::error_code ignored;
        std::filesystem::remove(std::filesystem::path(QFile::encodeName(name_).toStdString()),
                                ignored);
    }
}

void SingleInstance::SetHandlers(Answer answer, Raise raise) {
    const std::lock_guard<std::mutex> hold(mutex_);
    answer_ = std::move(answer);
    raise_ = std::move(raise);
}

}  // namespace zul::app
