// zulctl profile export/import, pro show, backup, restore and diff.
#pragma once

#include "cli/CliCommands.h"

namespace zul::cli {

void AddProfileFileCommands(CLI::App& app, CliContext& context, Action& action);

}  // namespace zul::cli
