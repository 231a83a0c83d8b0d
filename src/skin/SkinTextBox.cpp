#include "skin/SkinTextBox.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "skin/BitmapScrollbar.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"
#include "skin/TextLayout.h"

namespace zul::skin {
namespace {
constexpr int kPadding = 4;
constexpr int kBarWidth = 17;
}  // namespace

CSkinTextBox::CSkinTextBox(QWidget* parent, int controlId, int scrollBarId)
    : SkinWnd<QWidget>(parent),
      font_(MakeFont(kTextHeight)),
      textColor_(kEditTextColor),
      background_(kEditBackColor),
      bar_(new CBitmapScrollbar(this, scrollBarId, Qt::Vertical)) {
    SetControlId(controlId);
    setFocusPolicy(Qt::StrongFocus);
    LoadScrollImages(nullptr, res::kArrowUp, res::kArrowDown, res::kScrollTrack, res::kScrollThumb);
}

bool CSkinTextBox::LoadScrollImages(const SkinModule* module, int arrowUp, int arrowDown, int track,
                                    int thumb) {
    const bool loaded = bar_->LoadImages(module, arrowUp, arrowDown, track, thumb);
    Relayout();
    return loaded;
}

void CSkinTextBox::SetText(const QString& text) {
    text_ = text;
    first_ = 0;
    Relayout();
}

void CSkinTextBox::SetTextFont(int height, int weight) {
    font_ = MakeFont(height, weight);
    Relayout();
}

void CSkinTextBox::SetColors(QColor text, QColor background) {
    textColor_ = text;
    background_ = background;
    update();
}

void CSkinTextBox::SetBackgroundImage(int id, const SkinModule* module) {
    image_ = LoadKeyedPixmap(id, module);
    update();
}

int CSkinTextBox::VisibleLines() const {
    return std::max(1, (height() - 2 * kPadding) / std::max(1, QFontMetrics(font_).lineSpacing()));
}

QRect CSkinTextBox::TextArea() const {
    const int right = bar_->isVisible() ? bar_->x() : width();
    return QRect(kPadding, kPadding, std::max(0, right - 2 * kPadding),
                 std::max(0, height() - 2 * kPadding));
}

// The bar takes its room only when the text needs it, so the wrapping is
// measured once without and, if the text is too long, once with it.
void CSkinTextBox::Relayout() {
    const int barWidth = kBarWidth;
    bar_->setGeometry(width() - barWidth, 0, barWidth, height());
    const int wide = std::max(0, width() - 2 * kPadding);
    lines_ = WrapAllLines(text_, font_, wide);
    const bool needsBar = static_cast<int>(lines_.size()) > VisibleLines();
    if (needsBar) {
        lines_ = WrapAllLines(text_, font_, std::max(0, width() - barWidth - 2 * kPadding));
    }
    bar_->setVisible(needsBar);
    bar_->SetRange(0, std::max(0, LineCount() - VisibleLines()), VisibleLines());
    ScrollTo(first_);
}

void CSkinTextBox::ScrollTo(int line) {
    first_ = std::clamp(line, 0, std::max(0, LineCount() - VisibleLines()));
    bar_->SetPos(first_);
    update();
}

void CSkinTextBox::OnMessage(const SkinMessage& message) {
    if (message.message == kMsgVScroll && message.window == bar_) {
        first_ = std::clamp(static_cast<int>(HighWord(message.first)), 0,
                            std::max(0, LineCount() - VisibleLines()));
        update();
    }
}

void CSkinTextBox::resizeEvent(QResizeEvent* event) {
    SkinWnd<QWidget>::resizeEvent(event);
    Relayout();
}

void CSkinTextBox::wheelEvent(QWheelEvent* event) {
    ScrollTo(first_ - 3 * wheel_.Add(event->angleDelta().y()));
}

void CSkinTextBox::keyPressEvent(QKeyEvent* event) {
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
            ScrollTo(LineCount());
            return;
        default:
            SkinWnd<QWidget>::keyPressEvent(event);
    }
}

void CSkinTextBox::paintEvent(QPaintEvent*) {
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
    for (int i = first_; i < LineCount() && y + step <= area.bottom() + 1; ++i) {
        painter.drawText(QRect(area.left(), y, area.width(), step),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         lines_[static_cast<qsizetype>(i)]);
        y += step;
    }
}

}  // namespace zul::skin
