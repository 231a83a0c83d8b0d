// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse's whole profile set as a JSON document for version control: keys
// in a fixed order, one value per line, the records' values as the mouse has them.
#pragma once

#include <string>

#include "cli/ProfileSettingKeys.h"
#include "device/ProfileSet.h"

namespace zul::cli {

std::string BackupToJson(const DeviceProfileSet& set);
// Fills `set` only when the whole document is valid; `error` says why not,
// with `say` (English by default).
bool BackupFromJson(const std::string& text, DeviceProfileSet& set, std::string& error,
                    SayText say = EnglishText);

}  // namespace zul::cli
