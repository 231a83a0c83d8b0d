// SPDX-License-Identifier: GPL-2.0-or-later
#include "XWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

namespace zul::test {

// Opens a display connection just for this lookup and closes it before returning; with no display
// it returns nothing. It checks only the root window's direct children, in the server's order, and
// stops at the first match.
std::optional<QRect> WindowOf(qint64 pid, const char* title, bool other) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return std::nullopt;
    }
    std::optional<QRect> found;
    const Window root = DefaultRootWindow(display);
    // Because only_if_exists is True, the atom is None when no client has interned _NET_WM_PID, so
    // no window can carry it and the search is skipped.
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (pidAtom != None && XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(display, children[i], &attributes) ||
                attributes.map_state != IsViewable) {
                continue;
            }
            Atom type = None;
            int format = 0;
            unsigned long items = 0;
            unsigned long after = 0;
            unsigned char* value = nullptr;
            // Xlib returns format-32 property data as unsigned longs, so the value is read at that
            // width; a missing property or one of another type never matches.
            const bool ours =
                XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                   &format, &items, &after, &value) == Success &&
                value != nullptr && items == 1 &&
                static_cast<qint64>(*reinterpret_cast<unsigned long*>(value)) == pid;
            if (value != nullptr) {
                XFree(value);
            }
            if (!ours) {
                continue;
            }
            char* name = nullptr;
            XFetchName(display, children[i], &name);
            const bool titled = name != nullptr && std::strcmp(name, title) == 0;
            if (name != nullptr) {
                XFree(name);
            }
            // Example: the process has windows "Main" and "Help" and title is "Main". Without
            // other, Main's rectangle is returned; with other, Help's is.
            if (titled != other) {
                found = QRect(attributes.x, attributes.y, attributes.width, attributes.height);
            }
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return found;
}

}  // namespace zul::test
