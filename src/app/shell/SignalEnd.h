// SPDX-License-Identifier: GPL-2.0-or-later
// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, a closed terminal) end the
// program as CANCEL does, on the GUI thread: the windows above the main
// window are closed, then the main window; the end of the program then
// releases the socket and the locks and keeps the virtual mouse's state. A
// save or a firmware upgrade under way refuses to close, so the end waits
// for it.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <string>

#include "platform/SignalPipe.h"

class QSocketNotifier;
class QWidget;

namespace zul::app {

// SIGTERM, SIGINT and SIGHUP. The pipe is made before the virtual mouse is
// loaded and lives until its state is saved: a signal during that save is
// kept in the pipe and does not cut the save off. Null with a message on
// standard error when they cannot be caught (a signal then ends the program
// at once).
std::unique_ptr<platform::SignalPipe> CatchEndSignals();

// How often the end is tried again while something refuses to close.
inline constexpr int kSignalEndRetryMs = 50;

class SignalEnd final : public QObject {
    Q_OBJECT

  public:
    // Acts on the signals `pipe` catches (CaughtSignals) while it lives;
    // `window` is the main window.
    SignalEnd(QWidget& window, platform::SignalPipe& pipe);
    // Without signals: only EndAsCancel ends the program.
    explicit SignalEnd(QWidget& window);
    ~SignalEnd() override;

    // Ends the program as CANCEL does, for `why` (said on standard error):
    // the windows close top first, waiting for a save or a flash to end.
    void EndAsCancel(const std::string& why);

  private:
    void OnSignal();
    void Step();

    QWidget& window_;
    platform::SignalPipe* pipe_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    QTimer retry_;
    bool saidWaiting_ = false;
};

}  // namespace zul::app
