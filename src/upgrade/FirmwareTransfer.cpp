// SPDX-License-Identifier: GPL-2.0-or-later
#include "upgrade/FirmwareTransfer.h"

#include <algorithm>
#include <array>
#include <span>

#include "device/Commands.h"
#include "device/DeviceError.h"
#include "device/SendCommand.h"
#include "device/UiText.h"
#include "device/WireStructs.h"
#include "upgrade/FirmwareResource.h"

namespace zul {

namespace {

using Payload = std::array<std::uint8_t, kPayloadSize>;

// Fills the start request in a payload the caller has zeroed. The image size and packet count are
// this build's constants, so only the CRC comes from the image; the two fields set to 1 are
// written as they stand.
void BuildStartPayload(const FirmwareImage& image, Payload& payload) {
    using Start = wire::FirmwareStartRequest;
    Start::Kind::Put(payload, 1);
    Start::ImageSize::Put(payload, kFirmwareImageSize);
    Start::PacketCount::Put(payload, kFirmwarePacketCount);
    Start::Flag::Put(payload, 1);
    Start::ImageCrc::Put(payload, image.imageCrc);
}

// A full packet fills the Data field exactly, so copying kFirmwarePacketSize bytes into it in
// SendFirmwareImage cannot run past its end.
static_assert(kFirmwarePacketSize == wire::FirmwareDataRequest::Data::kWidth);

}  // namespace

// hexText_ stays empty when the program carries no resource 3000, and SendFirmwareImage then
// reports kNoFirmware. The image is allocated once here and rebuilt in place by each send.
FirmwareTransfer::FirmwareTransfer(Clock& clock)
    : clock_(clock), hexText_(FirmwareHexResource()), image_(std::make_unique<FirmwareImage>()) {}

FirmwareTransfer::FirmwareTransfer(Clock& clock, std::string_view hexText)
    : clock_(clock), hexText_(hexText), image_(std::make_unique<FirmwareImage>()) {}

std::string DescribeTransferFailure(const FirmwareTransferFailure& failure,
                                    TranslateText translate) {
    // Each fixed text goes through the caller's translation when one is given, and stays English
    // otherwise.
    const auto said = [translate](const char* text) {
        return translate != nullptr ? translate(text) : std::string(text);
    };
    // A device error that has its own text is told by that text; any other error code falls back
    // to its number and the system's message.
    const auto cause = [&said](const std::error_code& error) {
        if (const char* text = DeviceErrorText(error)) {
            return said(text);
        }
        return FillText(said(ZUL_TEXT("core", "system error %1 (%2)")),
                        {std::to_string(error.value()), error.message()});
    };
    using Step = FirmwareTransferFailure::Step;
    switch (failure.step) {
        case Step::kNone:
            return {};
        case Step::kNoFirmware:
            return said(ZUL_TEXT("core", "this program carries no firmware image"));
        case Step::kImage:
            return FillText(said(ZUL_TEXT("core", "the firmware image, line %1: %2")),
                            {std::to_string(failure.parse.line),
                             said(DescribeHexParseError(failure.parse.error))});
        case Step::kStart:
            return FillText(said(ZUL_TEXT("core", "the start of the transfer: %1")),
                            {cause(failure.error)});
        case Step::kPacket:
            // The index is 0-based and the text is 1-based: a failure at index 311 reads "packet
            // 312 of 575: ...".
            return FillText(said(ZUL_TEXT("core", "packet %1 of %2: %3")),
                            {std::to_string(failure.packet + 1),
                             std::to_string(kFirmwarePacketCount), cause(failure.error)});
    }
    // Reached only by a step value outside the enumeration; like kNone, it yields an empty text.
    return {};
}

int FirmwareTransfer::SendFirmwareImage(HidDeviceLink* link, FirmwareProgressSink* dialog) {
    using Step = FirmwareTransferFailure::Step;
    // Clearing first makes Failure() describe only this call. upgradeTarget_ stays 2 on every
    // failure return and drops to 0 only after the last packet.
    failure_ = {};
    upgradeTarget_ = 2;
    if (mouseUpgradeAttempted_ == 0) {
        mouseUpgradeAttempted_ = 1;
    }
    // A null sink is treated like a missing image, so no packet is sent without somewhere to
    // report progress.
    if (dialog == nullptr || !hexText_) {
        failure_.step = Step::kNoFirmware;
        return 0;
    }
    FirmwareImage& image = *image_;
    // The image is rebuilt from the HEX text on every call; a parse error stops the call here,
    // before anything goes to the link.
    if (!BuildFirmwareImage(*hexText_, image, kExpectedFirmwareVersion, sink_, sinkContext_)) {
        failure_.step = Step::kImage;
        failure_.parse = image.parse;
        return 0;
    }

    // One staging area, zeroed before each command; nothing is allocated per packet.
    Payload payload{};
    BuildStartPayload(image, payload);
    if (const std::error_code result =
            SendCommand(link, CMD_FIRMWARE_START, payload.data(), payload.size())) {
        // The packet field stays 0 because no data packet was sent.
        failure_ = {Step::kStart, result, 0, {}};
        return 0;
    }
    // The device gets this pause after it acknowledges the start and before the first data packet.
    clock_.SleepMs(kFirmwareStartWaitMs);

    for (std::size_t index = 0; index < kFirmwarePacketCount; ++index) {
        // Zeroing before each packet leaves the bytes past a short last packet, and any field not
        // written, at 0.
        payload.fill(0);
        wire::FirmwareDataRequest::Index::Put(payload, static_cast<unsigned>(index));
        // Every packet but the last carries kFirmwarePacketSize bytes. With 575 packets, indices 0
        // to 573 are full and index 574 carries kFirmwareLastPacketSize.
        const std::size_t count =
            index + 1 < kFirmwarePacketCount ? kFirmwarePacketSize : kFirmwareLastPacketSize;
        std::copy_n(image.Data() + index * kFirmwarePacketSize, count,
                    wire::FirmwareDataRequest::Data::In(std::span(payload)).begin());
        if (const std::error_code result =
                SendCommand(link, CMD_FIRMWARE_DATA, payload.data(), payload.size())) {
            // The first packet whose exchange fails ends the transfer; no later packet is sent.
            failure_ = {Step::kPacket, result, index, {}};
            return 0;
        }
        // The sink hears of a packet only after SendCommand returned no error for it.
        dialog->RepaintMainWindow();
        dialog->StepProgress();
    }
    upgradeTarget_ = 0;
    return 1;
}

}  // namespace zul
