// SPDX-License-Identifier: GPL-2.0-or-later
#include "upgrade/FirmwareTransfer.h"

#include <algorithm>
#include <array>

#include "device/Commands.h"
#include "device/SendCommand.h"
#include "device/WireBytes.h"
#include "upgrade/FirmwareResource.h"

namespace zul {

namespace {

void BuildStartPayload(const FirmwareImage& image, std::uint8_t* payload) {
    payload[0] = 1;
    PutLe16(&payload[1], kFirmwareImageSize);
    PutLe16(&payload[3], kFirmwarePacketCount);
    payload[7] = 1;
    PutLe16(&payload[8], image.imageCrc);
}

}  // namespace

FirmwareTransfer::FirmwareTransfer(Clock& clock)
    : clock_(clock), hexText_(FirmwareHexResource()), image_(std::make_unique<FirmwareImage>()) {}

FirmwareTransfer::FirmwareTransfer(Clock& clock, std::string_view hexText)
    : clock_(clock), hexText_(hexText), image_(std::make_unique<FirmwareImage>()) {}

int FirmwareTransfer::SendFirmwareImage(HidDeviceLink* link, FirmwareProgressSink* dialog) {
    upgradeTarget_ = 2;
    if (mouseUpgradeAttempted_ == 0) {
        mouseUpgradeAttempted_ = 1;
    }
    if (dialog == nullptr || !hexText_) {
        return 0;
    }
    FirmwareImage& image = *image_;
    if (!BuildFirmwareImage(*hexText_, image, kExpectedFirmwareVersion, sink_, sinkContext_)) {
        return 0;
    }

    // One staging area, zeroed before each command; nothing is allocated per packet.
    std::array<std::uint8_t, kPayloadSize> payload{};
    BuildStartPayload(image, payload.data());
    if (SendCommand(link, CMD_FIRMWARE_START, payload.data(), payload.size())) {
        return 0;
    }
    clock_.SleepMs(kFirmwareStartWaitMs);

    for (std::size_t index = 0; index < kFirmwarePacketCount; ++index) {
        payload.fill(0);
        PutLe16(&payload[0], static_cast<unsigned>(index));
        const std::size_t count =
            index + 1 < kFirmwarePacketCount ? kFirmwarePacketSize : kFirmwareLastPacketSize;
        std::copy_n(image.Data() + index * kFirmwarePacketSize, count, payload.begin() + 2);
        if (SendCommand(link, CMD_FIRMWARE_DATA, payload.data(), payload.size())) {
            return 0;
        }
        dialog->RepaintMainWindow();
        dialog->StepProgress();
    }
    upgradeTarget_ = 0;
    return 1;
}

}  // namespace zul
