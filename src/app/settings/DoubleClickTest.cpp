#include "app/settings/DoubleClickTest.h"

#include <QMouseEvent>
#include <QPainter>

#include "skin/SkinStyle.h"

namespace zul::app {

DoubleClickTest::DoubleClickTest(QWidget* window, const QRect& rect) : SkinWidget<QWidget>(window) {
    SetControlId(kButtonId);
    setGeometry(rect);
    setFont(skin::MakeFont(14, skin::kWeightBold));
    hide();
}

void DoubleClickTest::SetShown(bool shown) {
    setVisible(shown);
    if (!shown) {
        Stop();
    }
}

void DoubleClickTest::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Start();
    }
}

void DoubleClickTest::SetStage(Stage stage) {
    stage_ = stage;
    update();
}

void DoubleClickTest::Start() {
    Stop();
    SetStage(Stage::kEnabled);
    SetTimer(kTimerLight, kEnabledMs);
}

void DoubleClickTest::Stop() {
    KillTimer(kTimerLight);
    KillTimer(kTimerLit);
    KillTimer(kTimerOff);
    SetStage(Stage::kIdle);
}

void DoubleClickTest::OnTimer(int id) {
    KillTimer(id);
    switch (id) {
        case kTimerLight:
            SetStage(Stage::kWaiting);
            SetTimer(kTimerLit, kBeforeLitMs);
            break;
        case kTimerLit:
            SetStage(Stage::kLit);
            SetTimer(kTimerOff, kLitMs);
            break;
        case kTimerOff:
            Stop();
            break;
        default:
            break;
    }
}

void DoubleClickTest::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF button = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const bool lit = ButtonLit();
    painter.setPen(QPen(ButtonEnabled() ? skin::kAccentColor : skin::kGreyColor, 1.5));
    painter.setBrush(lit ? skin::kAccentColor : skin::kPanelLightColor);
    painter.drawRoundedRect(button, 5, 5);
    painter.setPen(lit ? skin::kTextColor : ButtonEnabled() ? skin::kTextColor : skin::kGreyColor);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Test"));
}

}  // namespace zul::app
