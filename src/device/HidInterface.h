// SPDX-License-Identifier: GPL-2.0-or-later
// Finding, opening and closing the mouse's HID interfaces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/HidBackend.h"

namespace zul {

// The report buffers of one report kind. The protocol never uses them; they
// are kept so that an open record holds what the interface describes.
struct HidReportSection {
    std::vector<std::uint8_t> report;
};

struct HidInterfaceRecord {
    std::string path;  // empty: no path (not matching, or not opened)
    HidHandle handle = kInvalidHidHandle;
    bool openedForReading = false;
    bool openedForWriting = false;
    bool overlapped = false;
    bool exclusive = false;
    std::uint32_t selectedMark = 0;
    bool hasPreparsedData = false;
    HidCapabilities capabilities;
    HidAttributes attributes;
    HidReportSection input;
    HidReportSection output;
    HidReportSection feature;

    bool HasPath() const { return !path.empty(); }
    bool HasHandle() const { return handle != kInvalidHidHandle; }
};

// A list of interfaces: one record per enumerated interface, zeroed for those
// that did not match. `count` is the number of records the walk reached.
struct HidInterfaceList {
    std::vector<HidInterfaceRecord> records;
    std::size_t count = 0;
    std::size_t capacity = 0;  // grows 8, 16, 32, ... as the walk needs
};

// Walks every HID interface; those whose path holds both ids (as four upper-case
// hex digits, case-sensitive) are opened for querying. True when at least one opened.
bool EnumerateHidInterfaces(HidBackend& backend, std::uint16_t vendorId, std::uint16_t productId,
                            HidInterfaceList& list);

// `openError`, when given, receives the system error code of a failed open.
bool OpenHidInterface(HidBackend& backend, HidInterfaceRecord& record, const std::string& path,
                      bool forRead, bool forWrite, bool overlapped, bool exclusive,
                      int* openError = nullptr);

bool ReadHidCapabilities(HidInterfaceRecord& record);

void CloseHidInterface(HidBackend& backend, HidInterfaceRecord& record);

// Closes every record of the list and empties it.
void FreeHidInterfaceList(HidBackend& backend, HidInterfaceList& list);

}  // namespace zul
