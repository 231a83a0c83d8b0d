// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/HidapiBackend.h"

#include <hidapi/hidapi.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zul::platform {

namespace {

// Returns errno as the last call left it, or fallback when the call failed without setting it;
// callers zero errno first so that a stale value is never reported.
int ErrnoOr(int fallback) {
    return errno != 0 ? errno : fallback;
}

std::string Narrow(const wchar_t* text) {
    if (text == nullptr) {
        return {};
    }
    std::string out;
    for (; *text != 0; ++text) {
        out += (*text < 0x80) ? static_cast<char>(*text) : '?';
    }
    return out;
}

}  // namespace

HidapiBackend::HidapiBackend() {
    hid_init();
}

HidapiBackend::~HidapiBackend() {
    for (auto& slot : slots_) {
        if (slot.device != nullptr) {
            hid_close(slot.device);
        }
    }
    // hid_exit runs only after every device still open has been closed above.
    hid_exit();
}

// Records a readable message for LastError and passes the errno-style code back, so each failure
// is a one-line return.
int HidapiBackend::Fail(int error, const std::string& what) {
    lastError_ = what + ": " + std::strerror(error);
    return error;
}

// Lists each hid node once, builds each entry's path with MakeDevicePath, and keeps the list in
// known_ so Open can fill in attributes; always returns 0.
int HidapiBackend::Enumerate(std::vector<HidDeviceInfo>& out) {
    std::lock_guard lock(mutex_);
    out.clear();
    errno = 0;
    hid_device_info* list = hid_enumerate(0, 0);
    for (const hid_device_info* info = list; info != nullptr; info = info->next) {
        if (info->path == nullptr) {
            continue;
        }
        const std::string node = info->path;
        // hidapi may list one entry per top-level collection of a node.
        if (std::any_of(out.begin(), out.end(), [&](const HidDeviceInfo& known) {
                return DeviceNodeFromPath(known.path) == node;
            })) {
            continue;
        }
        HidDeviceInfo entry;
        entry.attributes = {info->vendor_id, info->product_id, info->release_number};
        entry.interfaceNumber = info->interface_number;
        entry.path =
            MakeDevicePath(info->vendor_id, info->product_id, info->interface_number, node);
        out.push_back(std::move(entry));
    }
    hid_free_enumeration(list);
    // known_ replaces the earlier list; a node absent from it opens with default attributes.
    known_ = out;
    return 0;
}

int HidapiBackend::Open(const std::string& path, HidOpenFlags flags, HidHandle& handle) {
    std::lock_guard lock(mutex_);
    handle = kInvalidHidHandle;
    const std::string node = DeviceNodeFromPath(path);
    // At most slots_.size() (64) handles are open at once; a 65th Open fails with EMFILE before
    // anything is touched.
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.used; });
    if (free == slots_.end()) {
        return Fail(EMFILE, "open " + node);
    }
    Slot slot;
    slot.used = true;
    slot.node = node;
    for (const auto& info : known_) {
        if (DeviceNodeFromPath(info.path) == node) {
            slot.attributes = info.attributes;
        }
    }
    // Every handle reports kReportSize as its feature report length, whether or not a device was
    // opened.
    slot.capabilities.featureReportLength = static_cast<std::uint16_t>(kReportSize);
    if (flags.read || flags.write) {
        errno = 0;
        slot.device = hid_open_path(node.c_str());
        if (slot.device == nullptr) {
            int error = ErrnoOr(EIO);
            // access() decides whether the failure is reported as EACCES, overriding whatever
            // errno the failed open left.
            if (access(node.c_str(), R_OK | W_OK) != 0 && errno == EACCES) {
                error = EACCES;
            }
            return Fail(error, "open " + node);
        }
    } else {
        // Querying needs no access to the node, as on a system where anyone
        // may read a device's attributes.
        struct stat info {};
        // Only existence is checked here, and the slot keeps a null device, so WriteFeature and
        // ReadFeature on this handle fail with EBADF.
        if (stat(node.c_str(), &info) != 0) {
            return Fail(ErrnoOr(ENOENT), "stat " + node);
        }
    }
    *free = std::move(slot);
    // The handle is the slot's index; for example, the third slot yields handle 2.
    handle = static_cast<HidHandle>(free - slots_.begin());
    return 0;
}

// Null for a negative, out-of-range or closed handle; every caller already holds mutex_.
HidapiBackend::Slot* HidapiBackend::Find(HidHandle handle) {
    if (handle < 0 || static_cast<std::size_t>(handle) >= slots_.size() ||
        !slots_[static_cast<std::size_t>(handle)].used) {
        return nullptr;
    }
    return &slots_[static_cast<std::size_t>(handle)];
}

int HidapiBackend::GetInfo(HidHandle handle, HidAttributes& attributes, HidCapabilities& caps) {
    std::lock_guard lock(mutex_);
    const Slot* slot = Find(handle);
    if (slot == nullptr) {
        return Fail(EBADF, "get info");
    }
    attributes = slot->attributes;
    caps = slot->capabilities;
    return 0;
}

int HidapiBackend::WriteFeature(HidHandle handle, const std::uint8_t* report, std::size_t size) {
    std::lock_guard lock(mutex_);
    Slot* slot = Find(handle);
    if (slot == nullptr || slot->device == nullptr) {
        return Fail(EBADF, "ioctl (SFEATURE)");
    }
    errno = 0;
    // Only a negative result counts as an error; any non-negative count returns 0.
    const int written = hid_send_feature_report(slot->device, report, size);
    if (written < 0) {
        const int error = ErrnoOr(EIO);
        return Fail(error, "ioctl (SFEATURE) " + Narrow(hid_error(slot->device)));
    }
    return 0;
}

int HidapiBackend::ReadFeature(HidHandle handle, std::uint8_t* report, std::size_t size) {
    std::lock_guard lock(mutex_);
    Slot* slot = Find(handle);
    if (slot == nullptr || slot->device == nullptr) {
        return Fail(EBADF, "ioctl (GFEATURE)");
    }
    // hid_get_feature_report takes the wanted report number from the first byte of the buffer, so
    // the byte is set before the call.
    report[0] = 0;  // report id
    errno = 0;
    const int read = hid_get_feature_report(slot->device, report, size);
    if (read < 0) {
        const int error = ErrnoOr(EIO);
        return Fail(error, "ioctl (GFEATURE) " + Narrow(hid_error(slot->device)));
    }
    return 0;
}

// Resets the slot to its defaults, so Open can hand its index out again; an unknown handle is
// ignored.
void HidapiBackend::Close(HidHandle handle) {
    std::lock_guard lock(mutex_);
    if (Slot* slot = Find(handle)) {
        if (slot->device != nullptr) {
            hid_close(slot->device);
        }
        *slot = Slot{};
    }
}

std::string HidapiBackend::LastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

}  // namespace zul::platform
