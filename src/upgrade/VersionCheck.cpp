// SPDX-License-Identifier: GPL-2.0-or-later
#include "upgrade/VersionCheck.h"

#include <cstdio>

#include "device/BuildConfig.h"
#include "device/Commands.h"
#include "device/ProcessFlags.h"
#include "device/UiText.h"
#include "upgrade/FirmwareImage.h"

namespace zul {

// The prompt's body and caption; MakeUpgradePrompt hands both to the dialog as setup.text and
// setup.caption.
const char* const kUpgradePromptText = ZUL_TEXT(
    "core",
    "In order to use this software, your mouse needs to be firmware upgraded. Upgrading for the "
    "first time can take several minutes, during which the software and/or your mouse might "
    "become temporarily unresponsive. You can check the progress on the built in display on the "
    "mouse. DO NOT close the software or unplug your mouse while the upgrade is in progress.");
const char* const kUpgradeCaption = ZUL_TEXT("core", "Upgrade Firmware");

namespace {

// Builds the combined software and firmware line. unsigned{...} converts each firmware field for
// %u, and the braces reject any narrowing conversion. snprintf cuts at 63 characters, so the
// 64-byte buffer cannot overflow.
std::string StatusLine(const FirmwareVersion& firmware) {
    char text[64];
    std::snprintf(text, sizeof text, "SW %d.%d.%d | FW %u.%u.%u", config::kSoftwareMajor,
                  config::kSoftwareMinor, config::kSoftwarePatch, unsigned{firmware.major},
                  unsigned{firmware.minor}, unsigned{firmware.patch});
    return text;
}

// The version the mouse gives now; false when the link is not open or the exchange fails.
bool ReadVersionReply(HidDeviceLink& link, FirmwareVersion& version) {
    // ReadFirmwareVersion is treated as returning false on success, hence the negation. The &&
    // skips the exchange altogether when the link is closed.
    return link.open != 0 && !ReadFirmwareVersion(link, version);
}

}  // namespace

// One 32-byte buffer serves both texts: each snprintf rewrites it whole before it is copied into
// its std::string.
VersionTexts FormatVersionTexts(const FirmwareVersion& firmware) {
    VersionTexts texts;
    texts.statusLine = StatusLine(firmware);
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d.%d", config::kSoftwareMajor, config::kSoftwareMinor,
                  config::kSoftwarePatch);
    texts.software = text;
    std::snprintf(text, sizeof text, " %u.%u.%u", unsigned{firmware.major},
                  unsigned{firmware.minor}, unsigned{firmware.patch});
    texts.firmware = text;
    return texts;
}

UpgradePromptSetup MakeUpgradePrompt() {
    UpgradePromptSetup setup;
    setup.backgroundBitmap = 648;
    setup.fontName = "Arial";
    setup.fontHeight = 13;
    setup.fontWeight = 12;
    setup.text = kUpgradePromptText;
    setup.caption = kUpgradeCaption;
    // Index 0 is the accept button and index 1 the decline button, matching the return codes the
    // header names.
    setup.buttons[0] = {120, 30, kUpgradeAcceptCode, {662, 661, 663}};
    setup.buttons[1] = {190, 30, kUpgradeDeclineCode, {659, 658, 660}};
    setup.progressMin = 0;
    setup.progressMax = static_cast<int>(kFirmwarePacketCount);
    return setup;
}

bool QueryFirmwareVersion(HidDeviceLink& link, FirmwareVersionState& state,
                          VersionCheckHost& host) {
    FirmwareVersion device;
    // A closed link or a failed read returns here, before any state changes.
    if (!ReadVersionReply(link, device)) {
        return false;
    }
    return EvaluateFirmwareVersion(link, device, state, host);
}

bool EvaluateFirmwareVersion(HidDeviceLink& link, const FirmwareVersion& device,
                             FirmwareVersionState& state, VersionCheckHost& host) {
    if (link.sendStatus != 0 || link.replyStatus != 0) {
        return true;  // the caller already deals with the failed exchange
    }
    // Only the first good reading is kept, so after an upgrade preUpgrade still holds the old
    // firmware.
    if (!state.preUpgradeCaptured) {
        state.preUpgrade = device;
        state.preUpgradeCaptured = true;
    }
    // Texts are published, browsers navigated and the title repainted on every good reading,
    // before the upgrade decision and so before any dialog opens.
    state.texts = FormatVersionTexts(device);
    host.PublishVersionTexts(state.texts);
    host.NavigateBrowsers(config::kDownloadPageUrl, config::kHomePageUrl);
    host.RepaintTitle();
    if (!FirmwareUpgradeNeeded(device, state.expected)) {
        return true;
    }

    // Set before the modal dialog; only the successful re-read below clears it.
    Flags().versionCheckBusy = 1;
    const int result = host.RunUpgradeDialog(MakeUpgradePrompt(), link);
    if (result != kUpgradeDialogOk) {
        host.PostQuit();
        return false;
    }
    // After the dialog the version is read again, but only statusLine is rebuilt, so
    // texts.software and texts.firmware keep the earlier reading. If this read fails, the busy
    // flag stays set, firmwareUpgraded stays unset, and true is still returned.
    if (FirmwareVersion upgraded; ReadVersionReply(link, upgraded)) {
        state.texts.statusLine = StatusLine(upgraded);
        host.PublishVersionTexts(state.texts);
        host.RepaintTitle();
        Flags().versionCheckBusy = 0;
        link.flags.firmwareUpgraded = 1;
    }
    return true;
}

}  // namespace zul
