// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's rules without a window: the choice of the resource
// library, the device timers against the virtual mouse, the follow-up timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main/DeviceTimers.h"
#include "app/main/FollowUp.h"
#include "app/main/LibraryWalk.h"
#include "device/ProcessFlags.h"
#include "support/SimFixture.h"

namespace zul::test {
namespace {

using app::ChooseResourceLibrary;
using app::LibraryNameFromPath;

// Expected names are the vendor, product and optional interface ids in upper case plus ".dll". The
// prefix "hid#vid_1209&pid_3170&mi_02#" is 28 characters, so padding it with 231 characters gives
// a 259-character path that still yields a name. Padding with 232 characters gives 260, and the
// name comes back empty.
TEST(LibraryName, FromInterfacePaths) {
    struct Case {
        std::string path;
        std::string name;
    };
    const std::string longTail(240, 'x');
    const std::vector<Case> cases = {
        {"hid#vid_1209&pid_3170&mi_02#/dev/hidraw3", "VID_1209&PID_3170&MI_02.dll"},
        {"hid#vid_1209&pid_3170&mi_00#/dev/hidraw1", "VID_1209&PID_3170&MI_00.dll"},
        {"hid#vid_1209&pid_3170#/dev/hidraw1", "VID_1209&PID_3170.dll"},
        {"HID#VID_1209&PID_3170&MI_02#node", "VID_1209&PID_3170&MI_02.dll"},
        // The ids must be there as four digits; "VID_" must be there.
        {"hid#vid_1209&pid_3171&mi_02#node", ""},
        {"hid#1209-3170", ""},
        // 259 characters fit the 260-character copy; 260 do not.
        {"hid#vid_1209&pid_3170&mi_02#" + std::string(259 - 28, 'n'),
         "VID_1209&PID_3170&MI_02.dll"},
        {"hid#vid_1209&pid_3170&mi_02#" + std::string(260 - 28, 'n'), ""},
    };
    // Only the first 40 characters go into a failure message, so the long padded paths do not
    // flood the output.
    for (const Case& c : cases) {
        EXPECT_EQ(LibraryNameFromPath(c.path), c.name) << c.path.substr(0, 40);
    }
    EXPECT_EQ(app::DefaultLibraryName(), "VID_1209&PID_3170&MI_02.dll");
}

// Each record gets handle 1 and `count` is set to the record total. A walk bounded by `count`
// therefore sees every path given here.
HidInterfaceList ListOf(const std::vector<std::string>& paths) {
    HidInterfaceList list;
    for (const std::string& path : paths) {
        HidInterfaceRecord record;
        record.path = path;
        record.handle = 1;
        list.records.push_back(record);
    }
    list.count = list.records.size();
    return list;
}

// Trace: entry 0 names MI_00, which is tried and fails. Entry 1 is empty and entry 2 has another
// vendor id, so neither yields a name and neither is tried. Entry 3 names MI_02, which loads, so
// it is selected and marked. Entry 4 is never reached.
TEST(LibraryWalk, TakesTheFirstInterfaceWhoseLibraryLoads) {
    HidInterfaceList list =
        ListOf({"hid#vid_1209&pid_3170&mi_00#a", "", "hid#vid_046d&pid_c077#b",
                "hid#vid_1209&pid_3170&mi_02#c", "hid#vid_1209&pid_3170&mi_01#d"});
    std::vector<std::string> tried;
    const auto choice = ChooseResourceLibrary(list, [&](const std::string& name) {
        tried.push_back(name);
        return name == "VID_1209&PID_3170&MI_02.dll";
    });
    EXPECT_TRUE(choice.loaded);
    EXPECT_FALSE(choice.fromDefault);
    EXPECT_EQ(choice.selected, 3u);
    EXPECT_EQ(list.records[3].selectedMark, 1u);
    EXPECT_EQ(tried, (std::vector<std::string>{"VID_1209&PID_3170&MI_00.dll",
                                               "VID_1209&PID_3170&MI_02.dll"}));
    ASSERT_NE(app::SelectedEntry(list, choice.selected), nullptr);
}

// Both interface names fail, so the walk ends with `selected` equal to the list size (2), one past
// the last entry. The default name, tried third, is the one that loads.
TEST(LibraryWalk, FallsBackToTheDefaultNameWithTheSelectionBehindTheWalk) {
    HidInterfaceList list =
        ListOf({"hid#vid_1209&pid_3170&mi_00#a", "hid#vid_1209&pid_3170&mi_02#c"});
    std::vector<std::string> tried;
    auto choice = ChooseResourceLibrary(list, [&](const std::string& name) {
        tried.push_back(name);
        return tried.size() == 3;  // only the default name, tried last
    });
    EXPECT_TRUE(choice.loaded);
    EXPECT_TRUE(choice.fromDefault);
    EXPECT_EQ(choice.selected, 2u);
    // An index past the end has no entry, and that null is what the presence tick later reads as
    // no mouse.
    EXPECT_EQ(app::SelectedEntry(list, choice.selected), nullptr)
        << "no mouse entry was taken: the presence timer reports no mouse";

    // When every load fails, the result still carries the default name, but `loaded` is false.
    choice = ChooseResourceLibrary(list, [](const std::string&) { return false; });
    EXPECT_FALSE(choice.loaded);
    EXPECT_EQ(choice.name, "VID_1209&PID_3170&MI_02.dll");
}

// The first 50 paths carry another vendor id and yield no name, so none is tried. The 51st would
// match, but it lies past the limit. The only load is the default name's, and `selected` stops at
// 50.
TEST(LibraryWalk, ExaminesAtMostFiftyEntries) {
    std::vector<std::string> paths(50, "hid#vid_046d&pid_c077#x");
    paths.push_back("hid#vid_1209&pid_3170&mi_02#late");
    HidInterfaceList list = ListOf(paths);
    int loads = 0;
    const auto choice = ChooseResourceLibrary(list, [&](const std::string& name) {
        ++loads;
        return name == "VID_1209&PID_3170&MI_02.dll";
    });
    EXPECT_TRUE(choice.fromDefault) << "the 51st entry is not examined";
    EXPECT_EQ(choice.selected, 50u);
    EXPECT_EQ(loads, 1);
}

TEST(FollowUp, SliderValuesRoundAboveFourTenths) {
    const std::pair<double, int> cases[] = {{5.0, 5},  {5.3, 5},    {5.45, 6},
                                            {0.39, 0}, {99.9, 100}, {1800.5, 1801}};
    for (const auto& [value, shown] : cases) {
        EXPECT_EQ(app::RoundSliderValue(value), shown) << value;
    }
}

// Actions 49 and 59 are slider numbers, 68 is apply-finished and 70 has no follow-up. Actions 60
// to 67 and 69 each clear one button's pressed look, with the ids listed in the table.
TEST(FollowUp, ActionsAndTheButtonsTheyRelease) {
    EXPECT_EQ(app::KindOf(49), app::FollowUpKind::kSliderNumber);
    EXPECT_EQ(app::KindOf(59), app::FollowUpKind::kSliderNumber);
    EXPECT_EQ(app::KindOf(68), app::FollowUpKind::kApplyFinished);
    EXPECT_EQ(app::KindOf(70), app::FollowUpKind::kNone);
    const std::pair<int, int> buttons[] = {{60, 1121}, {61, 1122}, {62, 1123},
                                           {63, 1124}, {64, 1125}, {65, 1127},
                                           {66, 1036}, {67, 1037}, {69, 1001}};
    for (const auto& [action, button] : buttons) {
        EXPECT_EQ(app::KindOf(action), app::FollowUpKind::kClearPressedLook) << action;
        EXPECT_EQ(app::PressedButtonOf(action), button) << action;
    }
}

// A fresh gate refuses to arm. A left press on the background sets the gate, and arming then
// stores the action together with the rounded value (900.6 gives 901).
TEST(FollowUp, SlidersArmOnlyWhileTheGateIsSet) {
    app::FollowUpGate gate;
    app::FollowUpState state;
    EXPECT_FALSE(state.ArmSlider(gate, app::kActionCpi1, 900.6));
    gate.OnLeftDownOnBackground();
    EXPECT_TRUE(state.ArmSlider(gate, app::kActionCpi1, 900.6));
    EXPECT_EQ(state.Action(), app::kActionCpi1);
    EXPECT_EQ(state.Value(), 901);
    // A release on the background passes the pre-translation first, then clears.
    gate.OnLeftUpPreTranslated();
    gate.OnLeftUpOnBackground();
    EXPECT_FALSE(gate.IsSet());
    // A release over a slider only passes the pre-translation.
    gate.OnLeftUpPreTranslated();
    EXPECT_TRUE(gate.IsSet());
    // Here the gate is still set, so the refusal comes from the action kind alone.
    EXPECT_FALSE(state.ArmSlider(gate, app::kActionUpdate1, 1.0)) << "60 is not a slider action";
}

class ConnectTickTest : public SimFixture {};

// In `busy`, only one flag is set per case. An open link or any busy flag leads to the first-load
// check instead of a connect. A firmware-upgraded flag overrides all of these.
TEST_F(ConnectTickTest, DecisionsByLinkAndFlags) {
    struct Case {
        bool open;
        int busy;  // 0 none, 1 version check, 2 profile work, 3 unplug requested
        bool upgraded;
        app::ConnectTick tick;
    };
    const Case cases[] = {
        {false, 0, false, app::ConnectTick::kConnect},
        {false, 1, false, app::ConnectTick::kCheckFirstLoad},
        {false, 2, false, app::ConnectTick::kCheckFirstLoad},
        {false, 3, false, app::ConnectTick::kCheckFirstLoad},
        {true, 0, false, app::ConnectTick::kCheckFirstLoad},
        {false, 0, true, app::ConnectTick::kUpgradeReopened},
        {true, 2, true, app::ConnectTick::kUpgradeReopened},
        {false, 1, true, app::ConnectTick::kUpgradeReopened},
    };
    for (const Case& c : cases) {
        // The flags are reset on every pass, so one case's busy flag cannot carry over into the
        // next.
        Flags().Reset();
        Link().open = c.open ? 1 : 0;
        Flags().versionCheckBusy = c.busy == 1;
        Flags().profileWorkBusy = c.busy == 2;
        Link().flags.unplugRequested = c.busy == 3;
        Link().flags.firmwareUpgraded = c.upgraded;
        EXPECT_EQ(app::OnConnectTick(Link()), c.tick) << c.open << c.busy << c.upgraded;
        // After an upgraded tick, the link is marked open and the upgraded flag is cleared.
        if (c.upgraded) {
            EXPECT_EQ(Link().open, 1u);
            EXPECT_EQ(Link().flags.firmwareUpgraded.load(), 0);
        }
    }
}

// Both arguments must be true, and neither busy flag may be set.
TEST_F(ConnectTickTest, FirstLoadEndsOnlyWhenTheWorkIsDoneAndNothingIsBusy) {
    EXPECT_TRUE(app::FirstLoadFinished(true, true));
    EXPECT_FALSE(app::FirstLoadFinished(false, true));
    EXPECT_FALSE(app::FirstLoadFinished(true, false));
    Flags().profileWorkBusy = 1;
    EXPECT_FALSE(app::FirstLoadFinished(true, true));
    Flags().profileWorkBusy = 0;
    Flags().versionCheckBusy = 1;
    EXPECT_FALSE(app::FirstLoadFinished(true, true));
}

class PresenceTest : public SimFixture {
  protected:
    // Each test starts connected with the first load done. The selected record has a nonzero
    // handle, so it stands for a found mouse.
    void SetUp() override {
        SimFixture::SetUp();
        Connect();
        Flags().initialLoadDone = 1;
        selected.handle = 7;
    }
    // Every tick uses the same record, link and fake clock. This lets state carry from one tick to
    // the next, as the loss tests need.
    app::PresenceTick Tick() { return app::OnPresenceTick(&selected, Link(), clock); }
    HidInterfaceRecord selected;
};

// A ready tick sends one firmware-version request, whose command byte sits at index 2 of the host
// packet. It also sleeps 1 ms on the fake clock.
TEST_F(PresenceTest, PollsTheVersionOnceASecondWhileReady) {
    EXPECT_EQ(Tick(), app::PresenceTick::kPresent);
    const auto sent = HostCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][2], CMD_GET_FIRMWARE_VERSION);
    EXPECT_EQ(clock.TotalSleptMs(), 1u);
}

