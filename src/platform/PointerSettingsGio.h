// SPDX-License-Identifier: GPL-2.0-or-later
// Pointer settings of the GNOME desktop (org.gnome.desktop.peripherals.mouse):
// speed, double-click and accel-profile through the GNOME module
// (platform/PointerModule.h), opened at the first read or write; the wheel
// lines, which GNOME lacks, in our own settings file.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/PointerSettings.h"
#include "platform/PointerModuleAbi.h"
#include "platform/PointerSettingsFile.h"

namespace zul::platform {

// GNOME's speed runs from -1 to 1 with 0 as the default; the profiles' mouse
// speed runs from 1 to 20 with 10 as the default. 10 maps to 0, 20 to 1 and
// 1 to -1, linearly on each side of the default.
double GnomeSpeedFromMouseSpeed(int speed);
int MouseSpeedFromGnomeSpeed(double speed);

// accel-profile "flat" is no pointer precision (0, 0, 0); "adaptive" and the
// desktop's "default" (adaptive under libinput) are enhanced precision (6, 10, 1).

class GioPointerSettings final : public PointerSettings {
  public:
    // Null when the schema is not installed.
    static std::unique_ptr<GioPointerSettings> Create(const ZulPointerModule& module,
                                                      FilePointerSettings wheelFile);
    ~GioPointerSettings() override;
    GioPointerSettings(const GioPointerSettings&) = delete;
    GioPointerSettings& operator=(const GioPointerSettings&) = delete;

    int MouseSpeed() override;
    int WheelScrollLines() override { return wheelFile_.WheelScrollLines(); }
    int DoubleClickTimeMs() override;
    MouseParameters GetMouseParameters() override;
    bool SetMouseSpeed(int speed) override;
    bool SetWheelScrollLines(int lines) override { return wheelFile_.SetWheelScrollLines(lines); }
    bool SetDoubleClickTimeMs(int ms) override;
    bool SetMouseParameters(const MouseParameters& parameters) override;
    UiText Refusal() const override { return wheelFile_.Refusal(); }

  private:
    GioPointerSettings(const ZulPointerModule& module, ZulPointerGnome* gnome,
                       FilePointerSettings wheelFile);
    const ZulPointerModule& module_;
    ZulPointerGnome* gnome_;
    FilePointerSettings wheelFile_;
};

// The desktop's settings: GNOME's when the module loads and GNOME's schema is
// there, else our settings file. The choice is made at the first read, write
// or Gnome(), not before: GIO stays out of the program's start.
class DesktopPointerSettings final : public PointerSettings {
  public:
    // Hears, once, why GNOME's settings cannot be used when the module is
    // missing, refused or cannot load (not when GNOME is simply not there).
    using Note = std::function<void(const std::string&)>;

    // `fileOnly`: never GNOME's. `moduleFolders`: where the module is looked for.
    DesktopPointerSettings(FilePointerSettings file, bool fileOnly,
                           std::vector<std::filesystem::path> moduleFolders, Note note);

    // Whether the values go to GNOME (chooses, when not chosen yet).
    bool Gnome() const;
    // Asks Gnome() as long as these settings live; empty after.
    std::function<std::optional<bool>()> GnomeQuestion() const;

    int MouseSpeed() override { return Chosen().MouseSpeed(); }
    int WheelScrollLines() override { return Chosen().WheelScrollLines(); }
    int DoubleClickTimeMs() override { return Chosen().DoubleClickTimeMs(); }
    MouseParameters GetMouseParameters() override { return Chosen().GetMouseParameters(); }
    bool SetMouseSpeed(int speed) override { return Chosen().SetMouseSpeed(speed); }
    bool SetWheelScrollLines(int lines) override { return Chosen().SetWheelScrollLines(lines); }
    bool SetDoubleClickTimeMs(int ms) override { return Chosen().SetDoubleClickTimeMs(ms); }
    UiText Refusal() const override { return Chosen().Refusal(); }
    bool SetMouseParameters(const MouseParameters& parameters) override {
        return Chosen().SetMouseParameters(parameters);
    }

    struct Choice;

  private:
    PointerSettings& Chosen() const;
    std::shared_ptr<Choice> choice_;
};

// The desktop's settings with the module looked for in the program's library
// folders. ZUL_POINTER_SETTINGS=file always picks the file.
std::unique_ptr<DesktopPointerSettings> CreateDesktopPointerSettings(
    DesktopPointerSettings::Note note);

}  // namespace zul::platform
