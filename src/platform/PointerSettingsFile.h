// SPDX-License-Identifier: GPL-2.0-or-later
// Pointer settings kept in a file of our own ("pointer.conf" in the per-user
// config folder, a key file with the group [Pointer]), for desktops without
// settings of their own and for the wheel lines, which GNOME does not have.
#pragma once

#include <filesystem>
#include <string>

#include "config/PointerSettings.h"

namespace zul::platform {

class FilePointerSettings final : public PointerSettings {
  public:
    explicit FilePointerSettings(std::filesystem::path path);

    int MouseSpeed() override { return Load().speed; }
    int WheelScrollLines() override { return Load().wheelLines; }
    int DoubleClickTimeMs() override { return Load().doubleClickMs; }
    MouseParameters GetMouseParameters() override { return Load().parameters; }
    bool SetMouseSpeed(int speed) override;
    bool SetWheelScrollLines(int lines) override;
    bool SetDoubleClickTimeMs(int ms) override;
    bool SetMouseParameters(const MouseParameters& parameters) override;

    UiText Refusal() const override { return refusal_; }

    const std::filesystem::path& Path() const { return path_; }

  private:
    struct Values {
        int speed = 10;
        int wheelLines = 3;
        int doubleClickMs = 500;
        MouseParameters parameters = kEnhancedPrecision;
    };
    // A missing or unreadable file gives the defaults; unknown keys and values
    // that are not numbers are skipped.
    Values Load() const;
    // Refused when the file is there but cannot be read or is damaged: what
    // it holds besides the values (the program's language) is not lost.
    bool Store(const Values& values) const;

    std::filesystem::path path_;
    mutable UiText refusal_;
};

// The language chosen in the Options section, kept in the same file (key
// "language" of the group [Program]) and left alone by the pointer values;
// empty when none was chosen (a file of an earlier version): the program
// follows the environment.
std::string ReadProgramLanguage(const std::filesystem::path& path);
// Stores `language` ("de"), keeping the file's other keys; empty removes it.
bool StoreProgramLanguage(const std::filesystem::path& path, const std::string& language);

// The file in the per-user config folder; empty path when there is no such folder.
std::filesystem::path DefaultPointerSettingsFile();

}  // namespace zul::platform
