// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/UiText.h"

namespace zul {

// Only one digit after % counts: with args {"a","b"}, "%2 and %3" gives "b and %3" and "%10" gives
// "a0"; a % with no matching arg stays as it is.
std::string FillText(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t index = text[i] == '%' && next >= '1' && next <= '9'
                                      ? static_cast<std::size_t>(next - '1')
                                      : args.size();
        if (index < args.size()) {
            out += args[index];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string UiText::Filled() const {
    return FillText(text, args);
}

}  // namespace zul
