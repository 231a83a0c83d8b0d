// Pointer moves and button presses made by the X server itself (X test
// extension), so that they reach the program as a real mouse's do.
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
    // `at` is in screen coordinates.
    void MoveTo(QPoint at);
    void Left(bool down);

  private:
    _XDisplay* display_;
};

}  // namespace zul::test
