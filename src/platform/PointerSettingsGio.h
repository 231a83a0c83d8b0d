// Pointer settings of the GNOME desktop (org.gnome.desktop.peripherals.mouse):
// speed, double-click and accel-profile through GIO; the wheel lines, which
// GNOME lacks, in our own settings file.
#pragma once

#include <memory>

#include "config/PointerSettings.h"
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
    static std::unique_ptr<GioPointerSettings> Create(FilePointerSettings wheelFile);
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

  private:
    GioPointerSettings(void* settings, FilePointerSettings wheelFile);
    void* settings_;  // GSettings*
    FilePointerSettings wheelFile_;
};

// The desktop's settings when GNOME's schema is there, else our settings file.
// ZUL_POINTER_SETTINGS=file always picks the file.
std::unique_ptr<PointerSettings> CreateDesktopPointerSettings();

}  // namespace zul::platform
