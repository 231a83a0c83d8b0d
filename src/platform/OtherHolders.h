// SPDX-License-Identifier: GPL-2.0-or-later
// Which other processes hold a device node open, as /proc shows them: owners
// of gaming mice often run more than one tool, and two programs talking to
// the mouse at once spoil each other's exchanges.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "device/UiText.h"

namespace zul {
class HidBackend;
}

namespace zul::platform {

struct NodeHolder {
    pid_t pid = 0;
    std::string name;  // the process's command name (/proc/PID/comm)
};

// Every process other than this one with a descriptor open on the file at
// nodePath (the same file, however it was reached), by ascending pid.
// Processes whose descriptors we may not read (other users') are not seen;
// a node that does not exist has no holders.
std::vector<NodeHolder> OtherHolders(const std::string& nodePath);

// "NAME (pid N), NAME (pid M)"; empty for no holders.
std::string DescribeHolders(const std::vector<NodeHolder>& holders);

// One warning for each of the mouse's interfaces that another process holds
// open: "NODE is held open by NAME (pid N); two programs ...", as texts to
// translate.
std::vector<UiText> MouseHolderWarningTexts(HidBackend& backend);

}  // namespace zul::platform
