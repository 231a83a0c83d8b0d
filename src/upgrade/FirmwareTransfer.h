// SPDX-License-Identifier: GPL-2.0-or-later
// Sending the firmware image: the start command, the mandated pause, and the
// 575 data packets, each acknowledged before the next.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "device/Clock.h"
#include "device/HidDeviceLink.h"
#include "upgrade/FirmwareImage.h"

namespace zul {

// What the transfer reports to the upgrade dialog and the main window; called
// on the transfer's own thread.
class FirmwareProgressSink {
  public:
    virtual ~FirmwareProgressSink() = default;
    // One packet more was acknowledged: the progress bar moves by one.
    virtual void StepProgress() = 0;
    virtual void RepaintMainWindow() {}
};

inline constexpr std::uint32_t kFirmwareStartWaitMs = 1000;

class FirmwareTransfer {
  public:
    // Takes the firmware from resource 3000.
    explicit FirmwareTransfer(Clock& clock);
    // Takes the firmware from the given HEX text (kept by the caller).
    FirmwareTransfer(Clock& clock, std::string_view hexText);

    // Builds the image afresh and sends it to `link` only. 1 for success, 0 for
    // failure (nothing is sent when the image cannot be built).
    int SendFirmwareImage(HidDeviceLink* link, FirmwareProgressSink* dialog);

    // 2 while a transfer to the mouse runs (and after it failed), 0 after success.
    int UpgradeTarget() const { return upgradeTarget_; }
    bool MouseUpgradeAttempted() const { return mouseUpgradeAttempted_ != 0; }
    // The image of the last call (valid once a call has built one).
    const FirmwareImage& Image() const { return *image_; }

    // Each line the parse reads goes here (the debug output); none by default.
    void SetLineSink(HexLineSink sink, void* context) {
        sink_ = sink;
        sinkContext_ = context;
    }

  private:
    Clock& clock_;
    std::optional<std::string_view> hexText_;
    std::unique_ptr<FirmwareImage> image_;
    std::atomic<int> upgradeTarget_{0};
    std::atomic<int> mouseUpgradeAttempted_{0};
    HexLineSink sink_ = nullptr;
    void* sinkContext_ = nullptr;
};

}  // namespace zul
