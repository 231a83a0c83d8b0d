// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl and the files it writes and reads: replaced whole or not at all,
// read no further than their formats need, and one state file shared by
// commands that run at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/FileTraps.h"
#include "support/RunCommand.h"

#ifndef ZULCTL_PATH
#error "ZULCTL_PATH must name the zulctl binary"
#endif

namespace {

using zul::test::CliRun;
using zul::test::RunCommand;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

struct Outcome {
    int exitCode = -1;  // -1: killed
    std::string out;
    std::string err;
};

class ZulctlFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("zulctl-files-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        state_ = (dir_ / "mouse.json").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The command line that runs zulctl with `args` in the test's folders.
    std::string Line(const std::string& args, const std::string& errName = "stderr.txt") const {
        return "ZUL_NO_DEVICE_WAIT=1 XDG_CONFIG_HOME='" + dir_.string() + "' XDG_DATA_HOME='" +
               dir_.string() + "' " + ZULCTL_PATH + " " + args + " </dev/null 2>'" +
               (dir_ / errName).string() + "'";
    }

    // Runs zulctl after the shell `setup` (limits, traps); memory is always
    // limited, so that a read without bound fails here and not on the machine.
    Outcome Zulctl(const std::string& args, const std::string& setup = "") {
        const CliRun result = RunCommand("ulimit -v 1000000; " + setup + Line(args));
        return {result.exitCode, result.output, ReadText(dir_ / "stderr.txt")};
    }

    // CPI 1 of a profile as the virtual mouse keeps it: block 2 holds frame
    // bytes 6.. as hex, CPI 1 little-endian in frame bytes 7 and 8.
    int Cpi1InState(int profileIndex) const {
        const auto state = nlohmann::json::parse(ReadText(state_));
        const std::string block = state.at("profiles").at(profileIndex).at("blocks").at(1);
        return std::stoi(block.substr(2, 2), nullptr, 16) |
               (std::stoi(block.substr(4, 2), nullptr, 16) << 8);
    }

    std::filesystem::path dir_;
    std::string state_;
};

// A write cut short (here by the file size limit, which kills the process as
// a crash or a full disk would end it) leaves the file as it was, or no file:
// never a file cut short under the name of a backup.
TEST_F(ZulctlFilesTest, AWriteCutShortLeavesNoDamagedFile) {
    // Limits in 512-byte blocks: every file of these commands is larger.
    const std::string cut = "ulimit -f 2; ";
    const std::string backup = (dir_ / "backup.json").string();
    ASSERT_EQ(Zulctl("--simulate=" + state_ + " backup " + backup).exitCode, 0);
    const std::string before = ReadText(backup);
    ASSERT_GT(before.size(), 1024u);
    EXPECT_NE(Zulctl("--simulate=" + state_ + " backup " + backup, cut).exitCode, 0);
    EXPECT_TRUE(ReadText(backup) == before) << "the old backup was damaged";

    // The backup before a firmware upgrade, into the user data folder.
    auto state = nlohmann::json::parse(ReadText(state_));
    state["firmware"] = {1, 4, 1};
    WriteText(state_, state.dump(2));
    EXPECT_NE(Zulctl("--simulate=" + state_ + " firmware flash --yes", cut).exitCode, 0);
    const auto data = dir_ / "Quorvane Zul";
    if (std::filesystem::exists(data)) {
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.front() == '.') << name << " holds " << entry.file_size() << " bytes";
        }
    }
    EXPECT_EQ(nlohmann::json::parse(ReadText(state_)).at("firmware"), state.at("firmware"));
}

