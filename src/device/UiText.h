// SPDX-License-Identifier: GPL-2.0-or-later
// Marks a text of the core that the window or zulctl shows: the text stays
// as it is here (the core has no translations); the extraction of the texts
// to translate finds it, and the program translates it where it shows it
// (i18n::Tr(context, text)).
#pragma once

#include <string>
#include <vector>

#define ZUL_TEXT(context, text) text

namespace zul {

// A text of the core with values: `text` is marked with ZUL_TEXT("core", ...)
// and its %1, %2, ... take `args` (names, numbers, or texts of their own,
// which are marked too). The window and zulctl translate the text and then
// fill it; Filled() is the English.
struct UiText {
    const char* text = "";
    std::vector<std::string> args;

    std::string Filled() const;
    bool empty() const { return *text == '\0'; }
};

// `text` with each %1 .. %9 that has an arg replaced by it.
std::string FillText(const std::string& text, const std::vector<std::string>& args);

}  // namespace zul
