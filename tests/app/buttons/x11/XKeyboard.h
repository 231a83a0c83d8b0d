// SPDX-License-Identifier: GPL-2.0-or-later
// Key presses made by the X server itself (X test extension), so that they
// reach the program as any typed key does.
#pragma once

struct _XDisplay;

namespace zul::app::test {

class XKeyboard {
  public:
    XKeyboard();
    ~XKeyboard();
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

    bool Ok() const { return display_ != nullptr; }
    // `keycode` is the X key code (evdev + 8).
    void Key(unsigned keycode, bool down);

  private:
    _XDisplay* display_;
};

}  // namespace zul::app::test
