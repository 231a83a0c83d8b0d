#include "app/settings/SectionWidgets.h"

#include <QLabel>
#include <QPainter>

#include "skin/SkinImages.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"

namespace zul::app {

QWidget* MakeCaption(QWidget* window, const QString& text, const QRect& rect, Qt::Alignment align,
                     bool bold, int height) {
    auto* label = new QLabel(text, window);
    label->setGeometry(rect);
    label->setAlignment(align);
    label->setFont(skin::MakeFont(height, bold ? skin::kWeightBold : skin::kWeightNormal));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, skin::kTextColor);
    label->setPalette(p);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

skin::CHoverButtonV2* MakeCheckBox(QWidget* window, int id, const QString& caption,
                                   const QRect& rect) {
    auto* box = new skin::CHoverButtonV2(window, id);
    box->LoadImages(skin::res::kToggle, skin::res::kToggle + 1, skin::res::kToggle + 2,
                    skin::res::kToggle + 3, -1, skin::res::kToggle + 5, skin::res::kToggle + 6);
    box->SetToggle(true);
    box->SetFixedButtonSize(rect.size());
    box->move(rect.topLeft());
    constexpr int kToggleWidth = 60;
    box->SetCaptionRect(QRect(kToggleWidth + 6, 0, rect.width() - kToggleWidth - 6, rect.height()));
    box->SetCaptionFormat(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    box->SetCaptionFont(13, skin::DefaultFace(), skin::kTextColor, skin::kTextColor,
                        skin::kTextColor, skin::kGreyColor, false);
    box->SetCaption(caption);
    box->SetDescription(caption);
    box->hide();
    return box;
}

SkinPicture::SkinPicture(QWidget* window, int controlId, int imageId,
                         const skin::SkinModule& module, QPoint topLeft)
    : QWidget(window),
      controlId_(controlId),
      imageId_(imageId),
      pixmap_(skin::LoadKeyedPixmap(imageId, &module)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(topLeft, pixmap_.isNull() ? QSize(1, 1) : pixmap_.size()));
    hide();
}

void SkinPicture::paintEvent(QPaintEvent*) {
    if (!pixmap_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, pixmap_);
    }
}

}  // namespace zul::app
