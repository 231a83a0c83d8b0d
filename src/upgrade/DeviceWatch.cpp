// SPDX-License-Identifier: GPL-2.0-or-later
#include "upgrade/DeviceWatch.h"

#include <algorithm>

namespace zul {

// Only the bytes 'A' to 'Z' change; every other byte, including those of multi-byte UTF-8, passes
// through unchanged.
std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

DeviceWatch::DeviceWatch(HidBackend& backend, bool startNow) : backend_(backend) {
    if (startNow) {
        Snapshot(present_);
        started_ = true;
    }
}

// `scratch_` is reused from call to call; when Enumerate returns nonzero, `paths` keeps its old
// contents, which is what lets Poll skip a failed round. Paths that are equal once lower-cased
// collapse into one entry.
bool DeviceWatch::Snapshot(std::set<std::string>& paths) {
    scratch_.clear();
    if (backend_.Enumerate(scratch_) != 0) {
        return false;
    }
    paths.clear();
    for (const HidDeviceInfo& info : scratch_) {
        paths.insert(LowerAscii(info.path));
    }
    return true;
}

void DeviceWatch::Poll(std::vector<DeviceChange>& changes) {
    if (!started_) {
        // The starting point, as the constructor takes it: a failed
        // enumeration leaves nothing present.
        Snapshot(present_);
        started_ = true;
        return;
    }
    std::set<std::string> now;
    if (!Snapshot(now)) {
        return;
    }
    // Removals go in before arrivals; a path present in both sets reports nothing.
    for (const std::string& path : present_) {
        if (now.count(path) == 0) {
            changes.push_back({false, path});
        }
    }
    for (const std::string& path : now) {
        if (present_.count(path) == 0) {
            changes.push_back({true, path});
        }
    }
    present_ = std::move(now);
}

void DeviceWatch::Forget(const std::string& node, std::vector<DeviceChange>& changes) {
    const std::string lowered = LowerAscii(node);
    for (auto it = present_.begin(); it != present_.end();) {
        // Matching entries are erased, so if the interface is still enumerated at the next Poll it
        // comes back as an arrival; erase returns the following iterator, which keeps the loop
        // valid.
        if (DeviceNodeFromPath(*it) == lowered) {
            changes.push_back({false, *it});
            it = present_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace zul
