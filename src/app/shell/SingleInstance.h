// SPDX-License-Identifier: GPL-2.0-or-later
// One running copy per user. The running copy holds an exclusive lock on
// "QuorvaneZul_UI.lock" for its whole life and listens on the local socket
// "QuorvaneZul_UI" beside it, in a folder only the user can write. A copy
// that finds the lock taken connects, sends the request 1125, and on the
// answer 0x2A3B4C5D asks the first to come to the front; it then ends. A copy
// that takes the lock is the only one: it removes whatever socket is left and
// listens. Deciding under the lock makes two copies started together end as
// one; the answer comes from a thread of its own, so a copy busy starting is
// still answered at once.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace zul::platform {
class FileLock;
class InstanceListener;
}  // namespace zul::platform

namespace zul::app {

inline constexpr const char* kInstanceClassName = "QuorvaneZul_UI";
// The request after the answer: bring the main window to the front.
inline constexpr quint32 kRaiseRequest = 2;

// The socket's full path, in the folder platform::PrivateRuntimeFolder
// chooses; empty when there is none. `note` says what was passed over.
QString InstanceSocketName(std::string* note = nullptr);

class SingleInstance final : public QObject {
    Q_OBJECT

  public:
    enum class Outcome {
        kFirst,         // this copy holds the lock (and listens, unless Note() says otherwise)
        kRaised,        // a running copy answered and was asked to come to the front
        kStarting,      // a running copy answered without its main window yet
        kNotAnswering,  // the lock is held but nothing answered in time: this copy goes on
        kNoFolder,      // no private folder: this copy goes on unchecked
    };
    // Answers a request (1125 with 0x2A3B4C5D while a main window exists,
    // else 0). Called on the listener's thread.
    using Answer = std::function<quint32(quint32 request)>;
    // Called on the thread that owns this object.
    using Raise = std::function<void()>;

    explicit SingleInstance(QString name = InstanceSocketName());
    ~SingleInstance() override;

    // Decides whether this copy runs, under the lock. Once.
    Outcome Start();
    // What is worth saying on standard error after Start (empty when nothing).
    const QString& Note() const { return note_; }
    // How this copy answers; until set, every request is answered with 0.
    void SetHandlers(Answer answer, Raise raise);
    // Removes the socket this copy listens on, for a process that ends
    // without its destructors (any thread).
    void RemoveSocket() const;

  private:
    quint32 AnswerRequest(quint32 request);

    QString name_;
    std::unique_ptr<platform::FileLock> lock_;
    std::unique_ptr<platform::InstanceListener> listener_;
    std::mutex mutex_;
    Answer answer_;
    Raise raise_;
    // A raise is queued for the GUI thread and has not run yet.
    std::atomic<bool> raisePending_{false};
    QString note_;
};

}  // namespace zul::app
