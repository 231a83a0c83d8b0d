// SPDX-License-Identifier: GPL-2.0-or-later
// Where the window reads and writes the desktop's pointer settings: GNOME's
// settings when its schema is installed, else a settings file of our own.
// A simulated mouse always gets the file, so a demo never changes the desktop.
#pragma once

#include <QString>
#include <memory>
#include <system_error>

#include "config/PointerSettings.h"
#include "device/ProfileSet.h"

namespace zul {
class ProfileEditor;
}

namespace zul::app {

enum class PointerPlace { kGnome, kProgramFile };

struct WindowPointerSettings {
    std::unique_ptr<PointerSettings> settings;
};

// `simulate`: the window talks to the virtual mouse (--simulate). The
// desktop's settings are opened at their first use, not here; a reason why
// GNOME's cannot be used goes to standard error then, once.
WindowPointerSettings ChooseWindowPointerSettings(bool simulate);
// The place of the last choice (opening the desktop's settings when they are
// not open yet); the program's file before any.
PointerPlace ChosenPointerPlace();

// The line under the Windows settings title that says where the values go.
QString PointerPlaceLine(PointerPlace place);

// After the save sequence: the active profile's pointer settings reach the
// desktop only when every profile was written (`saveResult` empty). False when
// nothing was applied or the desktop refused a value.
bool ApplyPointerSettingsAfterSave(ProfileEditor& editor, const DeviceProfileSet& saved,
                                   const std::error_code& saveResult);

}  // namespace zul::app
