// SPDX-License-Identifier: GPL-2.0-or-later
// The watch follows the owner switching profiles on the mouse, and the mouse
// going away and coming back, through the program's own connection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/ActiveProfileWatch.h"
#include "device/CommandBytes.h"
#include "support/SimFixture.h"

namespace zul::test {
namespace {

class ActiveProfileWatchTest : public SimFixture {
  protected:
    // The events as "active 3", "gone", "back".
    ActiveProfileWatch::Report Recorder() {
        return [this](WatchEvent event, int active) {
            switch (event) {
                case WatchEvent::kActiveProfile:
                    events.push_back("active " + std::to_string(active));
                    break;
                case WatchEvent::kMouseGone:
                    events.push_back("gone");
                    break;
                case WatchEvent::kMouseBack:
                    events.push_back("back");
                    break;
            }
        };
    }
    // The owner presses the profile button on the mouse.
    void OwnerSwitchesTo(int profile) {
        auto state = mouse.State();
        state.activeProfile = static_cast<std::uint8_t>(profile - 1);
        mouse.SetState(state);
    }
    std::vector<std::string> events;
};

TEST_F(ActiveProfileWatchTest, SaysEachChangeOnceAndFollowsTheMouseAwayAndBack) {
    Connect();
    ActiveProfileWatch watch(connection, true, Recorder());
    const struct {
        const char* what;
        std::function<void()> owner;
        std::vector<std::string> said;
    } steps[] = {
        {"start", [] {}, {"active 1"}},
        {"no change", [] {}, {}},
        {"profile button", [&] { OwnerSwitchesTo(3); }, {"active 3"}},
        {"still 3", [] {}, {}},
        {"unplugged", [&] { mouse.Unplug(); }, {"gone"}},
        {"still away", [] {}, {}},
        {"switched while away, plugged in",
         [&] {
             OwnerSwitchesTo(5);
             mouse.Plug();
         },
         {"back", "active 5"}},
        {"back to 2", [&] { OwnerSwitchesTo(2); }, {"active 2"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        events.clear();
        step.owner();
        watch.Poll();
        EXPECT_EQ(events, step.said);
    }
    EXPECT_EQ(watch.ActiveProfile(), 2);
    // It only reads: nothing was written to the mouse's profiles.
    for (const auto& frame : HostCommands()) {
        EXPECT_NE(frame[2], CMD_SET_ACTIVE_PROFILE);
        EXPECT_NE(frame[2], CMD_SAVE_BEGIN);
    }
}

TEST_F(ActiveProfileWatchTest, WaitsForAMouseThatIsNotThereAtTheStart) {
    mouse.Unplug();
    ActiveProfileWatch watch(connection, false, Recorder());
    watch.Poll();
    watch.Poll();
    EXPECT_EQ(events, std::vector<std::string>{"gone"});
    mouse.Plug();
    watch.Poll();
    EXPECT_EQ(events, (std::vector<std::string>{"gone", "back", "active 1"}));
}

// Polled on the connection's clock, one read exchange per period, until told to stop.
TEST_F(ActiveProfileWatchTest, PollsOncePerPeriodOnTheInjectedClock) {
    Connect();
    ActiveProfileWatch watch(connection, true, Recorder());
    const long before = mouse.HidCalls();
    watch.Run([&] { return HostCommands(CMD_GET_ACTIVE_PROFILE).size() == 10; });
    EXPECT_EQ(clock.TotalSleptMs(), 9u * kWatchPollMs);
    EXPECT_EQ(HostCommands(CMD_GET_ACTIVE_PROFILE).size(), 10u);
    const long callsPerPoll = (mouse.HidCalls() - before) / 10;
    RecordProperty("hid_calls_per_poll", static_cast<int>(callsPerPoll));
    EXPECT_LE(callsPerPoll, 4);
    EXPECT_EQ(events, std::vector<std::string>{"active 1"});
}

}  // namespace
}  // namespace zul::test
