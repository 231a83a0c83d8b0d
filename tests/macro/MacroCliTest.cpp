// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl macro, end to end: the built tool run with its data folder in a
// temporary folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "TempFolder.h"
#include "macro/RmaFile.h"
#include "support/RunCommand.h"

namespace {

using zul::test::CliRun;

CliRun Zulctl(const std::filesystem::path& dataHome, const std::string& arguments) {
    // XDG_DATA_HOME points the tool's data folder at the temporary folder, and 2>&1 puts error
    // messages into the same output that the tests search. ZULCTL_PATH is joined by literal
    // concatenation, so it must be a string literal.
    const std::string command =
        "XDG_DATA_HOME='" + dataHome.string() + "' '" ZULCTL_PATH "' " + arguments + " 2>&1";
    return zul::test::RunCommand(command);
}

class MacroCli : public ::testing::Test {
  protected:
    // Single quotes keep spaces in paths as one shell argument.
    std::string Quote(const std::filesystem::path& path) { return "'" + path.string() + "'"; }
    zul::test::TempFolder folder;
    // This is the library folder that the tool uses under the temporary data home, where bare file
    // names are looked up.
    std::filesystem::path macros = folder.Path() / "Quorvane Zul" / "MacroSet";
};

TEST_F(MacroCli, WriteShowAndListAgree) {
    const auto fire = macros / "Fire.rma";
    EXPECT_EQ(Zulctl(folder.Path(), "macro list").exitCode, 0);  // creates the folder
    ASSERT_TRUE(std::filesystem::is_directory(macros));
    // Each event is written as a code and a time in milliseconds, joined by @.
    const CliRun write =
        Zulctl(folder.Path(),
               "macro write " + Quote(fire) + " Fire 0x001E@0 0x0400@100 0x8400@1334 0x801E@1334");
    ASSERT_EQ(write.exitCode, 0) << write.output;
    EXPECT_EQ(zul::test::ReadBytes(fire).size(), 4u + 24 + 4 + 8 + 4 + 8 + 2 + 16);

    const CliRun show = Zulctl(folder.Path(), "macro show " + Quote(fire));
    ASSERT_EQ(show.exitCode, 0) << show.output;
    // Pauses come from the gaps between times: 0 to 100 gives 0.100 and 100 to 1334 gives 1.234,
    // while the two events at 1334 get no pause line. 0x8400 is the release of wheel code 0x0400.
    EXPECT_EQ(show.output,
              "Name: Fire\nEvents: 4\n"
              "  press    A\n"
              "  pause    0.100 sec delay\n"
              "  mouse    Wheel Down\n"
              "  pause    1.234 sec delay\n"
              "  mouse    Wheel Up\n"
              "  release  A\n");

    ASSERT_EQ(Zulctl(folder.Path(), "macro write " + Quote(macros / "Jump.rma") + " Jump 0x39@0")
                  .exitCode,
              0);
    // The JSON list carries the name and the event count of each file.
    const CliRun list = Zulctl(folder.Path(), "macro list --json");
    ASSERT_EQ(list.exitCode, 0) << list.output;
    EXPECT_NE(list.output.find("\"name\": \"Fire\""), std::string::npos);
    EXPECT_NE(list.output.find("\"event-count\": 4"), std::string::npos);
    EXPECT_NE(list.output.find("\"name\": \"Jump\""), std::string::npos);
}

TEST_F(MacroCli, BadInputIsAUsageErrorAndForeignFilesAFailure) {
    const auto file = folder.Path() / "x.rma";
    // Exit code 2 is a usage error: a name with a slash, an event without an @ time, and times
    // that go back from 9 to 3 ms are all refused before anything is written.
    EXPECT_EQ(Zulctl(folder.Path(), "macro write " + Quote(file) + " 'a/b' 0x1E@0").exitCode, 2);
    EXPECT_EQ(Zulctl(folder.Path(), "macro write " + Quote(file) + " ok 0x1E").exitCode, 2);
    EXPECT_EQ(Zulctl(folder.Path(), "macro write " + Quote(file) + " ok 0x1E@9 0x9E@3").exitCode,
              2);
    EXPECT_FALSE(std::filesystem::exists(file));
    // A few bytes that do not form a macro file, used to get the "not a macro file" failure.
    zul::test::WriteBytes(file, {0xFF, 0xFE, 0xFF, 0x01, 'X', 0});
    const CliRun show = Zulctl(folder.Path(), "macro show " + Quote(file));
    EXPECT_EQ(show.exitCode, 1);
    EXPECT_NE(show.output.find("not a macro file"), std::string::npos);
    // A missing file and a bare name not found in the library are failures with exit code 1, not
    // usage errors. The message gives the library path that was tried.
    EXPECT_EQ(Zulctl(folder.Path(), "macro show " + Quote(folder.Path() / "none.rma")).exitCode, 1);
    const CliRun none = Zulctl(folder.Path(), "macro show None");
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.output.find("MacroSet/None.rma"), std::string::npos) << none.output;
}

