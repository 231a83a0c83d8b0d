// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/settings/DoubleClickTest.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "i18n/Translations.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinStyle.h"

namespace zul::app {

// doubleClickMs is kept as a function and asked again at each press, so a change to the section's
// slider takes effect from the next press.
DoubleClickTest::DoubleClickTest(QWidget* window, const QRect& rect,
                                 std::function<int()> doubleClickMs)
    : SkinWidget<QWidget>(window), doubleClickMs_(std::move(doubleClickMs)) {
    // The static local runs the registration once per process, not once per instance. The enabled
    // callback reads ButtonEnabled, so a screen reader reports the button as disabled while the
    // stage is idle.
    static const bool kAccessible = [] {
        // Disabled, as it is drawn, until a double-click lights it.
        skin::RegisterAccessible(staticMetaObject,
                                 {QAccessible::Button,
                                  [](const QWidget&) { return i18n::Tr("Sections", "Test"); },
                                  {},
                                  {},
                                  [](const QWidget& w) {
                                      return static_cast<const DoubleClickTest&>(w).ButtonEnabled();
                                  }});
        return true;
    }();
    (void)kAccessible;
    SetControlId(kButtonId);
    setGeometry(rect);
    setFont(skin::MakeFont(14, skin::kWeightBold));
    stageTimer_.setSingleShot(true);
    connect(&stageTimer_, &QTimer::timeout, this, &DoubleClickTest::AdvanceStage);
    // Stays hidden until the section calls SetShown(true).
    hide();
}

// Hiding stops any running sequence and forgets a waiting first press, so a press before hiding
// can never pair with one after showing.
void DoubleClickTest::SetShown(bool shown) {
    setVisible(shown);
    if (!shown) {
        Stop();
        firstPress_.reset();
    }
}

void DoubleClickTest::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        OnLeftPress(event->timestamp());
    }
}

// The toolkit pairs presses with its own interval, which is not the one on
// screen: its double-click counts only as the press it is, when that press
// has not come on its own.
void DoubleClickTest::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double-click event counts as a press only when its time stamp differs from the last press
    // handled, so one physical press is never counted twice.
    if (event->button() == Qt::LeftButton && lastPress_ != event->timestamp()) {
        OnLeftPress(event->timestamp());
    }
}

void DoubleClickTest::OnLeftPress(quint64 at) {
    lastPress_ = at;
    // A negative interval counts as 0, so then only two presses with the same time stamp pair.
    const quint64 limit = static_cast<quint64>(std::max(doubleClickMs_(), 0));
    // With a limit of 500, presses at 1000 and 1400 (400 apart) start the sequence, while 1000 and
    // 1600 make 1600 the new waiting press. `at >= *firstPress_` keeps the unsigned subtraction
    // from wrapping on an earlier stamp. Resetting after a pair means a third press starts a new
    // pair.
    if (firstPress_ && at >= *firstPress_ && at - *firstPress_ <= limit) {
        firstPress_.reset();
        Start();
    } else {
        firstPress_ = at;
    }
}

void DoubleClickTest::SetStage(Stage stage) {
    const bool wasEnabled = ButtonEnabled();
    stage_ = stage;
    update();
    // Only a change between idle and the other stages changes the enabled state, so only that
    // change is announced. Moves among Enabled, Waiting and Lit only repaint.
    if (ButtonEnabled() != wasEnabled) {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void DoubleClickTest::Start() {
    // Stopping first means a double-click during a running sequence restarts it from Enabled with
    // a fresh timer.
    Stop();
    SetStage(Stage::kEnabled);
    stageTimer_.start(kEnabledMs);
}

void DoubleClickTest::Stop() {
    stageTimer_.stop();
    SetStage(Stage::kIdle);
}

void DoubleClickTest::AdvanceStage() {
    stageTimer_.stop();
    // Enabled lasts 500 ms, then Waiting 150 ms, then Lit 500 ms, then Idle: 1150 ms in all. In
    // Idle nothing happens, so a stray call does nothing.
    switch (stage_) {
        case Stage::kEnabled:
            SetStage(Stage::kWaiting);
            stageTimer_.start(kBeforeLitMs);
            break;
        case Stage::kWaiting:
            SetStage(Stage::kLit);
            stageTimer_.start(kLitMs);
            break;
        case Stage::kLit:
            Stop();
            break;
        case Stage::kIdle:
            break;
    }
}

void DoubleClickTest::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Insetting by half the 1.5 px pen on each side keeps the whole outline inside the widget.
    const QRectF button = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const bool lit = ButtonLit();
    painter.setPen(QPen(ButtonEnabled() ? skin::kAccentColor : skin::kGreyColor, 1.5));
    painter.setBrush(lit ? skin::kAccentColor : skin::kPanelLightColor);
    painter.drawRoundedRect(button, 5, 5);
    painter.setPen(lit ? skin::kTextColor : ButtonEnabled() ? skin::kTextColor : skin::kGreyColor);
    painter.drawText(rect(), Qt::AlignCenter, i18n::Tr("Sections", "Test"));
}

}  // namespace zul::app
