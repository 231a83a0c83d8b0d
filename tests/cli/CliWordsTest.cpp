// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl's own words: version, help, suggestions, the choice of mouse and
// the message when there is none.
#include <string>

#include "ZulctlFixture.h"

namespace {

using zul::test::Outcome;
using zul::test::ZulctlFixture;

class CliWords : public ZulctlFixture {};

// This covers the version line, help for a nested command, and typo suggestions both with
// --simulate and under help.
TEST_F(CliWords, VersionHelpAndSuggestions) {
    const Outcome version = Zulctl("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "zulctl 1.4.2\n");

    const Outcome help = Zulctl("help macro write");
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_NE(help.out.find("Write a macro file"), std::string::npos) << help.out;

    // Each misspelt command must fail with exit code 2 and name the nearest real command.
    const std::pair<const char*, const char*> cases[] = {
        {"--simulate dupm", "'dupm' is no command. Did you mean 'dump'?"},
        {"--simulate macro wirte", "'wirte' is no command. Did you mean 'write'?"},
        {"help sett", "'sett' is no command. Did you mean 'set'?"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args);
        const Outcome run = Zulctl(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

TEST_F(CliWords, MiceAreNumberedAndChosenByPath) {
    const Outcome list = Sim("--json list");
    ASSERT_EQ(list.exitCode, 0) << list.err;
    // The JSON list is an array of interfaces, and each one carries the vendor and product ids
    // both as numbers and as hex text. The one marked as the configuration interface is mouse 1,
    // and its path is used below.
    const nlohmann::json interfaces = nlohmann::json::parse(list.out);
    std::string path;
    for (const auto& entry : interfaces) {
        EXPECT_EQ(entry["vendor-id"], 0x1209);
        EXPECT_EQ(entry["vendor-hex"], "1209");
        EXPECT_EQ(entry["product-id"], 0x3170);
        EXPECT_EQ(entry["product-hex"], "3170");
        if (entry["configuration"] == true) {
            EXPECT_EQ(entry["mouse"], 1);
            path = entry["path"];
        }
    }
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(Sim("--device '" + path + "' info").exitCode, 0);
    // A path with the same ids but no such interface fails with exit code 1 and points the user to
    // 'zulctl list'.
    const Outcome other = Sim("--device 'hid#vid_1209&pid_3170&mi_02#elsewhere' info");
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_NE(other.err.find("'zulctl list'"), std::string::npos) << other.err;
}

TEST_F(CliWords, NoMouseSaysWhatToCheckOnStandardError) {
    const Outcome run = Sim("--device 'hid#nothing' dump");
    EXPECT_EQ(run.exitCode, 1);
    // The device error goes to standard error only; nothing is written to standard output.
    EXPECT_EQ(run.out, "");
    // Without --simulate: no mouse is plugged into the test machine.
    for (const char* command : {"info", "list", "dump"}) {
        SCOPED_TRACE(command);
        const Outcome real = Zulctl(command);
        EXPECT_EQ(real.exitCode, 1);
        EXPECT_EQ(real.out.find("No Quorvane Zul"), std::string::npos) << real.out;
        EXPECT_NE(real.err.find("No Quorvane Zul detected!\n"), std::string::npos) << real.err;
        EXPECT_NE(real.err.find("udev rule"), std::string::npos) << real.err;
        EXPECT_NE(real.err.find("--simulate"), std::string::npos) << real.err;
        // Installed, the rule is in place already; from a build folder, the
        // rule to copy is named by a path that works from any folder.
        EXPECT_EQ(real.err.find(" packaging/70-quorvane-zul.rules"), std::string::npos) << real.err;
        // The message must either confirm the installed rule or give a copy command that starts
        // with an absolute path.
        EXPECT_TRUE(real.err.find("The udev rule is in place (") != std::string::npos ||
                    real.err.find("  sudo cp '/") != std::string::npos)
            << real.err;
    }
}

// A path the tool prints can be pasted back into a shell as it stands.
TEST_F(CliWords, PathsToPasteAreQuoted) {
    // The file name holds spaces and single quotes, the hardest case for shell quoting.
    const auto file = dir_ / "my 'old' profiles.json";
    const Outcome backup = Sim("backup \"" + file.string() + "\"");
    ASSERT_EQ(backup.exitCode, 0) << backup.err;
    // The whole path is wrapped in single quotes, and each inner quote becomes '\'' (close,
    // escaped quote, reopen). So my 'old' becomes 'my '\''old'\'''.
    const std::string quoted = "'" + dir_.string() + "/my '\\''old'\\'' profiles.json'";
    EXPECT_EQ(backup.out, "The profiles of the mouse were saved to " + quoted + ".\n");
    // Feeding the printed form back through a shell and having diff succeed shows the quoting
    // round-trips.
    const Outcome again = Sim("diff " + quoted);
    EXPECT_EQ(again.exitCode, 0) << again.err;
}

TEST_F(CliWords, TheLeftClickGuardIsSaidInTheJsonResult) {
    // Asking for Right Click on button 1 still exits 0 with an empty stderr. The JSON records the
    // value as asked in "written", while its messages and the later dump show that Left Click was
    // kept.
    const Outcome set = Sim("--json set 'button1=Right Click'");
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(set.err, "");
    const nlohmann::json result = nlohmann::json::parse(set.out);
    EXPECT_EQ(result["command"], "set");
    EXPECT_EQ(result["written"], nlohmann::json({{"button1", "Right Click"}}));
    EXPECT_EQ(result["exit-status"], 0);
    EXPECT_NE(result["messages"].dump().find("Button 1 became Left Click (it was Right Click)"),
              std::string::npos)
        << set.out;
    EXPECT_NE(Sim("dump").out.find("  Button 1:                  Left Click\n"), std::string::npos);
}

}  // namespace
