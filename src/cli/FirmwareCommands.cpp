// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl firmware check, image and flash.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/CliCommands.h"
#include "cli/FirmwareGate.h"
#include "cli/ProfileSession.h"
#include "device/Commands.h"
#include "device/FileStore.h"
#include "device/UiText.h"
#include "i18n/Translations.h"
#include "platform/DeviceWatcher.h"
#include "platform/Paths.h"
#include "upgrade/FirmwareResource.h"
#include "upgrade/FirmwareTransfer.h"
#include "upgrade/IntelHex.h"
#include "upgrade/UpgradeFlow.h"
#include "upgrade/VersionCheck.h"

namespace zul::cli {

namespace {

// Dialog texts carry blank lines and CR LF for the window; the terminal shows
// them plainly, in the program's language, without the window's OK button,
// which zulctl presses itself.
std::string Plain(const std::string& dialogText) {
    // Chooses the wording first: the two known dialog texts get zulctl's own sentences (the
    // failure one tells the user to rerun 'zulctl firmware flash'), and any other text is
    // translated in the "core" context. Then it removes CRs and trims newline runs from both ends.
    // For example, "\r\nDone\r\n\r\n" becomes "Done", and a text made only of CRs and newlines
    // becomes empty.
    std::string text;
    if (dialogText == kUpgradeSuccessText) {
        text = zul::i18n::TrUtf8("zulctl", "Firmware upgrade was successful!");
    } else if (dialogText == kUpgradeFailureText) {
        text = zul::i18n::TrUtf8("zulctl",
                                 "Firmware upgrade was NOT successful!\nUnplug the mouse, plug it "
                                 "in again and run 'zulctl firmware flash' again.");
    } else {
        text = zul::i18n::TrUtf8("core", dialogText.c_str());
    }
    // The CRs go first, so each CR LF pair collapses to a single newline and the trimming below
    // can see past it.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    const auto first = text.find_first_not_of('\n');
    const auto last = text.find_last_not_of('\n');
    // When first is npos, the text held only newlines, so last is npos too; returning early avoids
    // a substr over a meaningless length.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Passed as the translator to DescribeTransferFailure, so the terminal's failure descriptions use
// the "core" context like the dialog texts do.
std::string TranslatedCore(const char* text) {
    return zul::i18n::TrUtf8("core", text);
}

// The transfer's failure for --json: where it stopped and the error it kept.
nlohmann::ordered_json TransferFailureJson(const FirmwareTransferFailure& failure) {
    using Step = FirmwareTransferFailure::Step;
    // Stays "none" for Step::kNone, which the switch leaves untouched.
    const char* step = "none";
    switch (failure.step) {
        case Step::kNone:
            break;
        case Step::kNoFirmware:
            step = "no-firmware";
            break;
        case Step::kImage:
            step = "image";
            break;
        case Step::kStart:
            step = "start";
            break;
        case Step::kPacket:
            step = "packet";
            break;
    }
    nlohmann::ordered_json json = {{"step", step}};
    // The packet index is shown counting from one: a failure at packet 0 is reported as "packet":
    // 1 of kFirmwarePacketCount.
    if (failure.step == Step::kPacket) {
        json["packet"] = failure.packet + 1;
        json["packets"] = kFirmwarePacketCount;
    }
    // The error block is added only when the error_code holds a nonzero value; a failure without
    // an error keeps just step, packet and text.
    if (failure.error) {
        json["error"] = {{"category", failure.error.category().name()},
                         {"value", failure.error.value()},
                         {"message", failure.error.message()}};
    }
    // Uses DescribeTransferFailure's single-argument form; the terminal messages pass
    // TranslatedCore instead.
    json["text"] = DescribeTransferFailure(failure);
    return json;
}

// `question` is said in the program's language; "y" and "yes" count in
// every language, and the language's own words too.
bool AskYesNo(const std::string& question) {
    // The prompt ends in "[y/N] ", so an empty answer, or any answer that matches no word below,
    // counts as no.
    std::fputs(Fill(zul::i18n::TrUtf8("zulctl", "%1 [y/N] "), {question}).c_str(), stdout);
    std::fflush(stdout);
    std::string answer;
    // End of input or a read error counts as no, so a run whose stdin has no answer never goes
    // ahead.
    if (!std::getline(std::cin, answer)) {
        return false;
    }
    // Lowercases byte by byte through unsigned char, so "YES" and "Y" match; bytes of other
    // scripts pass through unchanged.
    std::transform(answer.begin(), answer.end(), answer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return answer == "y" || answer == "yes" || answer == zul::i18n::TrUtf8("zulctl", "y") ||
           answer == zul::i18n::TrUtf8("zulctl", "yes");
}

// The backup of the profile set before flashing, as 'zulctl backup' writes it,
// into the user data folder; returns its path (empty: no backup made).
// Reads the connected mouse's firmware version; says what to do when it cannot.
bool ReadVersionOrSay(CliContext& context, FirmwareVersion& version) {
    // A nonzero error_code means no version was read: the message gives ShownErrorNumber of that
    // error, and the caller stops with kExitFailure without using `version`.
    if (const std::error_code result = ReadFirmwareVersion(context.Connection().Link(), version)) {
        PrintError(Fill(zul::i18n::TrUtf8("zulctl",
                                          "the mouse did not report its firmware version (error "
                                          "%1). Unplug it, plug it in again and retry."),
                        {std::to_string(ShownErrorNumber(result))}));
        return false;
    }
    return true;
}

// "1.4.2": the version as the version texts show it, without their leading blank.
std::string VersionText(const FirmwareVersion& version) {
    // Relies on the firmware text starting with one blank: " 1.4.2" becomes "1.4.2".
    return FormatVersionTexts(version).firmware.substr(1);
}

// Runs only from RunFlash, after the check that an upgrade is needed. Every failure here prints a
// note and returns an empty path, and flashing goes on without a backup.
std::string RunBackupBeforeFlash(CliContext& context) {
    const std::filesystem::path folder = platform::UserDataFolder();
    UiText why;
    // An empty UserDataFolder and a failed MakeFolders give the same note; the reason MakeFolders
    // kept in `why` is not shown.
    if (folder.empty() || !MakeFolders(folder, why)) {
        std::fputs(zul::i18n::TrUtf8(
                       "zulctl",
                       "Note: no backup of the profiles was made: there is no user data folder.\n")
                       .c_str(),
                   stdout);
        return {};
    }
    // The stamp has the pattern YYYYMMDD-HHMMSS in local time, 15 characters, which fits the
    // 32-byte buffer. Backups made in different seconds therefore get different file names.
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r is the reentrant POSIX form; it fills `local` rather than a shared static.
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string path =
        (folder / ("profiles-before-upgrade-" + std::string(stamp) + ".json")).string();
    // An old firmware may not answer the profile commands; then there is no backup.
    if (!WriteBackup(context, path, false)) {
        std::fputs(zul::i18n::TrUtf8(
                       "zulctl", "Note: the mouse did not give its profiles; no backup was made.\n")
                       .c_str(),
                   stdout);
        return {};
    }
    // The path is passed through Quoted before it goes into the %s.
    std::printf(zul::i18n::TrUtf8("zulctl", "The profiles were saved to %s.\n").c_str(),
                Quoted(path).c_str());
    return path;
}

// After a successful upgrade, offers to put the backup back on the mouse
// (--yes: puts it back).
void OfferBackupRestore(CliContext& context, const std::string& backupPath, bool yes) {
    // An empty path is RunBackupBeforeFlash's sign that no backup exists, so there is nothing to
    // offer.
    if (backupPath.empty()) {
        return;
    }
    std::printf(
        zul::i18n::TrUtf8("zulctl", "Your profiles were saved to %s before the upgrade.\n").c_str(),
        Quoted(backupPath).c_str());
    // --yes skips the question and restores at once. A no, or end of input, leaves the backup file
    // and prints the restore command for later.
    if (!yes && !AskYesNo(zul::i18n::TrUtf8("zulctl", "Put them back on the mouse now?"))) {
        std::printf(
            zul::i18n::TrUtf8("zulctl", "Run: zulctl restore %s to put them back later.\n").c_str(),
            Quoted(backupPath).c_str());
        return;
    }
    // Success is printed only when RestoreBackup did not return kExitFailure; either way RunFlash
    // still returns kExitOk after a good upgrade.
    if (RestoreBackup(context, backupPath) != kExitFailure) {
        std::fputs(zul::i18n::TrUtf8("zulctl", "The profiles are back on the mouse.\n").c_str(),
                   stdout);
    }
}

// Needs a connection but changes nothing on the mouse. It returns kExitOk whether or not an
// upgrade is needed; only a failed connection or an unread version fails.
int RunCheck(CliContext& context) {
    if (!context.Connect()) {
        return kExitFailure;
    }
    FirmwareVersion version;
    if (!ReadVersionOrSay(context, version)) {
        return kExitFailure;
    }
    const VersionTexts texts = FormatVersionTexts(version);
    const bool needed = FirmwareUpgradeNeeded(version);
    // The JSON gives the firmware version without its leading blank (VersionText), while the text
    // output below prints texts.firmware as is.
    if (context.Options().json) {
        const nlohmann::ordered_json json = {{"status", texts.statusLine},
                                             {"software-version", texts.software},
                                             {"firmware-version", VersionText(version)},
                                             {"upgrade-needed", needed}};
        std::printf("%s\n", json.dump(2).c_str());
    } else {
        std::printf("%s\n", texts.statusLine.c_str());
        std::printf(zul::i18n::TrUtf8("zulctl", "Software version: %s\n").c_str(),
                    texts.software.c_str());
        // No space follows the colon because texts.firmware brings its own leading blank, which
        // lines it up with the other values.
        std::printf(zul::i18n::TrUtf8("zulctl", "Firmware version:%s\n").c_str(),
                    texts.firmware.c_str());
        std::printf(zul::i18n::TrUtf8("zulctl", "Upgrade needed:   %s\n").c_str(),
                    (needed ? zul::i18n::TrUtf8("zulctl", "yes (run 'zulctl firmware flash')")
                            : zul::i18n::TrUtf8("zulctl", "no"))
                        .c_str());
    }
    return kExitOk;
}

// Works without a mouse. It builds the image from the built-in resource, or from --hex, and writes
// exactly kFirmwareImageSize bytes to outPath.
int RunImage(CliContext& context, const std::string& hexPath, const std::string& outPath) {
    // `text` holds the file's contents and must outlive `hex`, which is only a view into it or
    // into the resource.
    std::string text;
    std::string_view hex;
    // An empty hexPath means --hex was not given, so the resource is used and outPath needs no
    // comparison with it.
    if (hexPath.empty()) {
        const auto resource = FirmwareHexResource();
        if (!resource) {
            PrintError(zul::i18n::TrUtf8(
                "zulctl", "this build carries no firmware resource; give one with --hex FILE"));
            return kExitFailure;
        }
        hex = *resource;
    } else {
        std::error_code same;
        // Refuses when --out names the HEX file itself, since writing the image there would
        // overwrite the input. If outPath does not exist yet, equivalent reports false with `same`
        // set, and the run goes on.
        if (std::filesystem::equivalent(hexPath, outPath, same)) {
            PrintError(Fill(
                zul::i18n::TrUtf8("zulctl", "--out %1 is the HEX file itself; give another file"),
                {outPath}));
            return kExitUsage;
        }
        // The read is capped at kMaxHexTextBytes. Any result other than kOk is reported through
        // FileReadText with the same cap.
        if (const FileRead read = ReadWholeFile(hexPath, kMaxHexTextBytes, text);
            read != FileRead::kOk) {
            PrintError(Fill(zul::i18n::TrUtf8("zulctl", "%1 %2; check the path"),
                            {hexPath, Said(FileReadText(read, kMaxHexTextBytes))}));
            return kExitFailure;
        }
        hex = text;
    }
    auto image = std::make_unique<FirmwareImage>();
    // On failure, BuildFirmwareImage leaves the line and the error in image->parse, which the
    // message quotes; outPath is not touched.
    if (!BuildFirmwareImage(hex, *image)) {
        PrintError(
            Fill(zul::i18n::TrUtf8("zulctl", "%1, line %2: %3; nothing was written"),
                 {hexPath.empty() ? zul::i18n::TrUtf8("zulctl", "the firmware resource") : hexPath,
                  std::to_string(image->parse.line),
                  zul::i18n::TrUtf8("core", DescribeHexParseError(image->parse.error))}));
        return kExitFailure;
    }
    std::string error;
    // Writes the image's raw bytes, exactly kFirmwareImageSize of them, through ReplaceFile. On
    // failure ReplaceFile's text in `error` is shown.
    if (!ReplaceFile(
            outPath,
            std::string_view(reinterpret_cast<const char*>(image->Data()), kFirmwareImageSize),
            error)) {
        PrintError(
            Fill(zul::i18n::TrUtf8("zulctl", "%1; check the folder and the free space"), {error}));
        return kExitFailure;
    }
    // Recorded in the context's result object alongside the printed summary.
    context.Result()["file"] = outPath;
    std::printf(zul::i18n::TrUtf8("zulctl", "Image:           %s\n").c_str(),
                Quoted(outPath).c_str());
    std::printf(zul::i18n::TrUtf8("zulctl", "Size:            %zu bytes\n").c_str(),
                kFirmwareImageSize);
    // Shows the trailer CRC with the length it covers, then the whole-image CRC and the marker
    // byte, all from the built image.
    std::printf(zul::i18n::TrUtf8("zulctl", "Trailer CRC:     0x%04X over 0x%04X bytes\n").c_str(),
                image->TrailerCrc(), image->TrailerLength());
    std::printf(zul::i18n::TrUtf8("zulctl", "Whole-image CRC: 0x%04X\n").c_str(), image->imageCrc);
    std::printf(zul::i18n::TrUtf8("zulctl", "Marker byte:     0x%02X\n").c_str(), image->marker);
    return kExitOk;
}

// Shows the upgrade dialog in the terminal and drives its flow in real time.
class TerminalHost final : public VersionCheckHost {
  public:
    // QueryFirmwareVersion calls back into this host. Only PublishVersionTexts and
    // RunUpgradeDialog do anything here; the window callbacks below are empty. transfer_ runs on
    // the context's clock and lives as long as the host.
    TerminalHost(CliContext& context, FirmwareVersionState& versions, bool yes)
        : context_(context), versions_(versions), yes_(yes), transfer_(context.GetClock()) {}

    void PublishVersionTexts(const VersionTexts& texts) override {
        std::printf("%s\n", texts.statusLine.c_str());
    }
    void NavigateBrowsers(std::string_view, std::string_view) override {}
    void RepaintTitle() override {}
    void PostQuit() override {}

    // Builds one UpgradeFlow per call over the connection, the host's transfer and the shared
    // version state. A decline still goes through flow.Decline, so Result reflects it.
    int RunUpgradeDialog(const UpgradePromptSetup& setup, HidDeviceLink&) override {
        dialogRan_ = true;
        UpgradeFlow flow(context_.Connection(), transfer_, versions_, setup);
        std::printf("\n%s\n%s\n\n", zul::i18n::TrUtf8("core", setup.caption.c_str()).c_str(),
                    zul::i18n::TrUtf8("core", setup.text.c_str()).c_str());
        if (!yes_ && !AskYesNo(zul::i18n::TrUtf8("zulctl", "Upgrade the firmware now?"))) {
            flow.Decline();
            return flow.Result();
        }
        // Device changes are watched from before the download starts: a
        // mouse that restarts quickly must not slip past the watcher.
        // udev does not see the virtual mouse: it is polled.
        platform::DeviceWatcher watcher(
            context_.Backend(), [&flow](const DeviceChange& c) { flow.Deliver(c); },
            context_.Options().simulate ? platform::WatchSource::kPolling
                                        : platform::WatchSource::kSystem);
        // Accept comes only after the watcher exists, so no device change after the download
        // starts is missed.
        flow.Accept();
        Drive(flow, watcher);
        // The outcome is copied into the host before `flow` goes out of scope, because RunFlash
        // reads it through the accessors after the dialog has returned.
        succeeded_ = flow.Succeeded();
        transferFailure_ = flow.TransferFailure();
        // The terminal has no button, so the host presses OK whenever the flow shows it; this lets
        // the flow reach its result.
        if (flow.OkButtonVisible()) {
            flow.PressOk();
        }
        return flow.Result();
    }

    bool Succeeded() const { return succeeded_; }
    bool DialogRan() const { return dialogRan_; }
    const FirmwareTransferFailure& TransferFailure() const { return transferFailure_; }

  private:
    // Polls the flow until it is kFinished or ten minutes have passed on the context's clock. For
    // example, starting at NowMs 5000 it gives up at 605000. Each pass delivers device changes,
    // fires timers, prints new text and plays the user for the virtual mouse.
    void Drive(UpgradeFlow& flow, platform::DeviceWatcher& watcher) {
        Clock& clock = context_.GetClock();
        const std::uint64_t giveUpMs = clock.NowMs() + 10 * 60 * 1000;
        std::uint64_t unpluggedAt = 0;
        // Starts from the current change count, so the text printed on the next line is not
        // printed again by ShowChanges.
        int shownChanges = flow.ChangeCount();
        std::printf("%s\n", Plain(flow.Text()).c_str());
        // -1 means no progress bar is on the screen yet.
        int shownProgress = -1;
        while (flow.State() != UpgradeState::kFinished && clock.NowMs() < giveUpMs) {
            // ShowChanges runs both before the bar and after the watcher and the timers. Text
            // caused by a delivered change or a fired timer is therefore printed in the same pass,
            // not one pass later.
            ShowChanges(flow, shownChanges, shownProgress);
            // The bar is redrawn only while downloading, and only when the position moved.
            if (flow.State() == UpgradeState::kDownloading && flow.Progress() != shownProgress) {
                shownProgress = flow.Progress();
                DrawProgress(shownProgress, flow.ProgressMax());
            }
            // Delivers any device change to flow.Deliver through the lambda given at construction.
            watcher.Check(clock.NowMs());
            flow.FireDueTimers();
            ShowChanges(flow, shownChanges, shownProgress);
            SimulateTheUser(flow, unpluggedAt);
            // The download's worker runs in real time; the flow's own timers
            // run on the context's clock.
            if (flow.DownloadRunning()) {
                DefaultClock().SleepMs(20);
            } else {
                clock.SleepMs(50);
            }
        }
        // On the time limit the flow is left as it is; RunUpgradeDialog still copies its state, so
        // Succeeded stays whatever the flow says.
        if (flow.State() != UpgradeState::kFinished) {
            PrintError(
                zul::i18n::TrUtf8("zulctl",
                                  "the upgrade did not finish within 10 minutes. Unplug the mouse, "
                                  "plug it in again and run 'zulctl firmware flash' again."));
            return;
        }
        // One last look after kFinished, so the final text is printed.
        ShowChanges(flow, shownChanges, shownProgress);
    }

    // Prints the dialog's text each time it changes, below the progress bar.
    static void ShowChanges(const UpgradeFlow& flow, int& shownChanges, int& shownProgress) {
        // The flow's change count is the only signal: the same count means nothing new to print.
        if (flow.ChangeCount() == shownChanges) {
            return;
        }
        shownChanges = flow.ChangeCount();
        // A non-negative shownProgress means the bar's line is still open. It is completed, ended
        // with a newline and marked closed, so the text starts on its own line and a later
        // download draws a fresh bar.
        if (shownProgress >= 0) {
            // The bar ends where the download ended, however quickly it went.
            if (flow.Progress() != shownProgress) {
                DrawProgress(flow.Progress(), flow.ProgressMax());
            }
            std::printf("\n");
            shownProgress = -1;
        }
        // Any caption other than the normal upgrade caption is printed, translated, as a prefix
        // "Caption: " ahead of the text.
        const bool alert = flow.Caption() != kUpgradeCaption;
        const std::string label =
            alert ? zul::i18n::TrUtf8("core", flow.Caption().c_str()) + ": " : std::string();
        std::printf("%s%s\n", label.c_str(), Plain(flow.Text()).c_str());
        // Once finished with a failed transfer, a second line says where the transfer stopped.
        if (flow.State() == UpgradeState::kFinished && flow.TransferFailure().Failed()) {
            std::printf("%s\n",
                        DescribeTransferFailure(flow.TransferFailure(), TranslatedCore).c_str());
        }
    }

    // With the virtual mouse, zulctl plays the owner who unplugs the mouse when asked.
    void SimulateTheUser(UpgradeFlow& flow, std::uint64_t& unpluggedAt) {
        // Acts only when the context has a virtual mouse; with real hardware the person at the
        // desk unplugs it.
        sim::VirtualMouse* mouse = context_.Mouse();
        if (mouse == nullptr) {
            return;
        }
        const std::uint64_t now = context_.GetClock().NowMs();
        // Unplugs once, on the first pass that sees kUnplugRequested. unpluggedAt stays nonzero
        // afterwards, so later passes do not unplug again.
        if (flow.State() == UpgradeState::kUnplugRequested && unpluggedAt == 0) {
            mouse->Unplug();
            unpluggedAt = now;
            std::fputs(zul::i18n::TrUtf8("zulctl", "(virtual mouse unplugged)\n").c_str(), stdout);
        } else if (unpluggedAt != 0 && now >= unpluggedAt + 3000 && !mouse->Present() &&
                   !mouse->Restarting()) {
            mouse->Plug();
            std::fputs(zul::i18n::TrUtf8("zulctl", "(virtual mouse plugged in again)\n").c_str(),
                       stdout);
        }
    }

    // Example: position 64 of maximum 256 fills 64*40/256 = 10 cells, which prints ten '#', thirty
    // '.' and " 64/256". The leading \r makes each draw overwrite the last one. A maximum of 0
    // draws an empty bar.
    static void DrawProgress(int position, int maximum) {
        constexpr int kWidth = 40;
        const int filled = maximum > 0 ? position * kWidth / maximum : 0;
        std::printf("\r[%s%s] %3d/%d", std::string(filled, '#').c_str(),
                    std::string(kWidth - filled, '.').c_str(), position, maximum);
        std::fflush(stdout);
    }

    CliContext& context_;
    // Refers to RunFlash's local state, which already holds the pre-upgrade version; the flow
    // updates it through this reference.
    FirmwareVersionState& versions_;
    bool yes_;
    // Owned by the host rather than the flow, so it exists before and after each dialog.
    FirmwareTransfer transfer_;
    // These three keep the flow's outcome after the flow itself is gone.
    bool succeeded_ = false;
    bool dialogRan_ = false;
    FirmwareTransferFailure transferFailure_;
};

// Order: connect, read the version, stop if up to date, refuse --json without --yes, back up, run
// the check and dialog, then confirm by reading the version again. Only a strictly newer version
// after the upgrade gives kExitOk.
int RunFlash(CliContext& context, bool yes) {
    if (!context.Connect()) {
        return kExitFailure;
    }
    FirmwareVersion before;
    if (!ReadVersionOrSay(context, before)) {
        return kExitFailure;
    }
    // Returns before any backup or question when the mouse needs nothing.
    if (!FirmwareUpgradeNeeded(before)) {
        std::printf(zul::i18n::TrUtf8("zulctl", "The firmware is up to date (%s); nothing to do.\n")
                        .c_str(),
                    VersionText(before).c_str());
        return kExitOk;
    }
    std::printf(zul::i18n::TrUtf8("zulctl", "Firmware on the mouse: %s\n").c_str(),
                VersionText(before).c_str());
    context.Result()["firmware-before"] = VersionText(before);
    // Refused before the backup, so a run that cannot ask leaves no backup file behind.
    if (context.Options().json && !yes) {
        PrintError(zul::i18n::TrUtf8(
            "zulctl", "with --json zulctl asks no questions: add --yes to upgrade the firmware."));
        return kExitUsage;
    }
    // The backup is made only when the firmware will really be replaced.
    const std::string backup = RunBackupBeforeFlash(context);
    // "backup-file" is JSON null when no backup was made, and the path otherwise.
    context.Result()["backup-file"] =
        backup.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(backup);
    // The version the mouse reported before anything was sent decides
    // whether the upgrade took.
    FirmwareVersionState versions;
    versions.preUpgrade = before;
    versions.preUpgradeCaptured = true;
    TerminalHost host(context, versions, yes);
    // The check reads the version afresh: the link's last reply belongs to the backup.
    const bool checked = QueryFirmwareVersion(context.Connection().Link(), versions, host);
    // No dialog and a good check: the fresh reading needed no upgrade, and the message uses that
    // reading's text.
    if (!host.DialogRan() && checked) {
        std::printf(zul::i18n::TrUtf8("zulctl", "The firmware is up to date (%s); nothing to do.\n")
                        .c_str(),
                    versions.texts.firmware.substr(1).c_str());
        return kExitOk;
    }
    // No dialog and no good check: the version could not be read after the backup.
    if (!host.DialogRan()) {
        PrintError(zul::i18n::TrUtf8(
            "zulctl",
            "the mouse did not report its firmware version after the backup. Unplug it, plug it in "
            "again and run 'zulctl firmware flash' again."));
        return kExitFailure;
    }
    // The dialog ran, yet the check reports failure and the flow did not succeed, so the firmware
    // stayed as it was.
    if (!checked && !host.Succeeded()) {
        std::fputs(zul::i18n::TrUtf8("zulctl", "The firmware was not upgraded.\n").c_str(), stdout);
        return kExitFailure;
    }
    // A recorded transfer failure is reported before any version is read back, with its detail
    // also in the JSON result.
    if (const FirmwareTransferFailure& failure = host.TransferFailure(); failure.Failed()) {
        // The image did not get across: say where it stopped and why.
        context.Result()["transfer-failure"] = TransferFailureJson(failure);
        PrintError(Fill(zul::i18n::TrUtf8("zulctl",
                                          "the firmware upgrade failed at %1. Unplug the mouse, "
                                          "plug it in again and run 'zulctl firmware flash' "
                                          "again."),
                        {DescribeTransferFailure(failure, TranslatedCore)}));
        return kExitFailure;
    }
    FirmwareVersion after;
    // Reads only while the link's `open` is nonzero; ReadFirmwareVersion returning a zero
    // error_code means `after` holds the new version.
    const bool afterRead = context.Connection().Link().open != 0 &&
                           !ReadFirmwareVersion(context.Connection().Link(), after);
    // All three must hold: the flow succeeded, the version was read, and it is strictly newer than
    // `before`. The message then says either which version still runs or that none was reported.
    if (!host.Succeeded() || !afterRead || !(before < after)) {
        PrintError(Fill(
            zul::i18n::TrUtf8("zulctl",
                              "the firmware upgrade failed: the mouse %1. Unplug it, plug it "
                              "in again and run 'zulctl firmware flash' again."),
            {afterRead ? Fill(zul::i18n::TrUtf8("zulctl", "still runs %1"), {VersionText(after)})
                       : zul::i18n::TrUtf8("zulctl", "did not report its version")}));
        return kExitFailure;
    }
    std::printf(zul::i18n::TrUtf8("zulctl", "Firmware upgraded from %s to %s.\n").c_str(),
                VersionText(before).c_str(), VersionText(after).c_str());
    context.Result()["firmware-after"] = VersionText(after);
    // The restore offer comes only after a confirmed upgrade; its outcome does not change the exit
    // code.
    OfferBackupRestore(context, backup, yes);
    return kExitOk;
}

}  // namespace

bool RefuseIfUpgradeNeeded(CliContext& context) {
    FirmwareVersion version;
    if (!ReadVersionOrSay(context, version)) {
        return true;
    }
    if (!FirmwareUpgradeNeeded(version)) {
        return false;
    }
    // The upgrade prompt's own text goes out first as a notice, then the error giving the version
    // and the command to run.
    PrintNotice(zul::i18n::TrUtf8("core", kUpgradePromptText) + "\n");
    PrintError(Fill(zul::i18n::TrUtf8("zulctl",
                                      "the mouse's firmware %1 is older than this program needs; "
                                      "run 'zulctl firmware flash' first."),
                    {VersionText(version)}));
    return true;
}

// Each subcommand's callback only stores an action, which the caller runs after parsing. The
// option values live in shared_ptrs captured by value, so they stay valid after this function
// returns; `context` and `action` must outlive the parse and the run.
void AddFirmwareCommands(CLI::App& app, CliContext& context, Action& action) {
    auto* firmware = app.add_subcommand(
        "firmware", zul::i18n::TrUtf8("zulctl", "Check, build or flash the mouse's firmware"));
    // Exactly one of check, image or flash must follow "firmware".
    firmware->require_subcommand(1);

    firmware
        ->add_subcommand(
            "check",
            zul::i18n::TrUtf8("zulctl", "Show the versions and whether an upgrade is needed"))
        ->callback([&] { action = [&context] { return RunCheck(context); }; });

    auto* image = firmware->add_subcommand(
        "image",
        zul::i18n::TrUtf8(
            "zulctl",
            "Build the firmware image exactly as it would be sent, and write it to a file"));
    auto hex = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    image
        ->add_option("--hex", *hex,
                     zul::i18n::TrUtf8("zulctl",
                                       "Intel HEX file (default: the firmware this build carries)"))
        ->check(CLI::ExistingFile);
    image->add_option("--out", *out, zul::i18n::TrUtf8("zulctl", "Where to write the 32 KiB image"))
        ->required();
    image->callback([&context, &action, hex, out] {
        action = [&context, hex, out] { return RunImage(context, *hex, *out); };
    });

    auto* flash = firmware->add_subcommand(
        "flash", zul::i18n::TrUtf8("zulctl", "Upgrade the mouse's firmware"));
    auto yes = std::make_shared<bool>(false);
    flash->add_flag(
        "--yes,-y", *yes,
        zul::i18n::TrUtf8("zulctl",
                          "Do not ask: upgrade, then put the saved profiles back on the mouse"));
    flash->callback(
        [&context, &action, yes] { action = [&context, yes] { return RunFlash(context, *yes); }; });
}

}  // namespace zul::cli
