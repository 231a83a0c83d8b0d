// SPDX-License-Identifier: GPL-2.0-or-later
// Each group of zulctl commands registers itself here. A command's callback
// only chooses the action; main runs it once the options are known.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/CliContext.h"

namespace CLI {
class App;
}

namespace zul::cli {

using Action = std::function<int()>;

void AddDeviceCommands(CLI::App& app, CliContext& context, Action& action);
void AddMacroCommands(CLI::App& app, CliContext& context, Action& action);
void AddFirmwareCommands(CLI::App& app, CliContext& context, Action& action);
void AddProfileCommands(CLI::App& app, CliContext& context, Action& action);
// After AddProfileCommands, whose "profile" command it adds to.
void AddActiveProfileCommands(CLI::App& app, CliContext& context, Action& action);

// zulctl set: changes the named settings of `profile` (0: the active one)
// and saves all five profiles, writing back unchanged what was not named.
int RunSet(CliContext& context, int profile, const std::vector<std::string>& assignments);

}  // namespace zul::cli
