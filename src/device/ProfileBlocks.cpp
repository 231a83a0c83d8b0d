// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/ProfileBlocks.h"

#include <algorithm>

#include "device/WireBytes.h"

namespace zul {

namespace {

// Block bytes start at frame byte 6.
constexpr std::size_t kFirstFrameByte = 6;

void PutByte(ProfileBlockBytes& bytes, std::size_t frameByte, std::uint8_t value) {
    bytes[frameByte - kFirstFrameByte] = value;
}

void PutWord(ProfileBlockBytes& bytes, std::size_t frameByte, std::uint16_t value) {
    PutLe16(&bytes[frameByte - kFirstFrameByte], value);
}

std::uint8_t GetByte(const ProfileBlockBytes& bytes, std::size_t frameByte) {
    return bytes[frameByte - kFirstFrameByte];
}

std::uint16_t GetWord(const ProfileBlockBytes& bytes, std::size_t frameByte) {
    return GetLe16(&bytes[frameByte - kFirstFrameByte]);
}

constexpr std::size_t kCpiWordsByte = 7;
constexpr std::size_t kSlotCodesByte = 7;
constexpr std::size_t kHandednessByte = 23;
constexpr std::size_t kHandednessSlot = 8;

}  // namespace

void EncodeSettingsBlock(const ProfileRecord& record, ProfileBlockBytes& bytes) {
    bytes.fill(0);
    const SettingsBlock& s = record.settings;
    const ButtonBlock& b = record.buttons;
    PutByte(bytes, 6, s.enhancePointerPrecision);
    PutByte(bytes, 7, b.fixedD);
    PutByte(bytes, 8, s.fixedA);
    PutByte(bytes, 9, s.fixedB);
    PutWord(bytes, 10, s.reportRate);
    PutWord(bytes, 12, b.fixedE);
    PutByte(bytes, 14, b.wheelLines);
    PutByte(bytes, 15, b.doubleClickLevel);
    PutByte(bytes, 16, s.accelerationEnabled);
    PutByte(bytes, 17, s.accelerationPercent);
    PutByte(bytes, 18, s.pointerNotch);
    PutByte(bytes, 19, s.angleSnapping);
    PutByte(bytes, 20, s.jitterCorrection);
    PutByte(bytes, 21, s.lcdBrightness);
    PutByte(bytes, 22, s.lcdContrast);
}

void EncodeCpiBlock(const ProfileRecord& record, ProfileBlockBytes& bytes) {
    bytes.fill(0);
    PutByte(bytes, 6, record.buttons.cpiLevelCount);
    for (std::size_t i = 0; i < kCpiLevelCount; ++i) {
        PutWord(bytes, kCpiWordsByte + 2 * i, record.buttons.cpiLevels[i]);
    }
}

void EncodeButtonsBlock(const ProfileRecord& record, ProfileBlockBytes& bytes) {
    bytes.fill(0);
    PutByte(bytes, 6, kSlotCountOnWire);
    for (std::size_t s = 0; s < kButtonSlotCount; ++s) {
        PutWord(bytes, kSlotCodesByte + 2 * s, record.buttons.slots[s].functionCode);
    }
    // Byte 23 is the low byte of slot 8's code; the mouse reads handedness there.
    PutByte(bytes, kHandednessByte,
            record.buttons.leftHanded != 0 ? kLeftHandedMarker : kRightHandedMarker);
}

void DecodeSettingsBlock(const ProfileBlockBytes& bytes, ProfileRecord& record) {
    SettingsBlock& s = record.settings;
    ButtonBlock& b = record.buttons;
    s.enhancePointerPrecision = GetByte(bytes, 6);
    b.fixedD = GetByte(bytes, 7);
    s.fixedA = GetByte(bytes, 8);
    s.fixedB = GetByte(bytes, 9);
    s.reportRate = GetWord(bytes, 10);
    b.fixedE = GetWord(bytes, 12);
    b.wheelLines = GetByte(bytes, 14);
    b.doubleClickLevel = GetByte(bytes, 15);
    s.accelerationEnabled = GetByte(bytes, 16);
    s.accelerationPercent = GetByte(bytes, 17);
    s.pointerNotch = GetByte(bytes, 18);
    s.angleSnapping = GetByte(bytes, 19);
    s.jitterCorrection = GetByte(bytes, 20);
    s.lcdBrightness = GetByte(bytes, 21);
    s.lcdContrast = GetByte(bytes, 22);
}

void DecodeCpiBlock(const ProfileBlockBytes& bytes, ProfileRecord& record) {
    // The record has room for seven words; a larger count must not run past them.
    const std::size_t taken = std::min<std::size_t>(GetByte(bytes, 6), kCpiLevelCount);
    record.buttons.cpiLevelCount = static_cast<std::uint8_t>(taken);
    for (std::size_t i = 0; i < taken; ++i) {
        record.buttons.cpiLevels[i] = GetWord(bytes, kCpiWordsByte + 2 * i);
    }
}

void DecodeButtonsBlock(const ProfileBlockBytes& bytes, ProfileRecord& record) {
    const bool leftHanded = GetByte(bytes, kHandednessByte) == kLeftHandedMarker;
    record.buttons.leftHanded = leftHanded ? 1 : 0;
    for (std::size_t s = 0; s < kButtonSlotCount; ++s) {
        std::uint16_t code = GetWord(bytes, kSlotCodesByte + 2 * s);
        if (s == kHandednessSlot && leftHanded) {
            code = static_cast<std::uint16_t>((code & 0xFF00) | kRightHandedMarker);
        }
        record.buttons.slots[s].functionCode = code;
        if (code != 0) {
            record.codeCopies[s] = code;
        }
    }
}

}  // namespace zul
