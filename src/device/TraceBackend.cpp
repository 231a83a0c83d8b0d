// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/TraceBackend.h"

#include <array>

namespace zul {

// A failed call prints only the verb, "!" and the code; otherwise each byte becomes two digits
// (0xA5 gives "a5") for at most kReportSize bytes, and the zeroed array ends the text early when
// size is smaller.
void TraceBackend::Line(const char* verb, int error, const std::uint8_t* report, std::size_t size) {
    if (error != 0) {
        std::fprintf(out_, "%s! %d\n", verb, error);
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::array<char, 2 * kReportSize + 1> hex{};
    const std::size_t n = size < kReportSize ? size : kReportSize;
    for (std::size_t i = 0; i < n; ++i) {
        hex[2 * i] = kHex[report[i] >> 4];
        hex[2 * i + 1] = kHex[report[i] & 0xF];
    }
    std::fprintf(out_, "%s %s\n", verb, hex.data());
}

// The inner call runs first, so the line shows the report as written or, for a read, as filled in;
// the inner error goes back unchanged.
int TraceBackend::WriteFeature(HidHandle handle, const std::uint8_t* report, std::size_t size) {
    const int error = inner_.WriteFeature(handle, report, size);
    Line("set", error, report, size);
    return error;
}

int TraceBackend::ReadFeature(HidHandle handle, std::uint8_t* report, std::size_t size) {
    const int error = inner_.ReadFeature(handle, report, size);
    Line("get", error, report, size);
    return error;
}

}  // namespace zul
