// SPDX-License-Identifier: GPL-2.0-or-later
#include "XPointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zul::test {

// Connects to the display named by the DISPLAY variable; a failed open leaves display_ null, which
// Ok() reports.
XPointer::XPointer() : display_(XOpenDisplay(nullptr)) {}

XPointer::~XPointer() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

void XPointer::MoveTo(QPoint at) {
    XTestFakeMotionEvent(display_, -1, at.x(), at.y(), CurrentTime);
    // Flushing sends the fake motion at once, before the caller starts waiting for its effect.
    XFlush(display_);
}

void XPointer::Left(bool down) {
    XTestFakeButtonEvent(display_, Button1, down ? True : False, CurrentTime);
    XFlush(display_);
}

void XPointer::Click(QPoint at) {
    MoveTo(at);
    Left(true);
    Left(false);
}

}  // namespace zul::test
