// SPDX-License-Identifier: GPL-2.0-or-later
// What the virtual mouse keeps, as a real mouse keeps it in its flash.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "device/Commands.h"
#include "device/FirmwareVersion.h"
#include "device/ProfileSet.h"
#include "macro/MacroModel.h"

namespace zul::sim {

inline constexpr int kProfileCount = static_cast<int>(zul::kProfileCount);
inline constexpr int kBlockCount = 3;
// The name area of a profile; 0xFF bytes are erased flash.
inline constexpr std::size_t kNameAreaSize = 64;
// Macro slots per profile, and the blocks 1..4 of a slot.
inline constexpr int kMacroSlots = static_cast<int>(kButtonSlotCount);
inline constexpr int kMacroBlocksPerSlot = 4;

struct MouseState {
    FirmwareVersion firmware{1, 4, 2};
    std::uint8_t activeProfile = 0;
    // Frame bytes 6..62 of each block as last written, per profile.
    std::array<std::array<ProfileBlockBytes, kBlockCount>, kProfileCount> blocks{};
    std::array<std::array<std::uint8_t, kNameAreaSize>, kProfileCount> names{};
    // Macro blocks by (profile, slot, block 1..4), as the host sent them.
    std::map<std::tuple<int, int, int>, std::vector<std::uint8_t>> macroBlocks;
    // False: a mouse whose flash does not take a new image; it restarts after
    // a download as a good image makes it, but on the firmware it had.
    bool takesFirmware = true;
    // True from the start of a firmware download (the old image is erased)
    // until a good image has been taken: a download cut short leaves the
    // mouse half-flashed, still reporting the version it had, until a whole
    // image is sent.
    bool firmwareIncomplete = false;

    // A mouse fresh from the factory: five named profiles whose values all lie
    // within the ranges the program offers.
    static MouseState Defaults();
};

// The state as a JSON text and back. FromJson returns false (and leaves
// `state` alone) when the text is not a state this program wrote.
std::string ToJson(const MouseState& state);
bool FromJson(const std::string& text, MouseState& state, std::string& error);

}  // namespace zul::sim
