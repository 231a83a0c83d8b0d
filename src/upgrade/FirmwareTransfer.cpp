// SPDX-License-Identifier: GPL-2.0-or-later
#include "upgrade/FirmwareTransfer.h"

#include <algorithm>
#include <array>
#include <span>

#include "device/Commands.h"
#include "device/SendCommand.h"
#include "device/WireStructs.h"
#include "upgrade/FirmwareResource.h"

namespace zul {

namespace {

using Payload = std::array<std::uint8_t, kPayloadSize>;

void BuildStartPayload(const FirmwareImage& image, Payload& payload) {
    using Start = wire::FirmwareStartRequest;
    Start::Kind::Put(payload, 1);
    Start::ImageSize::Put(payload, kFirmwareImageSize);
    Start::PacketCount::Put(payload, kFirmwarePacketCount);
    Start::Flag::Put(payload, 1);
    Start::ImageCrc::Put(payload, image.imageCrc);
}

static_assert(kFirmwarePacketSize == wire::FirmwareDataRequest::Data::kWidth);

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
    Payload payload{};
    BuildStartPayload(image, payload);
    if (SendCommand(link, CMD_FIRMWARE_START, payload.data(), payload.size())) {
        return 0;
    }
    clock_.SleepMs(kFirmwareStartWaitMs);

    for (std::size_t index = 0; index < kFirmwarePacketCount; ++index) {
        payload.fill(0);
        wire::FirmwareDataRequest::Index::Put(payload, static_cast<unsigned>(index));
        const std::size_t count =
            index + 1 < kFirmwarePacketCount ? kFirmwarePacketSize : kFirmwareLastPacketSize;
        std::copy_n(image.Data() + index * kFirmwarePacketSize, count,
                    wire::FirmwareDataRequest::Data::In(std::span(payload)).begin());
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
