// SPDX-License-Identifier: GPL-2.0-or-later
// The words zulctl macro write takes for a macro's events.
#include "cli/MacroWords.h"

#include <charconv>

#include "device/Cp1252.h"
#include "macro/KeyTables.h"

namespace zul::cli {

// A key or mouse event by its name as the editor shows it ("A", "Left Button
// Down"), or a hex word ("0x001E"); "-up" after a key name is its release.
bool ParseEventWord(const std::string& word, MacroEvent& event) {
    // A word that starts with 0x or 0X is read as a raw 16-bit event code. Any other word goes on
    // to the key names and then the mouse names.
    if (word.starts_with("0x") || word.starts_with("0X")) {
        unsigned value = 0;
        // Parsing starts after the two prefix characters in base 16. from_chars takes no sign and
        // no second prefix, so "0x-1" and "0x0x1E" fail.
        const auto [end, error] =
            std::from_chars(word.data() + 2, word.data() + word.size(), value, 16);
        // "0x" alone has no digits, and trailing text such as "0x1Eg" leaves end short of the
        // word's end. Both fail, as do values over 0xFFFF. For example, "0x001E" gives 30.
        if (word.size() == 2 || error != std::errc() || end != word.data() + word.size() ||
            value > 0xFFFF) {
            return false;
        }
        event = static_cast<MacroEvent>(value);
        return true;
    }
    std::string name = word;
    bool release = false;
    // The size must be over 3 so that a bare "-up" is not cut to an empty name. "A-up" becomes the
    // name "A" with release set.
    if (name.size() > 3 && name.ends_with("-up")) {
        name.resize(name.size() - 3);
        release = true;
    }
    // A code of 0 counts as no key with that name. A found key is ORed with kReleaseBit when the
    // word ended in "-up".
    if (const MacroEvent key = KeyNameToCode(Utf8ToUtf16(name)); key != 0) {
        event = static_cast<MacroEvent>(key | (release ? kReleaseBit : 0));
        return true;
    }
    // Mouse texts are looked up in the whole word, with any "-up" kept. A mouse event never gets
    // the release bit.
    if (const MacroEvent mouse = MouseTextToCode(Utf8ToUtf16(word)); mouse != 0) {
        event = mouse;
        return true;
    }
    return false;
}

// The words of a macro: "EVENT@MS" (the event at MS milliseconds), or the
// editor's words in order: "press:KEY", "release:KEY", "mouse:TEXT" at the
// time reached, and "pause:SECONDS" to move on.
bool ParseMacroWords(const std::vector<std::string>& words, MacroEntry& entry, std::string& error) {
    // now is the running time in ms. Pause words move it forward, and press/release/mouse words
    // are stamped with it. count is the number of events stored so far.
    std::uint32_t now = 0;
    std::size_t count = 0;
    for (const std::string& word : words) {
        MacroEvent event = 0;
        // Editor words keep this default, so they land at the time reached so far.
        std::uint32_t ms = now;
        bool isEvent = true;
        if (word.starts_with("pause:")) {
            const std::string seconds = word.substr(6);
            double value = -1;
            const auto [end, parseError] =
                std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
            if (seconds.empty() || parseError != std::errc() ||
                end != seconds.data() + seconds.size() || !(value >= 0) || value > 65.535) {
                error = "'" + word + "': a pause is 0 to 65.535 seconds, e.g. pause:0.100";
                return false;
            }
            // Seconds are rounded to the nearest millisecond: 0.1004 gives 100.4 + 0.5, which
            // truncates to 100, and 0.0995 gives 100. Several pauses can push now past the limit,
            // and the check below catches that at the next event.
            now += static_cast<std::uint32_t>(value * 1000 + 0.5);
            isEvent = false;
        } else if (word.starts_with("press:") || word.starts_with("release:")) {
            const bool press = word.starts_with("press:");
            // The prefix length is 6 for "press:" and 8 for "release:".
            const MacroEvent key = KeyNameToCode(Utf8ToUtf16(word.substr(press ? 6 : 8)));
            if (key == 0) {
                error = "'" + word + "': no key has that name (names as 'macro show' prints them)";
                return false;
            }
            event = static_cast<MacroEvent>(key | (press ? 0 : kReleaseBit));
        } else if (word.starts_with("mouse:")) {
            event = MouseTextToCode(Utf8ToUtf16(word.substr(6)));
            if (event == 0) {
                error = "'" + word + "': no mouse event has that name, e.g. 'mouse:Wheel Up'";
                return false;
            }
        } else {
            // The last '@' splits event from time. "A-up@100" gives the event word "A-up" and the
            // time "100".
            const auto at = word.rfind('@');
            const std::string time = at == std::string::npos ? "" : word.substr(at + 1);
            const auto [end, timeError] =
                std::from_chars(time.data(), time.data() + time.size(), ms);
            if (at == std::string::npos || time.empty() || timeError != std::errc() ||
                end != time.data() + time.size() || !ParseEventWord(word.substr(0, at), event)) {
                error = "'" + word +
                        "' is no event: write a key name or hex word and its time in "
                        "milliseconds (A@0, A-up@100, 0x001E@0), or press:A pause:0.100 "
                        "release:A";
                return false;
            }
            // A timed word sets the running time, so "A@100 release:A" releases A at 100 ms.
            now = ms;
        }
        if (!isEvent) {
            continue;
        }
        // This is checked before writing, so the index count always stays below kMaxMacroEvents.
        if (count >= kMaxMacroEvents) {
            error = "a macro holds at most 200 events";
            return false;
        }
        // Equal times are allowed, but a time below the previous event's fails. "A@100 B@50" fails
        // at B.
        if (ms > kMaxMacroDurationMs || (count > 0 && ms < entry.offsets[count - 1])) {
            error = "'" + word + "': times must not decrease and stay within 65535 ms";
            return false;
        }
        entry.events[count] = event;
        entry.offsets[count] = static_cast<TimeOffset>(ms);
        ++count;
    }
    // eventCount is set only on success. After a failure, earlier slots may already be overwritten
    // while the old count stays. An empty list gives 0 events.
    entry.eventCount = static_cast<std::uint16_t>(count);
    return true;
}

}  // namespace zul::cli
