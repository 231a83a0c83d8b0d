// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/Connection.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "device/BuildConfig.h"
#include "device/Commands.h"
#include "device/HidInterface.h"
#include "device/ProcessFlags.h"

namespace zul {

namespace {

// Only 'A' to 'Z' are folded, so any other byte, including non-ASCII ones, must match exactly.
char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Firmware 1.3.7 and newer, each part compared by itself, checks reply values.
bool EnablesReplyCheck(const FirmwareVersion& v) {
    return v.major >= 1 && v.minor >= 3 && v.patch >= 7;
}

}  // namespace

bool PathMatchesHardwareId(const std::string& path) {
    const std::string_view needle = config::kHardwareIdMatch;
    // std::search with the folding comparison finds the hardware-id text at any position in the
    // path. An empty path never matches, because the search then returns end().
    const auto it = std::search(path.begin(), path.end(), needle.begin(), needle.end(),
                                [](char a, char b) { return FoldAscii(a) == FoldAscii(b); });
    return it != path.end();
}

DeviceConnection::DeviceConnection(HidBackend& backend, Clock& clock)
    : backend_(backend), clock_(clock) {
    // The link reaches the backend through this pointer. backend_ is a reference, so the backend
    // must outlive this connection.
    link_.backend = &backend_;
}

DeviceConnection::~DeviceConnection() {
    // Closes the interface when the object is destroyed, so no interface stays open after it.
    Disconnect();
}

void DeviceConnection::Disconnect() {
    CloseHidInterface(backend_, link_);
    link_.ResetExchangeState();
    link_.openedForReading = link_.openedForWriting = false;
}

bool DeviceConnection::ConnectAndLoad(bool showWait, bool readVersion, std::uint32_t delayMs) {
    if (delayMs > 0) {
        // The delay comes before anything is closed, so a link left from an earlier attempt stays
        // open while it runs.
        clock_.SleepMs(delayMs);
    }
    // A link left from an earlier attempt is closed before the new one.
    CloseHidInterface(backend_, link_);
    link_.ResetExchangeState();
    // These results are cleared for each attempt, so LastOpenDeniedAccess and LastFoundInterface
    // only describe this call.
    Flags().versionCheckBusy = 0;
    openDenied_ = false;
    foundInterface_ = false;

    HidInterfaceList list;
    EnumerateHidInterfaces(backend_, config::kVendorId, config::kProductId, list);
    if (list.count == 0) {
        FreeHidInterfaceList(backend_, list);
        return false;
    }

    bool greeted = false;
    // The loop stops at the first interface that leaves link_.open set, so at most one interface
    // is greeted per call.
    for (std::size_t i = 0; i < list.count && link_.open == 0; ++i) {
        HidInterfaceRecord& entry = list.records[i];
        if (!entry.HasPath()) {
            continue;
        }
        // The mark is cleared on every record that has a path, whether or not that record then
        // matches.
        entry.selectedMark = 0;
        if (!PathMatchesHardwareId(entry.path) ||
            (!requiredPath_.empty() && entry.path != requiredPath_)) {
            continue;
        }
        foundInterface_ = true;
        const std::string path = entry.path;
        int openError = 0;
        if (!OpenHidInterface(backend_, link_, path, true, true, true, false, &openError)) {
            // Once any interface is refused with EACCES or EPERM, the flag stays set, so a later
            // failure for another reason does not hide it.
            openDenied_ = openDenied_ || openError == EACCES || openError == EPERM;
            continue;
        }
        link_.open = 1;
        // A true result from SendHandshake counts as a failed greeting.
        if (SendHandshake(link_)) {
            // The interface is closed again, so that the next attempt starts
            // afresh instead of finding a link that is open but not greeted.
            CloseHidInterface(backend_, link_);
            link_.ResetExchangeState();
            continue;
        }
        greeted = true;
        if (readVersion) {
            FirmwareVersion version;
            if (!ReadFirmwareVersion(link_, version)) {
                // Only the first version read is kept, so a reconnect does not overwrite it until
                // ClearStoredFirmwareVersion is called.
                if (storedVersion_.IsUnset()) {
                    storedVersion_ = version;
                    if (EnablesReplyCheck(storedVersion_)) {
                        link_.flags.replyCheckDisabled = 0;
                    }
                }
                Flags().versionCheckBusy = 0;
            }
        }
        // The load starts only if the caller asked for it, no version check is still busy, and a
        // callback was set.
        if (showWait && Flags().versionCheckBusy == 0 && startProfileLoad_) {
            startProfileLoad_();
        }
    }
    FreeHidInterfaceList(backend_, list);
    return greeted;
}

}  // namespace zul
