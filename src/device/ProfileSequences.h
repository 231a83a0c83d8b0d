// SPDX-License-Identifier: GPL-2.0-or-later
// The whole-profile sequences: the load that reads all five profiles and their
// macros, and the save that writes them back as APPLY does.
#pragma once

#include <cstdint>
#include <functional>
#include <system_error>

#include "device/Clock.h"
#include "device/HidDeviceLink.h"
#include "device/MacroTransfer.h"
#include "device/ProfileSet.h"

namespace zul {

// The main window's state byte while the first load runs.
inline constexpr std::uint8_t kStateLoadingProfiles = 2;
inline constexpr std::uint32_t kSaveBeginPauseMs = 2000;

// Reads the active profile, the three blocks of each profile, the names and
// then the button macros. Runs only with the link open and `stateByte` at 2;
// a failed read leaves its fields as they were and the sequence goes on,
// unless the mouse is gone (IsDeviceGone): then it stops at once. Returns
// success, the error that said the mouse is gone, or the result of the first
// failed command (DeviceErrc::kLinkNotOpen when not run).
std::error_code LoadAllProfiles(HidDeviceLink& link, Clock& clock, std::uint8_t stateByte,
                                DeviceProfileSet& set, const MessageCallback& message);

// Applies the pointer settings of a profile to the desktop.
using ApplyPointerCallback = std::function<void(const DeviceProfileSet& set, int profileIndex)>;

// Save-begin and a 2 s pause; per profile the name (only when not empty),
// the three blocks and the button macros; the active profile, the pointer
// settings of that profile, and save-end. No failure stops the sequence but
// a failed save-begin (the mouse would refuse every write) and a mouse that
// is gone, which end it at once (and leave the desktop alone). The pointer
// settings go to applyPointer while the link is open and every write before
// the active profile was taken, whatever the active-profile command's
// result: the one rule for both programs, which learn from the call whether
// the desktop changed. Returns success, the error that said the mouse is gone,
// or the result of the first failed command (DeviceErrc::kLinkNotOpen when
// the link is not open and nothing was sent).
std::error_code SaveAllProfiles(HidDeviceLink& link, Clock& clock, const DeviceProfileSet& set,
                                const ApplyPointerCallback& applyPointer);

// Makes set.activeProfile the mouse's active profile with the fewest commands
// the mouse takes: the active-profile command inside its save bracket
// (save-begin, the 2 s pause, the active profile, save-end); no profile is
// written. The pointer settings of that profile (from `set`) go to
// applyPointer while the link is open, whatever the active-profile
// command's result, as in the full save. Returns as
// SaveAllProfiles does.
std::error_code SaveActiveProfile(HidDeviceLink& link, Clock& clock, const DeviceProfileSet& set,
                                  const ApplyPointerCallback& applyPointer);

// Reads block 1 of a profile (its settings, the pointer settings among them)
// into `record`.
std::error_code ReadProfileSettings(HidDeviceLink& link, std::uint8_t profileIndex,
                                    ProfileRecord& record);

}  // namespace zul
