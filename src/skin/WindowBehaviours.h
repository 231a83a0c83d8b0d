// SPDX-License-Identifier: GPL-2.0-or-later
// What frameless skinned windows need of the desktop: dragging by their
// title strip, minimising, and a look at every input event of the window
// before its controls see it (the main window's message pre-translation).
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace zul::skin {

// Drags `window` when the left button goes down on the window itself (not on
// a control) within the top `stripHeight` rows. The window manager moves it
// where the platform offers QWindow::startSystemMove (X11, Wayland);
// elsewhere the window follows the pointer's travel until the button is up.
class TitleStripDrag : public QObject {
    Q_OBJECT

  public:
    TitleStripDrag(QWidget* window, int stripHeight);

    bool IsDragging() const { return dragging_; }
    // Whether the last drag was handed to the window manager.
    bool LastDragWasSystemMove() const { return systemMove_; }
    // Off: always the window's own move (for platforms whose system move misbehaves).
    void SetUseSystemMove(bool on) { useSystemMove_ = on; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> window_;
    int stripHeight_;
    bool dragging_ = false;
    bool systemMove_ = false;
    bool useSystemMove_ = true;
    QPoint grab_;  // pointer position inside the window when the drag began
};

// Minimises a frameless window (the title strip's minimise button).
void MinimiseWindow(QWidget* window);

// Sees every mouse, key and wheel event that reaches `window`'s native
// window, exactly once and before the control under the pointer does, also
// while a control holds the pointer (a dragged slider). The handler gets the
// window-level event (positions in window coordinates) and returns true to
// swallow it.
class PreTranslateHook : public QObject {
    Q_OBJECT

  public:
    using Handler = std::function<bool(QWidget* window, QEvent* event)>;
    PreTranslateHook(QWidget* window, Handler handler);
    ~PreTranslateHook() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> window_;
    Handler handler_;
};

}  // namespace zul::skin
