// SPDX-License-Identifier: GPL-2.0-or-later
// Any words as 'zulctl set' KEY=VALUE arguments (one a line): each is parsed
// and checked, and those accepted are applied to the model of a profile.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ProfileSettingKeys.h"
#include "config/PointerSettings.h"
#include "config/ProfileEditor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<zul::cli::SettingChange> changes;
    for (std::string line; std::getline(lines, line);) {
        zul::cli::SettingChange change;
        std::string error;
        if (zul::cli::ParseSettingChange(line, change, error)) {
            changes.push_back(change);
        }
    }
    zul::MemoryPointerSettings pointer;
    auto editor = std::make_unique<zul::ProfileEditor>(pointer, nullptr);
    editor->StartUpVisit();
    editor->SelectProfile(2);
    int active = 0;
    std::string error;
    if (zul::cli::ApplySettingChanges(*editor, changes, active, error)) {
        editor->PrepareApply();
    }
    return 0;
}
