// The mouse's side of the firmware download: the start command announces the
// image and its CRC, the data packets arrive in order, and a good image makes
// the mouse restart with the version from the image's trailer.
#include <algorithm>

#include "device/FrameCheck.h"
#include "device/WireBytes.h"
#include "sim/VirtualMouse.h"

namespace zul::sim {

namespace {

constexpr std::size_t kImageSize = 0x8000;
constexpr int kPacketCount = 575;
constexpr std::size_t kPacketSize = 57;
constexpr std::size_t kLastPacketSize = kImageSize - (kPacketCount - 1) * kPacketSize;
constexpr std::size_t kTrailerLength = 0x7FF9;
constexpr std::size_t kTrailerCrc = 0x7FFB;
constexpr std::size_t kTrailerVersion = 0x7FFD;
constexpr std::uint16_t kCoveredLength = 0x7FC4;

// Firmware in this window cannot restart by itself after a download.
bool NeedsReplug(const FirmwareVersion& v) {
    return v.major == 1 && (v.minor == 3 || v.minor == 4) && v.patch >= 7;
}

}  // namespace

std::uint16_t VirtualMouse::ExecuteFirmware(std::uint8_t command, const std::uint8_t* payload) {
    if (command == CMD_FIRMWARE_START) {
        const bool valid = payload[0] == 1 && GetLe16(payload + 1) == kImageSize &&
                           GetLe16(payload + 3) == kPacketCount && payload[7] == 1;
        if (!valid) {
            nextFirmwarePacket_ = -1;
            return kDeviceBadArgument;
        }
        firmwareImage_.assign(kImageSize, 0xFF);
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
    const std::size_t count = index + 1 == kPacketCount ? kLastPacketSize : kPacketSize;
    std::copy_n(payload + 2, count,
                firmwareImage_.begin() + static_cast<std::ptrdiff_t>(index * kPacketSize));
    nextFirmwarePacket_ = index + 1;
    if (nextFirmwarePacket_ == kPacketCount) {
        return FinishFirmwareDownload();
    }
    return kDeviceOk;
}

std::uint16_t VirtualMouse::FinishFirmwareDownload() {
    const std::uint8_t* image = firmwareImage_.data();
    const bool good = FrameCheckValue(image, kImageSize, false) == firmwareImageCrc_ &&
                      GetLe16(image + kTrailerLength) == kCoveredLength &&
                      GetLe16(image + kTrailerCrc) == FrameCheckValue(image, kCoveredLength, false);
    if (!good) {
        nextFirmwarePacket_ = -1;  // a bad image leaves the old firmware in place
        return kDeviceBadArgument;
    }
    downloadedFirmware_ = {image[kTrailerVersion], image[kTrailerVersion + 1],
                           image[kTrailerVersion + 2]};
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
