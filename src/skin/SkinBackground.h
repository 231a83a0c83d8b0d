// SPDX-License-Identifier: GPL-2.0-or-later
// A child window that paints a background image behind a group of controls.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <vector>

#include "skin/PngImage.h"
#include "skin/SkinWidget.h"

namespace zul::skin {

class SkinBackground : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    explicit SkinBackground(QWidget* parent = nullptr, int controlId = 0);

    bool LoadImage(int id, const SkinModule* module = nullptr);
    bool LoadCompressedImage(int id, const SkinModule* module = nullptr);
    void SetStretch(bool on) {
        stretch_ = on;
        update();
    }
    // Controls that stand on the background. Qt repaints them over it after
    // every paint of the background; the list is kept for owners that walk it.
    void RegisterChild(QWidget* control) { children_.emplace_back(control); }
    int RegisteredChildren() const { return static_cast<int>(children_.size()); }
    // Two text lines drawn on the background (bold "Arial" 14, white).
    void SetTexts(const QString& first, const QRect& firstRect, const QString& second = {},
                  const QRect& secondRect = {});

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap image_;
    PngResourceImage compressed_;
    bool stretch_ = false;
    QFont fonts_[2];
    QColor colors_[2];
    QString texts_[2];
    QRect textRects_[2];
    std::vector<QPointer<QWidget>> children_;
};

}  // namespace zul::skin
