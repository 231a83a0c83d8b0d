// SPDX-License-Identifier: GPL-2.0-or-later
#include "XKeyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zul::app::test {

// XOpenDisplay with a null name opens the display named by DISPLAY. It yields null on failure,
// which Ok reports.
XKeyboard::XKeyboard() : display_(XOpenDisplay(nullptr)) {}

XKeyboard::~XKeyboard() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

void XKeyboard::Key(unsigned keycode, bool down) {
    // XFlush sends the event at once rather than leaving it in Xlib's buffer.
    XTestFakeKeyEvent(display_, keycode, down ? True : False, CurrentTime);
    XFlush(display_);
}

}  // namespace zul::app::test
