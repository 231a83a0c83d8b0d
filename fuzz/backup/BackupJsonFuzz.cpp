// SPDX-License-Identifier: GPL-2.0-or-later
// Any text as a backup for 'zulctl restore' and 'zulctl diff': it is refused,
// or read into a set whose every text and count fits its field and which
// writes back to a backup that reads to the same set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "cli/BackupDocument.h"
#include "config/ProfileCompare.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto set = std::make_unique<zul::DeviceProfileSet>();
    std::string error;
    if (!zul::cli::BackupFromJson(text, *set, error)) {
        return 0;
    }
    if (set->activeProfile < 0 || set->activeProfile >= static_cast<int>(zul::kProfileCount)) {
        std::abort();
    }
    for (const auto& record : set->profiles) {
        if (record.name.back() != 0 || record.buttons.cpiLevelCount > zul::kCpiLevelCount) {
            std::abort();
        }
        for (const auto& slot : record.buttons.slots) {
            if (slot.eventCount > zul::kMaxMacroEvents) {
                std::abort();
            }
        }
    }
    const std::string written = zul::cli::BackupToJson(*set);
    auto again = std::make_unique<zul::DeviceProfileSet>();
    if (!zul::cli::BackupFromJson(written, *again, error) ||
        !zul::ProfileSetDifferences(*set, *again).empty()) {
        std::abort();
    }
    return 0;
}