// Key names and the editor's words, a bare file name into the library, and
// refusals for unknown words and files that are no .rma.
TEST_F(MacroCli, WriteTakesTheEditorsWordsAndABareNameGoesToTheLibrary) {
    // A-up is the release form of the @ syntax, and each word of the second form is kind:value,
    // with pause given in seconds.
    ASSERT_EQ(Zulctl(folder.Path(), "macro write Fire.rma Fire A@0 A-up@100").exitCode, 0);
    ASSERT_EQ(Zulctl(folder.Path(),
                     "macro write Tap.rma Tap press:A pause:0.100 release:A 'mouse:Wheel Up'")
                  .exitCode,
              0);
    ASSERT_EQ(Zulctl(folder.Path(), "macro write One.rma One 0x001E@0").exitCode, 0);
    // A bare name is shown from the library, with or without .rma.
    const CliRun show = Zulctl(folder.Path(), "macro show Tap.rma");
    // The pause word adds no event, so three events show as four lines, the pause included.
    EXPECT_EQ(show.output,
              "Name: Tap\nEvents: 3\n"
              "  press    A\n"
              "  pause    0.100 sec delay\n"
              "  release  A\n"
              "  mouse    Wheel Up\n");
    const CliRun fire = Zulctl(folder.Path(), "macro show Fire");
    // A@0 A-up@100 shows the same three lines as press, pause:0.100 and release, so both forms
    // store the same offsets.
    EXPECT_NE(fire.output.find("  press    A\n  pause    0.100 sec delay\n  release  A\n"),
              std::string::npos)
        << fire.output;
    const CliRun list = Zulctl(folder.Path(), "macro list");
    // A single event is counted in the singular.
    EXPECT_NE(list.output.find("  1 event\n"), std::string::npos) << list.output;

    // Unknown words, unknown keys, negative pauses and a file without the .rma extension each exit
    // with 2 and tell that nothing was written. X.rma must not appear in the library.
    for (const char* refused : {"macro write X.rma X bogus@0", "macro write X.rma X press:Nokey",
                                "macro write X.rma X pause:-1", "macro write X.txt X A@0"}) {
        SCOPED_TRACE(refused);
        const CliRun run = Zulctl(folder.Path(), refused);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find("Nothing was written"), std::string::npos) << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(macros / "X.rma"));
}

// A button of the mouse keeps 99 characters of a name: a longer one is
// refused with the reason, and nothing is written.
TEST_F(MacroCli, NamesLongerThanAButtonKeepsAreRefused) {
    struct Case {
        std::string name;
        int exitCode;
    };
    // The euro name counts only 99 characters, yet it is still expected to be refused.
    std::string euros;
    for (int i = 0; i < 99; ++i) {
        euros += "\u20AC";  // 3 bytes each: 297 bytes, too long for a file name
    }
    const Case cases[] = {
        {std::string(99, 'n'), 0},
        {std::string(100, 'n'), 2},
        {std::string(251, 'n'), 2},
        {std::string(60, 'e') + "\U0001F525\U0001F525\U0001F525\U0001F525\U0001F525"
                                "\U0001F525\U0001F525\U0001F525\U0001F525\U0001F525"
                                "\U0001F525\U0001F525\U0001F525\U0001F525\U0001F525"
                                "\U0001F525\U0001F525\U0001F525\U0001F525\U0001F525",
         2},  // 60 + 2 × 20 = 100 characters
        {euros, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder.Path() / "x.rma";
        // The file is removed before each run, so exists() reflects only that run.
        std::filesystem::remove(file);
        const CliRun run =
            Zulctl(folder.Path(), "macro write " + Quote(file) + " '" + c.name + "' 0x1E@0");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_EQ(std::filesystem::exists(file), c.exitCode == 0);
        if (c.exitCode != 0) {
            EXPECT_NE(run.output.find("99"), std::string::npos) << run.output;
            EXPECT_NE(run.output.find("Nothing was written"), std::string::npos) << run.output;
        }
    }
}

// Names that could never be saved, or that would forge output lines or
// recolour the terminal, do not enter; names from files are printed escaped.
TEST_F(MacroCli, NamesBeyondAFileNameOrWithControlCharactersAreRefusedAndShownEscaped) {
    const auto file = folder.Path() / "x.rma";
    // 252 bytes plus ".rma" make 256 bytes, one more than a 255-byte file-name limit, while the
    // earlier 251-byte case fits it. The other two names carry a newline and an escape sequence.
    for (const std::string& name :
         {std::string(252, 'n'), std::string("two\nlines"), std::string("\x1b[31mred")}) {
        SCOPED_TRACE(name.size());
        const CliRun run =
            Zulctl(folder.Path(), "macro write " + Quote(file) + " '" + name + "' 0x1E@0");
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_FALSE(std::filesystem::exists(file));
    }

    // The name with an escape byte is written with SerializeMacroFile, since the tool itself
    // refuses such a name. show must then print it with the escape byte spelled out and not emit
    // the raw byte.
    const auto red = folder.Path() / "Red\x1b[31m.rma";
    zul::MacroEntry entry;
    entry.name = u"Red\x1b[31m";
    entry.eventCount = 1;
    entry.events[0] = 0x1E;
    const auto bytes = zul::SerializeMacroFile(entry);
    zul::test::WriteBytes(red, bytes);
    const CliRun show = Zulctl(folder.Path(), "macro show " + Quote(red));
    ASSERT_EQ(show.exitCode, 0) << show.output;
    EXPECT_EQ(show.output.find('\x1b'), std::string::npos) << show.output;
    EXPECT_NE(show.output.find("Name: Red\\x1B[31m\n"), std::string::npos) << show.output;
}

}  // namespace
