// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/main/WindowPointerSettings.h"

#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "config/ProfileEditor.h"
#include "i18n/Translations.h"
#include "platform/PointerSettingsGio.h"

namespace zul::app {

namespace {

// The question "GNOME?" of the last choice, answered when first asked, not at
// the choice. Made at the first use, not before main.
struct PlaceState {
    std::mutex mutex;
    std::function<std::optional<bool>()> question;
    PointerPlace last = PointerPlace::kProgramFile;
};

PlaceState& Place() {
    static PlaceState state;
    return state;
}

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
    PlaceState& place = Place();
    const std::lock_guard lock(place.mutex);
    place.question = std::move(question);
    place.last = PointerPlace::kProgramFile;
    return chosen;
}

PointerPlace ChosenPointerPlace() {
    PlaceState& place = Place();
    const std::lock_guard lock(place.mutex);
    if (place.question) {
        if (const std::optional<bool> gnome = place.question()) {
            place.last = *gnome ? PointerPlace::kGnome : PointerPlace::kProgramFile;
        }
    }
    return place.last;
}

QString PointerPlaceLine(PointerPlace place) {
    // GNOME has no wheel lines: those go to our own file, which no desktop reads.
    return place == PointerPlace::kGnome
               ? i18n::Tr("Sections",
                          "Applied to GNOME, but the desktop does not read the wheel setting: only "
                          "this program keeps it.")
               : i18n::Tr(
                     "Sections",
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
