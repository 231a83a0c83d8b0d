// SPDX-License-Identifier: GPL-2.0-or-later
// The three profile blocks on the wire. Each field sits at a fixed frame byte
// in both directions; a block's bytes here are frame bytes 6..62. Every block
// is one table of fields (frame byte, width, name, conversion), and the
// encoder and the decoder both walk that table.
#pragma once

#include <cstddef>
#include <span>

#include "device/Commands.h"
#include "device/ProfileSet.h"

namespace zul {

enum ProfileBlockNumber : std::uint8_t {
    kSettingsBlockNumber = 1,
    kCpiBlockNumber = 2,
    kButtonsBlockNumber = 3,
};
inline constexpr std::uint8_t kProfileBlockCount = 3;

// Frame byte 23 of block 3: overrides the low byte of slot 8's code.
inline constexpr std::uint8_t kLeftHandedMarker = 127;
inline constexpr std::uint8_t kRightHandedMarker = 13;
inline constexpr std::uint8_t kSlotCountOnWire = 13;

// Block bytes start at frame byte 6.
inline constexpr std::size_t kProfileBlockFirstByte = 6;

// One field of a block: `count` values of `width` bytes each (little-endian)
// from frame byte `frameByte` on. `toWire` gives value i for the mouse,
// `fromWire` takes it into the record. Fields are written and read in table
// order; a field marked `overlays` is written over bytes of the fields before
// it, which no other field may do.
struct ProfileField {
    std::uint8_t frameByte = 0;
    std::uint8_t width = 0;
    std::uint8_t count = 1;
    bool overlays = false;
    const char* name = "";
    unsigned (*toWire)(const ProfileRecord& record, std::size_t i) = nullptr;
    void (*fromWire)(ProfileRecord& record, std::size_t i, unsigned value) = nullptr;
};

// The fields of block 1, 2 or 3 (empty for any other number).
std::span<const ProfileField> ProfileBlockFields(std::uint8_t block);

// Zeroes `bytes`, then puts every field of the block.
void EncodeProfileBlock(std::uint8_t block, const ProfileRecord& record, ProfileBlockBytes& bytes);
// Takes every field of the block into the record.
void DecodeProfileBlock(std::uint8_t block, const ProfileBlockBytes& bytes, ProfileRecord& record);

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
