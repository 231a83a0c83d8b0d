// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinSlider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "skin/SkinAccessible.h"
#include "skin/SkinStyle.h"
#include "skin/SkinTimings.h"

namespace zul::skin {

SkinSlider::SkinSlider(QWidget* parent, int controlId) : SkinWidget<QWidget>(parent) {
    SetControlId(controlId);
    setMouseTracking(true);
    // Tab and a click give the keyboard to the slider: arrows, pages, Home and End.
    setFocusPolicy(Qt::StrongFocus);
    // centre_ is worked out from the default value and pixel range, so the thumb has a place
    // before any SetRange or SetPixelRange call: value 5 on 1..10 over pixels 0..100 gives 4 * 100
    // / 9 = 44.44, so 44.
    centre_ = CentreFor(value_);
    walkTimer_.setInterval(kSliderWalkMs);
    // Each tick moves the thumb one step towards the pressed point, and the timer stops itself on
    // the tick where Walk reports that the thumb has arrived.
    connect(&walkTimer_, &QTimer::timeout, this, [this] {
        if (!Walk()) {
            walkTimer_.stop();
        }
    });
}

bool SkinSlider::LoadImages(const SkinModule* module, int track, int trackDisabled, int thumb,
                            int thumbDisabled) {
    track_ = LoadKeyedPixmap(track, module);
    trackDisabled_ = LoadKeyedPixmap(trackDisabled, module);
    thumb_ = LoadKeyedPixmap(thumb, module);
    thumbDisabled_ = LoadKeyedPixmap(thumbDisabled, module);
    thumb2_ = LoadKeyedPixmap(kThumbImage2, module);
    mask_ = LoadBitmap(kThumbMask, module);
    // The widget takes the size of the track image, and the thumb is drawn over it.
    resize(LogicalSize(track_));
    update();
    // Success needs only the normal track and thumb; paintEvent falls back to these when the
    // disabled or second thumb images are missing.
    return !track_.isNull() && !thumb_.isNull();
}

void SkinSlider::SetRange(float minimum, float maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    // Only the thumb's pixel place is recomputed; value_ is kept as it was, even if it now lies
    // outside the new range.
    centre_ = CentreFor(value_);
    update();
}

void SkinSlider::SetPixelRange(int first, int last) {
    first_ = first;
    last_ = last;
    centre_ = CentreFor(value_);
    update();
}

int SkinSlider::CentreFor(float value) const {
    // An empty range would divide by zero: the thumb then rests at the first pixel.
    if (maximum_ <= minimum_) {
        // Every value maps to the first pixel here, so the division below never sees a zero or
        // negative span.
        return first_;
    }
    // A linear map from the value range onto the pixel range, truncated toward zero: value 7 on
    // 1..10 over pixels 0..100 gives 6 * 100 / 9 = 66.67, so 66.
    return first_ + static_cast<int>((value - minimum_) * static_cast<float>(last_ - first_) /
                                     (maximum_ - minimum_));
}

float SkinSlider::ValueFor(int centre) const {
    if (last_ == first_) {
        // A zero pixel span would divide by zero, so every pixel maps to the minimum.
        return minimum_;
    }
    // This is the inverse of CentreFor without rounding: pixel 66 gives 1 + 66 * 9 / 100 = 6.94,
    // not the 7 it came from, so a value sent through pixels and back can drift.
    return minimum_ + static_cast<float>(centre - first_) * (maximum_ - minimum_) /
                          static_cast<float>(last_ - first_);
}

QRect SkinSlider::ThumbRect() const {
    const QSize s = LogicalSize(thumb_);
    // The thumb is centred on centre_ across the widget and centred vertically in it, at the size
    // of the normal thumb image.
    return QRect(centre_ - s.width() / 2, (height() - s.height()) / 2, s.width(), s.height());
}

void SkinSlider::MoveThumb(int centre) {
    const QRect old = ThumbRect();
    centre_ = centre;
    // Only the union of the old and new thumb rectangles is repainted, which both clears the old
    // place and draws the new one.
    update(old.united(ThumbRect()));
}

void SkinSlider::SetValue(float value) {
    // The test is written negated, so a NaN value, which fails every comparison, is also rejected.
    if (!(value >= minimum_ && value <= maximum_)) {
        return;
    }
    // NotifyValueChanged runs only on a real change, while valueChanged below is emitted on every
    // accepted call, including a repeat of the same value.
    const bool moved = value != value_;
    value_ = value;
    MoveThumb(CentreFor(value));
    if (moved) {
        NotifyValueChanged(this, value_);
    }
    Q_EMIT valueChanged(value_);
}

void SkinSlider::StepBy(int units) {
    const float low = std::min(minimum_, maximum_);
    const float high = std::max(minimum_, maximum_);
    // The value is rounded before stepping, so a fractional value lands on whole values: 5.4
    // stepped by +1 gives 6, not 6.4.
    SetValue(std::clamp(std::round(value_) + static_cast<float>(units), low, high));
}

bool SkinSlider::Walk() {
    // The target is the pressed x kept inside the pixel range, whichever way round first_ and
    // last_ lie.
    const int target =
        std::clamp(pressPoint_.x(), std::min(first_, last_), std::max(first_, last_));
    if (centre_ == target) {
        return false;
    }
    const int next =
        centre_ < target ? std::min(centre_ + step_, target) : std::max(centre_ - step_, target);
    MoveThumb(next);
    // value_ is written directly, not through SetValue, so a walk emits no valueChanged.
    value_ = std::clamp(ValueFor(next), std::min(minimum_, maximum_), std::max(minimum_, maximum_));
    return next != target;
}

void SkinSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    buttonDown_ = true;
    // Walk heads for this point for as long as the button is held.
    pressPoint_ = event->position().toPoint();
    const QRect thumb = ThumbRect();
    // A drag starts only inside the thumb and where IsHitPixel accepts the point in the thumb's
    // own coordinates; any other press starts a walk instead.
    if (thumb.contains(pressPoint_) && IsHitPixel(mask_, pressPoint_ - thumb.topLeft())) {
        dragging_ = true;
        SetCapture();
        Q_EMIT dragStarted(value_);
    } else {
        // The first step comes only after one interval; the Walk call in mouseReleaseEvent covers
        // a click that is shorter than that.
        walkTimer_.start();
    }
}

