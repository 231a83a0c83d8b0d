// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/ProfileSession.h"

#include <cstdio>
#include <cstring>

#include "cli/BackupDocument.h"
#include "cli/FirmwareGate.h"
#include "device/Commands.h"
#include "device/DeviceError.h"
#include "device/FileStore.h"
#include "device/ProcessFlags.h"
#include "device/ProfileSequences.h"
#include "i18n/Translations.h"
#include "platform/Paths.h"
#include "platform/PointerSettingsGio.h"

namespace zul::cli {

namespace {

// Five profiles with every slot's macro full take about 400 KB.
constexpr std::size_t kMaxBackupFileBytes = 2 * 1024 * 1024;

// Passed to LoadAllProfiles as its message callback; prints the caption (translated in the "core"
// context), a colon and the translated text as a notice.
void ShowMacroMessage(const UiText& text, const char* caption) {
    PrintNotice(zul::i18n::TrUtf8("core", caption) + ": " + zul::i18n::TrUtf8(text) + "\n");
}

}  // namespace

// With --simulate the settings go to the default settings file, so a simulated mouse never touches
// the desktop; otherwise the desktop backend is used and each warning it reports is printed as
// "warning: …".
std::unique_ptr<PointerSettings> CliPointerSettings(const CliContext& context) {
    if (context.Options().simulate) {
        return std::make_unique<platform::FilePointerSettings>(
            platform::DefaultPointerSettingsFile());
    }
    return platform::CreateDesktopPointerSettings([](const std::string& why) {
        PrintError(Fill(zul::i18n::TrUtf8("zulctl", "warning: %1"), {why}));
    });
}

// pointer_ must be built before editor_, which keeps a reference to *pointer_. When no user data
// folder is known, library_ stays null and the editor gets nullptr as its macro library.
ProfileSession::ProfileSession(CliContext& context) : context_(context) {
    pointer_ = CliPointerSettings(context);
    const std::filesystem::path data = platform::UserDataFolder();
    if (!data.empty()) {
        library_ = std::make_unique<MacroLibrary>(data / "MacroSet");
    }
    editor_ = std::make_unique<ProfileEditor>(*pointer_, library_.get());
}

bool ProfileSession::Load(bool requireCurrentFirmware) {
    // Connects only when the link is not open yet, so a session reused after a connect does not
    // reconnect.
    if (context_.Connection().Link().open == 0 && !context_.Connect()) {
        return false;
    }
    // Checked before any profile is read, so a mouse that needs an upgrade is refused without
    // being read.
    if (requireCurrentFirmware && RefuseIfUpgradeNeeded(context_)) {
        return false;
    }
    // Reads all five profiles straight into the editor's model set; macro messages met on the way
    // go to ShowMacroMessage.
    const std::error_code result =
        LoadAllProfiles(context_.Connection().Link(), context_.GetClock(), kStateLoadingProfiles,
                        editor_->Set(), ShowMacroMessage);
    // A vanished device is tested first, then the out-of-range report, so the most specific
    // message wins over the generic error number.
    if (IsDeviceGone(result)) {
        PrintError(Fill(zul::i18n::TrUtf8("zulctl",
                                          "the mouse went away while its profiles were read (%1). "
                                          "Plug it in again and retry."),
                        {result.message()}));
        return false;
    }
    if (result == DeviceErrc::kValueOutOfRange) {
        PrintError(zul::i18n::TrUtf8(
            "zulctl",
            "the mouse reported an active profile or a count that does not exist; nothing was "
            "changed. Unplug it, plug it in again and retry."));
        return false;
    }
    if (result) {
        PrintError(Fill(zul::i18n::TrUtf8("zulctl",
                                          "the profiles could not be read from the mouse (error "
                                          "%1). Unplug it, plug it in again and retry."),
                        {std::to_string(ShownErrorNumber(result))}));
        return false;
    }
    // Both copies are taken before StartUpVisit, so MouseActiveProfile() and Loaded() keep what
    // the mouse reported even if the visit changes the model.
    mouseActive_ = editor_->Set().activeProfile;
    loaded_ = std::make_unique<DeviceProfileSet>(editor_->Set());
    editor_->StartUpVisit();
    return true;
}

// An index outside 0..kProfileCount-1 is refused before it is used to pick a profile record.
bool ProfileSession::ApplyPointer(const DeviceProfileSet& set, int index) {
    if (index < 0 || index >= static_cast<int>(kProfileCount)) {
        return false;
    }
    // The window's check box shows the active profile; here the profile
    // edited may be another one, so the active profile's record decides, as
    // it does for the other three settings.
    editor_->SetEnhancePrecision(
        set.profiles[static_cast<std::size_t>(index)].settings.enhancePointerPrecision != 0);
    // The result says whether the desktop took every pointer setting; Save turns false into
    // kExitDesktopRefused.
    return editor_->ApplyWindowsPointerSettings(set, index);
}

int ProfileSession::SaveSet(const DeviceProfileSet& set) {
    return Save(set, false);
}

int ProfileSession::SaveActiveProfile(const DeviceProfileSet& set) {
    return Save(set, true);
}

// applied stays -1 unless the save sequence calls the callback with a valid index while the
// desktop is enabled. pointerOk stays true in that case, so only a real refusal ends in
// kExitDesktopRefused.
int ProfileSession::Save(const DeviceProfileSet& set, bool activeOnly) {
    bool pointerOk = true;
    int applied = -1;
    const bool desktop = !context_.Options().noDesktop;
    // Captures locals by reference, so it is only valid during the save call below.
    const ApplyPointerCallback apply = [this, &pointerOk, &applied, desktop](
                                           const DeviceProfileSet& saved, int index) {
        if (!desktop || index < 0 || index >= static_cast<int>(kProfileCount)) {
            return;
        }
        pointerOk = ApplyPointer(saved, index);
        applied = index;
    };
    const std::error_code result =
        activeOnly
            ? zul::SaveActiveProfile(context_.Connection().Link(), context_.GetClock(), set, apply)
            : SaveAllProfiles(context_.Connection().Link(), context_.GetClock(), set, apply);
    // Said as what the command was doing: all five profiles, or only which
    // one is active.
    if (IsDeviceGone(result) && activeOnly) {
        // Profiles are shown counted from 1: activeProfile 2 is printed as "profile 3".
        PrintError(Fill(
            zul::i18n::TrUtf8("zulctl",
                              "the mouse went away while profile %2 was being made the active "
                              "one (%1); it may still have the profile it had, and the desktop "
                              "was left alone. Plug it in again and run the command again."),
            {result.message(), std::to_string(set.activeProfile + 1)}));
        // In every failure of the mouse the exit is kExitFailure, whatever happened to the
        // desktop.
        return kExitFailure;
    }
    if (IsDeviceGone(result)) {
        PrintError(
            Fill(zul::i18n::TrUtf8("zulctl",
                                   "the mouse went away while the profiles were written (%1); it "
                                   "may hold some of the new values, and the desktop was left "
                                   "alone. Plug it in again and run the command again."),
                 {result.message()}));
        return kExitFailure;
    }
    if (result && activeOnly) {
        PrintError(Fill(
            zul::i18n::TrUtf8("zulctl",
                              "profile %2 could not be made the active one (error %1); the mouse "
                              "may still have the profile it had. Unplug it, plug it in again and "
                              "run the command again."),
            {std::to_string(ShownErrorNumber(result)), std::to_string(set.activeProfile + 1)}));
        return kExitFailure;
    }
    // The callback may already have run before the error, so the message below reports whether the
    // desktop was changed.
    if (result) {
        PrintError(
            Fill(zul::i18n::TrUtf8(
                     "zulctl",
                     "the profiles were not all written to the mouse (error %1); it may hold some "
                     "of the new values. Unplug it, plug it in again and run the command again."),
                 {std::to_string(ShownErrorNumber(result))}));
        // The save sequence decided whether the desktop follows: say what it did.
        if (applied >= 0 && pointerOk) {
            PrintError(Fill(zul::i18n::TrUtf8("zulctl",
                                              "the pointer settings of profile %1 (the active "
                                              "one) were applied to %2 all the same."),
                            {std::to_string(applied + 1), DesktopName(true)}));
        } else {
            PrintError(zul::i18n::TrUtf8("zulctl",
                                         "the desktop's pointer settings were left as they were."));
        }
        return kExitFailure;
    }
    // Reached only when the mouse took everything; a separate exit code lets scripts tell a
    // desktop refusal from a mouse failure.
    if (!pointerOk) {
        PrintError(
            Fill(zul::i18n::TrUtf8("zulctl",
                                   "the profiles were saved to the mouse, but %1 refused some of "
                                   "the pointer settings; they stay as they were. Check that you "
                                   "may write there and run the command again."),
                 {DesktopName(true)}));
        // The backend's own reason is printed only when it gave one.
        if (const UiText why = pointer_->Refusal(); !why.empty()) {
            PrintError(Said(why));
        }
        return kExitDesktopRefused;
    }
    // Data for scripts: in English whatever the language.
    context_.Result()["desktop"] =
        applied >= 0 ? nlohmann::ordered_json(DesktopName(false)) : nlohmann::ordered_json();
    // Text is printed only when something was applied or --no-desktop was given; a desktop left
    // alone for any other reason prints nothing.
    if (applied >= 0) {
        // The translated text is a printf format, so each translation must keep %d and then %s in
        // that order.
        std::printf(zul::i18n::TrUtf8(
                        "zulctl",
                        "The pointer settings of profile %d (the active one) were applied to %s.\n")
                        .c_str(),
                    applied + 1, DesktopName(true).c_str());
    } else if (!desktop) {
        std::fputs(zul::i18n::TrUtf8(
                       "zulctl", "The desktop's pointer settings were left alone (--no-desktop).\n")
                       .c_str(),
                   stdout);
    }
    // Reached only when the mouse save succeeded and the desktop took every setting, or was left
    // out.
    return kExitOk;
}

// QT_TRANSLATE_NOOP only marks the text for translation; it stays English here and is translated
// where the help is built.
const char* const kDesktopHelp = QT_TRANSLATE_NOOP(
    "zulctl",
    " The active profile's pointer settings (wheel, double-click, pointer speed and "
    "precision) are then applied to the desktop (GNOME, or the program's settings file); "
    "--no-desktop leaves the desktop alone.");

// The dynamic_cast gives nullptr for the file backend used with --simulate, which is then named as
// the settings file. With translated false the English text is filled in for script data.
std::string ProfileSession::DesktopName(bool translated) const {
    const auto* desktop = dynamic_cast<const platform::DesktopPointerSettings*>(pointer_.get());
    const char* const text =
        desktop != nullptr && desktop->Gnome()
            ? QT_TRANSLATE_NOOP("zulctl", "GNOME (the wheel lines: the settings file '%1')")
            : QT_TRANSLATE_NOOP("zulctl", "the settings file '%1'");
    return Fill(translated ? zul::i18n::TrUtf8("zulctl", text) : std::string(text),
                {platform::DefaultPointerSettingsFile().string()});
}

// Uses a full session load, so the backup holds the profiles exactly as the program would read
// them.
bool WriteBackup(CliContext& context, const std::string& path, bool requireCurrentFirmware) {
    ProfileSession session(context);
    if (!session.Load(requireCurrentFirmware)) {
        return false;
    }
    DeviceProfileSet set = session.Editor().Set();
    // The copy takes back the active profile the mouse reported at load, so the backup keeps it
    // whatever the model shows.
    set.activeProfile = session.MouseActiveProfile();
    // Replaced whole: a backup cut short by a crash or a full disk would
    // leave neither the old profiles nor the new ones.
    std::string error;
    // ReplaceFile gets the whole JSON text at once, and its error text begins the printed message.
    if (!ReplaceFile(path, BackupToJson(set), error)) {
        PrintError(
            Fill(zul::i18n::TrUtf8("zulctl", "%1. Check the folder and that you may write to it."),
                 {error}));
        return false;
    }
    return true;
}

// Reading stops at kMaxBackupFileBytes, so an oversized file is refused before any parsing. A
// parse error is printed with failureNote appended directly after it.
bool ReadBackupFile(const std::string& path, DeviceProfileSet& set,
                    const std::string& failureNote) {
    std::string text;
    if (const FileRead read = ReadWholeFile(path, kMaxBackupFileBytes, text);
        read != FileRead::kOk) {
        PrintError(Fill(
            zul::i18n::TrUtf8("zulctl", "%1 %2. Check the path and that you may read the file."),
            {path, Said(FileReadText(read, kMaxBackupFileBytes))}));
        return false;
    }
    std::string error;
    if (!BackupFromJson(text, set, error, Said)) {
        PrintError(Fill(zul::i18n::TrUtf8("zulctl", "%1 is not a profile backup: %2%3"),
                        {path, error, failureNote}));
        return false;
    }
    return true;
}

int RestoreBackup(CliContext& context, const std::string& path) {
    // The set is read before any connection is made, so a bad file ends the command without
    // touching the mouse, as its note says.
    auto backup = std::make_unique<DeviceProfileSet>();
    if (!ReadBackupFile(path, *backup, zul::i18n::TrUtf8("zulctl", ". Nothing was written."))) {
        return kExitFailure;
    }
    ProfileSession session(context);
    // Loading first runs the same connection and firmware checks as every other command before
    // anything is written.
    if (!session.Load()) {
        return kExitFailure;
    }
    // The model shows the restored set, so that the pointer settings applied
    // after the save are those of its active profile.
    session.Editor().Set() = *backup;
    // Shows the restored set in the model as at start-up before all five profiles are written by
    // SaveSet.
    session.Editor().StartUpVisit();
    return session.SaveSet(*backup);
}

}  // namespace zul::cli
