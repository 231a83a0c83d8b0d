// SPDX-License-Identifier: GPL-2.0-or-later
// Pointer moves and button presses made by the X server itself (X test
// extension): they reach whatever window is under the pointer on screen,
// through the windows' shapes, as a real mouse's do.
#pragma once

#include <QPoint>

struct _XDisplay;

namespace zul::test {

class XPointer {
  public:
    XPointer();
    ~XPointer();
    XPointer(const XPointer&) = delete;
    XPointer& operator=(const XPointer&) = delete;

    bool Ok() const { return display_ != nullptr; }
    // Points are in screen coordinates.
    void MoveTo(QPoint at);
    void Left(bool down);
    // A left click at `at`.
    void Click(QPoint at);

  private:
    _XDisplay* display_;
};

}  // namespace zul::test
