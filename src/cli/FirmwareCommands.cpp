// zulctl commands of this group register here.
#include <CLI/CLI.hpp>

#include "cli/CliCommands.h"

namespace zul::cli {

void AddFirmwareCommands(CLI::App& /*app*/, CliContext& /*context*/, Action& /*action*/) {}

}  // namespace zul::cli
