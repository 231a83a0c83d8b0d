#include "app/settings/DoubleClickTest.h"

#include <QMouseEvent>

#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"

namespace zul::app {

DoubleClickTest::DoubleClickTest(QWidget* window, const QRect& area, const QRect& buttonRect)
    : SkinWnd<QWidget>(window) {
    button_ = new skin::CHoverButtonV2(window, kButtonId);
    button_->LoadImages(skin::res::kButtonANormal, skin::res::kButtonAPressed,
                        skin::res::kButtonAHover, -1);
    button_->SetFixedButtonSize(buttonRect.size());
    button_->move(buttonRect.topLeft());
    button_->SetCaptionFont(13, skin::DefaultFace(), skin::kTextColor, skin::kTextColor,
                            skin::kTextColor, skin::kGreyColor, true);
    button_->SetCaption(QStringLiteral("Test"));
    button_->setEnabled(false);
    button_->hide();
    // The area lies over the disabled button and takes the clicks for it.
    setGeometry(area);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void DoubleClickTest::SetShown(bool shown) {
    button_->setVisible(shown);
    setVisible(shown);
    if (shown) {
        raise();
    } else {
        Stop();
    }
}

void DoubleClickTest::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Start();
    }
}

void DoubleClickTest::Start() {
    Stop();
    button_->setEnabled(true);
    stage_ = Stage::kEnabled;
    SetTimer(kTimerLight, kEnabledMs);
}

void DoubleClickTest::Stop() {
    KillTimer(kTimerLight);
    KillTimer(kTimerLit);
    KillTimer(kTimerOff);
    button_->SetPressed(false);
    button_->setEnabled(false);
    stage_ = Stage::kIdle;
}

void DoubleClickTest::OnTimer(int id) {
    KillTimer(id);
    switch (id) {
        case kTimerLight:
            stage_ = Stage::kWaiting;
            SetTimer(kTimerLit, kBeforeLitMs);
            break;
        case kTimerLit:
            stage_ = Stage::kLit;
            button_->SetPressed(true);
            SetTimer(kTimerOff, kLitMs);
            break;
        case kTimerOff:
            Stop();
            break;
        default:
            break;
    }
}

}  // namespace zul::app
