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
    PointerPlace place = PointerPlace::kProgramFile;
};

// `simulate`: the window talks to the virtual mouse (--simulate). The place
// chosen last is remembered for the Windows settings section.
WindowPointerSettings ChooseWindowPointerSettings(bool simulate);
// The place of the last choice; the program's file before any.
PointerPlace ChosenPointerPlace();

// The line under the Windows settings title that says where the values go.
QString PointerPlaceLine(PointerPlace place);

// After the save sequence: the active profile's pointer settings reach the
// desktop only when every profile was written (`saveResult` empty). False when
// nothing was applied or the desktop refused a value.
bool ApplyPointerSettingsAfterSave(ProfileEditor& editor, const DeviceProfileSet& saved,
                                   const std::error_code& saveResult);

}  // namespace zul::app
