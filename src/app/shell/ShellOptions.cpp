#include "app/shell/ShellOptions.h"

#include <charconv>

namespace zul::app {

namespace {

// "--name=value": true and the value when `arg` starts with "--name=".
bool TakeValue(const std::string& arg, const std::string& name, std::string& value) {
    const std::string head = name + "=";
    if (arg.compare(0, head.size(), head) != 0) {
        return false;
    }
    value = arg.substr(head.size());
    return true;
}

}  // namespace

ShellParse ParseShellOptions(const std::vector<std::string>& args) {
    ShellParse parse;
    ShellOptions& o = parse.options;
    for (const std::string& arg : args) {
        std::string value;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--trace") {
            o.trace = true;
        } else if (arg == "--simulate") {
            o.simulate = true;
        } else if (TakeValue(arg, "--simulate", value)) {
            if (value.empty()) {
                parse.error = "--simulate= needs a file name";
                return parse;
            }
            o.simulate = true;
            o.simulateFile = value;
        } else if (TakeValue(arg, "--simulate-latency", value)) {
            int ms = -1;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), ms);
            if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
                ms < 0 || ms > 10000) {
                parse.error = "--simulate-latency needs a number of milliseconds (0 to 10000)";
                return parse;
            }
            o.simulateLatencyMs = ms;
        } else if (TakeValue(arg, "--screenshot", value) && !value.empty()) {
            o.screenshotFile = value;
        } else if (TakeValue(arg, "--bench", value) &&
                   (value == "mapped" || value == "idle" || value == "ready" || value == "apply" ||
                    value == "apply-hold")) {
            o.bench = value;
        } else if (TakeValue(arg, "--screenshots", value) && !value.empty()) {
            o.screenshotFolder = value;
        } else {
            parse.error = "unknown option '" + arg + "'";
            return parse;
        }
    }
    if (o.simulateLatencyMs > 0 && !o.simulate) {
        parse.error = "--simulate-latency works only with --simulate";
    }
    return parse;
}

std::string ShellUsage() {
    return "Usage: zul-config [options]\n"
           "The configuration program of the Quorvane Zul mouse.\n"
           "\n"
           "  --simulate[=FILE]       use the virtual mouse; with FILE, its state is kept there\n"
           "  --simulate-latency=MS   the virtual mouse answers each HID call after MS ms\n"
           "  --trace                 print every feature report on standard error\n"
           "  --help                  show this text\n"
           "  --version               show the program's version\n";
}

}  // namespace zul::app
