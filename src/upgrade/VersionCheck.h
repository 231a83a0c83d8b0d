// SPDX-License-Identifier: GPL-2.0-or-later
// The firmware version check: read the mouse's version, publish the version
// texts, and run the upgrade prompt when the firmware is older than this
// build expects. What the main window does is behind VersionCheckHost.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "device/FirmwareVersion.h"
#include "device/HidDeviceLink.h"

namespace zul {

struct VersionTexts {
    std::string statusLine;  // "SW 1.4.2 | FW 1.4.1"
    std::string software;    // "1.4.2"
    std::string firmware;    // " 1.4.1", with its leading blank
};

VersionTexts FormatVersionTexts(const FirmwareVersion& firmware);

// Return codes of the upgrade dialog.
inline constexpr int kUpgradeDialogOk = 1;     // the final OK, after success or failure
inline constexpr int kUpgradeAcceptCode = 3;   // first prompt button: upgrade
inline constexpr int kUpgradeDeclineCode = 4;  // second prompt button: decline

struct UpgradePromptButton {
    int x = 0;
    int aboveBottom = 0;  // distance of the button from the dialog's bottom edge
    int returnCode = 0;
    std::array<int, 3> bitmaps{};  // normal, pressed, hover
};

// How the upgrade prompt is set up; the dialog that shows it takes this as data.
struct UpgradePromptSetup {
    int backgroundBitmap = 0;
    std::string fontName;
    int fontHeight = 0;
    int fontWeight = 0;
    std::string text;
    std::string caption;
    std::array<UpgradePromptButton, 2> buttons{};
    int progressMin = 0;
    int progressMax = 0;
};

UpgradePromptSetup MakeUpgradePrompt();

extern const char* const kUpgradePromptText;
extern const char* const kUpgradeCaption;

// The main window's version members.
struct FirmwareVersionState {
    FirmwareVersion expected = kExpectedFirmwareVersion;
    // The first version this check read in the run; never overwritten.
    FirmwareVersion preUpgrade;
    bool preUpgradeCaptured = false;
    VersionTexts texts;
};

class VersionCheckHost {
  public:
    virtual ~VersionCheckHost() = default;
    virtual void PublishVersionTexts(const VersionTexts& texts) = 0;
    // The first browser panel goes to the download page, the second to the home page.
    virtual void NavigateBrowsers(std::string_view downloadUrl, std::string_view homeUrl) = 0;
    virtual void RepaintTitle() = 0;
    // Runs the upgrade dialog for `link` modally and returns its result.
    virtual int RunUpgradeDialog(const UpgradePromptSetup& setup, HidDeviceLink& link) = 0;
    // Ends the application (the upgrade was declined or did not finish).
    virtual void PostQuit() = 0;
};

// Sends the version command; false when the link is not open or the exchange
// fails, else the result of EvaluateFirmwareVersion.
bool QueryFirmwareVersion(HidDeviceLink& link, FirmwareVersionState& state, VersionCheckHost& host);

// Decides on `device`, the version the mouse just gave on `link` (whose
// status codes still describe that exchange). False only when the upgrade
// was declined or its dialog ended without the final OK.
bool EvaluateFirmwareVersion(HidDeviceLink& link, const FirmwareVersion& device,
                             FirmwareVersionState& state, VersionCheckHost& host);

}  // namespace zul
