// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinButton.h"

#include <qdrawutil.h>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "skin/SkinAccessible.h"
#include "skin/SkinStyle.h"

namespace zul::skin {

SkinButton::SkinButton(QWidget* parent, int controlId) : SkinWidget<QWidget>(parent) {
    SetControlId(controlId);
    setMouseTracking(true);
    // Tab reaches the button; a click does not take the focus from a field.
    setFocusPolicy(Qt::TabFocus);
    font_ = MakeFont(kCaptionHeight, kWeightNormal);
    for (QColor& c : colors_) {
        c = kTextColor;
    }
}

// pressed 0: no pressed look, clicks are swallowed; hover 0: no hover look,
// -1: the normal image; disabled -1: normal; mask -1: none; checked-disabled
// -1: the disabled image; checked-hover -1: the hover image, and no
// checked-hover look. An image that is missing falls back to the normal one.
bool SkinButton::LoadImages(int normal, int pressed, int hover, int disabled, int mask,
                            int checkedDisabled, int checkedHover, const SkinModule* module) {
    useCompressed_ = false;
    normal_ = LoadKeyedPixmap(normal, module);
    auto orNormal = [&](int id) {
        QPixmap p = LoadKeyedPixmap(id, module);
        return p.isNull() ? normal_ : p;
    };
    hasPressed_ = pressed != 0;
    pressedImg_ = orNormal(pressed);
    hasHover_ = hover != 0;
    hover_ = orNormal(hover);
    disabled_ = orNormal(disabled);
    mask_ = mask == -1 ? QImage() : LoadBitmap(mask, module);
    checkedDisabled_ = checkedDisabled == -1 ? disabled_ : orNormal(checkedDisabled);
    hasCheckedHover_ = checkedHover != -1;
    checkedHover_ = checkedHover == -1 ? hover_ : orNormal(checkedHover);
    ApplySize();
    update();
    return !normal_.isNull();
}

bool SkinButton::LoadCompressedImages(int normal, int hover, int pressed, int disabled,
                                      const SkinModule* module) {
    const int ids[4] = {normal, hover ? hover : normal, pressed ? pressed : normal,
                        disabled ? disabled : normal};
    for (int i = 0; i < 4; ++i) {
        if (!compressed_[i].Load(ids[i], module)) {
            for (auto& c : compressed_) {
                c.Release();
            }
            useCompressed_ = false;
            return false;
        }
    }
    useCompressed_ = true;
    hasPressed_ = hasHover_ = true;
    ApplySize();
    update();
    return true;
}

void SkinButton::SetFixedButtonSize(QSize size) {
    fixedSize_ = size;
    ApplySize();
}

void SkinButton::ApplySize() {
    QSize size;
    if (fixedSize_) {
        size = *fixedSize_;
    } else if (useCompressed_) {
        size = compressed_[0].Image().size();
    } else {
        size = LogicalSize(normal_);
    }
    resize(size);
}

void SkinButton::SetCaptionFont(int height, const QString& face, QColor normal, QColor pressed,
                                QColor hover, QColor disabled, bool bold, bool italic,
                                bool underline) {
    font_ = MakeFont(height, bold ? kWeightBold : kWeightNormal, face, italic, underline);
    colors_[0] = normal;
    colors_[1] = pressed;
    colors_[2] = hover;
    colors_[3] = disabled;
    update();
}

void SkinButton::SetCaptionEdges(std::optional<int> left, std::optional<int> top,
                                 std::optional<int> right, std::optional<int> bottom) {
    edges_[0] = left;
    edges_[1] = top;
    edges_[2] = right;
    edges_[3] = bottom;
}

SkinButton::Look SkinButton::CurrentLook() const {
    if (size().isEmpty() || (!useCompressed_ && normal_.isNull())) {
        return Look::None;
    }
    const bool hovering = IsHovering() && hasHover_;
    if (!toggle_) {
        if (!isEnabled()) {
            return Look::Disabled;
        }
        if (pressed_ && hasPressed_) {
            return Look::Pressed;
        }
        // Keyboard focus shows as hover: a focused button must not look pressed.
        return hovering || (hasFocus() && hasHover_) ? Look::Hover : Look::Normal;
    }
    if (!isEnabled()) {
        return checked_ ? Look::CheckedDisabled : Look::Disabled;
    }
    if (checked_) {
        return hovering && hasCheckedHover_ ? Look::CheckedHover : Look::Pressed;
    }
    return hovering ? Look::Hover : Look::Normal;
}

const QPixmap& SkinButton::ImageFor(Look look) const {
    switch (look) {
        case Look::Pressed:
            return pressedImg_;
        case Look::Hover:
            return hover_;
        case Look::Disabled:
            return disabled_;
        case Look::CheckedDisabled:
            return checkedDisabled_;
        case Look::CheckedHover:
            return checkedHover_;
        default:
            return normal_;
    }
}

QColor SkinButton::CaptionColorFor(Look look) const {
    switch (look) {
        case Look::Pressed:
            return colors_[1];
        case Look::Hover:
        case Look::CheckedHover:
            return colors_[2];
        case Look::Disabled:
        case Look::CheckedDisabled:
            return colors_[3];
        default:
            return colors_[0];
    }
}

void SkinButton::paintEvent(QPaintEvent*) {
    const Look look = CurrentLook();
    if (look == Look::None) {
        return;
    }
    QPainter painter(this);
    if (dimmedWhenDisabled_ && !isEnabled()) {
        painter.setOpacity(0.5);
    }
    // The parent's pixels under the button show through where the image is
    // magenta: Qt draws the parent first, so the saved background is Qt's.
    if (useCompressed_) {
        int index = 0;
        if (look == Look::Disabled || look == Look::CheckedDisabled) {
            index = 3;
        } else if (look == Look::Hover || look == Look::CheckedHover) {
            index = 1;
        } else if (look == Look::Pressed) {
            index = 2;
        }
        compressed_[index].Draw(painter, rect());
    } else if (const QPixmap& image = ImageFor(look);
               stretchFrame_ >= 0 && LogicalSize(image) != size()) {
        qDrawBorderPixmap(&painter, rect(),
                          QMargins(stretchFrame_, stretchFrame_, stretchFrame_, stretchFrame_),
                          image);
    } else {
        painter.drawPixmap(0, 0, image);
    }
    if (hasFocus()) {
        // The keyboard's mark, as the slider's and the check box's: a dotted
        // frame round the button, in its caption's colour, which stands out on
        // the orange pictures too. Toggles and the section tabs show no hover.
        painter.setPen(
            QPen(caption_.isEmpty() ? kAccentColor : CaptionColorFor(look), 1, Qt::DotLine));
        painter.drawRect(rect().marginsRemoved(focusInset_).adjusted(0, 0, -1, -1));
    }
    if (caption_.isEmpty()) {
        return;
    }
    QRect r = CaptionArea();
    QFont font = DrawnFont();
    painter.setPen(CaptionColorFor(look));
    const QString text = FitCaption(font, CaptionRoom());
    painter.setFont(font);
    if (turned_) {
        painter.translate(r.left(), r.bottom() + 1);
        painter.rotate(-90);
        r = QRect(0, 0, r.height(), r.width());
    }
    painter.drawText(r, textFormat_, text);
}

int SkinButton::CaptionRoom() const {
    const QRect r = CaptionArea();
    return turned_ ? r.height() : r.width();
}

QRect SkinButton::CaptionArea() const {
    QRect r = textRect_.value_or(rect());
    if (edges_[0])
        r.setLeft(*edges_[0]);
    if (edges_[1])
        r.setTop(*edges_[1]);
    if (edges_[2])
        r.setRight(*edges_[2]);
    if (edges_[3])
        r.setBottom(*edges_[3]);
    return r;
}

QFont SkinButton::DrawnFont() const {
    QFont font = font_;
    if (spacing_ != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing_);
    }
    return font;
}

