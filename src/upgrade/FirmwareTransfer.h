// SPDX-License-Identifier: GPL-2.0-or-later
// Sending the firmware image: the start command, the mandated pause, and the
// 575 data packets, each acknowledged before the next.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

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

// Why the last transfer failed, kept from the exchange that failed to the
// message that tells it.
struct FirmwareTransferFailure {
    enum class Step {
        kNone,        // the transfer did not fail (or has not run)
        kNoFirmware,  // no firmware text to build the image from
        kImage,       // the image could not be built: nothing was sent
        kStart,       // the start command was not acknowledged
        kPacket,      // data packet `packet` was not acknowledged
    };
    Step step = Step::kNone;
    std::error_code error;   // kStart, kPacket: the exchange's result
    std::size_t packet = 0;  // kPacket: its index, 0 to 574
    HexParseResult parse;    // kImage: where and why the parse stopped

    bool Failed() const { return step != Step::kNone; }
};

// The failure in words, each text of the core put through `translate`
// (null: the English): "packet 312 of 575: the mouse went away".
using TranslateText = std::string (*)(const char* text);
std::string DescribeTransferFailure(const FirmwareTransferFailure& failure,
                                    TranslateText translate = nullptr);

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
    // Why the last call failed; Step::kNone after a success. Read it once the
    // call has returned (after the worker that made it has been joined).
    const FirmwareTransferFailure& Failure() const { return failure_; }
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
    FirmwareTransferFailure failure_;
    std::atomic<int> upgradeTarget_{0};
    std::atomic<int> mouseUpgradeAttempted_{0};
    HexLineSink sink_ = nullptr;
    void* sinkContext_ = nullptr;
};

}  // namespace zul
