// SPDX-License-Identifier: GPL-2.0-or-later
// A read-only multi-line text box: the text wrapped to the box, scrolled by
// the wheel, the keyboard or a skinned vertical scroll bar along its right
// edge (shown only when the text is longer than the box).
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStringList>

#include "skin/SkinImages.h"
#include "skin/SkinWidget.h"

namespace zul::skin {

class SkinScrollBar;

class SkinTextBox : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    SkinTextBox(QWidget* parent = nullptr, int controlId = 0, int scrollBarId = 0);

    void SetText(const QString& text);
    const QString& Text() const { return text_; }
    void SetTextFont(int height, int weight = 400);
    void SetColors(QColor text, QColor background);
    // An image behind the text instead of the plain fill.
    void SetBackgroundImage(int id, const SkinModule* module = nullptr);
    // The scroll bar's images: arrows and thumb with three looks each, and the track.
    bool LoadScrollImages(const SkinModule* module, int arrowUp, int arrowDown, int track,
                          int thumb);

    int FirstLine() const { return first_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    int VisibleLines() const;
    void ScrollTo(int line);
    SkinScrollBar* ScrollBar() const { return bar_; }

    // The scroll bar's thumb moved to `line`.
    void OnScrollBarMoved(int line);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Relayout();
    QRect TextArea() const;

    QString text_;
    QStringList lines_;
    QFont font_;
    QColor textColor_, background_;
    QPixmap image_;
    SkinScrollBar* bar_;
    int first_ = 0;
    WheelSteps wheel_;
};

}  // namespace zul::skin
