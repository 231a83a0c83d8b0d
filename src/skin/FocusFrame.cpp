// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/FocusFrame.h"

#include <QEvent>
#include <QPainter>

#include "skin/SkinStyle.h"

namespace zul::skin {

FocusFrame* FocusFrame::Attach(QWidget* control, QMargins inset) {
    return new FocusFrame(control, inset);
}

// The overlay ignores the mouse and never takes focus, so clicks and keys still go to the control
// it marks.
FocusFrame::FocusFrame(QWidget* control, QMargins inset) : QWidget(control), inset_(inset) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The filter on the control lets the frame repaint when focus changes and follow the control's
    // size; the control is this widget's parent, so parentWidget() is the control throughout.
    control->installEventFilter(this);
    FollowControl();
    // Raised above the control's other children, so they cannot cover the frame.
    raise();
    show();
}

void FocusFrame::FollowControl() {
    setGeometry(parentWidget()->rect().marginsRemoved(inset_));
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                update();
                break;
            case QEvent::Resize:
                FollowControl();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent* /*event*/) {
    // Nothing is drawn without focus; the update() calls on FocusIn and FocusOut bring the
    // repaint.
    if (!parentWidget()->hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(kAccentColor, 1, Qt::DotLine));
    // The one-pixel pen stays inside the widget: at 100×20 the frame covers pixels 0–99 and 0–19.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace zul::skin
