// SPDX-License-Identifier: GPL-2.0-or-later
// Where the udev rule that lets the user at the seat open the mouse is, and
// what a user who may not open the mouse has to do about it: an installed
// program has its rule in place already, a program run from its build folder
// has it in the source tree.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zul::platform {

inline constexpr const char* kUdevRuleName = "70-quorvane-zul.rules";

// The folders udev reads its rules from.
std::vector<std::filesystem::path> UdevRuleFolders();

// The rule in the first of the folders that has it; empty when none has.
std::filesystem::path FindInstalledUdevRule(const std::vector<std::filesystem::path>& folders);

// The rule in the source tree this program was built from.
std::filesystem::path SourceUdevRule();

// What to do, in sentences ending in '\n': with the rule installed, plug the
// mouse in again; otherwise the commands that install sourceRule (quoted
// with quote, for pasting into a shell). The sentences are said by `say`
// (zulctl's translator; they are marked for it), in English without one.
std::string UdevRuleAdvice(const std::filesystem::path& installedRule,
                           const std::filesystem::path& sourceRule,
                           std::string (*quote)(const std::string&),
                           std::string (*say)(const char* text) = nullptr);

}  // namespace zul::platform
