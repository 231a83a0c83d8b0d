// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinScrollBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "skin/SkinTimings.h"

namespace zul::skin {

// The repeat timer's timeout drives RepeatHeldPart, so a held arrow or page area keeps scrolling
// until release stops the timer; mouse tracking lets the hover look follow the pointer with no
// button down.
SkinScrollBar::SkinScrollBar(QWidget* parent, int controlId, Qt::Orientation orientation)
    : SkinWidget<QWidget>(parent), orientation_(orientation) {
    SetControlId(controlId);
    setMouseTracking(true);
    connect(&repeatTimer_, &QTimer::timeout, this, [this] { RepeatHeldPart(); });
}

// Returns the image index paintEvent uses for a part: 1 (pressed) while it is held, 2 (hover) when
// nothing is held and the pointer rests on it, else 0 (normal).
int SkinScrollBar::LookOf(int part) const {
    const Part p = static_cast<Part>(part);
    if (held_ == p) {
        return 1;
    }
    return held_ == Part::None && hovered_ == p && IsHovering() ? 2 : 0;
}

bool SkinScrollBar::LoadImages(const SkinModule* module, int arrowBackNormal,
                               int arrowForwardNormal, int track, int thumbNormal) {
    for (int i = 0; i < 3; ++i) {
        back_[i] = LoadKeyedPixmap(arrowBackNormal + i, module);
        forward_[i] = LoadKeyedPixmap(arrowForwardNormal + i, module);
        thumb_[i] = LoadKeyedPixmap(thumbNormal + i, module);
    }
    track_ = LoadKeyedPixmap(track, module);
    update();
    return !back_[0].isNull() && !forward_[0].isNull() && !thumb_[0].isNull();
}

// A maximum below the minimum collapses to an empty range, and a page under 1 becomes 1 so paging
// always moves; the position is pulled into the new range without emitting moved.
void SkinScrollBar::SetRange(int minimum, int maximum, int page) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    page_ = std::max(1, page);
    pos_ = std::clamp(pos_, minimum_, maximum_);
    update();
}

// Unlike MoveTo, this emits no signal, so the owner setting the position gets no echo.
void SkinScrollBar::SetPos(int position) {
    pos_ = std::clamp(position, minimum_, maximum_);
    update();
}

int SkinScrollBar::ArrowLength() const {
    const QSize s = LogicalSize(back_[0]);
    return orientation_ == Qt::Vertical ? s.height() : s.width();
}

int SkinScrollBar::ThumbLength() const {
    const QSize s = LogicalSize(thumb_[0]);
    return orientation_ == Qt::Vertical ? s.height() : s.width();
}

// The thumb travels over what is left after both arrows and its own length. Example: length 134,
// arrows 17, thumb 30 leave 70; range 0..10 at position 5 puts the thumb at 17 + 35 = 52. An empty
// range or no travel keeps it against the back arrow.
QRect SkinScrollBar::ThumbRect() const {
    const int track = Length() - 2 * ArrowLength() - ThumbLength();
    const int range = maximum_ - minimum_;
    const int offset = range > 0 && track > 0 ? (pos_ - minimum_) * track / range : 0;
    const int start = ArrowLength() + offset;
    return orientation_ == Qt::Vertical ? QRect(0, start, width(), ThumbLength())
                                        : QRect(start, 0, ThumbLength(), height());
}

// Arrows are tested first, so on a bar too short for everything they win over the thumb.
SkinScrollBar::Part SkinScrollBar::PartAt(QPoint p) const {
    const int a = Along(p);
    if (a < ArrowLength()) {
        return Part::Back;
    }
    if (a >= Length() - ArrowLength()) {
        return Part::Forward;
    }
    const QRect thumb = ThumbRect();
    if (thumb.contains(p)) {
        return Part::Thumb;
    }
    return a < Along(thumb.topLeft()) ? Part::PageBack : Part::PageForward;
}

void SkinScrollBar::MoveTo(int position) {
    pos_ = std::clamp(position, minimum_, maximum_);
    update();
    Q_EMIT moved(pos_);
}

void SkinScrollBar::Scroll(Part part) {
    switch (part) {
        case Part::Back:
            MoveTo(pos_ - 1);
            break;
        case Part::Forward:
            MoveTo(pos_ + 1);
            break;
        case Part::PageBack:
            MoveTo(pos_ - page_);
            break;
        case Part::PageForward:
            MoveTo(pos_ + page_);
            break;
        default:
            break;
    }
}

// The first repeat waits kScrollbarFirstRepeatMs, set on press; every later tick uses
// kScrollbarRepeatMs.
void SkinScrollBar::RepeatHeldPart() {
    // After the first repeat the pace quickens.
    repeatTimer_.setInterval(kScrollbarRepeatMs);
    if (held_ == Part::PageBack || held_ == Part::PageForward) {
        // The timer keeps running here, so paging resumes if the pointer is moved past the thumb
        // again.
        if (PartAt(mapFromGlobal(QCursor::pos())) != held_) {
            return;  // the thumb has reached the pointer
        }
    }
    Scroll(held_);
}

void SkinScrollBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint p = event->position().toPoint();
    held_ = PartAt(p);
    // The grab offset keeps the thumb from jumping under the pointer, and capture keeps moves
    // arriving outside the bar; other parts scroll once at once, then repeat.
    if (held_ == Part::Thumb) {
        dragOffset_ = Along(p) - Along(ThumbRect().topLeft());
        SetCapture();
    } else {
        Scroll(held_);
        repeatTimer_.start(kScrollbarFirstRepeatMs);
    }
    update();
}

void SkinScrollBar::mouseMoveEvent(QMouseEvent* event) {
    const Part over = PartAt(event->position().toPoint());
    if (over != hovered_) {
        hovered_ = over;
        update();
    }
    if (held_ != Part::Thumb) {
        return;
    }
    const int track = Length() - 2 * ArrowLength() - ThumbLength();
    if (track <= 0) {
        return;
    }
    // The inverse of ThumbRect; MoveTo clamps drags past either end. Example: an offset of 35 over
    // a travel of 70 on 0..10 gives 5.
    const int offset = Along(event->position().toPoint()) - dragOffset_ - ArrowLength();
    MoveTo(minimum_ + offset * (maximum_ - minimum_) / track);
}

void SkinScrollBar::OnLeave() {
    hovered_ = Part::None;
    SkinWidget<QWidget>::OnLeave();
}

void SkinScrollBar::mouseReleaseEvent(QMouseEvent*) {
    repeatTimer_.stop();
    ReleaseCapture();
    held_ = Part::None;
    update();
}

void SkinScrollBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int a = ArrowLength();
    const bool vertical = orientation_ == Qt::Vertical;
    const QRect trackRect =
        vertical ? QRect(0, a, width(), height() - 2 * a) : QRect(a, 0, width() - 2 * a, height());
    if (!track_.isNull()) {
        painter.drawPixmap(trackRect, track_);
    }
    // Images per part: normal, pressed, hover.
    auto look = [&](Part part) { return LookOf(static_cast<int>(part)); };
    painter.drawPixmap(0, 0, back_[look(Part::Back)]);
    painter.drawPixmap(vertical ? QPoint(0, height() - a) : QPoint(width() - a, 0),
                       forward_[look(Part::Forward)]);
    painter.drawPixmap(ThumbRect().topLeft(), thumb_[look(Part::Thumb)]);
}

}  // namespace zul::skin
