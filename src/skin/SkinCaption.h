// SPDX-License-Identifier: GPL-2.0-or-later
// A transparent caption: text drawn straight onto whatever lies behind it
// (a background image, a panel), in the skin's font and colour. It takes no
// clicks, so controls under it still get them.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace zul::skin {

class SkinCaption : public QWidget {
    Q_OBJECT

  public:
    explicit SkinCaption(QWidget* parent = nullptr, const QString& text = {});

    void SetText(const QString& text);
    const QString& Text() const { return text_; }
    void SetTextColor(QColor color);
    // Height in pixels, weight on the 0..1000 scale.
    void SetTextFont(int height, int weight, const QString& face = {});
    // Alignment and Qt::TextWordWrap; one line, left and vertically centred by default.
    void SetFormat(int flags);
    // A one-line caption that does not fit ends in "…" (on by default).
    void SetElide(bool on);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    QColor color_;
    QFont font_;
    int flags_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool elide_ = true;
};

}  // namespace zul::skin
