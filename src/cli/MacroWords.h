// SPDX-License-Identifier: GPL-2.0-or-later
// The words zulctl macro write takes for a macro's events: key names and hex
// words with their times ("A@0 A-up@100 0x001E@200"), or the editor's words
// ("press:A pause:0.100 release:A", "mouse:Wheel Up").
#pragma once

#include <string>
#include <vector>

#include "macro/MacroModel.h"

namespace zul::cli {

// One event by its name or hex word; "-up" after a key name is its release.
bool ParseEventWord(const std::string& word, MacroEvent& event);

// Fills `entry`'s events, offsets and count from `words`; false with the
// reason in `error` for a word that is no event, a time that goes back or
// past 65535 ms, or more than 200 events.
bool ParseMacroWords(const std::vector<std::string>& words, MacroEntry& entry, std::string& error);

}  // namespace zul::cli
