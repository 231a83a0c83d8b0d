// Each group of zulctl commands registers itself here. A command's callback
// only chooses the action; main runs it once the options are known.
#pragma once

#include <functional>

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

}  // namespace zul::cli
