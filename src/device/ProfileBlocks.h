// SPDX-License-Identifier: GPL-2.0-or-later
// The three profile blocks on the wire. Each field sits at a fixed frame byte
// in both directions; a block's bytes here are frame bytes 6..62.
#pragma once

#include "device/Commands.h"
#include "device/ProfileSet.h"

namespace zul {

enum ProfileBlockNumber : std::uint8_t {
    kSettingsBlockNumber = 1,
    kCpiBlockNumber = 2,
    kButtonsBlockNumber = 3,
};

// Frame byte 23 of block 3: overrides the low byte of slot 8's code.
inline constexpr std::uint8_t kLeftHandedMarker = 127;
inline constexpr std::uint8_t kRightHandedMarker = 13;
inline constexpr std::uint8_t kSlotCountOnWire = 13;

void EncodeSettingsBlock(const ProfileRecord& record, ProfileBlockBytes& bytes);
void EncodeCpiBlock(const ProfileRecord& record, ProfileBlockBytes& bytes);
void EncodeButtonsBlock(const ProfileRecord& record, ProfileBlockBytes& bytes);

void DecodeSettingsBlock(const ProfileBlockBytes& bytes, ProfileRecord& record);
// Takes the count the mouse gives, but never more than the seven words held.
void DecodeCpiBlock(const ProfileBlockBytes& bytes, ProfileRecord& record);
// Sets the handedness from byte 23, the 13 codes, and the code copy of every
// slot whose code is not 0.
void DecodeButtonsBlock(const ProfileBlockBytes& bytes, ProfileRecord& record);

}  // namespace zul
