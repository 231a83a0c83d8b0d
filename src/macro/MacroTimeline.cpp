#include "macro/MacroTimeline.h"

#include <algorithm>
#include <cmath>

#include "macro/KeyTables.h"

namespace zul {

namespace {

int MsToUnits(std::uint32_t ms, float scale) {
    return static_cast<int>(std::lround(static_cast<double>(ms) * scale / 1000.0));
}

std::uint32_t UnitsToMs(int units, float scale) {
    if (units <= 0 || scale <= 0) {
        return 0;
    }
    const double ms = static_cast<double>(units) * 1000.0 / scale;
    return static_cast<std::uint32_t>(std::min<double>(std::floor(ms + 1e-6), kMaxMacroDurationMs));
}

std::u16string EventName(MacroEvent event) {
    return IsMouseEvent(event) ? MouseEventText(event) : std::u16string(KeyCodeToName(event).text);
}

}  // namespace

std::vector<TimelineBar> MacroToBars(const MacroData& macro, float scale) {
    std::vector<TimelineBar> bars;
    const std::size_t count = std::min<std::size_t>(macro.eventCount, kMaxMacroEvents);
    std::vector<bool> used(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const MacroEvent event = macro.events[i];
        if (used[i]) {
            continue;
        }
        TimelineBar bar;
        bar.name = EventName(event);
        bar.start = MsToUnits(macro.offsets[i], scale);
        bar.end = bar.start + kShortBarUnits;
        if (IsMouseEvent(event)) {
            bars.push_back(std::move(bar));
            continue;
        }
        if (IsRelease(event)) {
            // A release without its press keeps its place as a bar of its own.
            bar.code = static_cast<MacroEvent>(event);
            bars.push_back(std::move(bar));
            continue;
        }
        bar.code = event;
        for (std::size_t j = i + 1; j < count; ++j) {
            const MacroEvent later = macro.events[j];
            if (!used[j] && !IsMouseEvent(later) && IsRelease(later) &&
                EventName(later) == bar.name) {
                used[j] = true;
                const int end = MsToUnits(macro.offsets[j], scale);
                bar.end = end > bar.start ? end : bar.start + kShortBarUnits;
                break;
            }
        }
        bars.push_back(std::move(bar));
    }
    return bars;
}

MacroData BarsToMacro(const std::vector<TimelineBar>& bars, float scale) {
    MacroData macro;
    std::size_t n = 0;
    auto insert = [&](MacroEvent event, std::uint32_t ms) {
        if (n >= kMaxMacroEvents) {
            return;
        }
        std::size_t at = 0;
        while (at < n && macro.offsets[at] <= ms) {
            ++at;
        }
        std::copy_backward(macro.events.begin() + at, macro.events.begin() + n,
                           macro.events.begin() + n + 1);
        std::copy_backward(macro.offsets.begin() + at, macro.offsets.begin() + n,
                           macro.offsets.begin() + n + 1);
        macro.events[at] = event;
        macro.offsets[at] = static_cast<TimeOffset>(ms);
        ++n;
    };
    for (const TimelineBar& bar : bars) {
        MacroEvent mouse = MouseTextToCode(bar.name);
        if (mouse != 0) {
            insert(mouse, UnitsToMs(bar.start, scale));
            continue;
        }
        MacroEvent key = KeyNameToCode(bar.name);
        if (bar.code != 0 && KeyCodeToName(bar.code).text == bar.name) {
            key = bar.code;
        }
        if (IsRelease(key)) {
            insert(key, UnitsToMs(bar.start, scale));
            continue;
        }
        insert(key, UnitsToMs(bar.start, scale));
        insert(static_cast<MacroEvent>(key | kReleaseBit), UnitsToMs(bar.end, scale));
    }
    macro.eventCount = static_cast<std::uint16_t>(n);
    return macro;
}

}  // namespace zul
