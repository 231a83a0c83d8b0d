// SPDX-License-Identifier: GPL-2.0-or-later
// The firmware check every profile and macro command runs first.
#pragma once

#include "cli/CliContext.h"

namespace zul::cli {

// Reads the mouse's firmware version on the connected link. When the mouse
// needs an upgrade, prints the upgrade prompt's text and a hint to run
// 'zulctl firmware flash' and returns true: the command must not go on.
// Also true (with a message) when the version cannot be read.
bool RefuseIfUpgradeNeeded(CliContext& context);

}  // namespace zul::cli
