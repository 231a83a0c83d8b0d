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