void SkinSlider::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking is on, so moves arrive without a button held; only a drag reacts to them.
    if (!dragging_) {
        return;
    }
    const int x = std::clamp(event->position().toPoint().x(), std::min(first_, last_),
                             std::max(first_, last_));
    MoveThumb(x);
    // As in a walk, value_ changes without SetValue; listeners follow a drag through dragMoved and
    // dragEnded.
    value_ = ValueFor(x);
    Q_EMIT dragMoved(value_);
}

void SkinSlider::mouseReleaseEvent(QMouseEvent* event) {
    // buttonDown_ drops a release that had no left press on this slider.
    if (event->button() != Qt::LeftButton || !buttonDown_) {
        return;
    }
    buttonDown_ = false;
    if (dragging_) {
        dragging_ = false;
        Q_EMIT dragEnded(value_);
    } else {
        // A quick click still moves the thumb at least one step towards the point.
        Walk();
    }
    Q_EMIT released();
    ReleaseCapture();
    walkTimer_.stop();
}

void SkinSlider::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // WheelSteps gathers partial deltas into whole notches; the horizontal delta is used only when
    // there is no vertical one.
    const int notches = wheel_.Add(delta.y() != 0 ? delta.y() : delta.x());
    // With Shift each notch is a page: 3 notches step 30 units.
    const int unit = event->modifiers() & Qt::ShiftModifier ? kPageUnits : 1;
    if (notches != 0) {
        StepBy(notches * unit);
    }
    // The event is accepted even when no whole notch was reached.
    event->accept();
}

void SkinSlider::keyPressEvent(QKeyEvent* event) {
    int units = 0;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Down:
            units = -1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Up:
            units = 1;
            break;
        case Qt::Key_PageDown:
            units = -kPageUnits;
            break;
        case Qt::Key_PageUp:
            units = kPageUnits;
            break;
        case Qt::Key_Home:
            SetValue(std::min(minimum_, maximum_));
            event->accept();
            return;
        case Qt::Key_End:
            SetValue(std::max(minimum_, maximum_));
            event->accept();
            return;
        default:
            SkinWidget<QWidget>::keyPressEvent(event);
            return;
    }
    // Shift turns a single-unit arrow key into a page; Page Up and Page Down are already pages and
    // stay at 10.
    if (event->modifiers() & Qt::ShiftModifier && std::abs(units) == 1) {
        units *= kPageUnits;
    }
    StepBy(units);
    event->accept();
}

void SkinSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool enabled = isEnabled();
    // The disabled track is drawn only when it loaded; otherwise a disabled slider shows the
    // normal track.
    const QPixmap& track = enabled || trackDisabled_.isNull() ? track_ : trackDisabled_;
    if (!track.isNull()) {
        painter.drawPixmap(rect(), track);
    }
    // The disabled thumb wins when the slider is disabled, then the second thumb during a drag,
    // then the normal thumb; each choice is skipped when its image is missing.
    const QPixmap& thumb = !enabled && !thumbDisabled_.isNull() ? thumbDisabled_
                           : dragging_ && !thumb2_.isNull()     ? thumb2_
                                                                : thumb_;
    if (!thumb.isNull()) {
        painter.drawPixmap(ThumbRect().topLeft(), thumb);
    }
    if (hasFocus()) {
        // The keyboard's mark: a dotted frame round the slider.
        painter.setPen(QPen(kAccentColor, 1, Qt::DotLine));
        // The rectangle is pulled in by one pixel, so the right and bottom lines of the frame fall
        // inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace zul::skin
