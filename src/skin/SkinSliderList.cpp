// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinSliderList.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "skin/SkinStyle.h"
#include "skin/SkinTimings.h"

namespace zul::skin {

SkinSliderList::SkinSliderList(QWidget* parent, int controlId) : SkinWidget<QWidget>(parent) {
    SetControlId(controlId);
    repeatTimer_.setInterval(kSliderListRepeatMs);
    // Each tick scrolls by scrollStep_, which the arrow press sets to -1 or 1.
    connect(&repeatTimer_, &QTimer::timeout, this, [this] { ScrollHeldArrow(); });
    font_ = MakeFont(kTextHeight);
    captionFont_ = MakeFont(kTextHeight, kWeightBold);
}

void SkinSliderList::SetLimits(int length, int gridStep, int visibleRows) {
    // Each limit is at least 1, since UnitToPixel divides by length_ and paintEvent's grid loop
    // steps by gridStep_; bars that are already stored are not clipped again.
    length_ = std::max(1, length);
    gridStep_ = std::max(1, gridStep);
    visibleRows_ = std::max(1, visibleRows);
    update();
}

void SkinSliderList::Changed(int index) {
    update();
    // A negative index is reported as 0.
    Q_EMIT barChanged(std::max(0, index));
}

int SkinSliderList::AddBar(const TimelineBar& bar) {
    TimelineBar stored = bar;
    // The bar is clipped into 0..length_, with its end no earlier than its start: start 4800 and
    // end 6000 on a length of 5000 are stored as 4800..5000.
    stored.start = std::clamp(stored.start, 0, length_);
    stored.end = std::clamp(std::max(stored.end, stored.start), 0, length_);
    bars_.push_back(stored);
    // The new bar becomes the selection, and its index is returned.
    selected_ = static_cast<int>(bars_.size()) - 1;
    Changed(selected_);
    return selected_;
}

void SkinSliderList::RemoveBar(int index) {
    if (index < 0 || index >= static_cast<int>(bars_.size())) {
        return;
    }
    bars_.erase(bars_.begin() + index);
    // The selection is kept inside the list; removing the only bar leaves -1.
    selected_ = std::min(selected_, static_cast<int>(bars_.size()) - 1);
    // first_ is clamped again, so a shorter list does not leave empty rows at the bottom.
    ScrollTo(first_);
    Changed(index);
}

void SkinSliderList::ClearBars() {
    bars_.clear();
    selected_ = -1;
    first_ = 0;
    update();
}

int SkinSliderList::UnitToPixel(int unit) const {
    // The name column plus the unit's share of the timeline width, scaled by zoom_ / 1000: with
    // zoom 1000, length 5000 and a 400-pixel timeline, unit 2500 lands at 112 + 200 = 312.
    return kNameWidth + static_cast<int>(static_cast<float>(unit) * TimelineWidth() *
                                         (zoom_ / 1000.0f) / static_cast<float>(length_));
}

int SkinSliderList::PixelToUnit(int x) const {
    // This is the inverse of UnitToPixel, truncated: x 312 gives 2500 again, and a point inside
    // the name column gives a negative unit.
    return static_cast<int>(static_cast<float>(x - kNameWidth) * static_cast<float>(length_) /
                            (TimelineWidth() * (zoom_ / 1000.0f)));
}

QRect SkinSliderList::BarRect(int index) const {
    const TimelineBar& bar = bars_[static_cast<std::size_t>(index)];
    const int x1 = UnitToPixel(bar.start);
    // A bar is at least 2 pixels wide, so a zero-length bar stays visible and can be clicked.
    const int x2 = std::max(x1 + 2, UnitToPixel(bar.end));
    // Rows count from first_, and each bar sits in its 20-pixel row with 3 pixels left above and
    // below it.
    return QRect(x1, (index - first_) * kRowHeight + 3, x2 - x1, kRowHeight - 6);
}

void SkinSliderList::ScrollTo(int first) {
    // The furthest scroll shows the last visibleRows_ bars; with fewer bars than rows it is 0.
    first_ = std::clamp(first, 0, std::max(0, static_cast<int>(bars_.size()) - visibleRows_));
    update();
}

void SkinSliderList::ScrollHeldArrow() {
    ScrollTo(first_ + scrollStep_);
}

void SkinSliderList::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // This is the arrow strip: its upper half scrolls up and its lower half scrolls down, once now
    // and again on each tick until the release.
    if (p.x() >= width() - kArrowWidth) {
        scrollStep_ = p.y() < height() / 2 ? -1 : 1;
        ScrollHeldArrow();
        repeatTimer_.start();
        return;
    }
    // A point below the last bar gives an index past the list, and the check below ignores it.
    const int row = first_ + p.y() / kRowHeight;
    if (row < 0 || row >= static_cast<int>(bars_.size())) {
        return;
    }
    selected_ = row;
    update();
    // A click on a row selects it, but only a click on the bar itself starts a drag; the bar is
    // copied as it was so the move can be measured from it.
    if (BarRect(row).contains(p)) {
        dragging_ = row;
        dragStartX_ = p.x();
        dragOrigin_ = bars_[static_cast<std::size_t>(row)];
        SetCapture();
    }
}

