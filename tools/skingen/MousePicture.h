// SPDX-License-Identifier: GPL-2.0-or-later
// The drawn mouse of the Button assignments section: the ambidextrous mouse
// from above with numbered call-outs on its buttons.
#pragma once

#include <QPainter>
#include <QRect>

namespace skingen {

// Draws the mouse into `area` (273 x 349); left-handed mode mirrors the
// button numbers the way the mouse swaps its buttons.
void DrawMouse(QPainter& p, QRect area, bool leftHanded);

}  // namespace skingen
