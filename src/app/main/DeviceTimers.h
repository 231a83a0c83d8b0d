// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's two device timers as plain rules: the connect timer that
// greets the mouse and notices the end of the first load, and the presence
// timer that polls the mouse once a second and notices its loss.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "device/Clock.h"
#include "device/HidDeviceLink.h"

namespace zul::app {

inline constexpr int kConnectTimerMs = 500;
inline constexpr int kPresenceTimerMs = 1000;

enum class ConnectTick {
    kConnect,          // call ConnectAndLoad(true, true, 0)
    kUpgradeReopened,  // the link was marked open after an upgrade; nothing else this tick
    kCheckFirstLoad,   // run the first-load completion check
};

// One tick of the connect timer: decides, and marks the link open after an
// upgrade (clearing `FirmwareUpgraded`).
ConnectTick OnConnectTick(HidDeviceLink& link);

// The first load has ended: no modal device operation is starting, the
// waiting window's profile work is over and its worker reported it done.
bool FirstLoadFinished(bool waitingExists, bool workDone);

enum class PresenceTick {
    kLost,     // no mouse at start, or the mouse was lost: tell the user and end
    kSkipped,  // nothing polled (not ready, or a device operation is running)
    kPresent,  // the poll was answered
    kFailed,   // the poll failed; the next tick reports the loss (unless skipped)
};

// One tick of the presence timer. `selected` is the selected entry of the
// start-up interface list (null when behind its end).
PresenceTick OnPresenceTick(const HidInterfaceRecord* selected, HidDeviceLink& link, Clock& clock);
// The same tick in two halves: the decision, which touches no device
// (kLost, kSkipped, or kPresent meaning "poll now"), and the poll itself,
// which may take seconds on a silent mouse (kPresent or kFailed).
PresenceTick PresenceDecision(const HidInterfaceRecord* selected, const HidDeviceLink& link);
PresenceTick PollPresence(HidDeviceLink& link, Clock& clock);

// The main window's own exchanges with the mouse (the connect tick's
// greeting, the presence poll) run on this worker, so that a slow or silent
// mouse never holds up the GUI thread. One job at a time; while one runs the
// worker owns the mouse link. The jobs are numbers given to `run`, so that a
// job costs no allocation.
class LinkWorker {
  public:
    // `run(job)` runs on the worker; `finished(job)` right after it, on the
    // worker too, once Busy() is false again (it hands the end to the GUI thread).
    LinkWorker(std::function<void(int)> run, std::function<void(int)> finished);
    // Waits for the job that runs (an exchange is not cut off) and ends the thread.
    ~LinkWorker();
    LinkWorker(const LinkWorker&) = delete;
    LinkWorker& operator=(const LinkWorker&) = delete;

    // False (and nothing starts) while a job runs.
    bool Start(int job);
    bool Busy() const { return busy_.load() != 0; }

  private:
    void Loop();

    std::function<void(int)> run_;
    std::function<void(int)> finished_;
    std::mutex mutex_;
    std::condition_variable wake_;
    int pending_ = -1;
    bool quit_ = false;
    std::atomic<std::uint8_t> busy_{0};
    std::thread thread_;
};

}  // namespace zul::app
