// SPDX-License-Identifier: GPL-2.0-or-later
// The macros of the button slots, to the mouse and back: the mouse's event
// words, the four blocks per slot, and the header and data commands.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <system_error>

#include "device/Clock.h"
#include "device/HidDeviceLink.h"
#include "device/UiText.h"
#include "macro/MacroModel.h"

namespace zul {

using ButtonSlots = std::array<ButtonSlot, kButtonSlotCount>;
// Per slot, the last non-zero function code read from the mouse.
using ButtonCodeCopies = std::array<std::uint16_t, kButtonSlotCount>;

enum MacroBlock : std::uint8_t {
    kMacroNameBlock = 1,
    kSetNameBlock = 2,
    kEventsBlock = 3,
    kOffsetsBlock = 4,
};

inline constexpr std::size_t kMacroUploadPacketBytes = 57;
inline constexpr std::size_t kMacroDownloadPacketBytes = 59;
inline constexpr std::uint32_t kMacroRetryPauseMs = 100;
inline constexpr int kMacroRetries = 10;

// Shows a message to the user (text, caption); the device code shows nothing itself.
// A message for the owner: the text, and the caption of its box; both
// marked for translation.
using MessageCallback = std::function<void(const UiText& text, const char* caption)>;

// The slot with its events as the mouse's event words; the slot is unchanged.
ButtonSlot EncodeForDevice(const ButtonSlot& slot);
// The inverse; sets the release marker when the mouse marked a release.
ButtonSlot DecodeFromDevice(const ButtonSlot& slot);

// Sends the macros of slots 1..7 of profile `profile` whose function code is 0
// and that have events. A failed exchange ends its block; the others still go.
// Returns success, or the result of the first failed exchange.
std::error_code UploadButtonMacros(HidDeviceLink& link, std::uint8_t profile,
                                   const ButtonSlots& slots);

// The slots and code copies of one profile, owned by the caller.
struct ProfileMacroSlots {
    ButtonSlots* slots = nullptr;
    const ButtonCodeCopies* codeCopies = nullptr;
};

// Reads slots 1..12 of one profile whose code copy is 0, retrying a slot 10
// times 100 ms apart; a slot never read keeps its contents. A mouse that is
// gone (IsDeviceGone) ends the download at once, without retries. Returns
// success, or the result of the first failed exchange.
std::error_code DownloadProfileMacros(HidDeviceLink& link, Clock& clock, std::uint8_t profile,
                                      ButtonSlots& slots, const ButtonCodeCopies& codeCopies,
                                      const MessageCallback& message);
// The same for profiles 0..4; a profile whose slots are null is skipped.
std::error_code DownloadButtonMacros(
    HidDeviceLink& link, Clock& clock,
    const std::array<ProfileMacroSlots, kMacroProfileCount>& profiles,
    const MessageCallback& message);

}  // namespace zul
