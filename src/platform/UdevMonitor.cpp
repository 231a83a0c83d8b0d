// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/UdevMonitor.h"

#include <libudev.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace zul::platform {

std::unique_ptr<UdevMonitor> UdevMonitor::Open(bool onlyWhereUdevRuns) {
    if (onlyWhereUdevRuns && access("/run/udev/control", F_OK) != 0) {
        return nullptr;
    }
    udev* context = udev_new();
    if (context == nullptr) {
        return nullptr;
    }
    // The "udev" source delivers events after udevd has handled them, not raw kernel events.
    udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
    if (monitor == nullptr ||
        udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor) < 0) {
        // libudev's unref functions accept null, so the same cleanup serves a monitor that was
        // never made.
        udev_monitor_unref(monitor);
        udev_unref(context);
        return nullptr;
    }
    // The object takes over both references. The destructor drops the monitor before the context
    // it came from.
    return std::unique_ptr<UdevMonitor>(new UdevMonitor(context, monitor));
}

UdevMonitor::~UdevMonitor() {
    udev_monitor_unref(monitor_);
    udev_unref(context_);
}

bool UdevMonitor::Drain(std::vector<std::string>& removedNodes) {
    bool hidraw = false;
    // The monitor's socket does not block: no device means nothing waits.
    while (udev_device* device = udev_monitor_receive_device(monitor_)) {
        const char* subsystem = udev_device_get_subsystem(device);
        // The subsystem is checked again for each device, so only hidraw events make the result
        // true.
        if (subsystem != nullptr && std::string_view(subsystem) == "hidraw") {
            hidraw = true;
            const char* action = udev_device_get_action(device);
            const char* node = udev_device_get_devnode(device);
            // Only removals are collected. Adds and changes just make the result true.
            if (action != nullptr && node != nullptr && std::string_view(action) == "remove") {
                removedNodes.emplace_back(node);
            }
        }
        // Every received device is released, whether it matched or not.
        udev_device_unref(device);
    }
    return hidraw;
}

int UdevMonitor::Wait(int wakeFd) {
    pollfd fds[2] = {{udev_monitor_get_fd(monitor_), POLLIN, 0}, {wakeFd, POLLIN, 0}};
    // The wait has no timeout, and a signal interrupting poll restarts it.
    while (poll(fds, 2, -1) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    // When both are readable, 1 is returned, so a caller that gets 1 has not been told about
    // wakeFd.
    return (fds[0].revents & POLLIN) != 0 ? 1 : 0;
}

}  // namespace zul::platform
