// SPDX-License-Identifier: GPL-2.0-or-later
// The macro editor's timeline: one bar per key or mouse event, and the macro
// rebuilt from the bars.
#pragma once

#include <string>
#include <vector>

#include "macro/MacroList.h"

namespace zul {

struct TimelineBar {
    std::u16string name;  // key name, or the mouse event's text
    int start = 0;        // timeline units: milliseconds × scale
    int end = 0;
    // The event the bar was read from: a key's press code (a release's code
    // for a release without its press), a mouse event's word; 0 for none.
    MacroEvent code = 0;
    bool pressOnly = false;  // a key the macro presses and never releases
    bool operator==(const TimelineBar&) const = default;
};

// Timeline units per millisecond.
inline constexpr float kDefaultTimelineScale = 1000.0f;
// Width of a mouse event's bar, and of a key bar whose release is not later.
inline constexpr int kShortBarUnits = 10;

int MsToTimelineUnits(std::uint32_t ms, float scale = kDefaultTimelineScale);
// Whole milliseconds (units / scale, rounded down), at most the longest macro.
std::uint32_t TimelineUnitsToMs(int units, float scale = kDefaultTimelineScale);
// The last unit that is still within the longest macro.
int LastTimelineUnit(float scale = kDefaultTimelineScale);

// Bars for a macro: a key bar from its press to the release of the same key,
// a mouse event a short bar of its own. Events that share a millisecond lie
// one unit apart in their order, so that the rebuild keeps that order.
std::vector<TimelineBar> MacroToBars(const MacroData& macro, float scale = kDefaultTimelineScale);
// Per bar in order a press at its start and, for keys that have one, a
// release at its end, each placed before the first event at a later unit.
MacroData BarsToMacro(const std::vector<TimelineBar>& bars, float scale = kDefaultTimelineScale);

}  // namespace zul
