// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl's profile commands end to end, against the virtual mouse kept in a
// state file between runs, with the user folders in a temporary folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "macro/TempFolder.h"
#include "support/RunCommand.h"

namespace {

using zul::test::CliRun;

class ProfileCli : public ::testing::Test {
  protected:
    // Runs zulctl through the shell with its data and config folders redirected into the test's
    // temporary folder. The simulated mouse is kept in the state file, so each run sees the
    // previous run's changes, and 2>&1 puts error messages into output for the checks.
    CliRun Zulctl(const std::string& arguments) {
        const std::string home = folder.Path().string();
        const std::string command = "XDG_DATA_HOME='" + home + "/data' XDG_CONFIG_HOME='" + home +
                                    "/config' ZUL_NO_DEVICE_WAIT=1 '" ZULCTL_PATH "' --simulate='" +
                                    state.string() + "' " + arguments + " 2>&1";
        return zul::test::RunCommand(command);
    }
    std::string Quote(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

    // The lines where two dumps differ.
    static std::vector<std::string> Changed(const std::string& a, const std::string& b) {
        // Compares the dumps line by line at equal positions and keeps b's line wherever they
        // differ, so it only suits dumps of the same layout. For a = "x\ny" and b = "x\nz" it
        // returns {"z"}.
        std::vector<std::string> lines;
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < a.size() || j < b.size()) {
            // With no newline left, the last line runs to the end of the text.
            const std::size_t ei = std::min(a.find('\n', i), a.size());
            const std::size_t ej = std::min(b.find('\n', j), b.size());
            if (a.substr(i, ei - i) != b.substr(j, ej - j)) {
                lines.push_back(b.substr(j, ej - j));
            }
            // The +1 steps past the newline to the next line's start.
            i = ei + 1;
            j = ej + 1;
        }
        return lines;
    }

