// SPDX-License-Identifier: GPL-2.0-or-later
// What a profile name may hold so that the mouse gives it back unchanged.
#pragma once

#include <string>
#include <string_view>

#include "device/UiText.h"

namespace zul {

// Why a profile name cannot be given to the mouse, or empty when it can: at
// most 11 characters (the mouse gives back no more), only characters
// Windows-1252 holds (the mouse stores that), no control characters, and not
// empty unless `emptyAllowed`. As a text to translate, and in English.
UiText ProfileNameProblemText(std::u16string_view name, bool emptyAllowed);
std::string ProfileNameProblem(std::u16string_view name, bool emptyAllowed);

}  // namespace zul
