// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "macro/KeyTables.h"
#include "macro/MacroList.h"

namespace zul {
namespace {

// These helpers build list items as the list editor holds them. A pause item carries only its text
// from PauseText, so ListToMacro has to read the milliseconds back out of that text.
EventListItem Press(const char16_t* name) {
    return {ItemType::kKeyPress, name};
}
EventListItem Release(const char16_t* name) {
    return {ItemType::kKeyRelease, name};
}
EventListItem Mouse(const char16_t* text) {
    return {ItemType::kMouseEvent, text};
}
EventListItem Pause(std::uint32_t ms) {
    return {ItemType::kPause, PauseText(ms)};
}

// An offset is the running total of pauses since the first event. In "two pauses in a row" the
// press sits at 0, 100 + 200 puts the release at 300, and 50 more puts B at 350. In the last case,
// 40000 + 40000 = 80000 is held at 65535, and adding 10 keeps it there.
TEST(ListToMacro, PausesBecomeOffsets) {
    struct Case {
        const char* what;
        std::vector<EventListItem> items;
        std::vector<MacroEvent> events;
        std::vector<TimeOffset> offsets;
    };
    const Case cases[] = {
        {"press, pause, release",
         {Press(u"A"), Pause(250), Release(u"A")},
         {0x1E, 0x801E},
         {0, 250}},
        {"a pause before the first event is dropped",
         {Pause(700), Press(u"A"), Release(u"A")},
         {0x1E, 0x801E},
         {0, 0}},
        {"two pauses in a row add up",
         {Press(u"A"), Pause(100), Pause(200), Release(u"A"), Pause(50), Press(u"B")},
         {0x1E, 0x801E, 0x30},
         {0, 300, 350}},
        {"a pause after the last event is dropped",
         {Press(u"A"), Release(u"A"), Pause(900)},
         {0x1E, 0x801E},
         {0, 0}},
        {"mouse events",
         {Mouse(u"Wheel Down"), Mouse(u"Right Button Up")},
         {0x0400, 0x8600},
         {0, 0}},
        {"extended key", {Press(u"RCtrl"), Release(u"RCtrl")}, {0x011D, 0x811D}, {0, 0}},
        {"pauses past 65,535 ms stop there instead of wrapping",
         {Press(u"A"), Pause(40000), Release(u"A"), Pause(40000), Press(u"B"), Pause(10),
          Release(u"B")},
         {0x1E, 0x801E, 0x30, 0x8030},
         {0, 40000, 65535, 65535}},
    };
    // SCOPED_TRACE labels any failure with the case text, since all cases run in one test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MacroData macro = ListToMacro(c.items);
        ASSERT_EQ(macro.eventCount, c.events.size());
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            EXPECT_EQ(macro.events[i], c.events[i]) << i;
            EXPECT_EQ(macro.offsets[i], c.offsets[i]) << i;
        }
        // The slot just past the last event must stay zero, so a trailing pause leaves no value
        // behind.
        EXPECT_EQ(macro.offsets[macro.eventCount], 0);
    }
}

// 150 press/pause/release triples make 300 events, and only the first 200 are kept. Event 2k+1 is
// the release of triple k at offset 10(k+1), so event 199 is the release of triple 99 at 1000. The
// final 500 ms pause falls past the cut.
TEST(ListToMacro, StopsAtTwoHundredEvents) {
    std::vector<EventListItem> items;
    for (int i = 0; i < 150; ++i) {
        items.push_back(Press(u"A"));
        items.push_back(Pause(10));
        items.push_back(Release(u"A"));
    }
    items.push_back(Pause(500));
    const MacroData macro = ListToMacro(items);
    EXPECT_EQ(macro.eventCount, 200);
    EXPECT_EQ(macro.events[199], 0x801E);
    EXPECT_EQ(macro.offsets[199], 1000);
}

// The number is read in seconds and turned into milliseconds: 0.290 must give 290 exactly, and
// digits past the third decimal are dropped, so 0.0019 gives 1. Text with no leading number gives
// 0.
TEST(ListToMacro, PauseTextIsReadExactly) {
    EXPECT_EQ(PauseTextToMs(u"0.290 sec delay"), 290u);
    EXPECT_EQ(PauseTextToMs(u"1.234 sec delay"), 1234u);
    EXPECT_EQ(PauseTextToMs(u"2 sec delay"), 2000u);
    EXPECT_EQ(PauseTextToMs(u"0.5"), 500u);
    EXPECT_EQ(PauseTextToMs(u"0.0019"), 1u);
    EXPECT_EQ(PauseTextToMs(u"delay"), 0u);
}

// Nine items hold seven events. The two pauses become offsets, and MacroToList must bring them
// back as pause items between the same events, so the rebuilt list compares equal to the original.
TEST(MacroToList, ShowsPausesBetweenEventsAndRoundTrips) {
    const std::vector<EventListItem> list = {
        Press(u"LShift"),   Press(u"A"),
        Pause(1234),        Release(u"A"),
        Release(u"LShift"), Mouse(u"Side Button 2 Down"),
        Pause(5),           Mouse(u"Side Button 2 Up"),
        Press(u"Del"),
    };
    const MacroData macro = ListToMacro(list);
    ASSERT_EQ(macro.eventCount, 7);
    EXPECT_EQ(MacroToList(macro.events, macro.offsets, macro.eventCount), list);
}

TEST(MacroToList, UnnamedCodesStillShowALine) {
    MacroEvents events{};
    TimeOffsets offsets{};
    events[0] = 0x0054;
    events[1] = 0x8054;
    offsets[1] = 0;
    const auto list = MacroToList(events, offsets, 2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (EventListItem{ItemType::kKeyPress, u"???"}));
    EXPECT_EQ(list[1], (EventListItem{ItemType::kKeyRelease, u"???"}));
}

}  // namespace
}  // namespace zul
