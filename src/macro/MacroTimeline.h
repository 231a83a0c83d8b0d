// The macro editor's timeline: one bar per key or mouse event, and the macro
// rebuilt from the bars.
#pragma once

#include <string>
#include <vector>

#include "macro/MacroList.h"

namespace zul {

struct TimelineBar {
    std::u16string name;  // key name, or the mouse event's text
    int start = 0;        // timeline units
    int end = 0;
    MacroEvent code = 0;  // the key's press code (0 for mouse events)
    bool operator==(const TimelineBar&) const = default;
};

// Timeline units per second; a millisecond is scale / 1000 units.
inline constexpr float kDefaultTimelineScale = 1000.0f;
// Width of a mouse event's bar, and of a key bar whose release is not later.
inline constexpr int kShortBarUnits = 10;

// Bars for a macro: a key bar from its press to the matching release (matched
// by name), a mouse event a short bar of its own.
std::vector<TimelineBar> MacroToBars(const MacroData& macro, float scale = kDefaultTimelineScale);
// Per bar in order a press at its start and, for keys, a release at its end,
// each placed before the first event with a later time.
MacroData BarsToMacro(const std::vector<TimelineBar>& bars, float scale = kDefaultTimelineScale);

}  // namespace zul
