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
    // GNOME has no wheel lines: those always go to our own file.
    return place == PointerPlace::kGnome
               ? QStringLiteral(
                     "Applied to the GNOME desktop settings (wheel lines: settings "
                     "file of this program)")
               : QStringLiteral("Applied to the settings file of this program");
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
