// zulctl end to end on the faults where an owner's data was lost or a
// failure was reported as success.
#include <filesystem>
#include <fstream>
#include <string>

#include "ZulctlFixture.h"

namespace {

using zul::test::Outcome;
using zul::test::ZulctlFixture;

class DataFaults : public ZulctlFixture {};

// A mouse that reports an active profile index of 7: nothing believes it.
TEST_F(DataFaults, ActiveProfileOutOfRangeIsReportedNotUsed) {
    EditState([](nlohmann::json& state) { state["activeProfile"] = 7; });
    const nlohmann::json before = State();

    const Outcome info = Sim("info");
    EXPECT_EQ(info.exitCode, 1);
    EXPECT_EQ(info.out.find("Active profile:   8"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("profile 8, which does not exist"), std::string::npos) << info.out;

    const auto backup = dir_ / "backup.json";
    const Outcome saved = Sim("backup " + Quote(backup));
    EXPECT_EQ(saved.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(backup));

    const Outcome set = Sim("set cpi1=900");
    EXPECT_EQ(set.exitCode, 1) << set.out;
    EXPECT_EQ(set.out.find("saved"), std::string::npos) << set.out;
    EXPECT_NE(set.err.find("does not exist"), std::string::npos) << set.err;
    EXPECT_EQ(State(), before) << "nothing was written to the mouse";
}

}  // namespace

// The flash reads the version where it decides on it, and judges the upgrade
// by the version the mouse reported before anything was sent.
TEST_F(DataFaults, FlashShowsTheRealVersionsAndSeesAnImageThatDidNotTake) {
    EditState([](nlohmann::json& state) { state["firmware"] = {1, 4, 1}; });
    const Outcome flash = Sim("firmware flash --yes", "n\n");
    EXPECT_EQ(flash.exitCode, 0) << flash.out << flash.err;
    EXPECT_NE(flash.out.find("Firmware on the mouse: 1.4.1"), std::string::npos) << flash.out;
    EXPECT_NE(flash.out.find("SW 1.4.2 | FW 1.4.1"), std::string::npos) << flash.out;
    EXPECT_NE(flash.out.find("Firmware upgraded from 1.4.1 to 1.4.2."), std::string::npos)
        << flash.out;
    EXPECT_EQ(State()["firmware"], nlohmann::json({1, 4, 2}));

    // A mouse whose flash does not take the image comes back on 1.4.1.
    EditState([](nlohmann::json& state) {
        state["firmware"] = {1, 4, 1};
        state["takesFirmware"] = false;
    });
    const Outcome failed = Sim("firmware flash --yes", "n\n");
    EXPECT_EQ(failed.exitCode, 1) << failed.out << failed.err;
    EXPECT_EQ(failed.out.find("Firmware upgrade was successful!"), std::string::npos) << failed.out;
    EXPECT_NE(failed.err.find("the firmware upgrade failed: the mouse still runs 1.4.1"),
              std::string::npos)
        << failed.err;
    EXPECT_EQ(State()["firmware"], nlohmann::json({1, 4, 1}));
}
