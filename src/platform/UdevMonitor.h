// SPDX-License-Identifier: GPL-2.0-or-later
// udev's device monitor, narrowed to hidraw nodes.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct udev;
struct udev_monitor;

namespace zul::platform {

class UdevMonitor {
  public:
    // A monitor of hidraw nodes; nullptr when it cannot be had, or when
    // onlyWhereUdevRuns and udev does not run (no /run/udev/control: a
    // container, a chroot), as no events come there.
    static std::unique_ptr<UdevMonitor> Open(bool onlyWhereUdevRuns = true);
    ~UdevMonitor();
    UdevMonitor(const UdevMonitor&) = delete;
    UdevMonitor& operator=(const UdevMonitor&) = delete;

    // Reads every event that is waiting, without waiting; true when one of
    // them was a hidraw node's. The device nodes of the nodes removed are
    // appended to removedNodes.
    bool Drain(std::vector<std::string>& removedNodes);
    // Waits until an event arrives or wakeFd becomes readable: 1 when the
    // monitor has something to read, 0 when only wakeFd has, -1 when the
    // wait itself failed.
    int Wait(int wakeFd);

  private:
    UdevMonitor(udev* context, udev_monitor* monitor) : context_(context), monitor_(monitor) {}

    udev* context_;
    udev_monitor* monitor_;
};

}  // namespace zul::platform
