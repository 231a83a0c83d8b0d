// The colours of the device resource library are stored as strings of the
// form "RGB(r,g,b)" (with or without leading zeros).
#pragma once

#include <optional>
#include <string_view>

namespace zul::app {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// Red, green and blue from "RGB(%d,%d,%d)"; nothing when the text is not of
// that form or a part lies outside 0..255.
std::optional<Rgb> ParseColourString(std::string_view text);

}  // namespace zul::app
