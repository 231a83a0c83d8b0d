// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/ProcessFlags.h"

namespace zul {

void ProcessFlags::Reset() {
    versionCheckBusy = 0;
    profileWorkBusy = 0;
    waitingReady = 0;
    initialLoadDone = 0;
    saveInProgress = 0;
}

// Built once, on the first call, even when threads call together; every caller gets the same
// object.
ProcessFlags& Flags() {
    static ProcessFlags flags;
    return flags;
}

}  // namespace zul
