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

class QSocketNotifier;
class QWidget;

namespace zul::platform {
class SignalPipe;
}

namespace zul::app {

// How often the end is tried again while something refuses to close.
inline constexpr int kSignalEndRetryMs = 50;

class SignalEnd final : public QObject {
  public:
    // Catches the signals while it lives; `window` is the main window.
    explicit SignalEnd(QWidget& window);
    ~SignalEnd() override;

  private:
    void OnSignal();
    void Step();

    QWidget& window_;
    std::unique_ptr<platform::SignalPipe> pipe_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer retry_;
    bool saidWaiting_ = false;
};

}  // namespace zul::app
