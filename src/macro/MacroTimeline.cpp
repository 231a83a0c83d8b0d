// SPDX-License-Identifier: GPL-2.0-or-later
#include "macro/MacroTimeline.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "macro/KeyTables.h"

namespace zul {

namespace {

std::u16string EventName(MacroEvent event) {
    return IsMouseEvent(event) ? MouseEventText(event) : std::u16string(KeyCodeToName(event).text);
}

// The key of a key bar: the one it was read with while its name still says so.
MacroEvent BarKey(const TimelineBar& bar) {
    // The stored code is used only while the bar's name is still that code's name. A renamed bar,
    // a mouse word or a code of 0 is looked up by its name instead.
    if (bar.code != 0 && !IsMouseEvent(bar.code) && KeyCodeToName(bar.code).text == bar.name) {
        return bar.code;
    }
    return KeyNameToCode(bar.name);
}

}  // namespace

int MsToTimelineUnits(std::uint32_t ms, float scale) {
    // The result is rounded and clamped to 0..INT_MAX. At scale 1000, 65535 ms gives 65,535,000
    // units; a negative product gives 0.
    const double units = std::round(static_cast<double>(ms) * scale);
    return units >= INT_MAX ? INT_MAX : static_cast<int>(std::max(0.0, units));
}

std::uint32_t TimelineUnitsToMs(int units, float scale) {
    if (units <= 0 || scale <= 0) {
        return 0;
    }
    // The epsilon stops floating-point error from flooring an exact multiple one millisecond low.
    // At scale 1000, 1,500,999 units give 1500 ms.
    const double ms = std::floor(static_cast<double>(units) / scale + 1e-9);
    return static_cast<std::uint32_t>(std::min<double>(ms, kMaxMacroDurationMs));
}

int LastTimelineUnit(float scale) {
    // This is the first unit of millisecond 65536, less one. At scale 1000 it is 65,535,999, the
    // last unit that still floors to 65535 ms.
    const int next = MsToTimelineUnits(kMaxMacroDurationMs + 1, scale);
    return next == INT_MAX ? INT_MAX : next - 1;
}

std::vector<TimelineBar> MacroToBars(const MacroData& macro, float scale) {
    const std::size_t count = std::min<std::size_t>(macro.eventCount, kMaxMacroEvents);
    // An event's unit: its millisecond, then its place among the events of
    // that millisecond (at most 199, well below one millisecond's units).
    std::vector<int> units(count);
    // The rank is capped at one millisecond's units minus one, so it never spills into the next
    // millisecond. For example, three events at 20 ms with scale 1000 get units 20000, 20001 and
    // 20002; at scale 1 every rank is 0.
    const int lastRank = std::max(0, MsToTimelineUnits(1, scale) - 1);
    for (std::size_t i = 0; i < count; ++i) {
        int rank = 0;
        for (std::size_t k = 0; k < i; ++k) {
            rank += macro.offsets[k] == macro.offsets[i] ? 1 : 0;
        }
        units[i] = MsToTimelineUnits(macro.offsets[i], scale) + std::min(rank, lastRank);
    }
    std::vector<TimelineBar> bars;
    std::vector<bool> used(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        if (used[i]) {
            continue;
        }
        const MacroEvent event = macro.events[i];
        TimelineBar bar;
        bar.name = EventName(event);
        bar.code = event;
        bar.start = units[i];
        bar.end = bar.start + kShortBarUnits;
        if (!IsMouseEvent(event) && !IsRelease(event)) {
            // A release without its press keeps its place as a bar of its own.
            bar.pressOnly = true;
            const auto release = static_cast<MacroEvent>(event | kReleaseBit);
            // A press pairs with the first unused later release of the same key. That release is
            // marked used so it gets no bar of its own; a release at or before the press leaves a
            // short bar.
            for (std::size_t j = i + 1; j < count; ++j) {
                if (!used[j] && macro.events[j] == release) {
                    used[j] = true;
                    bar.pressOnly = false;
                    bar.end = units[j] > bar.start ? units[j] : bar.start + kShortBarUnits;
                    break;
                }
            }
        }
        bars.push_back(std::move(bar));
    }
    return bars;
}

MacroData BarsToMacro(const std::vector<TimelineBar>& bars, float scale) {
    MacroData macro;
    std::vector<int> units;
    units.reserve(kMaxMacroEvents);
    std::size_t n = 0;
    auto insert = [&](MacroEvent event, int unit) {
        if (n >= kMaxMacroEvents) {
            return;
        }
        std::size_t at = 0;
        // The scan stops after every event whose unit is at or below this one. Ties therefore keep
        // their insertion order, and both arrays stay sorted by unit.
        while (at < n && units[at] <= unit) {
            ++at;
        }
        std::copy_backward(macro.events.begin() + at, macro.events.begin() + n,
                           macro.events.begin() + n + 1);
        macro.events[at] = event;
        units.insert(units.begin() + static_cast<std::ptrdiff_t>(at), unit);
        ++n;
    };
    for (const TimelineBar& bar : bars) {
        MacroEvent mouse = MouseTextToCode(bar.name);
        if (IsMouseEvent(bar.code) && MouseEventText(bar.code) == bar.name) {
            mouse = bar.code;  // also a button the names do not cover
        }
        if (mouse != 0) {
            insert(mouse, bar.start);
            continue;
        }
        const MacroEvent key = BarKey(bar);
        insert(key, bar.start);
        // A release bar's word already has bit 15 set, and a press-only bar gets no release, so
        // each of these adds only one event.
        if (!IsRelease(key) && !bar.pressOnly) {
            insert(static_cast<MacroEvent>(key | kReleaseBit), bar.end);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Units floor back to whole milliseconds, so events that MacroToBars ranked within one
        // millisecond return to the same offset, in their order.
        macro.offsets[i] = static_cast<TimeOffset>(TimelineUnitsToMs(units[i], scale));
    }
    macro.eventCount = static_cast<std::uint16_t>(n);
    return macro;
}

}  // namespace zul
