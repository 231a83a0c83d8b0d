// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/settings/SectionWidgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "app/main/Section.h"
#include "i18n/Translations.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinImages.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"

namespace zul::app {

QColor CaptionColour(const SectionHost& host) {
    // The skin's caption colour, with skin::kTextColor passed as the default.
    return host.SkinColour(skin::res::kColorCaption, skin::kTextColor);
}

QColor UnitColour(const SectionHost& host) {
    return host.SkinColour(skin::res::kColorHelpText, skin::kGreyColor);
}

void SetTranslatedText(QWidget* caption, const char* text) {
    // The cast requires caption to be the QLabel made by MakeCaption. The text pointer is kept for
    // later switches, so it must outlive the label, as the static layout strings do.
    auto* label = static_cast<QLabel*>(caption);
    i18n::OnLanguage(label, [label, text] { label->setText(i18n::Tr("Sections", text)); });
}

// The three box images are loaded once from the host's skin. Any of them may be null, and
// paintEvent and CaptionArea allow for that.
SkinCheckBox::SkinCheckBox(SectionHost& host, int id, const char* caption, const char* help,
                           const QRect& rect)
    : SkinWidget<QWidget>(host.Window()),
      colour_(CaptionColour(host)),
      unchecked_(skin::LoadKeyedPixmap(kUncheckedImage, &host.Skin())),
      checked_image_(skin::LoadKeyedPixmap(kCheckedImage, &host.Skin())),
      hover_(skin::LoadKeyedPixmap(kHoverImage, &host.Skin())) {
    // The static local registers the accessible description once per process. The name and the
    // checked state are read live from each instance.
    static const bool kAccessible = [] {
        skin::RegisterAccessible(
            staticMetaObject,
            {QAccessible::CheckBox,
             [](const QWidget& w) { return static_cast<const SkinCheckBox&>(w).Caption(); },
             [](const QWidget& w) -> std::optional<bool> {
                 return static_cast<const SkinCheckBox&>(w).IsChecked();
             },
             // A reader's Press and Toggle are a click.
             [](QWidget& w) { static_cast<SkinCheckBox&>(w).Toggle(); },
             {}});
        return true;
    }();
    (void)kAccessible;
    SetControlId(id);
    // caption and help are kept as untranslated pointers and translated again at each language
    // switch, so they must outlive the box.
    i18n::OnLanguage(this, [this, caption, help] {
        caption_ = i18n::Tr("Sections", caption);
        SetDescription(i18n::Tr("Sections", help));
        update();
    });
    setGeometry(rect);
    setFont(skin::MakeFont(13));
    // Tab reaches the box; a click does not take the keyboard from a field.
    setFocusPolicy(Qt::TabFocus);
    hide();
}

void SkinCheckBox::Toggle() {
    // SetChecked comes before clicked, so the signal's receivers see the new state.
    SetChecked(!checked_);
    Q_EMIT clicked();
}

void SkinCheckBox::SetChecked(bool on) {
    // The checked change is announced only when the state really changes. The assignment and the
    // repaint happen in every case.
    if (on != checked_) {
        skin::NotifyCheckedChanged(this, on);
    }
    checked_ = on;
    update();
}

QRect SkinCheckBox::CaptionArea() const {
    // With no unchecked image the caption takes the whole width; otherwise it starts 7 px right of
    // the image.
    return rect().adjusted(unchecked_.isNull() ? 0 : unchecked_.width() + 7, 0, 0, 0);
}

void SkinCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool enabled = isEnabled();
    if (!enabled) {
        painter.setOpacity(0.5);
    }
    // The checked image wins in every case. The hover image shows only on an enabled, unchecked
    // box that is hovered or pressed and has that image; otherwise the unchecked image shows.
    const QPixmap& box = checked_ ? checked_image_
                         : enabled && (IsHovering() || pressed_) && !hover_.isNull() ? hover_
                                                                                     : unchecked_;
    const int boxWidth = box.isNull() ? 0 : skin::LogicalSize(box).width();
    if (!box.isNull()) {
        // The box is centred vertically: a widget 20 high with a box 13 high draws the box at y 3.
        painter.drawPixmap(0, (height() - skin::LogicalSize(box).height()) / 2, box);
    }
    painter.setPen(colour_);
    const QRect textArea = rect().adjusted(boxWidth + 7, 0, 0, 0);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, caption_);
    if (hasFocus()) {
        // The keyboard's mark: a dotted frame round the caption.
        const QRect text =
            painter.boundingRect(textArea, Qt::AlignLeft | Qt::AlignVCenter, caption_);
        painter.setPen(QPen(colour_, 1, Qt::DotLine));
        // The frame is grown by 2 px left and 1 px up and right, then cut to the widget less its
        // last row and column, so the dotted line stays visible.
        painter.drawRect(text.adjusted(-2, -1, 1, 0) & rect().adjusted(0, 0, -1, -1));
    }
}

void SkinCheckBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
}

void SkinCheckBox::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release that ends a left press made on this box can count.
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    pressed_ = false;
    // Releasing outside the box after pressing it cancels the click.
    if (rect().contains(event->position().toPoint())) {
        Toggle();
    }
    update();
}

void SkinCheckBox::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is ignored, so holding Space toggles the box only once. Other keys go on to the
    // base class.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        Toggle();
        event->accept();
        return;
    }
    SkinWidget<QWidget>::keyPressEvent(event);
}

SkinPicture::SkinPicture(QWidget* window, int controlId, int imageId,
                         const skin::SkinModule& module, QPoint topLeft)
    : QWidget(window),
      controlId_(controlId),
      imageId_(imageId),
      pixmap_(skin::LoadKeyedPixmap(imageId, &module)) {
    // Mouse events pass through the picture to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The widget takes the image's logical size. A missing image gives a 1×1 widget, and
    // paintEvent draws nothing for it.
    setGeometry(QRect(topLeft, pixmap_.isNull() ? QSize(1, 1) : skin::LogicalSize(pixmap_)));
    hide();
}

void SkinPicture::paintEvent(QPaintEvent*) {
    if (!pixmap_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, pixmap_);
    }
}

}  // namespace zul::app