// A single-line caption wider than its room is drawn smaller, down to 9
// pixels, and cut with an ellipsis only below that.
QString SkinButton::FitCaption(QFont& font, int room) const {
    if (!shrinkCaption_ || (textFormat_ & Qt::TextWordWrap) || room <= 0) {
        return caption_;
    }
    constexpr int kMargin = 4, kSmallest = 9;
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Measured as the ellipsis below measures, in fractions of a pixel: a
    // caption rounded down to the room's width would otherwise be cut.
    while (QFontMetricsF(font).horizontalAdvance(caption_) > room - kMargin && pixels > kSmallest) {
        font.setPixelSize(--pixels);
    }
    return QFontMetrics(font).elidedText(caption_, Qt::ElideRight, room - kMargin);
}

void SkinButton::mousePressEvent(QMouseEvent* event) {
    // Without a pressed look the button takes no clicks at all.
    if (!hasPressed_ || event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    pressed_ = true;
    held_ = true;
    update();
}

void SkinButton::mouseMoveEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    SetHovering(inside);
    // While the button is held, the pressed look follows the pointer in and out.
    if (held_ && pressed_ != inside) {
        pressed_ = inside;
        update();
    }
}

void SkinButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!hasPressed_ || event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    pressed_ = false;
    held_ = false;
    update();
    Q_EMIT doubleClicked();
}

void SkinButton::SetChecked(bool on) {
    const bool changed = on != checked_;
    checked_ = on;
    if (changed && toggle_) {
        NotifyCheckedChanged(this, on);
    }
    update();
}

void SkinButton::ToggleAt(QPoint p) {
    if (clickToggles_) {
        const bool hit = mask_.isNull() ? rect().contains(p) : IsHitPixel(mask_, p);
        if (hit) {
            checked_ = !checked_;
            NotifyCheckedChanged(this, checked_);
        }
    }
    update();
    Q_EMIT toggled(checked_);
}

void SkinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (!hasPressed_ || event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const bool wasPressed = held_ || pressed_;
    pressed_ = false;
    held_ = false;
    const QPoint p = event->position().toPoint();
    if (toggle_ && !locked_) {
        ToggleAt(p);
    }
    update();
    // The platform's click: a release inside after a press.
    if (wasPressed && rect().contains(p)) {
        Q_EMIT clicked();
    }
}

void SkinButton::Click() {
    if (!hasPressed_ || !isEnabled()) {
        return;
    }
    if (toggle_ && !locked_) {
        ToggleAt(rect().center());
    }
    update();
    Q_EMIT clicked();
}

void SkinButton::keyPressEvent(QKeyEvent* event) {
    if (!hasPressed_) {
        SkinWidget<QWidget>::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Space:
            if (!event->isAutoRepeat()) {
                pressed_ = true;
                update();
            }
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // One press, one click: Enter held on APPLY does not apply again and again.
            if (!event->isAutoRepeat()) {
                Click();
            }
            return;
        default:
            SkinWidget<QWidget>::keyPressEvent(event);
    }
}

void SkinButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && pressed_) {
        pressed_ = false;
        Click();
        return;
    }
    SkinWidget<QWidget>::keyReleaseEvent(event);
}

void SkinButton::focusInEvent(QFocusEvent* event) {
    update();
    SkinWidget<QWidget>::focusInEvent(event);
}

void SkinButton::focusOutEvent(QFocusEvent* event) {
    pressed_ = false;
    update();
    SkinWidget<QWidget>::focusOutEvent(event);
}

}  // namespace zul::skin
