/*
 * Parses "RGB(r,g,b)" by walking a string_view: the exact head, then number, comma, number, comma,
 * number and closing parenthesis. Each helper skips spaces and consumes what it matched. Any
 * failed step gives nothing, and text after the parenthesis is ignored.
 */
#include "app/main/ColourString.h"

#include <charconv>

namespace zul::app {

namespace {

bool TakeNumber(std::string_view& text, int& value) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    // from_chars takes neither leading spaces nor '+'; a '-' sign parses but fails the range
    // check. So "RGB( 12 , 0,255)" parses, while 256 or -1 fails.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value < 0 || value > 255) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

bool Take(std::string_view& text, char c) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() != c) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<Rgb> ParseColourString(std::string_view text) {
    constexpr std::string_view kHead = "RGB(";
    if (text.substr(0, kHead.size()) != kHead) {
        return std::nullopt;
    }
    text.remove_prefix(kHead.size());
    Rgb rgb;
    if (!TakeNumber(text, rgb.red) || !Take(text, ',') || !TakeNumber(text, rgb.green) ||
        !Take(text, ',') || !TakeNumber(text, rgb.blue) || !Take(text, ')')) {
        return std::nullopt;
    }
    return rgb;
}

}  // namespace zul::app
