// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/OtherHolders.h"

#include "device/Connection.h"
#include "device/HidBackend.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace zul::platform {

namespace {

// Only /proc entries named wholly by digits are processes; names like "self" and the empty string
// are not.
bool IsPid(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Each entry of /proc/PID/fd links to a file the process has open. Matching device and inode finds
// the node however it was reached, through another path or a symlink. The walk stops at the first
// match.
bool HoldsOpen(const std::filesystem::path& fdFolder, const struct stat& node) {
    // Processes end and descriptors close while we look: every step takes
    // an error code rather than throwing.
    std::error_code error;
    // The loop ends at the first error: the process may have ended, or its fd folder may not be
    // readable.
    for (std::filesystem::directory_iterator it(fdFolder, error), end; !error && it != end;
         it.increment(error)) {
        struct stat target {};
        // stat follows the descriptor's link to the open file itself.
        if (stat(it->path().c_str(), &target) == 0 && SameFile(target, node)) {
            return true;
        }
    }
    return false;  // none, gone, or another user's
}

// The process may end between the listing and this read. An unreadable or empty comm gives
// "unknown".
std::string CommandName(const std::filesystem::path& processFolder) {
    std::ifstream comm(processFolder / "comm");
    std::string name;
    std::getline(comm, name);
    return name.empty() ? "unknown" : name;
}

}  // namespace

// The node is looked up once and compared by identity with each descriptor of each process. A path
// that cannot be looked up, or an empty one, yields no holders.
std::vector<NodeHolder> OtherHolders(const std::string& nodePath) {
    std::vector<NodeHolder> holders;
    struct stat node {};
    if (nodePath.empty() || stat(nodePath.c_str(), &node) != 0) {
        return holders;
    }
    const pid_t self = getpid();
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc", error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // A name of at most nine digits is at most 999999999, so std::stol cannot overflow and the
        // value fits in a 32-bit pid_t.
        if (!IsPid(name) || name.size() > 9) {
            continue;
        }
        const auto pid = static_cast<pid_t>(std::stol(name));
        // This process's own descriptors on the node are never reported.
        if (pid != self && HoldsOpen(it->path() / "fd", node)) {
            holders.push_back({pid, CommandName(it->path())});
        }
    }
    // directory_iterator gives no order, so the list is sorted to come out by ascending pid.
    std::sort(holders.begin(), holders.end(),
              [](const NodeHolder& a, const NodeHolder& b) { return a.pid < b.pid; });
    return holders;
}

// For example {{12, "a"}, {40, "b"}} gives "a (pid 12), b (pid 40)". The separator goes only
// before the second and later entries.
std::string DescribeHolders(const std::vector<NodeHolder>& holders) {
    std::string text;
    for (const NodeHolder& holder : holders) {
        if (!text.empty()) {
            text += ", ";
        }
        text += holder.name + " (pid " + std::to_string(holder.pid) + ")";
    }
    return text;
}

std::vector<UiText> MouseHolderWarningTexts(HidBackend& backend) {
    std::vector<UiText> warnings;
    std::vector<HidDeviceInfo> interfaces;
    // Any nonzero result from Enumerate gives no warnings at all.
    if (backend.Enumerate(interfaces) != 0) {
        return warnings;
    }
    for (const HidDeviceInfo& info : interfaces) {
        if (!PathMatchesHardwareId(info.path)) {
            continue;
        }
        const std::string node = DeviceNodeFromPath(info.path);
        // An interface whose node path is empty or cannot be found gets no holders and so no
        // warning.
        const auto holders = OtherHolders(node);
        if (!holders.empty()) {
            warnings.push_back({ZUL_TEXT("core",
                                         "%1 is held open by %2; two programs talking to "
                                         "the mouse at once spoil each other's commands."),
                                {node, DescribeHolders(holders)}});
        }
    }
    return warnings;
}

}  // namespace zul::platform
