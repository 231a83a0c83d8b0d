// SPDX-License-Identifier: GPL-2.0-or-later
#include "sim/VirtualBackend.h"

#include <cerrno>
#include <cstring>

#include "device/BuildConfig.h"

namespace zul::sim {

namespace {

// Open tells the mouse from another device by which of these prefixes the node starts with, and
// reads the number that follows it.
constexpr const char* kMousePrefix = "virtual:zul:";
constexpr const char* kForeignPrefix = "virtual:other:";

}  // namespace

VirtualBackend::VirtualBackend(VirtualMouse& mouse) : mouse_(mouse) {}

// For example, interface 2 gives "virtual:zul:2".
std::string VirtualBackend::MouseNode(int interfaceNumber) {
    return kMousePrefix + std::to_string(interfaceNumber);
}

void VirtualBackend::AddForeignInterface(std::uint16_t vendorId, std::uint16_t productId,
                                         int interfaceNumber) {
    std::lock_guard lock(mutex_);
    // Enumerate names a foreign node by its index in `foreign_`, not by its interface number. Two
    // added interfaces with the same number therefore still get distinct paths.
    foreign_.push_back({{vendorId, productId, 0x0100}, interfaceNumber});
}

void VirtualBackend::SetMouseInterfaces(std::vector<int> interfaceNumbers) {
    std::lock_guard lock(mutex_);
    mouseInterfaces_ = std::move(interfaceNumbers);
}

void VirtualBackend::DenyAccess(bool deny) {
    std::lock_guard lock(mutex_);
    denyAccess_ = deny;
}

// Callers hold `mutex_`, because `lastError_` is shared. The errno comes back unchanged so a
// caller can write `return Fail(...)`.
int VirtualBackend::Fail(int error, const char* what) {
    lastError_ = std::string(what) + ": " + std::strerror(error);
    return error;
}

// The mouse's interfaces are listed only while Present() holds. That call also plugs in a mouse
// whose replug time is due, and it hides one that is restarting. Foreign interfaces are always
// listed, and the result is always 0.
int VirtualBackend::Enumerate(std::vector<HidDeviceInfo>& out) {
    std::lock_guard lock(mutex_);
    out.clear();
    if (mouse_.Present()) {
        for (const int number : mouseInterfaces_) {
            out.push_back(
                {MakeDevicePath(config::kVendorId, config::kProductId, number, MouseNode(number)),
                 {config::kVendorId, config::kProductId, 0x0142},
                 number});
        }
    }
    for (std::size_t i = 0; i < foreign_.size(); ++i) {
        const auto& f = foreign_[i];
        out.push_back({MakeDevicePath(f.attributes.vendorId, f.attributes.productId,
                                      f.interfaceNumber, kForeignPrefix + std::to_string(i)),
                       f.attributes, f.interfaceNumber});
    }
    return 0;
}

// The slot is built locally and copied into `slots_` only once every check passes, so a failed
// open takes no slot. A handle is simply that slot's index.
int VirtualBackend::Open(const std::string& path, HidOpenFlags flags, HidHandle& handle) {
    std::lock_guard lock(mutex_);
    handle = kInvalidHidHandle;
    const std::string node = DeviceNodeFromPath(path);
    Slot slot;
    slot.used = true;
    slot.queryOnly = !flags.read && !flags.write;
    if (node.rfind(kMousePrefix, 0) == 0) {
        if (!mouse_.Present()) {
            return Fail(ENOENT, "open");
        }
        slot.mouse = true;
        slot.interfaceNumber = std::atoi(node.c_str() + std::strlen(kMousePrefix));
        // The handle remembers the mouse's generation. An unplug and replug raises it, and from
        // then on every feature call on this handle gets ENODEV.
        slot.generation = mouse_.Generation();
        slot.attributes = {config::kVendorId, config::kProductId, 0x0142};
    } else if (node.rfind(kForeignPrefix, 0) == 0) {
        // A negative number from atoi becomes a huge index after the cast and fails the bound
        // check below.
        const auto index =
            static_cast<std::size_t>(std::atoi(node.c_str() + std::strlen(kForeignPrefix)));
        if (index >= foreign_.size()) {
            return Fail(ENOENT, "open");
        }
        slot.interfaceNumber = foreign_[index].interfaceNumber;
        slot.attributes = foreign_[index].attributes;
    } else {
        return Fail(ENOENT, "open");
    }
    // Access is checked after the node is found, so a missing device reports ENOENT rather than
    // EACCES. A query-only open is never denied.
    if (denyAccess_ && (flags.read || flags.write)) {
        return Fail(EACCES, "open");
    }
    // The first free slot is taken. With all 64 in use, the open fails with EMFILE.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].used) {
            slots_[i] = slot;
            handle = static_cast<HidHandle>(i);
            return 0;
        }
    }
    return Fail(EMFILE, "open");
}