// Each busy flag is set and cleared in turn, and a cleared first load is checked last. None of
// these ticks sends any command.
TEST_F(PresenceTest, SkipsWhileNotReadyOrBusy) {
    const std::pair<const char*, std::atomic<std::uint8_t>*> flags[] = {
        {"version check", &Flags().versionCheckBusy}, {"save", &Flags().saveInProgress}};
    for (const auto& [name, flag] : flags) {
        *flag = 1;
        EXPECT_EQ(Tick(), app::PresenceTick::kSkipped) << name;
        *flag = 0;
    }
    Flags().initialLoadDone = 0;
    EXPECT_EQ(Tick(), app::PresenceTick::kSkipped);
    EXPECT_TRUE(HostCommands().empty());
}

// The first tick after the unplug fails. It marks the device lost, drops the handle and clears
// `open`. The next tick then reports the loss.
TEST_F(PresenceTest, AnUnpluggedMouseIsLostOnTheNextTick) {
    mouse.Unplug();
    EXPECT_EQ(Tick(), app::PresenceTick::kFailed);
    EXPECT_EQ(Link().flags.deviceLost.load(), 1);
    EXPECT_FALSE(Link().HasHandle());
    EXPECT_EQ(Link().open, 0u);
    EXPECT_EQ(Tick(), app::PresenceTick::kLost);
}

// A device-status fault in the acknowledge follows the same two-tick path as an unplug.
TEST_F(PresenceTest, DeviceStatusInTheAcknowledgeCountsAsLoss) {
    mouse.InjectFault(sim::FaultKind::kDeviceStatus, 100);
    EXPECT_EQ(Tick(), app::PresenceTick::kFailed);
    EXPECT_EQ(Tick(), app::PresenceTick::kLost);
}

// A null record and a default-constructed one are both reported as lost on the very first tick,
// with no prior failure.
TEST_F(PresenceTest, NoMouseAtStartIsReportedOnTheFirstTick) {
    EXPECT_EQ(app::OnPresenceTick(nullptr, Link(), clock), app::PresenceTick::kLost);
    HidInterfaceRecord empty;
    EXPECT_EQ(app::OnPresenceTick(&empty, Link(), clock), app::PresenceTick::kLost);
}

}  // namespace
}  // namespace zul::test
