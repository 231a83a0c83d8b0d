// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/PointerSettingsGio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "platform/PointerModule.h"

namespace zul::platform {

// Values are clamped to the profile range first. Above 10 each step is 1/10, below it 1/9. For
// example 15 gives 0.5, 20 gives 1.0 and 1 gives -1.0.
double GnomeSpeedFromMouseSpeed(int speed) {
    speed = std::clamp(speed, kMouseSpeedRange.minimum, kMouseSpeedRange.maximum);
    return speed >= 10 ? (speed - 10) / 10.0 : (speed - 10) / 9.0;
}

// A NaN or infinite value gives the default 10. Otherwise this is the inverse mapping, rounded
// half away from zero: 0.5 gives 15, and -0.5 gives 5.5, which rounds to 6.
int MouseSpeedFromGnomeSpeed(double speed) {
    if (!std::isfinite(speed)) {
        return 10;
    }
    speed = std::clamp(speed, -1.0, 1.0);
    const double scaled = speed >= 0 ? 10 + 10 * speed : 10 + 9 * speed;
    return std::clamp(static_cast<int>(std::lround(scaled)), kMouseSpeedRange.minimum,
                      kMouseSpeedRange.maximum);
}

// When GNOME's settings cannot be opened, nothing is constructed and close is never called.
std::unique_ptr<GioPointerSettings> GioPointerSettings::Create(const ZulPointerModule& module,
                                                               FilePointerSettings wheelFile) {
    ZulPointerGnome* gnome = module.open();
    if (gnome == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<GioPointerSettings>(
        new GioPointerSettings(module, gnome, std::move(wheelFile)));
}

GioPointerSettings::GioPointerSettings(const ZulPointerModule& module, ZulPointerGnome* gnome,
                                       FilePointerSettings wheelFile)
    : module_(module), gnome_(gnome), wheelFile_(std::move(wheelFile)) {}

// The module's close writes what is still pending before letting go.
GioPointerSettings::~GioPointerSettings() {
    module_.close(gnome_);
}

int GioPointerSettings::MouseSpeed() {
    return MouseSpeedFromGnomeSpeed(module_.speed(gnome_));
}

int GioPointerSettings::DoubleClickTimeMs() {
    return module_.double_click_ms(gnome_);
}

MouseParameters GioPointerSettings::GetMouseParameters() {
    // Any nonzero flat maps to the (0, 0, 0) parameters; everything else maps to enhanced
    // precision.
    return module_.flat(gnome_) != 0 ? kNoPrecision : kEnhancedPrecision;
}

bool GioPointerSettings::SetMouseSpeed(int speed) {
    if (!kMouseSpeedRange.Contains(speed)) {
        return false;
    }
    return module_.set_speed(gnome_, GnomeSpeedFromMouseSpeed(speed)) != 0;
}

bool GioPointerSettings::SetDoubleClickTimeMs(int ms) {
    if (ms <= 0) {
        return false;
    }
    return module_.set_double_click_ms(gnome_, ms) != 0;
}

bool GioPointerSettings::SetMouseParameters(const MouseParameters& parameters) {
    // Only the acceleration matters: zero sets the flat profile, nonzero sets it off. The
    // thresholds are not passed to GNOME.
    return module_.set_flat(gnome_, parameters.acceleration != 0 ? 0 : 1) != 0;
}

// Holds everything needed to choose later. It is owned through a shared_ptr so that
// GnomeQuestion's weak reference can tell when the settings are gone.
struct DesktopPointerSettings::Choice {
    Choice(FilePointerSettings file, bool fileOnly, std::vector<std::filesystem::path> folders,
           Note note)
        : file(std::move(file)),
          fileOnly(fileOnly),
          moduleFolders(std::move(folders)),
          note(std::move(note)) {}

    FilePointerSettings file;
    bool fileOnly;
    std::vector<std::filesystem::path> moduleFolders;
    Note note;
    std::once_flag once;
    std::unique_ptr<PointerSettings> chosen;
    bool gnome = false;

    // std::call_once makes the choice exactly once, even with concurrent callers. The note is sent
    // only when the module fails to load. When the module loads but GNOME's schema is missing, the
    // file is taken silently.
    PointerSettings& Chosen() {
        std::call_once(once, [this] {
            if (!fileOnly) {
                const PointerModuleLoad load = LoadPointerModule(moduleFolders);
                if (load.module != nullptr) {
                    // `file` is passed by value here, so Create gets a copy for the wheel lines
                    // and the original stays for the fallback below.
                    chosen = GioPointerSettings::Create(*load.module, file);
                    gnome = chosen != nullptr;
                } else if (note) {
                    note("GNOME's pointer settings cannot be used (" + load.why +
                         "); the settings file '" + file.Path().string() +
                         "' is used instead. Reinstall the program to use GNOME's.");
                }
            }
            if (chosen == nullptr) {
                // This is the last use of `file`, so it can be moved.
                chosen = std::make_unique<FilePointerSettings>(std::move(file));
            }
        });
        return *chosen;
    }
};

DesktopPointerSettings::DesktopPointerSettings(FilePointerSettings file, bool fileOnly,
                                               std::vector<std::filesystem::path> moduleFolders,
                                               Note note)
    : choice_(std::make_shared<Choice>(std::move(file), fileOnly, std::move(moduleFolders),
                                       std::move(note))) {}

PointerSettings& DesktopPointerSettings::Chosen() const {
    return choice_->Chosen();
}

// Forces the choice first, so `gnome` is settled before it is read.
bool DesktopPointerSettings::Gnome() const {
    choice_->Chosen();
    return choice_->gnome;
}

std::function<std::optional<bool>()> DesktopPointerSettings::GnomeQuestion() const {
    // lock() keeps the Choice alive for the length of the call. Once the settings are destroyed
    // the question answers nullopt.
    return [weak = std::weak_ptr<Choice>(choice_)]() -> std::optional<bool> {
        if (const auto choice = weak.lock()) {
            choice->Chosen();
            return choice->gnome;
        }
        return std::nullopt;
    };
}

std::unique_ptr<DesktopPointerSettings> CreateDesktopPointerSettings(
    DesktopPointerSettings::Note note) {
    const char* choice = std::getenv("ZUL_POINTER_SETTINGS");
    // Only the exact value "file" forces the file; any other value, or none, lets GNOME be tried.
    const bool fileOnly = choice != nullptr && std::string(choice) == "file";
    return std::make_unique<DesktopPointerSettings>(
        FilePointerSettings(DefaultPointerSettingsFile()), fileOnly, PointerModuleFolders(),
        std::move(note));
}

}  // namespace zul::platform
