// SPDX-License-Identifier: GPL-2.0-or-later
// Connecting to the mouse: find the configuration interface, open it, greet
// the mouse with the access code and read its firmware version.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "device/Clock.h"
#include "device/FirmwareVersion.h"
#include "device/HidDeviceLink.h"

namespace zul {

class DeviceConnection {
  public:
    DeviceConnection(HidBackend& backend, Clock& clock);
    ~DeviceConnection();
    DeviceConnection(const DeviceConnection&) = delete;
    DeviceConnection& operator=(const DeviceConnection&) = delete;

    // With a path, only the interface at that identity path is tried (one
    // mouse of several); empty: the first that answers.
    void SetRequiredPath(std::string path) { requiredPath_ = std::move(path); }

    // Called when the mouse has been greeted and the first load may start.
    void SetStartProfileLoad(std::function<void()> start) { startProfileLoad_ = std::move(start); }

    // Resets the link, enumerates, opens the first interface that matches the
    // configured hardware id, sends the handshake and (if asked) reads the
    // firmware version. True when the link ends up open and greeted.
    bool ConnectAndLoad(bool showWait, bool readVersion, std::uint32_t delayMs);

    // Closes the link's interface.
    void Disconnect();

    HidDeviceLink& Link() { return link_; }
    HidBackend& Backend() { return backend_; }
    Clock& GetClock() { return clock_; }
    // The first version read at connection; 0.0.0 until then.
    const FirmwareVersion& StoredFirmwareVersion() const { return storedVersion_; }
    void ClearStoredFirmwareVersion() { storedVersion_ = {}; }

    // Whether the result of the last attempt's open step failed for lack of
    // permission (so that the caller can name the udev rule).
    bool LastOpenDeniedAccess() const { return openDenied_; }
    // Whether the last attempt found an interface with the configured hardware id.
    bool LastFoundInterface() const { return foundInterface_; }

  private:
    HidBackend& backend_;
    Clock& clock_;
    HidDeviceLink link_;
    FirmwareVersion storedVersion_;
    std::function<void()> startProfileLoad_;
    bool openDenied_ = false;
    bool foundInterface_ = false;
    std::string requiredPath_;
};

// True when `path` holds the configured hardware-id text, compared with ASCII
// letters folded to lower case.
bool PathMatchesHardwareId(const std::string& path);

}  // namespace zul
