// One running copy per user. The running copy listens on a local socket named
// after "QuorvaneZul_UI"; a second copy connects, sends the request 1125,
// expects 0x2A3B4C5D, asks the first to come to the front and ends. A socket
// that nobody answers was left by a copy that crashed and is removed.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

namespace zul::app {

inline constexpr const char* kInstanceClassName = "QuorvaneZul_UI";
// The request after the answer: bring the main window to the front.
inline constexpr quint32 kRaiseRequest = 2;

// The socket's full path: in $XDG_RUNTIME_DIR when set, else in the
// temporary folder with the user's id in the name.
QString InstanceSocketName();

class SingleInstance final : public QObject {
  public:
    // Answers a request (1125 with 0x2A3B4C5D while a main window exists, else 0).
    using Answer = std::function<quint32(quint32 request)>;
    using Raise = std::function<void()>;

    explicit SingleInstance(QString name = InstanceSocketName());
    ~SingleInstance() override;

    // A copy is running when its socket takes the connection: it is asked to
    // come to the front. True when one was running (this copy then ends).
    bool AskRunningCopy();
    // Takes the socket for this copy (removing one that nobody answers).
    bool Listen();
    // How this copy answers; until set, every request is answered with 0.
    void SetHandlers(Answer answer, Raise raise);
    // True when the running copy answered 1125 correctly (after AskRunningCopy).
    bool RunningCopyAnswered() const { return answered_; }

  private:
    void OnConnection();

    QString name_;
    std::unique_ptr<QLocalServer> server_;
    Answer answer_;
    Raise raise_;
    bool answered_ = false;
};

}  // namespace zul::app
