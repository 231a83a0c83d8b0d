// SPDX-License-Identifier: GPL-2.0-or-later
#include "macro/MacroList.h"

#include <algorithm>

#include "macro/KeyTables.h"

namespace zul {

std::uint32_t PauseTextToMs(std::u16string_view text) {
    // Decimal digits read exactly: "0.29" must give 290 ms, not 289.
    std::uint64_t whole = 0;
    std::size_t i = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        // Clamping after every digit keeps whole * 10 from overflowing on a long run of digits:
        // "99999999999" stays at 65535 seconds.
        whole = std::min<std::uint64_t>(whole * 10 + (text[i] - u'0'), kMaxMacroDurationMs);
        ++i;
    }
    std::uint64_t fraction = 0;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        // The loop always makes three passes, so missing digits count as zeros and any digit past
        // the third is dropped. For example, "0.5" builds 5, 50, 500, giving 500 ms, and "1.2345"
        // gives 1234 ms.
        for (int digit = 0; digit < 3; ++digit) {
            fraction *= 10;
            if (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
                fraction += text[i] - u'0';
                ++i;
            }
        }
    }
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(whole * 1000 + fraction, 0xFFFFFFFFu));
}

namespace {

MacroEvent LineToEvent(const EventListItem& item) {
    switch (item.type) {
        case ItemType::kKeyPress:
            return KeyNameToCode(item.text);
        case ItemType::kKeyRelease:
            return static_cast<MacroEvent>(KeyNameToCode(item.text) + kReleaseBit);
        case ItemType::kMouseEvent:
            return MouseTextToCode(item.text);
        // A pause line has no event word; ListToMacro deals with pauses before it calls this.
        case ItemType::kPause:
            break;
    }
    return 0;
}

}  // namespace

MacroData ListToMacro(const std::vector<EventListItem>& items) {
    MacroData macro;
    std::size_t n = 0;
    for (const EventListItem& item : items) {
        if (n >= kMaxMacroEvents) {
            break;  // no room for further events, so later pauses have nothing to delay
        }
        // offsets[n] is still zero when the first line after event n-1 arrives. Raising it to the
        // previous offset keeps offsets absolute and never decreasing, so each pause adds to the
        // running time.
        if (n > 0 && macro.offsets[n] < macro.offsets[n - 1]) {
            macro.offsets[n] = macro.offsets[n - 1];
        }
        if (item.type == ItemType::kPause) {
            const std::uint64_t sum =
                static_cast<std::uint64_t>(macro.offsets[n]) + PauseTextToMs(item.text);
            macro.offsets[n] =
                static_cast<TimeOffset>(std::min<std::uint64_t>(sum, kMaxMacroDurationMs));
            continue;
        }
        macro.events[n] = LineToEvent(item);
        // Pauses before the first event add into offsets[0], and this reset drops them. For
        // example, pause 1.5, A, pause 0.25, B gives A at 0 ms and B at 250 ms.
        if (n == 0) {
            macro.offsets[0] = 0;
        }
        ++n;
    }
    // A pause after the last event went into a place that is not part of the macro.
    if (n < kMaxMacroEvents) {
        macro.offsets[n] = 0;
    }
    macro.eventCount = static_cast<std::uint16_t>(n);
    return macro;
}

std::vector<EventListItem> MacroToList(const MacroEvents& events, const TimeOffsets& offsets,
                                       std::uint16_t eventCount) {
    std::vector<EventListItem> items;
    // The count is clamped so that a stored count above 200 cannot index past the arrays.
    const std::size_t count = std::min<std::size_t>(eventCount, kMaxMacroEvents);
    for (std::size_t i = 0; i < count; ++i) {
        // Offsets are absolute, so a pause line shows the difference between two offsets; equal
        // offsets give no pause line.
        if (i > 0 && offsets[i] > offsets[i - 1]) {
            items.push_back({ItemType::kPause, PauseText(offsets[i] - offsets[i - 1])});
        }
        const MacroEvent event = events[i];
        // Every word lands in exactly one branch. Up to 0x1FF only the scan code and the extended
        // bit can be set, which makes a key press; above 0x1FF either a mouse bit or bit 15 is
        // set.
        if (event <= 0x1FF) {
            items.push_back({ItemType::kKeyPress, std::u16string(KeyCodeToName(event).text)});
        } else if (IsMouseEvent(event)) {
            items.push_back({ItemType::kMouseEvent, MouseEventText(event)});
        } else if (IsRelease(event)) {
            items.push_back({ItemType::kKeyRelease, std::u16string(KeyCodeToName(event).text)});
        }
    }
    return items;
}

}  // namespace zul
