#include "device/ProcessFlags.h"

namespace zul {

void ProcessFlags::Reset() {
    versionCheckBusy = 0;
    profileWorkBusy = 0;
    waitingReady = 0;
    unplugRequested = 0;
    firmwareUpgraded = 0;
    initialLoadDone = 0;
    saveInProgress = 0;
    deviceLost = 0;
    replyCheckDisabled = 1;
}

ProcessFlags& Flags() {
    static ProcessFlags flags;
    return flags;
}

}  // namespace zul
