// The main window's two device timers as plain rules: the connect timer that
// greets the mouse and notices the end of the first load, and the presence
// timer that polls the mouse once a second and notices its loss.
#pragma once

#include "device/Clock.h"
#include "device/HidDeviceLink.h"

namespace zul::app {

inline constexpr int kConnectTimer = 1136;
inline constexpr int kConnectTimerMs = 500;
inline constexpr int kPresenceTimer = 1135;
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

}  // namespace zul::app
