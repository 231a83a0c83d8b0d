// SPDX-License-Identifier: GPL-2.0-or-later
// The small interface through which the device code reaches HID interfaces.
// Implementations live outside the core: hidapi for a real mouse, the virtual
// mouse for tests and the demo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zul {

// An opaque handle of an open interface; kInvalidHidHandle when closed.
using HidHandle = std::intptr_t;
inline constexpr HidHandle kInvalidHidHandle = -1;

// Size of every feature report of the protocol, report id included.
inline constexpr std::size_t kReportSize = 65;

struct HidAttributes {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t versionNumber = 0;
};

struct HidCapabilities {
    std::uint16_t usagePage = 0;
    std::uint16_t usage = 0;
    std::uint16_t inputReportLength = 0;
    std::uint16_t outputReportLength = 0;
    std::uint16_t featureReportLength = 0;
};

// One HID interface as the backend sees it. `path` has the form
// "hid#vid_VVVV&pid_PPPP&mi_II#<node>", where <node> is the system's own
// name of the interface (for hidraw, "/dev/hidrawN").
struct HidDeviceInfo {
    std::string path;
    HidAttributes attributes;
    int interfaceNumber = -1;
};

struct HidOpenFlags {
    bool read = false;
    bool write = false;
    bool overlapped = false;
    bool exclusive = false;
};

class HidBackend {
  public:
    virtual ~HidBackend() = default;

    // Every present HID interface, of any device. Returns 0 or a system error code.
    virtual int Enumerate(std::vector<HidDeviceInfo>& out) = 0;

    // Opens the interface named by a path of the form above. Opening with
    // neither read nor write access gives a handle for querying only.
    virtual int Open(const std::string& path, HidOpenFlags flags, HidHandle& handle) = 0;

    virtual int GetInfo(HidHandle handle, HidAttributes& attributes, HidCapabilities& caps) = 0;

    // Feature reports of kReportSize bytes; byte 0 is the report id.
    // Return 0 or a system error code. Neither may allocate.
    virtual int WriteFeature(HidHandle handle, const std::uint8_t* report, std::size_t size) = 0;
    virtual int ReadFeature(HidHandle handle, std::uint8_t* report, std::size_t size) = 0;

    virtual void Close(HidHandle handle) = 0;

    // A text for the last failure, naming the call that failed.
    virtual std::string LastError() const = 0;
};

// Builds "hid#vid_VVVV&pid_PPPP&mi_II#node" (ids as four lower-case hex digits).
std::string MakeDevicePath(std::uint16_t vendorId, std::uint16_t productId, int interfaceNumber,
                           const std::string& node);

// The system's node: everything after the second '#', or the whole path when
// it has no such part.
std::string DeviceNodeFromPath(const std::string& path);

}  // namespace zul
