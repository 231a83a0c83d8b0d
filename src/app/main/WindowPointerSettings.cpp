#include "app/main/WindowPointerSettings.h"

#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "config/ProfileEditor.h"
#include "platform/PointerSettingsGio.h"

namespace zul::app {

namespace {

// The question "GNOME?" of the last choice, answered when first asked (the
// Windows settings section asks when it is shown), not at the choice.
std::mutex placeMutex;
std::function<std::optional<bool>()> placeQuestion;
PointerPlace lastPlace = PointerPlace::kProgramFile;

}  // namespace

WindowPointerSettings ChooseWindowPointerSettings(bool simulate) {
    WindowPointerSettings chosen;
    std::function<std::optional<bool>()> question;
    if (simulate) {
        chosen.settings =
            std::make_unique<platform::FilePointerSettings>(platform::DefaultPointerSettingsFile());
    } else {
        auto desktop = platform::CreateDesktopPointerSettings([](const std::string& why) {
            std::fprintf(stderr, "zul-config: warning: %s\n", why.c_str());
        });
        question = desktop->GnomeQuestion();
        chosen.settings = std::move(desktop);
    }
    const std::lock_guard lock(placeMutex);
    placeQuestion = std::move(question);
    lastPlace = PointerPlace::kProgramFile;
    return chosen;
}

PointerPlace ChosenPointerPlace() {
    const std::lock_guard lock(placeMutex);
    if (placeQuestion) {
        if (const std::optional<bool> gnome = placeQuestion()) {
            lastPlace = *gnome ? PointerPlace::kGnome : PointerPlace::kProgramFile;
        }
    }
    return lastPlace;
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
