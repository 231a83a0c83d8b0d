// SPDX-License-Identifier: GPL-2.0-or-later
// The KEY=VALUE settings of 'zulctl set': parsed and range-checked first,
// then applied to the window's model in an order that respects its rules.
// The keys, their values and their places in the model are those of the
// settings table (cli/SettingsTable.h).
#pragma once

#include <string>
#include <vector>

#include "cli/SettingsTable.h"
#include "config/ProfileEditor.h"
#include "config/ProfileNames.h"
#include "device/UiText.h"

namespace zul::cli {

struct SettingChange {
    std::string key;
    std::string value;
};

// Checks the key and, where no mouse state is needed, the value's range.
// The reason is said with `say`; the keys and values in it stay as typed.
bool ParseSettingChange(const std::string& text, SettingChange& change, std::string& error,
                        SayText say = EnglishText);
// Applies every change to the model of the profile being edited; `active`
// (0..4) is changed by "active". False, with the reason, on the first refusal.
bool ApplySettingChanges(ProfileEditor& editor, const std::vector<SettingChange>& changes,
                         int& active, std::string& error, SayText say = EnglishText);
// "Settings: cpi1, cpi2 (100..5001), ...": every key with the values it takes.
std::string SettingKeysHelp(SayText say = EnglishText);

// The record to write for the profile that `changes` edited: the fields the
// changes named (and the button slots, when `buttonsChanged`) from `edited`,
// every other field as the mouse holds it in `loaded`. A setting the command
// did not name is written back as it was read, not as the model shows it.
ProfileRecord RecordToWrite(const std::vector<SettingChange>& changes, const ProfileRecord& loaded,
                            const ProfileRecord& edited, bool buttonsChanged);

}  // namespace zul::cli
