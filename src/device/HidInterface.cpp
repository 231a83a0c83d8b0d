// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/HidInterface.h"

#include <cstdio>

namespace zul {

namespace {

// Four upper-case hex digits plus the terminator fill the 5-byte buffer exactly: 0x1a2b gives
// "1A2B".
void FormatId(std::uint16_t id, char (&out)[5]) {
    std::snprintf(out, sizeof out, "%04X", static_cast<unsigned>(id));
}

}  // namespace

std::string MakeDevicePath(std::uint16_t vendorId, std::uint16_t productId, int interfaceNumber,
                           const std::string& node) {
    char prefix[48];
    // A negative interface number is written as 00, so (0x1234, 0xabcd, -1, "/dev/hidraw3") gives
    // "hid#vid_1234&pid_abcd&mi_00#/dev/hidraw3"; 48 bytes hold even a ten-digit interface number.
    std::snprintf(prefix, sizeof prefix, "hid#vid_%04x&pid_%04x&mi_%02d#",
                  static_cast<unsigned>(vendorId), static_cast<unsigned>(productId),
                  interfaceNumber < 0 ? 0 : interfaceNumber);
    return prefix + node;
}

std::string DeviceNodeFromPath(const std::string& path) {
    const auto first = path.find('#');
    if (first == std::string::npos) {
        return path;
    }
    // Only the first two '#' count, so "a#b#c#d" gives "c#d", and a path with a single '#' comes
    // back whole.
    const auto second = path.find('#', first + 1);
    if (second == std::string::npos) {
        return path;
    }
    return path.substr(second + 1);
}

bool EnumerateHidInterfaces(HidBackend& backend, std::uint16_t vendorId, std::uint16_t productId,
                            HidInterfaceList& list) {
    list = HidInterfaceList{};
    char vid[5] = {};
    char pid[5] = {};
    // When either id is 0 nothing is filtered and every present interface is opened.
    const bool matchIds = vendorId != 0 && productId != 0;
    if (matchIds) {
        FormatId(vendorId, vid);
        FormatId(productId, pid);
    }

    std::vector<HidDeviceInfo> present;
    if (backend.Enumerate(present) != 0) {
        return false;
    }

    // The capacity starts at 4 and doubles before the first allocation, so the
    // first array holds 8 records; during the walk `count` holds the capacity.
    list.capacity = 4;
    bool anyOpened = false;
    for (std::size_t index = 0;; ++index) {
        // On the first pass the records are empty, so capacity goes from 4 to 8; resize keeps
        // records already written, and index 8 grows them to 16.
        if (index >= list.capacity || list.records.empty()) {
            list.capacity *= 2;
            list.records.resize(list.capacity);
            list.count = list.capacity;
        }
        // Each reached record is zeroed, the one just past the last interface included, so a
        // skipped or failed record keeps an empty path and an invalid handle.
        list.records[index] = HidInterfaceRecord{};
        if (index >= present.size()) {
            // count ends as the number of present interfaces: with 3 present it is 3 while records
            // holds 8.
            list.count = index;
            return anyOpened;
        }
        const std::string& path = present[index].path;
        // Each id may match anywhere in the path, not only in its own field.
        if (matchIds &&
            (path.find(vid) == std::string::npos || path.find(pid) == std::string::npos)) {
            continue;
        }
        if (OpenHidInterface(backend, list.records[index], path, false, false, false, false)) {
            anyOpened = true;
        }
    }
}

bool OpenHidInterface(HidBackend& backend, HidInterfaceRecord& record, const std::string& path,
                      bool forRead, bool forWrite, bool overlapped, bool exclusive,
                      int* openError) {
    // The path is set before the open and cleared on every failure, so only an opened record keeps
    // a path.
    record.path = path;
    const HidOpenFlags flags{forRead, forWrite, false, exclusive};
    if (const int error = backend.Open(path, flags, record.handle); error != 0) {
        if (openError != nullptr) {
            *openError = error;
        }
        record.path.clear();
        record.handle = kInvalidHidHandle;
        return false;
    }
    record.openedForReading = forRead;
    record.openedForWriting = forWrite;
    record.overlapped = overlapped;
    record.exclusive = exclusive;
    record.hasPreparsedData = true;
    if (backend.GetInfo(record.handle, record.attributes, record.capabilities) != 0) {
        backend.Close(record.handle);
        record.path.clear();
        record.handle = kInvalidHidHandle;
        record.hasPreparsedData = false;
        return false;
    }
    if (!ReadHidCapabilities(record)) {
        CloseHidInterface(backend, record);
        return false;
    }
    if (overlapped) {
        // Reopen for overlapped use with the same access and sharing.
        backend.Close(record.handle);
        record.handle = kInvalidHidHandle;
        const HidOpenFlags again{forRead, forWrite, true, exclusive};
        if (backend.Open(path, again, record.handle) != 0) {
            record.handle = kInvalidHidHandle;
            CloseHidInterface(backend, record);
            return false;
        }
    }
    return true;
}

bool ReadHidCapabilities(HidInterfaceRecord& record) {
    // Buffers are sized from the lengths GetInfo gave and zero-filled; a length of 0 leaves an
    // empty buffer.
    record.input.report.assign(record.capabilities.inputReportLength, 0);
    record.output.report.assign(record.capabilities.outputReportLength, 0);
    record.feature.report.assign(record.capabilities.featureReportLength, 0);
    return true;
}

void CloseHidInterface(HidBackend& backend, HidInterfaceRecord& record) {
    record.path.clear();
    // A record without a handle, such as a zeroed list entry, only has its fields cleared.
    if (record.handle != kInvalidHidHandle) {
        backend.Close(record.handle);
        record.handle = kInvalidHidHandle;
    }
    record.hasPreparsedData = false;
    record.input = {};
    record.output = {};
    record.feature = {};
}

void FreeHidInterfaceList(HidBackend& backend, HidInterfaceList& list) {
    // Every record, not just the first count, is closed; unused ones hold the invalid handle, so
    // Close is not called for them.
    for (auto& record : list.records) {
        CloseHidInterface(backend, record);
    }
    list = HidInterfaceList{};
}

}  // namespace zul
