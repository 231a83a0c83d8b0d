// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinBars.h"

#include <QPainter>
#include <QThread>

namespace zul::skin {

SkinBarBase::SkinBarBase(QWidget* parent, int controlId) : SkinWidget<QWidget>(parent) {
    SetControlId(controlId);
}

bool SkinBarBase::LoadImages(int track, int piece, const SkinModule* module) {
    track_ = LoadKeyedPixmap(track, module);
    piece_ = LoadKeyedPixmap(piece, module);
    // The bar takes the track's logical size; the piece is drawn inside it.
    resize(LogicalSize(track_));
    update();
    // True only when both images loaded; without a piece, paintEvent draws the track alone.
    return !track_.isNull() && !piece_.isNull();
}

void SkinBarBase::SetRange(std::int16_t minimum, std::int16_t maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    // Re-clamping keeps the position inside the new range: with pos 150 and range 0..100, pos
    // becomes 100.
    Clamp();
    update();
}

// Above the maximum is the maximum; below the minimum also reads as full.
void SkinBarBase::Clamp() {
    // With range 0..100, a pos of 105 becomes 100, and so does a pos of -3.
    if (pos_ > maximum_ || pos_ < minimum_) {
        pos_ = maximum_;
    }
}

// Workers advance the bars; widgets live on their own thread, so a step from
// another thread is handed over to it.
bool SkinBarBase::HandOver(std::function<void()> call) {
    if (QThread::currentThread() == thread()) {
        return false;
    }
    // The queued call runs later in the bar's thread's event loop; there HandOver returns false,
    // so the rerun does the real work.
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    return true;
}

void SkinBarBase::StepIt(int n) {
    if (HandOver([this, n] { StepIt(n); })) {
        return;
    }
    if (mode_ == kDeterminate) {
        pos_ += n;
        Clamp();
    } else {
        origin_.rx() += n;
        // Example: width 200, so once the piece's left edge reaches 195 it restarts one
        // piece-width left of the bar and slides back in.
        if (origin_.x() >= width() - kEndMargin) {
            origin_.setX(-LogicalSize(piece_).width());
        }
    }
    // repaint() paints at once rather than waiting, as update() would.
    repaint();
}

void SkinBarBase::SetPos(int position) {
    if (HandOver([this, position] { SetPos(position); })) {
        return;
    }
    // Positions are ignored while sliding.
    if (mode_ != kDeterminate) {
        return;
    }
    pos_ = position;
    Clamp();
    repaint();
}

int SkinBarBase::FilledWidth() const {
    const int range = maximum_ - minimum_;
    // Example: range 0..100, width 202, pos 50 gives 50 * 200 / 100 = 100 pixels; an empty or
    // reversed range gives 0.
    return range <= 0 ? 0 : pos_ * (width() - 2) / range;
}

void SkinBarBase::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!track_.isNull()) {
        painter.drawPixmap(0, 0, track_);
    }
    if (piece_.isNull()) {
        return;
    }
    if (mode_ == kDeterminate) {
        const int w = FilledWidth();
        if (w > 0) {
            // The piece is stretched across to `w` at its own height, starting at the piece
            // origin.
            painter.drawPixmap(QRect(origin_.x(), origin_.y(), w, LogicalSize(piece_).height()),
                               piece_);
        }
    } else {
        // The clip keeps a piece that has wrapped to a negative x inside the widget.
        painter.setClipRect(rect());
        painter.drawPixmap(origin_, piece_);
    }
}

}  // namespace zul::skin