    zul::test::TempFolder folder;
    // state is built from folder, so folder must be declared first, since members are built in
    // declaration order.
    std::filesystem::path state = folder.Path() / "mouse.json";
};

TEST_F(ProfileCli, SetChangesOnlyTheNamedSettingOfTheNamedProfile) {
    // A dump runs before any change. The next test reads the state file right after one, so a dump
    // is enough to create it.
    const CliRun before = Zulctl("dump");
    ASSERT_EQ(before.exitCode, 0) << before.output;
    const CliRun set = Zulctl("set --profile 3 cpi1=800");
    ASSERT_EQ(set.exitCode, 0) << set.output;
    const CliRun after = Zulctl("dump");
    ASSERT_EQ(after.exitCode, 0) << after.output;
    const auto changed = Changed(before.output, after.output);
    // Exactly one line may change, so no other setting or profile moved.
    ASSERT_EQ(changed.size(), 1u) << after.output;
    // The exact padding of the dump line is part of the check. Finding the line right under the
    // "Profile 3: Gaming" header ties the change to profile 3.
    EXPECT_EQ(changed[0], "  CPI 1:                     800");
    // It is profile 3's line, and profile 1 stays the active one.
    EXPECT_NE(after.output.find("Profile 3: Gaming\n  CPI 1:                     800\n"),
              std::string::npos)
        << after.output;
    EXPECT_NE(after.output.find("Profile 1: Default (active)"), std::string::npos);
}

TEST_F(ProfileCli, ValuesOutsideARangeAreRefusedAndNothingIsWritten) {
    ASSERT_EQ(Zulctl("dump").exitCode, 0);
    // These are the state bytes before the refused commands; each refusal must leave the file byte
    // for byte as it was.
    const auto stored = zul::test::ReadBytes(state);
    // The last two cases pair a valid value with a refused one: the whole command fails and the
    // valid part is not written either. The handedness is checked as the same command sets it.
    // Values with spaces or non-ASCII characters are single-quoted for the shell.
    const std::pair<const char*, const char*> cases[] = {
        {"cpi1=6000", "from 100 to 5001"},
        {"rate=100", "from 125 to 1000"},
        {"contrast=41", "from 1 to 40"},
        {"accel=40", "accel-enabled=on"},
        {"handed=both", "left or right"},
        {"button1=macro:Fire", "cannot play a macro"},
        {"button4=macro:Missing", "no macro 'Missing'"},
        {"'button2=Double Click'", "no button function"},
        {"name=TwelveLetter", "at most 11"},
        {"name=", "must not be empty"},
        {"'name=\u03a9mega'", "Windows-1252"},
        {"handed=left button3=macro:Fire", "cannot play a macro in left-handed mode"},
        {"cpi1=900 wheel=0", "from 1 to 20"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments);
        const CliRun run = Zulctl(std::string("set ") + arguments);
        // Refused values exit with 2, unlike the damaged file in the last test, which exits with
        // 1.
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
        EXPECT_EQ(zul::test::ReadBytes(state), stored);
    }
}

TEST_F(ProfileCli, RestoreBringsBackABackupAndDiffThenFindsNothing) {
    const auto backup = folder.Path() / "profiles.json";
    ASSERT_EQ(Zulctl("backup " + Quote(backup)).exitCode, 0);
    const CliRun same = Zulctl("diff " + Quote(backup));
    EXPECT_EQ(same.exitCode, 0) << same.output;

    // One command changes several settings of profile 2 and makes profile 5 active.
    const CliRun set = Zulctl(
        "set --profile 2 cpi2=2500 handed=left glideline=7 'button4=Right Click' name=Sniper "
        "active=5 one-page=on");
    ASSERT_EQ(set.exitCode, 0) << set.output;
    const CliRun differs = Zulctl("diff " + Quote(backup));
    // diff exits with 3 when the mouse differs from the backup and with 0 when it matches.
    EXPECT_EQ(differs.exitCode, 3);
    for (const char* line :
         {"active profile: 1 -> 5", "Profile 2: CPI 2: 800 -> 2500",
          "Profile 2: left-handed: 0 -> 1", "Profile 2: Glideline byte: 100 -> 135",
          "Profile 2: wheel lines (255 = one page): 3 -> 255",
          "Profile 2: name: \"Precision\" -> \"Sniper\""}) {
        EXPECT_NE(differs.output.find(line), std::string::npos) << line << "\n" << differs.output;
    }

    const CliRun restore = Zulctl("restore " + Quote(backup));
    ASSERT_EQ(restore.exitCode, 0) << restore.output;
    const CliRun after = Zulctl("diff " + Quote(backup));
    EXPECT_EQ(after.exitCode, 0) << after.output;

    // The document is stable: a new backup is the same file.
    const auto again = folder.Path() / "again.json";
    ASSERT_EQ(Zulctl("backup " + Quote(again)).exitCode, 0);
    // Both backups must match byte for byte, so the written document may depend only on the
    // mouse's state.
    EXPECT_EQ(zul::test::ReadBytes(again), zul::test::ReadBytes(backup));
}

TEST_F(ProfileCli, ProfileFilesMoveAProfileAndDamagedOnesChangeNothing) {
    const auto file = folder.Path() / "gaming.pro";
    ASSERT_EQ(Zulctl("profile export 3 " + Quote(file)).exitCode, 0);
    const CliRun show = Zulctl("pro show " + Quote(file));
    ASSERT_EQ(show.exitCode, 0) << show.output;
    EXPECT_NE(show.output.find("Name:                      Gaming"), std::string::npos);
    EXPECT_NE(show.output.find("CPI 2:                     3200"), std::string::npos);

    // Importing into profile 5 brings over profile 3's name and CPI values.
    const CliRun import = Zulctl("profile import 5 " + Quote(file));
    ASSERT_EQ(import.exitCode, 0) << import.output;
    const CliRun dump = Zulctl("dump");
    EXPECT_NE(dump.output.find("Profile 5: Gaming\n  CPI 1:                     1600\n  CPI 2:"
                               "                     3200"),
              std::string::npos)
        << dump.output;

    const auto bytes = zul::test::ReadBytes(file);
    // Dropping the last three bytes cuts the final element.
    zul::test::WriteBytes(file, std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3));
    const auto stored = zul::test::ReadBytes(state);
    const CliRun damaged = Zulctl("profile import 2 " + Quote(file));
    // A damaged file exits with 1 and must leave the state file unchanged.
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.output.find("This file is not a valid profile file."), std::string::npos);
    EXPECT_EQ(zul::test::ReadBytes(state), stored);
}

}  // namespace
