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
    EXPECT_TRUE(p.error.empty()) << p.error;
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

}  // namespace
}  // namespace zul::test
