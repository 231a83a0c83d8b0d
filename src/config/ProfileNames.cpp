// SPDX-License-Identifier: GPL-2.0-or-later
#include "config/ProfileNames.h"

#include <cstddef>

#include "config/ProfileEditor.h"
#include "device/Cp1252.h"
#include "device/UiText.h"

namespace zul {

UiText ProfileNameProblemText(std::u16string_view name, bool emptyAllowed) {
    if (name.empty()) {
        // Checks run in a fixed order and the first failure wins: empty, then control characters,
        // then Windows-1252 coverage, then length. So a 12-character name holding a tab reports
        // the control character, not the length.
        return emptyAllowed ? UiText{}
                            : UiText{ZUL_TEXT("core", "a profile name must not be empty"), {}};
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t c = name[i];
        // Rejects C0 controls below 0x20, DEL (0x7F) and the C1 range 0x80..0x9F before
        // Cp1252Holds is asked, so these never get the Windows-1252 message.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            return {ZUL_TEXT("core", "a profile name must not hold control characters"), {}};
        }
        // The character shown in %1 is converted to UTF-8. A high surrogate followed by a low one
        // is taken as two units so the whole character is shown; a lone surrogate is taken as one
        // unit.
        if (!Cp1252Holds(c)) {
            // A character outside the basic plane is named whole.
            const bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < name.size() &&
                              name[i + 1] >= 0xDC00 && name[i + 1] <= 0xDFFF;
            return {ZUL_TEXT("core", "the mouse keeps names in Windows-1252, which has no '%1'"),
                    {Utf16ToUtf8(name.substr(i, pair ? 2 : 1))}};
        }
    }
    // The length is counted in UTF-16 code units against kTypedNameLength, and is only reached
    // once every character has passed.
    if (name.size() > kTypedNameLength) {
        return {
            ZUL_TEXT("core",
                     "a profile name holds at most 11 characters; the mouse gives back no more"),
            {}};
    }
    return {};
}

std::string ProfileNameProblem(std::u16string_view name, bool emptyAllowed) {
    return ProfileNameProblemText(name, emptyAllowed).Filled();
}

}  // namespace zul
