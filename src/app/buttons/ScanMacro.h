// The capture control of the macro editor and the key emulation dialog. While
// recording it holds the keyboard grab and takes every key itself, so Tab,
// Enter, Escape, the Super and Menu keys are recorded instead of moving the
// focus or closing the dialog. Each key message reaches the owner with the
// key data of a keyboard message: Set-1 scan code, extended flag, repeat and
// release bits.
#pragma once

#include <cstdint>

#include "skin/SkinWindow.h"

namespace zul::app {

class ScanMacroParent {
  public:
    virtual ~ScanMacroParent() = default;
    virtual void OnScanKeyDown(int controlId, int virtualKey, int repeatCount,
                               std::uint16_t keyFlags) = 0;
    virtual void OnScanKeyUp(int controlId, int virtualKey, int repeatCount,
                             std::uint16_t keyFlags) = 0;
    virtual void OnScanLButtonDown(int /*keyState*/, QPoint /*position*/) {}
    virtual void OnScanRButtonDown(int /*keyState*/, QPoint /*position*/) {}
    virtual void OnScanMButtonDown(int /*keyState*/, QPoint /*position*/) {}
    virtual void OnScanXButtonDown(int /*keyState*/, int /*button*/, QPoint /*position*/) {}
    virtual void OnScanLButtonUp(int /*keyState*/, QPoint /*position*/) {}
    virtual void OnScanRButtonUp(int /*keyState*/, QPoint /*position*/) {}
    virtual void OnScanMButtonUp(int /*keyState*/, QPoint /*position*/) {}
    virtual void OnScanXButtonUp(int /*keyState*/, int /*button*/, QPoint /*position*/) {}
};

// The key data of a key event: nothing for keys without a Set-1 code and for
// the releases of auto-repeat, which a keyboard message never has.
bool KeyEventFlags(const class QKeyEvent& event, std::uint16_t& flags);

class CScanMacro : public skin::SkinWnd<QWidget> {
  public:
    static constexpr int kFocusTimer = 700;

    CScanMacro(QWidget* parent, int controlId, ScanMacroParent* owner);

    // Enabled: takes the keyboard; disabled: gives it back.
    void SetCapturing(bool on);
    bool Capturing() const { return capturing_; }
    void OnTimer(int id) override;

  protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    ScanMacroParent* owner_;
    bool capturing_ = false;
};

}  // namespace zul::app
