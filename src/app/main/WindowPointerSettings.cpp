#include "app/main/WindowPointerSettings.h"

#include <atomic>

#include "config/ProfileEditor.h"
#include "platform/PointerSettingsGio.h"

namespace zul::app {

namespace {

std::atomic<PointerPlace> chosenPlace{PointerPlace::kProgramFile};

}  // namespace

WindowPointerSettings ChooseWindowPointerSettings(bool simulate) {
    WindowPointerSettings chosen;
    if (simulate) {
        chosen.settings =
            std::make_unique<platform::FilePointerSettings>(platform::DefaultPointerSettingsFile());
    } else {
        chosen.settings = platform::CreateDesktopPointerSettings();
        if (dynamic_cast<platform::GioPointerSettings*>(chosen.settings.get()) != nullptr) {
            chosen.place = PointerPlace::kGnome;
        }
    }
    chosenPlace = chosen.place;
    return chosen;
}

PointerPlace ChosenPointerPlace() {
    return chosenPlace;
}

QString PointerPlaceLine(PointerPlace place) {
    // GNOME has no wheel lines: those go to our own file, which no desktop reads.
    return place == PointerPlace::kGnome
               ? QStringLiteral(
                     "Applied to GNOME, but the desktop does not read the wheel setting: only "
                     "this program keeps it.")
               : QStringLiteral(
                     "Kept only in the settings file of this program: the desktop does not read "
                     "these values.");
}

bool ApplyPointerSettingsAfterSave(ProfileEditor& editor, const DeviceProfileSet& saved,
                                   const std::error_code& saveResult) {
    if (saveResult) {
        return false;
    }
    // The profile the save made active on the mouse, as the save sequence picks it.
    const int active =
        saved.activeProfile >= 0 && saved.activeProfile < static_cast<int>(kProfileCount)
            ? saved.activeProfile
            : 0;
    return editor.ApplyWindowsPointerSettings(saved, active);
}

}  // namespace zul::app