// A picked-up bar moves along the timeline, keeping its length.
void SkinSliderList::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ < 0) {
        return;
    }
    // The shift is measured from the press point on every move, not from the last move, so
    // truncation does not build up.
    const int delta = PixelToUnit(event->position().toPoint().x()) - PixelToUnit(dragStartX_);
    const int length = dragOrigin_.end - dragOrigin_.start;
    TimelineBar& bar = bars_[static_cast<std::size_t>(dragging_)];
    // The start is clamped so the whole bar stays inside 0..length_, and the end follows, keeping
    // the bar's length.
    bar.start = std::clamp(dragOrigin_.start + delta, 0, std::max(0, length_ - length));
    bar.end = bar.start + length;
    update();
}

void SkinSliderList::mouseReleaseEvent(QMouseEvent*) {
    repeatTimer_.stop();
    if (dragging_ >= 0) {
        const int index = dragging_;
        dragging_ = -1;
        ReleaseCapture();
        // Only a drag that changed the start is announced.
        if (bars_[static_cast<std::size_t>(index)].start != dragOrigin_.start) {
            Changed(index);
        }
    }
}

SkinSliderList::ShownName SkinSliderList::FitName(const QString& name, bool selected) const {
    constexpr int kSmallest = 10;
    ShownName shown{selected ? captionFont_ : font_, name};
    // The font shrinks one pixel at a time until the full name fits in kNameRoom or the size
    // reaches 10 pixels.
    while (QFontMetrics(shown.font).horizontalAdvance(name) > kNameRoom &&
           shown.font.pixelSize() > kSmallest) {
        shown.font.setPixelSize(shown.font.pixelSize() - 1);
    }
    // elidedText returns a name that fits unchanged, so "…" appears only when 10 pixels was still
    // too wide.
    shown.text = QFontMetrics(shown.font).elidedText(name, Qt::ElideRight, kNameRoom);
    return shown;
}

void SkinSliderList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kEditBackColor);
    painter.fillRect(QRect(0, 0, kNameWidth, height()), kPanelColor);
    painter.setPen(kPanelLightColor);
    // A grid line is drawn every gridStep_ * 10 units: with a step of 100 and a length of 5000, at
    // 0, 1000 and so on up to 5000.
    for (int unit = 0; unit <= length_; unit += gridStep_ * 10) {
        const int x = UnitToPixel(unit);
        painter.drawLine(x, 0, x, height());
    }
    // Only the rows from first_ that both exist and fit in visibleRows_ are drawn.
    const int last = std::min(static_cast<int>(bars_.size()), first_ + visibleRows_);
    for (int i = first_; i < last; ++i) {
        const QRect row(0, (i - first_) * kRowHeight, width() - kArrowWidth, kRowHeight);
        const ShownName name = FitName(bars_[static_cast<std::size_t>(i)].name, i == selected_);
        painter.setFont(name.font);
        painter.setPen(kTextColor);
        painter.drawText(QRect(4, row.top(), kNameRoom, row.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, name.text);
        painter.fillRect(BarRect(i), i == selected_ ? kAccentColor : kGreyColor);
    }
    const QRect arrows(width() - kArrowWidth, 0, kArrowWidth, height());
    painter.fillRect(arrows, kPanelLightColor);
    painter.setPen(kTextColor);
    painter.drawText(QRect(arrows.left(), 0, kArrowWidth, kRowHeight), Qt::AlignCenter,
                     QStringLiteral("\u25B4"));
    painter.drawText(QRect(arrows.left(), height() - kRowHeight, kArrowWidth, kRowHeight),
                     Qt::AlignCenter, QStringLiteral("\u25BE"));
}

}  // namespace zul::skin
