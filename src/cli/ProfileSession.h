// SPDX-License-Identifier: GPL-2.0-or-later
// What the profile commands share: the mouse loaded as the program loads it,
// the window's model over it, and the save as APPLY runs it.
#pragma once

#include <memory>
#include <string>

#include "cli/CliContext.h"
#include "config/PointerSettings.h"
#include "config/ProfileEditor.h"
#include "macro/MacroLibrary.h"

namespace zul::cli {

class ProfileSession {
  public:
    explicit ProfileSession(CliContext& context);

    // Connects (unless connected), refuses a mouse that needs a firmware
    // upgrade (unless told not to), loads the five profiles and shows them in
    // the model as the window does at start-up. Prints what went wrong and
    // returns false on failure.
    bool Load(bool requireCurrentFirmware = true);
    ProfileEditor& Editor() { return *editor_; }
    int MouseActiveProfile() const { return mouseActive_; }
    // The profile set as the mouse gave it, before the model showed it.
    const DeviceProfileSet& Loaded() const { return *loaded_; }
    // Saves `set` as it is. The active profile's four pointer settings, all
    // from its record, go to the desktop unless --no-desktop; says which.
    // kExitOk, kExitFailure (the mouse), or kExitDesktopRefused.
    int SaveSet(const DeviceProfileSet& set);
    // Makes set.activeProfile the mouse's active one without writing the
    // profiles; its pointer settings (from `set`) go to the desktop as after
    // SaveSet. The same results.
    int SaveActiveProfile(const DeviceProfileSet& set);
    // Applies a profile's pointer settings to the desktop, as a save does;
    // false when the desktop refused some.
    bool ApplyPointer(const DeviceProfileSet& set, int index);
    // What the pointer settings are applied to: GNOME or the program's settings
    // file; in the program's language for the text views, in English as data.
    std::string DesktopName(bool translated) const;

  private:
    int Save(const DeviceProfileSet& set, bool activeOnly);

    CliContext& context_;
    std::unique_ptr<PointerSettings> pointer_;
    std::unique_ptr<MacroLibrary> library_;
    std::unique_ptr<ProfileEditor> editor_;
    std::unique_ptr<DeviceProfileSet> loaded_;
    int mouseActive_ = 0;
};

// Pointer settings for zulctl: with the virtual mouse always our settings
// file, so that simulations never change the desktop.
std::unique_ptr<PointerSettings> CliPointerSettings(const CliContext& context);

// The sentence `set`, `restore` and `profile import` end their help with.
extern const char* const kDesktopHelp;

// The backup of the mouse's profile set as JSON into `path`; prints failures.
// The backup before a firmware upgrade does not require current firmware.
bool WriteBackup(CliContext& context, const std::string& path, bool requireCurrentFirmware = true);
// Writes the backup's profile set to the mouse (connecting first).
int RestoreBackup(CliContext& context, const std::string& path);

// Reads a backup file into `set`; on failure prints what is wrong with it
// (ending with `failureNote`, if any) and returns false.
bool ReadBackupFile(const std::string& path, DeviceProfileSet& set,
                    const std::string& failureNote = "");

}  // namespace zul::cli
