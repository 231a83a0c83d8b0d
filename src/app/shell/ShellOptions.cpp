// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/shell/ShellOptions.h"

#include "device/UiText.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace zul::app {

namespace {

// "--name=value": true and the value when `arg` starts with "--name=".
bool TakeValue(const std::string& arg, const std::string& name, std::string& value) {
    // The head includes the "=", so a longer option never matches a shorter name: for
    // "--screenshots=dir", the head "--screenshot=" differs at the 's'. Likewise
    // "--simulate-latency=5" differs from "--simulate=" at the '-'.
    const std::string head = name + "=";
    if (arg.compare(0, head.size(), head) != 0) {
        return false;
    }
    // The value may be empty ("--screenshot=" gives ""), and each caller decides whether that is
    // accepted.
    value = arg.substr(head.size());
    return true;
}

// The toolkit's own options, which QApplication takes out of the command line
// itself ("-name" or "--name", as the toolkit takes both): with a value in the
// next argument, without one, and those also written "-name=value".
constexpr std::string_view kToolkitWithValue[] = {"platform",
                                                  "platformpluginpath",
                                                  "platformtheme",
                                                  "plugin",
                                                  "qwindowgeometry",
                                                  "geometry",
                                                  "qwindowtitle",
                                                  "title",
                                                  "qwindowicon",
                                                  "icon",
                                                  "session",
                                                  "style",
                                                  "stylesheet",
                                                  "display",
                                                  "name",
                                                  "visual"};
// These toolkit options take no value, so the argument after one is parsed as an option of its
// own.
constexpr std::string_view kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb",
                                              "testability"};
// These names are matched only in the joined "-name=value" form. A bare "-style" is matched
// earlier by kToolkitWithValue, because that table is checked first.
constexpr std::string_view kToolkitJoined[] = {"style", "stylesheet", "qmljsdebugger"};

// N is deduced from the array's type, so each table is searched over its full length without a
// separate count to keep in step.
template <std::size_t N>
bool Among(std::string_view name, const std::string_view (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The toolkit option's name without its dashes, or empty when `arg` is none.
std::string_view ToolkitName(std::string_view arg) {
    // An argument without a leading dash, or a lone "-", gives an empty view. An empty view is in
    // no table, so the argument goes on to the program's own options.
    if (arg.size() < 2 || arg[0] != '-') {
        return {};
    }
    // Both "-style" and "--style" become "style". "---style" becomes "-style", which matches no
    // table.
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    return arg;
}

}  // namespace

ShellParse ParseShellOptions(const std::vector<std::string>& args) {
    ShellParse parse;
    ShellOptions& o = parse.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        const std::string_view toolkit = ToolkitName(arg);
        // This is npos when there is no '='. For "-style=fusion" it is 5, so substr(0, 5) is
        // "style", which is found in kToolkitJoined.
        const std::size_t equals = toolkit.find('=');
        if (Among(toolkit, kToolkitWithValue)) {
            // A value-taking toolkit option in the last place has nothing after it. Parsing stops
            // at once, with an error that names the option.
            if (i + 1 == args.size()) {
                parse.error = {ZUL_TEXT("core", "%1 needs a value"), {arg}};
                return parse;
            }
            // The value is skipped as well, so in "-platform offscreen" the word "offscreen" is
            // not reported as an unknown option.
            ++i;  // QApplication takes it with its value
        } else if (Among(toolkit, kToolkitFlags) ||
                   (equals != std::string_view::npos &&
                    Among(toolkit.substr(0, equals), kToolkitJoined))) {
            // QApplication takes it
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--trace") {
            o.trace = true;
        } else if (arg == "--simulate") {
            o.simulate = true;
        } else if (TakeValue(arg, "--simulate", value)) {
            if (value.empty()) {
                parse.error = {ZUL_TEXT("core", "--simulate= needs a file name"), {}};
                return parse;
            }
            o.simulate = true;
            o.simulateFile = value;
        } else if (TakeValue(arg, "--simulate-latency", value)) {
            // from_chars must consume the whole value. "50" gives 50. "50ms" stops at 'm', so end
            // falls short and the value is refused. "-5" parses but is below 0, and "20000" is
            // above 10000.
            int ms = -1;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), ms);
            if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
                ms < 0 || ms > 10000) {
                parse.error = {
                    ZUL_TEXT("core",
                             "--simulate-latency needs a number of milliseconds (0 to 10000)"),
                    {}};
                return parse;
            }
            o.simulateLatencyMs = ms;
        } else if (TakeValue(arg, "--screenshot", value) && !value.empty()) {
            o.screenshotFile = value;
        } else if (TakeValue(arg, "--bench", value) &&
                   (value == "mapped" || value == "idle" || value == "ready" || value == "apply" ||
                    value == "apply-hold" || value == "apply-stay" || value == "stall" ||
                    value == "visit")) {
            o.bench = value;
        } else if (TakeValue(arg, "--screenshots", value) && !value.empty()) {
            o.screenshotFolder = value;
        } else {
            parse.error = {ZUL_TEXT("core", "unknown option '%1'"), {arg}};
            return parse;
        }
    }
    // This check runs after the loop, so it holds whatever the order of --simulate and
    // --simulate-latency. A latency of 0 is accepted without --simulate. The options parsed so far
    // are still returned together with the error.
    if (o.simulateLatencyMs > 0 && !o.simulate) {
        parse.error = {ZUL_TEXT("core", "--simulate-latency works only with --simulate"), {}};
    }
    return parse;
}

// The usage text lists only the public options. --screenshot, --screenshots and --bench are parsed
// but not shown here.
std::string ShellUsage() {
    // Marked for the translation, which the program prints in its language.
    return ZUL_TEXT(
        "Program",
        "Usage: zul-config [options]\n"
        "The configuration program of the Quorvane Zul mouse.\n"
        "\n"
        "  --simulate[=FILE]       use the virtual mouse; with FILE, its state is kept there\n"
        "  --simulate-latency=MS   the virtual mouse answers each HID call after MS ms\n"
        "  --trace                 print every feature report on standard error\n"
        "  --help                  show this text\n"
        "  --version               show the program's version\n"
        "\n"
        "Qt's own options (-platform, -display, -style and the others) are passed to Qt.\n");
}

}  // namespace zul::app