// A state that could not be saved is a failed command: its change is lost.
TEST_F(ZulctlFilesTest, AStateThatCannotBeSavedFailsTheCommand) {
    ASSERT_EQ(Zulctl("--simulate=" + state_ + " info").exitCode, 0);
    const std::string before = ReadText(state_);
    // The state file (over 1 KiB) cannot be written; the write fails instead
    // of killing the process.
    const Outcome run =
        Zulctl("--simulate=" + state_ + " set --profile 2 cpi1=900", "trap '' XFSZ; ulimit -f 2; ");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.err.find("cannot save the virtual mouse"), std::string::npos) << run.err;
    EXPECT_EQ(ReadText(state_), before);
}

// Two commands at once on one state file: each finds the other's change.
TEST_F(ZulctlFilesTest, CommandsAtOnceOnOneStateLoseNoUpdate) {
    ASSERT_EQ(Zulctl("--simulate=" + state_ + " info").exitCode, 0);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        const int cpi2 = 400 + 100 * round;
        const int cpi3 = 1200 + 100 * round;
        const CliRun both = RunCommand(
            "(" +
            Line("--simulate=" + state_ + " set --profile 2 cpi1=" + std::to_string(cpi2),
                 "a.txt") +
            ") >/dev/null & (" +
            Line("--simulate=" + state_ + " set --profile 3 cpi1=" + std::to_string(cpi3),
                 "b.txt") +
            ") >/dev/null & wait");
        ASSERT_EQ(both.exitCode, 0);
        EXPECT_EQ(Cpi1InState(1), cpi2);
        EXPECT_EQ(Cpi1InState(2), cpi3);
    }
    // No temporary is left beside the state file.
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

// A mouse pulled out in the middle of a command: the command says so and
// ends at once, without retrying every command and macro slot.
TEST_F(ZulctlFilesTest, AMouseUnpluggedDuringACommandIsReportedAtOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"dump", "while its profiles were read"},
        {"set --profile 2 cpi1=900", "while its profiles were read"},
    };
    for (const auto& [args, said] : cases) {
        SCOPED_TRACE(args);
        // The greeting, the version check and three profile reads go through.
        const Outcome run =
            Zulctl(std::string("--simulate --trace ") + args, "export ZUL_SIM_UNPLUG_AFTER=5; ");
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("No such device"), std::string::npos) << run.err;
        // Every HID call is a trace line: a handful, not tens of thousands.
        const auto calls = std::count(run.err.begin(), run.err.end(), '\n');
        EXPECT_LT(calls, 40) << run.err;
    }
}

