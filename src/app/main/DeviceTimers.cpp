#include "app/main/DeviceTimers.h"

#include "device/Commands.h"
#include "device/ProcessFlags.h"

namespace zul::app {

ConnectTick OnConnectTick(HidDeviceLink& link) {
    ProcessFlags& flags = Flags();
    const bool idle =
        flags.versionCheckBusy == 0 && flags.profileWorkBusy == 0 && flags.unplugRequested == 0;
    if (flags.firmwareUpgraded != 0) {
        link.open = 1;
        flags.firmwareUpgraded = 0;
        return ConnectTick::kUpgradeReopened;
    }
    if (link.open == 0 && idle) {
        return ConnectTick::kConnect;
    }
    return ConnectTick::kCheckFirstLoad;
}

bool FirstLoadFinished(bool waitingExists, bool workDone) {
    const ProcessFlags& flags = Flags();
    return flags.versionCheckBusy == 0 && flags.profileWorkBusy == 0 && waitingExists && workDone;
}

PresenceTick OnPresenceTick(const HidInterfaceRecord* selected, HidDeviceLink& link, Clock& clock) {
    ProcessFlags& flags = Flags();
    if (selected == nullptr || !selected->HasHandle() || flags.deviceLost != 0) {
        return PresenceTick::kLost;
    }
    if (!link.HasHandle() || link.open == 0 || !link.openedForWriting ||
        flags.initialLoadDone == 0 || flags.versionCheckBusy != 0 || flags.saveInProgress != 0) {
        return PresenceTick::kSkipped;
    }
    FirmwareVersion ignored;
    if (ReadFirmwareVersion(link, ignored) == 0) {
        clock.SleepMs(1);
        return PresenceTick::kPresent;
    }
    if (flags.versionCheckBusy == 0) {
        link.openedForWriting = false;
        link.selectedMark = 0;
        link.open = 0;
        if (link.HasHandle()) {
            flags.deviceLost = 1;
            CloseHidInterface(*link.backend, link);
        }
    }
    return PresenceTick::kFailed;
}

}  // namespace zul::app
