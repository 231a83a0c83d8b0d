// SPDX-License-Identifier: GPL-2.0-or-later
#include "sim/SimEnvironment.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace zul::sim {

namespace {

// A null text means the variable is unset. That is no error, and `out` keeps what the caller put
// there. Otherwise the whole text must parse. from_chars stops at the first non-digit, so "12ms"
// leaves `rest` short of `end` and is refused. An empty text gives text == end. A leading minus
// parses but fails value < 0, and a number too big for int64 sets `problem`. Example: "1500" with
// high 1000000 sets out to 1500.
bool WholeNumber(const char* name, const char* text, std::int64_t high, const char* unit,
                 std::int64_t& out, std::string& error) {
    if (text == nullptr) {
        return true;
    }
    const char* end = text + std::strlen(text);
    std::int64_t value = 0;
    const auto [rest, problem] = std::from_chars(text, end, value);
    if (problem != std::errc() || rest != end || text == end || value < 0 || value > high) {
        error = std::string(name) + "=" + text + " is not a number of " + unit + " from 0 to " +
                std::to_string(high) + "; give a whole number or unset it";
        return false;
    }
    out = value;
    return true;
}

}  // namespace

// The -1 starting values mean "not set" and survive any null input, because WholeNumber writes
// nothing then. The silent call time starts at 0, so when it is unset a silent call takes no time.
// The checks short-circuit: the message names the first bad variable in this order, and `out` is
// untouched on any failure.
bool ParseSimEnvironment(const char* unplugAfter, const char* replugAfterMs, SimEnvironment& out,
                         std::string& error, const char* silentAfter, const char* silentCallMs) {
    std::int64_t unplug = -1;
    std::int64_t replug = -1;
    std::int64_t silent = -1;
    std::int64_t silentCall = 0;
    if (!WholeNumber("ZUL_SIM_UNPLUG_AFTER", unplugAfter, 1000000, "commands", unplug, error) ||
        !WholeNumber("ZUL_SIM_REPLUG_AFTER_MS", replugAfterMs, 3600000, "milliseconds", replug,
                     error) ||
        !WholeNumber("ZUL_SIM_SILENT_AFTER", silentAfter, 1000000, "commands", silent, error) ||
        !WholeNumber("ZUL_SIM_SILENT_CALL_MS", silentCallMs, 3600000, "milliseconds", silentCall,
                     error)) {
        return false;
    }
    // These int casts cannot overflow, because both command counts were capped at 1000000.
    out.unplugAfter = static_cast<int>(unplug);
    out.replugAfterMs = replug;
    out.silentAfter = static_cast<int>(silent);
    out.silentCallMs = silentCall;
    return true;
}

bool ReadSimEnvironment(SimEnvironment& out, std::string& error) {
    return ParseSimEnvironment(
        std::getenv("ZUL_SIM_UNPLUG_AFTER"), std::getenv("ZUL_SIM_REPLUG_AFTER_MS"), out, error,
        std::getenv("ZUL_SIM_SILENT_AFTER"), std::getenv("ZUL_SIM_SILENT_CALL_MS"));
}

// A fault is set only when its value is 0 or more, so an unset variable leaves that part of the
// mouse as it was. The millisecond call time converts implicitly to the microseconds that
// SilentAfterCommands takes.
void ApplySimEnvironment(const SimEnvironment& environment, VirtualMouse& mouse) {
    if (environment.unplugAfter >= 0) {
        mouse.UnplugAfterCommands(environment.unplugAfter);
    }
    if (environment.replugAfterMs >= 0) {
        mouse.ReplugAfterMs(environment.replugAfterMs);
    }
    if (environment.silentAfter >= 0) {
        mouse.SilentAfterCommands(environment.silentAfter,
                                  std::chrono::milliseconds(environment.silentCallMs));
    }
}

}  // namespace zul::sim
