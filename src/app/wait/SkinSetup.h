// SPDX-License-Identifier: GPL-2.0-or-later
// The image numbers every message box of this program takes.
#pragma once

#include <array>

namespace zul::app {

// Close button (normal, pressed, hover), then image sets 1..8 by return code.
std::array<int, 27> StandardMessageBoxImages();

}  // namespace zul::app