// The caller holds `mutex_`. Returns null for a negative handle, one past the array, or a closed
// slot.
VirtualBackend::Slot* VirtualBackend::Find(HidHandle handle) {
    if (handle < 0 || static_cast<std::size_t>(handle) >= slots_.size() ||
        !slots_[static_cast<std::size_t>(handle)].used) {
        return nullptr;
    }
    return &slots_[static_cast<std::size_t>(handle)];
}

int VirtualBackend::GetInfo(HidHandle handle, HidAttributes& attributes, HidCapabilities& caps) {
    std::lock_guard lock(mutex_);
    const Slot* slot = Find(handle);
    if (slot == nullptr) {
        return Fail(EBADF, "get info");
    }
    attributes = slot->attributes;
    caps = {};
    // Only the interface numbered kConfigInterface reports the vendor page 0xFF00. Every other
    // interface reports the generic desktop page 0x0001.
    caps.usagePage = slot->interfaceNumber == VirtualMouse::kConfigInterface ? 0xFF00 : 0x0001;
    caps.usage = 1;
    caps.featureReportLength = static_cast<std::uint16_t>(kReportSize);
    return 0;
}

// This takes `mutex_` itself and drops it before the caller talks to the mouse. A slow mouse call,
// which sleeps in Wait, therefore does not block enumeration or calls on other handles. The checks
// run in a fixed order: a bad or query-only handle gives EBADF, a foreign device gives EPIPE, and
// a stale generation gives ENODEV.
int VirtualBackend::MouseInterfaceOf(HidHandle handle, const char* call, int& interfaceNumber) {
    std::lock_guard lock(mutex_);
    const Slot* slot = Find(handle);
    if (slot == nullptr || slot->queryOnly) {
        return Fail(EBADF, call);  // a handle for querying carries no reports
    }
    if (!slot->mouse) {
        return Fail(EPIPE, call);  // other devices carry no feature reports here
    }
    if (slot->generation != mouse_.Generation()) {
        return Fail(ENODEV, call);  // opened before the mouse went away
    }
    interfaceNumber = slot->interfaceNumber;
    return 0;
}

int VirtualBackend::WriteFeature(HidHandle handle, const std::uint8_t* report, std::size_t size) {
    constexpr const char* kCall = "ioctl (SFEATURE)";
    int interfaceNumber = -1;
    if (const int error = MouseInterfaceOf(handle, kCall, interfaceNumber); error != 0) {
        return error;
    }
    // The lock is taken again only to record the error text for LastError.
    if (const int error = mouse_.SetFeature(interfaceNumber, report, size); error != 0) {
        std::lock_guard lock(mutex_);
        return Fail(error, kCall);
    }
    return 0;
}

int VirtualBackend::ReadFeature(HidHandle handle, std::uint8_t* report, std::size_t size) {
    constexpr const char* kCall = "ioctl (GFEATURE)";
    int interfaceNumber = -1;
    if (const int error = MouseInterfaceOf(handle, kCall, interfaceNumber); error != 0) {
        return error;
    }
    if (const int error = mouse_.GetFeature(interfaceNumber, report, size); error != 0) {
        std::lock_guard lock(mutex_);
        return Fail(error, kCall);
    }
    return 0;
}

// The slot is reset to its defaults so the next Open can reuse the index. An unknown handle is
// ignored.
void VirtualBackend::Close(HidHandle handle) {
    std::lock_guard lock(mutex_);
    if (Slot* slot = Find(handle)) {
        *slot = Slot{};
    }
}

std::string VirtualBackend::LastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

}  // namespace zul::sim
