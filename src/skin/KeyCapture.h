// SPDX-License-Identifier: GPL-2.0-or-later
// The capture control of the macro editor and the key emulation dialog: a
// hidden child that takes the focus while recording and hands every key and
// mouse button to its owner through its signals, with the key's scan code, extended flag,
// auto-repeat (previous-state) flag and transition flag. It never shows text.
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "skin/SkinWidget.h"

class QKeyEvent;

namespace zul::skin {

// The high word of a key message's data, as the owner receives it.
namespace scan_flags {
inline constexpr std::uint16_t kScanCodeMask = 0x00FF;
inline constexpr std::uint16_t kExtended = 0x0100;
inline constexpr std::uint16_t kContext = 0x2000;       // Alt held
inline constexpr std::uint16_t kPreviousDown = 0x4000;  // auto-repeat
inline constexpr std::uint16_t kTransition = 0x8000;    // key up
}  // namespace scan_flags

// The key flags of a key event: Set-1 scan code and extended flag from the
// native code, Alt as the context bit, auto-repeat as the previous-state bit,
// release as the transition bit. Keys without a Set-1 code give scan code 0.
std::uint16_t ScanKeyFlags(const QKeyEvent& event);

class KeyCapture : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    // Created hidden and disabled, as the editor wants it until it records.
    KeyCapture(QWidget* parent, int controlId);
    void SetColors(QColor text, QColor background);
    // Takes the focus after `ms` milliseconds, as the dialogs ask.
    void FocusLater(int ms);
    // On (the default): auto-repeated presses reach the owner with the
    // previous-state bit set; off: they are dropped here.
    void SetPassAutoRepeat(bool on) { passAutoRepeat_ = on; }
    bool PassesAutoRepeat() const { return passAutoRepeat_; }

    QTimer& FocusTimer() { return focusTimer_; }

  Q_SIGNALS:
    // Every key and mouse button the control sees, in this order; `flags`
    // as ScanKeyFlags gives them.
    void keyDown(int key, int repeat, quint16 flags);
    void keyUp(int key, int repeat, quint16 flags);
    void buttonDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point);
    void buttonUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point);

  protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Key(QKeyEvent* event);

    QTimer focusTimer_;
    QColor text_, background_;
    bool passAutoRepeat_ = true;
};

}  // namespace zul::skin
