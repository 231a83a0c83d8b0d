// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard's mark for a control that draws none of its own: a dotted
// frame in the accent colour, as the sliders draw theirs, round the control
// while it has the keyboard. It lies over the control and takes no input.
#pragma once

#include <QMargins>
#include <QWidget>

namespace zul::skin {

class FocusFrame final : public QWidget {
    Q_OBJECT

  public:
    // Marks `control` from now on, `inset` inside its edges (room for a bar
    // that lies over it); the frame is the control's child and goes with it.
    static FocusFrame* Attach(QWidget* control, QMargins inset = {});

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    FocusFrame(QWidget* control, QMargins inset);
    void FollowControl();

    QMargins inset_;
};

}  // namespace zul::skin
