// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl profile export/import, pro show, backup, restore and diff.
#pragma once

#include <nlohmann/json.hpp>

#include "cli/CliCommands.h"
#include "cli/SettingsTable.h"

namespace zul::cli {

// One profile in the words `set` takes: each key and value can be given back
// as KEY=VALUE, or the whole object with `set --from FILE`.
nlohmann::ordered_json SettingsJson(const ProfileValues& values);

void AddProfileFileCommands(CLI::App& app, CliContext& context, Action& action);

}  // namespace zul::cli
