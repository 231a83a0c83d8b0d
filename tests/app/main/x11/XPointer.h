// Pointer moves and clicks made by the X server itself (X test extension): they
// reach whatever window is under the pointer on screen, through the windows'
// shapes, as a user's click does.
#pragma once

struct _XDisplay;

namespace zul::test {

class XPointer {
  public:
    XPointer();
    ~XPointer();
    XPointer(const XPointer&) = delete;
    XPointer& operator=(const XPointer&) = delete;

    bool Ok() const { return display_ != nullptr; }
    // A left click at (x, y) of the screen.
    void Click(int x, int y);

  private:
    _XDisplay* display_;
};

}  // namespace zul::test
