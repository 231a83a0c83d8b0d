// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse's side of the firmware download: the start command announces the
// image and its CRC, the data packets arrive in order, and a good image makes
// the mouse restart with the version from the image's trailer.
#include <algorithm>

#include "device/FrameCheck.h"
#include "device/WireBytes.h"
#include "sim/VirtualMouse.h"
#include "upgrade/FirmwareImage.h"

namespace zul::sim {

namespace {

constexpr int kPacketCount = static_cast<int>(kFirmwarePacketCount);

// Firmware in this window cannot restart by itself after a download.
bool NeedsReplug(const FirmwareVersion& v) {
    return v.major == 1 && (v.minor == 3 || v.minor == 4) && v.patch >= 7;
}

}  // namespace

std::uint16_t VirtualMouse::ExecuteFirmware(std::uint8_t command, const std::uint8_t* payload) {
    if (command == CMD_FIRMWARE_START) {
        const bool valid = payload[0] == 1 && GetLe16(payload + 1) == kFirmwareImageSize &&
                           GetLe16(payload + 3) == kPacketCount && payload[7] == 1;
        if (!valid) {
            nextFirmwarePacket_ = -1;
            return kDeviceBadArgument;
        }
        firmwareImage_.assign(kFirmwareImageSize, 0xFF);
        firmwareImageCrc_ = GetLe16(payload + 8);
        nextFirmwarePacket_ = 0;
        restartPending_ = false;
        // The old image is erased: until a whole good image has come, the
        // mouse is half-flashed, also after a power cut.
        state_.firmwareIncomplete = true;
        StoreLocked();
        return kDeviceOk;
    }
    // CMD_FIRMWARE_DATA
    if (nextFirmwarePacket_ < 0) {
        return kDeviceBadArgument;
    }
    const int index = GetLe16(payload);
    // A packet sent again because its acknowledge was lost is taken again.
    const bool repeat = index + 1 == nextFirmwarePacket_;
    if (index != nextFirmwarePacket_ && !repeat) {
        return kDeviceBadArgument;
    }
    if (repeat && index + 1 == kPacketCount) {
        return restartPending_ ? kDeviceOk : kDeviceBadArgument;
    }
    const std::size_t count =
        index + 1 == kPacketCount ? kFirmwareLastPacketSize : kFirmwarePacketSize;
    std::copy_n(payload + 2, count,
                firmwareImage_.begin() + static_cast<std::ptrdiff_t>(index * kFirmwarePacketSize));
    nextFirmwarePacket_ = index + 1;
    if (nextFirmwarePacket_ == kPacketCount) {
        return FinishFirmwareDownload();
    }
    return kDeviceOk;
}

std::uint16_t VirtualMouse::FinishFirmwareDownload() {
    const std::uint8_t* image = firmwareImage_.data();
    const bool good =
        FrameCheckValue(image, kFirmwareImageSize, false) == firmwareImageCrc_ &&
        GetLe16(image + kTrailerLengthOffset) == kTrailerCoveredLength &&
        GetLe16(image + kTrailerCrcOffset) == FrameCheckValue(image, kTrailerCoveredLength, false);
    if (!good) {
        nextFirmwarePacket_ = -1;  // a bad image leaves the old firmware in place
        return kDeviceBadArgument;
    }
    downloadedFirmware_ = {image[kTrailerVersionOffset], image[kTrailerVersionOffset + 1],
                           image[kTrailerVersionOffset + 2]};
    if (!state_.takesFirmware) {
        downloadedFirmware_ = state_.firmware;
    }
    state_.firmwareIncomplete = false;
    if (NeedsReplug(state_.firmware)) {
        awaitingReplug_ = true;
        StoreLocked();
        return kDeviceBusy;
    }
    restartPending_ = true;
    StoreLocked();
    return kDeviceOk;
}

void VirtualMouse::BeginRestartLocked() {
    restartPending_ = false;
    nextFirmwarePacket_ = -1;
    state_.firmware = downloadedFirmware_;
    // The interfaces vanish: open handles die and the mouse must be greeted again.
    ++generation_;
    greeted_ = false;
    inSave_ = false;
    pendingCount_ = 0;
    restarting_ = true;
    restartUntilMs_ = NowMsLocked() + restartDelayMs_;
}

bool VirtualMouse::RestartingLocked() const {
    return restarting_ && NowMsLocked() < restartUntilMs_;
}

void VirtualMouse::SetClock(Clock& clock) {
    std::lock_guard lock(mutex_);
    clock_ = &clock;
}

void VirtualMouse::SetRestartDelayMs(std::uint32_t ms) {
    std::lock_guard lock(mutex_);
    restartDelayMs_ = ms;
}

bool VirtualMouse::Restarting() const {
    std::lock_guard lock(mutex_);
    return RestartingLocked();
}

void VirtualMouse::CompleteRestart() {
    std::lock_guard lock(mutex_);
    restarting_ = false;
}

bool VirtualMouse::AwaitingReplug() const {
    std::lock_guard lock(mutex_);
    return awaitingReplug_;
}

}  // namespace zul::sim
