// SPDX-License-Identifier: GPL-2.0-or-later
#include "Painters.h"

#include <QPainter>
#include <QPainterPath>

#include "Kit.h"
#include "WindowSkin.h"
#include "skin/SkinResourceIds.h"

namespace skingen {
namespace {

namespace res = zul::skin::res;

// One 31 x 19 tile of a progress bar's fill: a vertical gradient that runs from the light accent
// at the top, through the accent at mid-height, to the dark accent at the bottom.
QImage BarPiece() {
    QImage image = Blank(31, 19);
    Painter p(&image);
    QLinearGradient g(0, 0, 0, 19);
    g.setColorAt(0, kAccentLight);
    g.setColorAt(0.5, kAccent);
    g.setColorAt(1, kAccentDark);
    p.fillRect(Area(image), g);
    return image;
}

// The 291 x 21 trough behind the bar pieces. The bevel gets a rectangle one pixel short on the
// right and bottom. That is the same allowance the explicit drawRect calls in this file make,
// because a Qt outline spans width + 1 pixels.
QImage BarTrack() {
    QImage image = Blank(291, 21, kField);
    Painter p(&image);
    Bevel(p, Area(image).adjusted(0, 0, -1, -1), kPanel, kEdge);
    return image;
}

// The 358 x 143 message box. The lighter header strip keeps a 3-pixel margin on each side (3 + 352
// = 355). A 2-pixel accent rule sits just under it on rows 29 and 30. A 1-pixel separator at y 100
// keeps 12 pixels clear at each end (12 + 334 = 346).
QImage MessageBoxBackground() {
    QImage image = Blank(358, 143);
    Painter p(&image);
    // Antialiasing stays off here, so the rounded body and its outline land on whole pixels with
    // no blended edge.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath body;
    body.addRoundedRect(QRectF(0, 0, 358, 143), 6, 6);
    p.fillPath(body, kPanel);
    p.fillRect(QRect(3, 3, 352, 26), kPanelLight);
    p.fillRect(QRect(3, 29, 352, 2), kAccent);
    p.setPen(kEdge);
    // The outline is 357 x 142 rather than 358 x 143, because Qt draws an outline one pixel wider
    // and taller than its rectangle.
    p.drawRoundedRect(QRectF(0, 0, 357, 142), 6, 6);
    p.fillRect(QRect(12, 100, 334, 1), kEdge);
    return image;
}

// Set A is the accent button, set B the quiet one.
QImage MessageButton(bool accent, State s) {
    // The fill by state: Normal uses kAccent or kPanelLight. Hover lightens it to kAccentLight or
    // a fixed grey (70, 70, 70). Pressed darkens it to kAccentDark or kPanel. Any other State
    // keeps the Normal fill.
    QImage image = Blank(49, 24);
    Painter p(&image);
    const QRect r(0, 0, 49, 24);
    QColor fill = accent ? kAccent : kPanelLight;
    if (s == State::Hover) {
        fill = accent ? kAccentLight : QColor(70, 70, 70);
    } else if (s == State::Pressed) {
        fill = accent ? kAccentDark : kPanel;
    }
    p.fillRect(r.adjusted(1, 1, -1, -1), fill);
    // Only the quiet button turns its outline accent on hover. Every other case, including the
    // accent button on hover, is outlined in grey.
    p.setPen(s == State::Hover && !accent ? kAccent : kGrey);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // A pressed button gets a flat bevel from kPanel to its own fill. The other states get a bevel
    // from the fill lightened to 130% to the fill darkened by the same factor.
    if (s == State::Pressed) {
        Bevel(p, r.adjusted(1, 1, -2, -2), kPanel, fill);
    } else {
        Bevel(p, r.adjusted(1, 1, -2, -2), fill.lighter(130), fill.darker(130));
    }
    // Magenta corners keep the corners see-through.
    p.end();
    // Painting has ended above, so these direct pixel edits come after all drawing. The four
    // points are the corner pixels of the 49 x 24 image, (0, 0) through (48, 23).
    for (QPoint c : {QPoint(0, 0), QPoint(48, 0), QPoint(0, 23), QPoint(48, 23)}) {
        KeyPixels(image, QRect(c, QSize(1, 1)));
    }
    return image;
}

// A 120 x 20 slider track. The 4-pixel groove is centred on both axes: columns 2..117 and rows
// 8..11.
QImage SliderTrack(bool enabled) {
    QImage image = Blank(120, 20);
    Painter p(&image);
    const QRect groove(2, 8, 116, 4);
    p.fillRect(groove, kField);
    // The bevel's rectangle starts one pixel above and left of the groove and keeps its right and
    // bottom edge. Only the bevel's second colour tells an enabled track from a disabled one.
    Bevel(p, groove.adjusted(-1, -1, 0, 0), kPanel, enabled ? kGrey : kEdge);
    return image;
}

// An 11 x 18 slider thumb. The fill leaves columns 0 and 10 untouched, so the visible body is 9
// pixels wide.
QImage SliderThumb(bool enabled) {
    QImage image = Blank(11, 18);
    Painter p(&image);
    const QRect r(0, 0, 11, 18);
    p.fillRect(r.adjusted(1, 0, -1, 0), enabled ? kAccent : kGrey);
    Bevel(p, r.adjusted(1, 0, -2, -1), enabled ? kAccentLight : kWhite,
          enabled ? kAccentDark : kEdge);
    return image;
}

// A 45 x 19 spin box. The 31 x 16 field is inset one pixel, and columns 32..43 keep the
// kPanelLight background inside the 1-pixel outline.
QImage SpinBackground() {
    QImage image = Blank(45, 19, kPanelLight);
    Painter p(&image);
    p.fillRect(QRect(1, 1, 31, 16), kField);
    p.setPen(kEdge);
    p.drawRect(QRect(0, 0, 44, 18));
    return image;
}

// A w x h arrow button. Pressed darkens the plate and swaps the two bevel colours.
QImage Arrow(int w, int h, Qt::ArrowType direction, State s) {
    QImage image = Blank(w, h, s == State::Pressed ? kPanel : kPanelLight);
    Painter p(&image);
    Bevel(p, Area(image).adjusted(0, 0, -1, -1), s == State::Pressed ? kPanel : kEdge,
          s == State::Pressed ? kEdge : kPanel);
    // Only Normal draws the glyph grey; Pressed, Hover and any other state draw it in the accent.
    const QColor arrow = s == State::Normal ? kGrey : kAccent;
    const bool vertical = direction == Qt::UpArrow || direction == Qt::DownArrow;
    // The glyph box is centred: 28% + 44% + 28% across the arrow's breadth and 34% + 32% + 34%
    // along it. For example, an 11 x 8 up arrow gives (3.08, 2.72, 4.84 x 2.56), and a 17 x 17
    // left arrow gives (5.78, 4.76, 5.44 x 7.48).
    const QRectF box = vertical ? QRectF(w * 0.28, h * 0.34, w * 0.44, h * 0.32)
                                : QRectF(w * 0.34, h * 0.28, w * 0.32, h * 0.44);
    Triangle(p, box, direction, arrow);
    return image;
}

// A 14 x 14 glyph for a row of the list. The type picks the glyph, and 3 or any other value falls
// to the mouse.
QImage RowIcon(int type) {
    QImage image = Blank(14, 14);
    Painter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (type) {
        case 0:  // press: an arrow down onto a key
            Triangle(p, QRectF(3, 2, 8, 7), Qt::DownArrow, kAccent);
            p.fillRect(QRect(2, 10, 10, 2), kAccent);
            break;
        case 1:  // release: an arrow up off a key
            Triangle(p, QRectF(3, 5, 8, 7), Qt::UpArrow, kGrey);
            p.fillRect(QRect(2, 2, 10, 2), kGrey);
            break;
        case 2:  // pause: a clock
            p.setPen(QPen(kGrey, 1.4));
            p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
            p.drawLine(QPointF(7, 7), QPointF(7, 3.5));
            p.drawLine(QPointF(7, 7), QPointF(9.5, 8.5));
            break;
        default:  // mouse event: a mouse
            p.setPen(QPen(kAccentLight, 1.3));
            p.drawRoundedRect(QRectF(3.5, 1.5, 7, 11), 3.5, 3.5);
            p.drawLine(QPointF(7, 2), QPointF(7, 6));
            break;
    }
    return image;
}

// A scroll thumb, 17 x 30 upright or 30 x 17 lying down. The bar is 13 pixels thick with a 2-pixel
// margin on each side of the cross axis.
QImage ScrollThumb(State s, bool vertical) {
    const int w = vertical ? 17 : 30, h = vertical ? 30 : 17;
    QImage image = Blank(w, h);
    Painter p(&image);
    // Normal is a fixed grey (88, 88, 92), Hover is kAccentLight, and Pressed or any other state
    // is kAccent.
    const QColor fill = s == State::Normal  ? QColor(88, 88, 92)
                        : s == State::Hover ? kAccentLight
                                            : kAccent;
    const QRect r = vertical ? QRect(2, 0, 13, 30) : QRect(0, 2, 30, 13);
    p.fillRect(r, fill);
    Bevel(p, r.adjusted(0, 0, -1, -1), fill.lighter(125), fill.darker(150));
    p.setPen(fill.darker(160));
    // Three grip lines at offsets 12, 15 and 18 along the bar, around its middle at 15, each
    // spanning 5..11 across.
    for (int i = -3; i <= 3; i += 3) {
        if (vertical) {
            p.drawLine(5, 15 + i, 11, 15 + i);
        } else {
            p.drawLine(15 + i, 5, 15 + i, 11);
        }
    }
    return image;
}

// A switch: a pill with a knob, left when off and right when on.
QImage Toggle(bool checked, State s, bool mask = false) {
    // The mask variant starts from black instead of magenta and needs only the pill's shape.
    QImage image = Blank(60, 24, mask ? QColor(0, 0, 0) : kMagenta);
    Painter p(&image);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(1, 2, 58, 20), 10, 10);
    // The mask is the pill filled green with no outline or knob, so it returns before any state is
    // drawn.
    if (mask) {
        p.fillPath(pill, kGreen);
        return image;
    }
    const bool disabled = s == State::Disabled;
    QColor fill = checked ? kAccent : kPanelLight;
    if (disabled) {
        fill = checked ? kAccentDark.darker(150) : kPanel;
    }
    p.fillPath(pill, fill);
    p.setPen(s == State::Hover ? kAccentLight : disabled ? kEdge : kGrey);
    p.drawPath(pill);
    // Antialiasing is switched on only for the knob. The pill and its outline use whatever setting
    // the painter had before.
    p.setRenderHint(QPainter::Antialiasing);
    // The knob is centred on row 12, as the pill is (2 + 20 / 2). Its centre is at x 14 when off
    // and x 46 when on.
    const QRectF knob = checked ? QRectF(39, 5, 14, 14) : QRectF(7, 5, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(disabled ? kGrey : kWhite);
    p.drawEllipse(knob);
    return image;
}

// A 140 x 22 combo box. Its arrow box covers columns 118..138 and rows 1..20, inside the 1-pixel
// outline drawn at 139 x 21.
QImage Combo(State s) {
    QImage image = Blank(140, 22, kPanel);
    Painter p(&image);
    const QRect arrowBox(118, 1, 21, 20);
    p.fillRect(arrowBox, s == State::Pressed ? kAccent : kPanelLight);
    p.setPen(s == State::Hover || s == State::Pressed ? kAccent
             : s == State::Disabled                   ? kEdge
                                                      : kGrey);
    p.drawRect(QRect(0, 0, 139, 21));
    p.setRenderHint(QPainter::Antialiasing);
    // The 11 x 6 triangle is centred in the arrow box: 123 + 5.5 = 118 + 21 / 2 = 128.5 across,
    // and 8 + 3 = 1 + 20 / 2 = 11 down.
    Triangle(p, QRectF(123, 8, 11, 6), Qt::DownArrow, s == State::Disabled ? kGrey : kWhite);
    return image;
}

// A 200 x 120 panel with a 20-row header in kPanel, underlined by a 1-pixel accent rule on row 20.
QImage PanelBackground() {
    QImage image = Blank(200, 120, kPanelLight);
    Painter p(&image);
    p.fillRect(QRect(0, 0, 200, 20), kPanel);
    p.fillRect(QRect(0, 20, 200, 1), kAccent);
    Bevel(p, Area(image).adjusted(0, 0, -1, -1), kEdge, kPanel);
    return image;
}

// A 24 x 24 rounded icon plate, accent for the second image and kPanelLight for the first. Each
// has an 8 x 8 white dot centred at (12, 12).
QImage IconButton(bool second) {
    QImage image = Blank(24, 24);
    Painter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(second ? kAccent : kPanelLight);
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
    p.setBrush(kWhite);
    p.drawEllipse(QRectF(8, 8, 8, 8));
    return image;
}

}  // namespace

// The window images go in first. Because each toolkit image is assigned with images[id], any id
// found in both sets ends up with the toolkit's image.
std::map<int, QImage> DrawAllImages() {
    std::map<int, QImage> images;
    DrawWindowImages(images);
    for (auto& [id, image] : DrawToolkitImages()) {
        images[id] = std::move(image);
    }
    return images;
}

// Each family is stored at its base id plus a small offset, so the ids from SkinResourceIds.h must
// leave room for those offsets.
std::map<int, QImage> DrawToolkitImages() {
    std::map<int, QImage> images;
    images[res::kBarPiece] = BarPiece();
    images[res::kBarTrack] = BarTrack();
    images[res::kMessageBoxBackground] = MessageBoxBackground();
    images[res::kButtonBPressed] = MessageButton(false, State::Pressed);
    images[res::kButtonBNormal] = MessageButton(false, State::Normal);
    images[res::kButtonBHover] = MessageButton(false, State::Hover);
    images[res::kButtonAPressed] = MessageButton(true, State::Pressed);
    images[res::kButtonANormal] = MessageButton(true, State::Normal);
    images[res::kButtonAHover] = MessageButton(true, State::Hover);
    images[res::kSliderTrack] = SliderTrack(true);
    images[res::kSliderTrackDisabled] = SliderTrack(false);
    images[res::kSliderThumb] = SliderThumb(true);
    images[res::kSliderThumbDisabled] = SliderThumb(false);
    images[res::kSpinBackground] = SpinBackground();
    // The order fixes the offsets: +0 is Normal, +1 Pressed and +2 Hover. For example, kArrowLeft
    // + 1 is the pressed left arrow.
    const State states[3] = {State::Normal, State::Pressed, State::Hover};
    for (int i = 0; i < 3; ++i) {
        images[res::kSpinUp + i] = Arrow(11, 8, Qt::UpArrow, states[i]);
        images[res::kSpinDown + i] = Arrow(11, 8, Qt::DownArrow, states[i]);
        images[res::kArrowUp + i] = Arrow(17, 17, Qt::UpArrow, states[i]);
        images[res::kArrowDown + i] = Arrow(17, 17, Qt::DownArrow, states[i]);
        images[res::kArrowLeft + i] = Arrow(17, 17, Qt::LeftArrow, states[i]);
        images[res::kArrowRight + i] = Arrow(17, 17, Qt::RightArrow, states[i]);
        images[res::kScrollThumb + i] = ScrollThumb(states[i], true);
        images[res::kScrollThumbHorizontal + i] = ScrollThumb(states[i], false);
    }
    // The scroll tracks are plain field-coloured fills, one upright and one lying down.
    images[res::kScrollTrack] = Blank(17, 100, kField);
    images[res::kScrollTrackHorizontal] = Blank(100, 17, kField);
    // Offsets 0 to 3 follow RowIcon's cases: press, release, pause and mouse event.
    for (int type = 0; type < 4; ++type) {
        images[res::kRowIcons + type] = RowIcon(type);
    }
    // The toggle offsets are not in state order: 4 is the hit mask, 5 checked and disabled, and 6
    // checked and hovered.
    images[res::kToggle + 0] = Toggle(false, State::Normal);
    images[res::kToggle + 1] = Toggle(true, State::Normal);
    images[res::kToggle + 2] = Toggle(false, State::Hover);
    images[res::kToggle + 3] = Toggle(false, State::Disabled);
    images[res::kToggle + 4] = Toggle(false, State::Normal, true);
    images[res::kToggle + 5] = Toggle(true, State::Disabled);
    images[res::kToggle + 6] = Toggle(true, State::Hover);
    images[res::kCombo + 0] = Combo(State::Normal);
    images[res::kCombo + 1] = Combo(State::Hover);
    images[res::kCombo + 2] = Combo(State::Pressed);
    images[res::kCombo + 3] = Combo(State::Disabled);
    images[res::kPanelBackground] = PanelBackground();
    images[res::kBitmapButton] = IconButton(false);
    images[res::kBitmapButton + 1] = IconButton(true);
    return images;
}

// Only the window's colour strings exist; the toolkit adds none.
std::map<int, QString> AllStrings() {
    std::map<int, QString> strings;
    WriteWindowStrings(strings);
    return strings;
}

}  // namespace skingen
