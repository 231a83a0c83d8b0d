// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinSpinBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "skin/SkinTimings.h"

namespace zul::skin {

SkinSpinArrow::SkinSpinArrow(QWidget* parent, int controlId, int direction)
    : SkinButton(parent, controlId), direction_(direction) {
    repeatTimer_.setInterval(kSpinRepeatMs);
    connect(&repeatTimer_, &QTimer::timeout, this, [this] {
        // The repeat stops itself once Step reports the limit, or that no field is linked.
        if (!Step()) {
            repeatTimer_.stop();
        }
    });
}

void SkinSpinArrow::SetLimits(float minimum, float maximum, float step) {
    minimum_ = minimum;
    maximum_ = maximum;
    step_ = step;
}

bool SkinSpinArrow::Step() {
    if (!field_) {
        return false;
    }
    // The value moves one step in direction_ and is clamped: 9.9 + 0.25 on 1..10 gives 10.
    const float next =
        std::clamp(field_->Value() + static_cast<float>(direction_) * step_, minimum_, maximum_);
    field_->SetValue(next);
    // ticks_ counts the steps since the press, so the release can tell whether any step happened.
    ++ticks_;
    // Returns true while a further step could still change the value, so reaching the limit ends
    // the repeat.
    return direction_ > 0 ? next < maximum_ : next > minimum_;
}

void SkinSpinArrow::mousePressEvent(QMouseEvent* event) {
    SkinButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        ticks_ = 0;
        // The first step comes only one interval after the press.
        repeatTimer_.start();
    }
}

void SkinSpinArrow::mouseReleaseEvent(QMouseEvent* event) {
    SkinButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        repeatTimer_.stop();
        // A click released before the first tick still steps once.
        if (ticks_ == 0) {
            Step();
        }
    }
}

SkinSpinBox::SkinSpinBox(QWidget* parent, int controlId)
    : SkinWidget<QWidget>(parent),
      field_(new SkinEdit(this, kIdSpinEdit)),
      up_(new SkinSpinArrow(this, kIdSpinUp, +1)),
      down_(new SkinSpinArrow(this, kIdSpinDown, -1)) {
    SetControlId(controlId);
    field_->setGeometry(1, 1, 31, 16);
    up_->setGeometry(33, 1, 11, 8);
    down_->setGeometry(33, 10, 11, 8);
    up_->SetField(field_);
    down_->SetField(field_);
    // The field and both arrows get the same default limits here.
    SetRange(1.0f, 10.0f, 0.25f);
    // The box's changed signal relays the field's own changed signal.
    connect(field_, &SkinEdit::changed, this, &SkinSpinBox::changed);
}

bool SkinSpinBox::LoadImages(const SkinModule* module, int background, int upNormal, int upPressed,
                             int upHover, int downNormal, int downPressed, int downHover) {
    background_ = LoadKeyedPixmap(background, module);
    if (!background_.isNull()) {
        resize(LogicalSize(background_));
    }
    const bool up = up_->LoadImages(upNormal, upPressed, upHover, -1, -1, -1, -1, module);
    const bool down = down_->LoadImages(downNormal, downPressed, downHover, -1, -1, -1, -1, module);
    // The arrows are put back in their fixed places after their images load.
    up_->move(33, 1);
    down_->move(33, 10);
    return !background_.isNull() && up && down;
}

void SkinSpinBox::SetRange(float minimum, float maximum, float step) {
    up_->SetLimits(minimum, maximum, step);
    down_->SetLimits(minimum, maximum, step);
    // The limits go to the arrows and to the field together, so they stay in agreement.
    field_->SetRange(minimum, maximum);
}

void SkinSpinBox::SetValue(float value) {
    field_->SetValue(value);
}

void SkinSpinBox::paintEvent(QPaintEvent*) {
    if (!background_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, background_);
    }
}

}  // namespace zul::skin
