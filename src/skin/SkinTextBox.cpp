// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinTextBox.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "skin/SkinResourceIds.h"
#include "skin/SkinScrollBar.h"
#include "skin/SkinStyle.h"
#include "skin/TextLayout.h"

namespace zul::skin {
namespace {
constexpr int kPadding = 4;
constexpr int kBarWidth = 17;
}  // namespace

SkinTextBox::SkinTextBox(QWidget* parent, int controlId, int scrollBarId)
    : SkinWidget<QWidget>(parent),
      font_(MakeFont(kTextHeight)),
      textColor_(kEditTextColor),
      background_(kEditBackColor),
      bar_(new SkinScrollBar(this, scrollBarId, Qt::Vertical)) {
    SetControlId(controlId);
    setFocusPolicy(Qt::StrongFocus);
    connect(bar_, &SkinScrollBar::moved, this, &SkinTextBox::OnScrollBarMoved);
    // The bar starts with the default scroll images and the text gets its first layout.
    LoadScrollImages(nullptr, res::kArrowUp, res::kArrowDown, res::kScrollTrack, res::kScrollThumb);
}

bool SkinTextBox::LoadScrollImages(const SkinModule* module, int arrowUp, int arrowDown, int track,
                                   int thumb) {
    const bool loaded = bar_->LoadImages(module, arrowUp, arrowDown, track, thumb);
    Relayout();
    return loaded;
}

void SkinTextBox::SetText(const QString& text) {
    text_ = text;
    first_ = 0;
    Relayout();
}

void SkinTextBox::SetTextFont(int height, int weight) {
    font_ = MakeFont(height, weight);
    Relayout();
}

void SkinTextBox::SetColors(QColor text, QColor background) {
    textColor_ = text;
    background_ = background;
    update();
}

void SkinTextBox::SetBackgroundImage(int id, const SkinModule* module) {
    image_ = LoadKeyedPixmap(id, module);
    update();
}

int SkinTextBox::VisibleLines() const {
    // A box 100 pixels high with a 17-pixel line spacing fits (100 - 8) / 17 = 5 lines; there is
    // always at least one, and a zero spacing counts as 1.
    return std::max(1, (height() - 2 * kPadding) / std::max(1, QFontMetrics(font_).lineSpacing()));
}

QRect SkinTextBox::TextArea() const {
    // While the bar is shown, the text stops at the bar's left edge.
    const int right = bar_->isVisible() ? bar_->x() : width();
    return QRect(kPadding, kPadding, std::max(0, right - 2 * kPadding),
                 std::max(0, height() - 2 * kPadding));
}

// The bar takes its room only when the text needs it, so the wrapping is
// measured once without and, if the text is too long, once with it.
void SkinTextBox::Relayout() {
    const int barWidth = kBarWidth;
    bar_->setGeometry(width() - barWidth, 0, barWidth, height());
    const int wide = std::max(0, width() - 2 * kPadding);
    // The first pass wraps the text across the full width.
    lines_ = WrapAllLines(text_, font_, wide);
    const bool needsBar = static_cast<int>(lines_.size()) > VisibleLines();
    if (needsBar) {
        // The second pass leaves room for the bar; the narrower lines can only wrap into more
        // lines, so the bar is still needed.
        lines_ = WrapAllLines(text_, font_, std::max(0, width() - barWidth - 2 * kPadding));
    }
    bar_->setVisible(needsBar);
    // The bar ranges over first-line positions: 30 lines with 5 visible give 0..25, with a page of
    // 5.
    bar_->SetRange(0, std::max(0, LineCount() - VisibleLines()), VisibleLines());
    // first_ is clamped again to the new line count.
    ScrollTo(first_);
}

void SkinTextBox::ScrollTo(int line) {
    first_ = std::clamp(line, 0, std::max(0, LineCount() - VisibleLines()));
    bar_->SetPos(first_);
    update();
}

void SkinTextBox::OnScrollBarMoved(int line) {
    // Unlike ScrollTo, this does not write the position back to the bar, which already shows it.
    first_ = std::clamp(line, 0, std::max(0, LineCount() - VisibleLines()));
    update();
}

void SkinTextBox::resizeEvent(QResizeEvent* event) {
    SkinWidget<QWidget>::resizeEvent(event);
    // A change of width changes the wrapping, so every resize lays the text out again.
    Relayout();
}

void SkinTextBox::wheelEvent(QWheelEvent* event) {
    // Each whole notch moves three lines, and a positive delta (wheel away from the user) scrolls
    // toward the start.
    ScrollTo(first_ - 3 * wheel_.Add(event->angleDelta().y()));
}

void SkinTextBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            ScrollTo(first_ - 1);
            return;
        case Qt::Key_Down:
            ScrollTo(first_ + 1);
            return;
        case Qt::Key_PageUp:
            ScrollTo(first_ - VisibleLines());
            return;
        case Qt::Key_PageDown:
            ScrollTo(first_ + VisibleLines());
            return;
        case Qt::Key_Home:
            ScrollTo(0);
            return;
        case Qt::Key_End:
            // ScrollTo clamps the line count down to the last full page.
            ScrollTo(LineCount());
            return;
        default:
            SkinWidget<QWidget>::keyPressEvent(event);
    }
}

void SkinTextBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!image_.isNull()) {
        painter.drawPixmap(rect(), image_);
    } else {
        painter.fillRect(rect(), background_);
    }
    painter.setFont(font_);
    painter.setPen(textColor_);
    const QRect area = TextArea();
    const int step = QFontMetrics(font_).lineSpacing();
    int y = area.top();
    // Only whole lines are drawn; drawing stops at the first line whose full height would pass the
    // area's bottom.
    for (int i = first_; i < LineCount() && y + step <= area.bottom() + 1; ++i) {
        painter.drawText(QRect(area.left(), y, area.width(), step),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         lines_[static_cast<qsizetype>(i)]);
        y += step;
    }
}

}  // namespace zul::skin