// Every file zulctl reads is read only as far as its format needs, and only
// when it is a regular file: a FIFO or a device is refused at once, never
// waited on (a hang would end at the guard's timeout, with status 124).
TEST_F(ZulctlFilesTest, EveryFileReadHasABoundAndIsARegularFile) {
    struct Case {
        const char* what;
        std::string args;  // FILE stands for the file read
        bool bound;        // the bound is named when the file is too large
    };
    const std::string out = (dir_ / "image.bin").string();
    const Case cases[] = {
        {"HEX file", "firmware image --hex FILE --out " + out, true},
        {"backup", "--simulate restore FILE", true},
        {"state file", "--simulate=FILE info", true},
        {"profile file", "pro show FILE", true},
        {"macro file", "macro show FILE", false},
        {"settings of set --from", "--simulate set --from FILE", true},
    };
    const auto large = dir_ / "large";
    std::ofstream(large).close();
    std::filesystem::resize_file(large, 8 << 20);  // sparse: more than every bound
    const auto fifo = dir_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::filesystem::path, const char*> files[] = {
        {large, "larger than any"},
        {fifo, "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
    };
    for (const Case& c : cases) {
        for (const auto& [file, said] : files) {
            if (file == large && !c.bound) {
                continue;
            }
            SCOPED_TRACE(std::string(c.what) + " " + file.string());
            std::string args = c.args;
            args.replace(args.find("FILE"), 4, file.string());
            const Outcome run = Zulctl(args, "timeout 60 env ");
            EXPECT_NE(run.exitCode, 0) << run.out;
            EXPECT_NE(run.exitCode, 124) << "waited on " << file;
            EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// Every file zulctl writes refuses a link of another user, a device, a FIFO
// and a folder at its name (or at the end of an own link), with status 1 and
// nothing replaced; the settings file's refusal comes after the mouse took
// the profiles, with status 4.
TEST_F(ZulctlFilesTest, WritesRefuseLinksOfOthersDevicesFifosAndFolders) {
    struct Case {
        const char* what;
        std::string args;  // FILE stands for the file written
        std::filesystem::path file;
        int exitCode;
        bool readFirst = false;  // the read refuses it before any write
    };
    const auto settings = dir_ / "Quorvane Zul" / "pointer.conf";
    const Case cases[] = {
        {"backup", "--simulate backup FILE", dir_ / "backup.json", 1},
        {"profile file", "--simulate profile export 2 FILE", dir_ / "sniper.pro", 1},
        {"macro file", "macro write FILE Fire A@0", dir_ / "Fire.rma", 1},
        {"firmware image", "firmware image --out FILE", dir_ / "image.bin", 1},
        {"state file", "--simulate=FILE name 2 Sniper", dir_ / "mouse.json", 1, true},
        {"settings file", "--simulate set cpi1=900", settings, 4},
    };
    std::filesystem::create_directories(settings.parent_path());
    for (const Case& c : cases) {
        for (const zul::test::FileTrap& trap : zul::test::FileTraps()) {
            if (trap.needsRoot && ::geteuid() != 0) {
                continue;  // giving a link to another user and making a device need root
            }
            SCOPED_TRACE(std::string(c.what) + " at " + trap.what);
            ASSERT_TRUE(trap.plant(c.file));
            std::string args = c.args;
            if (const auto at = args.find("FILE"); at != std::string::npos) {
                args.replace(at, 4, c.file.string());
            }
            const Outcome run = Zulctl(args, "timeout 60 env ");
            EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
            EXPECT_TRUE(trap.intact(c.file));
            if (c.readFirst && trap.what != std::string("a link of another user to their file")) {
                EXPECT_NE(run.err.find("is not a regular file"), std::string::npos) << run.err;
            } else if (c.exitCode == 1) {
                EXPECT_NE(run.err.find(trap.said), std::string::npos) << run.err;
            } else {
                EXPECT_NE(run.err.find("refused some of the pointer settings"), std::string::npos)
                    << run.err;
            }
            // Nothing but the trap is left: no temporary beside it.
            std::filesystem::remove_all(c.file);
            std::filesystem::remove_all(zul::test::traps::Beside(c.file));
            for (const auto& entry : std::filesystem::directory_iterator(c.file.parent_path())) {
                EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
            }
        }
    }
}

// The image never goes over the HEX text it is built from, by whatever path
// the two are named.
TEST_F(ZulctlFilesTest, TheImageIsNotWrittenOverItsHexFile) {
    const auto hex = dir_ / "fw.hex";
    const std::string text = ":0100000042BD\r\n:00000001FF\r\n";
    WriteText(hex, text);
    std::filesystem::create_directories(dir_ / "sub");
    std::filesystem::create_symlink(hex, dir_ / "link.hex");
    const std::string outs[] = {hex.string(), (dir_ / "sub" / ".." / "fw.hex").string(),
                                (dir_ / "link.hex").string()};
    for (const std::string& out : outs) {
        SCOPED_TRACE(out);
        const Outcome run = Zulctl("firmware image --hex " + hex.string() + " --out " + out);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("is the HEX file itself"), std::string::npos) << run.err;
        EXPECT_EQ(ReadText(hex), text);
    }
    EXPECT_EQ(Zulctl("firmware image --hex " + hex.string() + " --out " + (dir_ / "x.bin").string())
                  .exitCode,
              0);
    EXPECT_EQ(std::filesystem::file_size(dir_ / "x.bin"), 32768u);
}

}  // namespace
