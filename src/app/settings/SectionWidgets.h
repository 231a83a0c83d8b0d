// SPDX-License-Identifier: GPL-2.0-or-later
// Small pieces the settings sections build their controls from: rectangles
// in the window's client pixels, captions, check boxes and pictures.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <vector>

#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"
#include "skin/SkinWidget.h"

namespace zul::skin {
class SkinModule;
}

namespace zul::app {

class SectionHost;

// A rectangle given by its left, top, right and bottom edges, the right and
// bottom edges outside it.
constexpr QRect EdgeRect(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

using skin::MakeCaption;

// Gives a caption made by MakeCaption the text `text`, marked with
// QT_TRANSLATE_NOOP("Sections", ...), in the program's language now and
// after each language switch.
void SetTranslatedText(QWidget* caption, const char* text);

// The colours of the resource library: captions, and unit and help texts.
QColor CaptionColour(const SectionHost& host);
QColor UnitColour(const SectionHost& host);

// A caption of a section (its text marked with QT_TRANSLATE_NOOP("Sections",
// ...)): bold ones head a group; units and end marks are
// drawn in the library's help colour.
struct CaptionLayout {
    const char* text;
    QRect rect;
    bool bold;
    bool unit;
    Qt::Alignment align;
};
inline constexpr Qt::Alignment kCaptionLeft = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment kCaptionRight = Qt::AlignRight | Qt::AlignVCenter;
inline constexpr Qt::Alignment kCaptionCentre = Qt::AlignCenter;

// Makes the captions of `layouts` on host.Window(), in their colours.
template <std::size_t N>
std::vector<QWidget*> MakeCaptions(const SectionHost& host, QWidget* window,
                                   const CaptionLayout (&layouts)[N]) {
    std::vector<QWidget*> captions;
    for (const CaptionLayout& c : layouts) {
        QWidget* caption =
            MakeCaption(window, QString(), c.rect, c.unit ? UnitColour(host) : CaptionColour(host),
                        c.align, c.bold);
        SetTranslatedText(caption, c.text);
        captions.push_back(caption);
    }
    return captions;
}

// A check box: the resource library's box image (unchecked 160, checked 161,
// unchecked hover 162) with the caption beside it. A click anywhere on it,
// or Space while it has the keyboard, toggles it and emits `clicked`.
class SkinCheckBox : public skin::SkinWidget<QWidget> {
    Q_OBJECT

  public:
    static constexpr int kUncheckedImage = skin::res::kCheckNormal;
    static constexpr int kCheckedImage = skin::res::kCheckChecked;
    static constexpr int kHoverImage = skin::res::kCheckHover;

    // `caption` and `help` are marked with QT_TRANSLATE_NOOP("Sections", ...)
    // and follow the program's language.
    SkinCheckBox(SectionHost& host, int id, const char* caption, const char* help,
                 const QRect& rect);
    bool IsChecked() const { return checked_; }
    void SetChecked(bool on);
    // As a click: flips the box and emits `clicked`.
    void Toggle();
    const QString& Caption() const { return caption_; }
    // Where the caption is written: right of the box image.
    QRect CaptionArea() const;

  Q_SIGNALS:
    // A click changed the box; IsChecked gives its new state.
    void clicked();

    // The pointer came to rest on the control, whose help text this is.
    void hoverHelp(const QString& text);

  protected:
    void AnnounceHoverHelp(const QString& text) override { Q_EMIT hoverHelp(text); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString caption_;
    QColor colour_;
    QPixmap unchecked_, checked_image_, hover_;
    bool checked_ = false;
    bool pressed_ = false;
};

// One image of the resource library at a fixed place.
class SkinPicture : public QWidget {
    Q_OBJECT

  public:
    SkinPicture(QWidget* window, int controlId, int imageId, const skin::SkinModule& module,
                QPoint topLeft);
    int ControlId() const { return controlId_; }
    int ImageId() const { return imageId_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int controlId_;
    int imageId_;
    QPixmap pixmap_;
};

}  // namespace zul::app
