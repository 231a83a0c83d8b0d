// SPDX-License-Identifier: GPL-2.0-or-later
// The macro editor's event list as data: lines of (type, text) to events and
// time offsets, and back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "macro/MacroModel.h"

namespace zul {

enum class ItemType : std::uint8_t {
    kKeyPress = 0,
    kKeyRelease = 1,
    kPause = 2,
    kMouseEvent = 3,
};

struct EventListItem {
    ItemType type = ItemType::kKeyPress;
    std::u16string text;

    bool operator==(const EventListItem&) const = default;
};

struct MacroData {
    MacroEvents events{};
    TimeOffsets offsets{};
    std::uint16_t eventCount = 0;
};

// Each event plays at the sum of the pauses before it. A pause before the
// first event or after the last one is dropped, events past 200 are ignored,
// and offsets stop at 65,535 ms instead of wrapping round.
MacroData ListToMacro(const std::vector<EventListItem>& items);

// The lines the editor shows: a pause line before an event whose offset is
// above the previous one, then the event's line.
std::vector<EventListItem> MacroToList(const MacroEvents& events, const TimeOffsets& offsets,
                                       std::uint16_t eventCount);

// The milliseconds of a pause line's leading decimal number of seconds,
// truncated; 0 when the text starts with no number.
std::uint32_t PauseTextToMs(std::u16string_view text);

}  // namespace zul
