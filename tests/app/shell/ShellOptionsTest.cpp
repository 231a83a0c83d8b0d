// SPDX-License-Identifier: GPL-2.0-or-later
// zul-config's command line.
#include <gtest/gtest.h>

#include "app/shell/ShellOptions.h"

namespace zul::test {
namespace {

using app::ParseShellOptions;

TEST(ShellOptions, AcceptedCommandLines) {
    auto p = ParseShellOptions({});
    EXPECT_TRUE(p.error.empty());
    EXPECT_FALSE(p.options.simulate);

    p = ParseShellOptions({"--simulate"});
    EXPECT_TRUE(p.options.simulate);
    EXPECT_TRUE(p.options.simulateFile.empty());

    p = ParseShellOptions({"--simulate=/tmp/m.json", "--trace", "--simulate-latency=1"});
    EXPECT_TRUE(p.error.empty()) << p.error.Filled();
    EXPECT_EQ(p.options.simulateFile, "/tmp/m.json");
    EXPECT_TRUE(p.options.trace);
    EXPECT_EQ(p.options.simulateLatencyMs, 1);

    EXPECT_TRUE(ParseShellOptions({"--help"}).options.help);
    EXPECT_TRUE(ParseShellOptions({"--version"}).options.version);
}

TEST(ShellOptions, RefusedCommandLines) {
    const std::vector<std::vector<std::string>> bad = {
        {"--simulate="},
        {"--simulate", "--simulate-latency=abc"},
        {"--simulate", "--simulate-latency=-3"},
        {"--simulate", "--simulate-latency=5ms"},
        {"--simulate-latency=5"},  // without the virtual mouse
        {"--simulat"},
        {"simulate"},
    };
    for (const auto& args : bad) {
        EXPECT_FALSE(ParseShellOptions(args).error.empty()) << args[0];
    }
}

// Qt takes its own options out of the command line itself: they pass, each
// with its value, and the program's options around them still count.
TEST(ShellOptions, QtsOwnOptionsAreLeftToQt) {
    const struct {
        std::vector<std::string> args;
        bool simulate;
    } accepted[] = {
        {{"-platform", "offscreen", "--simulate"}, true},
        {{"--platform", "xcb"}, false},
        {{"-display", ":1", "-geometry", "800x600", "--simulate"}, true},
        {{"-style=Fusion", "-reverse", "-qmljsdebugger=port:1234", "-stylesheet", "a.qss"}, false},
        {{"-platform", "--simulate"}, false},  // the next argument is its value, as Qt takes it
    };
    for (const auto& c : accepted) {
        const auto p = ParseShellOptions(c.args);
        EXPECT_TRUE(p.error.empty()) << c.args[0] << ": " << p.error.Filled();
        EXPECT_EQ(p.options.simulate, c.simulate) << c.args[0];
    }
    const std::vector<std::vector<std::string>> refused = {
        {"-platform"},  // without its value
        {"-platforms", "offscreen"},
        {"-qmljsdebugger"},
        {"offscreen"},
    };
    for (const auto& args : refused) {
        EXPECT_FALSE(ParseShellOptions(args).error.empty()) << args[0];
    }
}

}  // namespace
}  // namespace zul::test
