// SPDX-License-Identifier: GPL-2.0-or-later
#include "WindowSkin.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

#include "Kit.h"
#include "MousePicture.h"
#include "skin/SkinResourceIds.h"

namespace skingen {
namespace {

namespace res = zul::skin::res;

// The folded and open widths differ by 200, which is the advice panel's column, x 641..840. Every
// background is 512 rows high.
constexpr int kFoldedWidth = 641;
constexpr int kOpenWidth = 841;
constexpr int kHeight = 512;

// Picks which group layout Background draws into the shared section area.
enum class Section { Buttons, Windows, Hardware, Options };

// A group of controls: a raised panel with a header band whose left end
// carries an accent tick; captions are the window's.
void Group(Painter& p, QRect r, int header = 18) {
    // The half-pixel inset puts the path on pixel centres, so the 1-pixel outline drawn at the end
    // covers whole pixels.
    const QPainterPath shape = Chamfered(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 6);
    p.fillPath(shape, QColor(37, 37, 40));
    QLinearGradient band(0, r.top(), 0, r.top() + header);
    band.setColorAt(0, QColor(50, 50, 54));
    band.setColorAt(1, QColor(40, 40, 43));
    // The band and the hatch are clipped to the chamfered shape so they don't paint over its cut
    // corners. restore drops the clip before the tick and the outline.
    p.save();
    p.setClipPath(shape);
    p.fillRect(QRect(r.left(), r.top(), r.width(), header), band);
    Hatch(p, QRect(r.right() - 90, r.top() + 1, 90, header - 2), QColor(255, 255, 255, 10), 5);
    p.restore();
    // The accent tick is 3 pixels wide and stops 4 rows short of each end of the band. With header
    // 22, for example, it covers rows top + 4 through top + 17.
    p.fillRect(QRect(r.left() + 1, r.top() + 4, 3, header - 8), kAccent);
    // The outline is drawn after every fill so that none of them covers it.
    p.setPen(kEdgeDark);
    p.drawPath(shape);
    p.setPen(QColor(0, 0, 0, 90));
    // A dark divider under the band, inset 6 pixels from each side.
    p.drawLine(r.left() + 6, r.top() + header, r.right() - 6, r.top() + header);
}

// A recessed field where a preview or a test area sits.
void Well(Painter& p, QRect r) {
    p.fillRect(r, kField);
    // The bevel's rectangle starts one pixel above and left of the field, framing it from the
    // outside.
    Bevel(p, r.adjusted(-1, -1, 0, 0), QColor(18, 18, 18), kEdge);
}

// save and restore keep the antialiasing, font and pen changes from leaking into the Chrome
// drawing that follows.
void Logo(Painter& p, QPoint at) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath chevron;
    chevron.moveTo(at + QPointF(0, 3));
    chevron.lineTo(at + QPointF(8, 11));
    chevron.lineTo(at + QPointF(16, 3));
    chevron.lineTo(at + QPointF(16, 8));
    chevron.lineTo(at + QPointF(8, 16));
    chevron.lineTo(at + QPointF(0, 8));
    chevron.closeSubpath();
    p.fillPath(chevron, kAccent);
    QFont font = Font(13, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(font);
    p.setPen(kWhite);
    const QRect text(at.x() + 24, at.y(), 200, 18);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QUORVANE"));
    // The width is measured with the same letter-spaced font plus a trailing space, so the accent
    // word starts exactly one space after the white one.
    const int w = QFontMetrics(font).horizontalAdvance(QStringLiteral("QUORVANE "));
    p.setPen(kAccent);
    p.drawText(text.adjusted(w, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZUL"));
    p.restore();
}

// The frame every section shares: title strip, tab row, section area,
// Profiles area and the command row.
void Chrome(Painter& p, int width) {
    // The tab row, section area and command row use the folded width w, while the body, title
    // strip and rim use the full width. On the wide background, the column right of x 640 below
    // the title stays plain body colour for AdvicePanel to fill.
    const int w = kFoldedWidth;
    p.fillRect(QRect(0, 0, width, kHeight), kBody);
    // Title strip, rows 0..25.
    QLinearGradient title(0, 0, 0, 26);
    title.setColorAt(0, QColor(44, 44, 48));
    title.setColorAt(1, QColor(26, 26, 28));
    p.fillRect(QRect(0, 0, width, 26), title);
    Hatch(p, QRect(300, 2, 260, 22), QColor(255, 255, 255, 12), 4);
    p.fillRect(QRect(0, 25, width, 1), QColor(10, 10, 10));
    Logo(p, QPoint(12, 4));
    // Tab row, rows 26..50; the section buttons sit on it.
    p.fillRect(QRect(0, 26, w, 25), kField);
    p.fillRect(QRect(0, 51, w, 2), kAccent);
    p.fillRect(QRect(0, 53, w, 1), kAccentDark);
    // Section area (2, 62)-(640, 411).
    p.fillRect(QRect(2, 62, 638, 349), kPanel);
    p.setPen(kEdgeDark);
    p.drawRect(QRect(2, 62, 637, 348));
    // Profiles area: caption at (16, 420), buttons on rows 436..459.
    Group(p, QRect(8, 416, 624, 50), 18);
    // Command row under a fine accent rule.
    p.fillRect(QRect(0, 469, w, 1), kEdgeDark);
    QLinearGradient foot(0, 470, 0, kHeight);
    foot.setColorAt(0, QColor(30, 30, 33));
    foot.setColorAt(1, QColor(18, 18, 20));
    p.fillRect(QRect(0, 470, w, kHeight - 470), foot);
    Hatch(p, QRect(290, 474, 160, 28), QColor(255, 255, 255, 9), 4);
    p.fillRect(QRect(12, 505, 140, 2), kAccentDark);
    // The outer rim.
    p.setPen(kEdge);
    // The rim is drawn one pixel short of the width and height because a Qt outline spans width +
    // 1 pixels. On the wide image this rim is partly covered by AdvicePanel, which redraws it.
    p.drawRect(QRect(0, 0, width - 1, kHeight - 1));
}

// The advice panel, x 641..840, drawn when the background is the wide one.
void AdvicePanel(Painter& p) {
    // The panel starts under the title strip at row 26 and runs to the bottom: 200 x 486 pixels.
    const QRect panel(641, 26, 200, kHeight - 26);
    QLinearGradient g(panel.topLeft(), panel.topRight());
    g.setColorAt(0, QColor(24, 24, 27));
    g.setColorAt(1, QColor(30, 30, 33));
    p.fillRect(panel, g);
    p.fillRect(QRect(641, 26, 1, kHeight - 26), kEdgeDark);
    // This continues the tab row's 2-pixel accent rule (rows 51 and 52) across the panel.
    p.fillRect(QRect(641, 51, 200, 2), kAccent);
    // Heading rows 57..78, then the title and the text box (643, 102) 173 x 293.
    p.fillRect(QRect(643, 57, 172, 21), QColor(40, 40, 44));
    p.fillRect(QRect(643, 77, 172, 1), kAccent);
    // This field matches Field(173, 293), the text-field image stored for the same spot.
    Well(p, QRect(643, 102, 173, 293));
    Hatch(p, QRect(645, 410, 192, 50), QColor(255, 255, 255, 8), 5);
    p.setPen(kEdge);
    // The panel's fill covered the right and lower parts of the rim Chrome drew, so the rim is
    // drawn again at the full open width.
    p.drawRect(QRect(0, 0, kOpenWidth - 1, kHeight - 1));
}

// The group rectangles tile the section area as two columns, x 8..293 and 296..631, from row 68
// down to at most row 403.
void HardwareSection(Painter& p) {
    Group(p, QRect(8, 68, 286, 116), 18);     // Quorvane Sensora
    Group(p, QRect(8, 190, 286, 74), 24);     // Quorvane Pulsen
    Group(p, QRect(8, 272, 286, 132), 22);    // Quorvane Steadix
    // The well is 190 x 46, the size of each SteadixPreview image.
    Well(p, QRect(14, 328, 190, 46));         // its preview
    Group(p, QRect(296, 68, 336, 102), 22);   // Quorvane Glideline
    // The well is 206 x 23, the size of each GlidelinePreview image.
    Well(p, QRect(354, 141, 206, 23));        // its preview
    Group(p, QRect(296, 176, 336, 94), 22);   // Quorvane Velomax
    Group(p, QRect(296, 276, 336, 128), 22);  // LCD setup
}

// Three full-width groups stacked from row 68 to row 403, with 6-row gaps between them.
void WindowsSection(Painter& p) {
    Group(p, QRect(8, 68, 624, 100), 22);   // Scroll wheel speed
    Group(p, QRect(8, 174, 624, 118), 22);  // Double click speed
    Well(p, QRect(386, 244, 100, 44));      // the "Test" area
    Group(p, QRect(8, 298, 624, 106), 22);  // Pointer speed
}

// Two groups side by side on top and one under the left one. The lower right is left as bare
// section area.
void OptionsSection(Painter& p) {
    Group(p, QRect(8, 68, 310, 170), 22);    // versions
    Group(p, QRect(322, 68, 310, 170), 22);  // links
    Group(p, QRect(8, 244, 310, 80), 22);    // language
}

// The two groups take the right column from x 282. The left part stays open for the mouse.
void ButtonsSection(Painter& p) {
    Group(p, QRect(282, 68, 350, 236), 22);  // Button setup
    Group(p, QRect(282, 310, 350, 94), 22);  // Left/Right Handed Mode
    // The mouse's stage.
    QRadialGradient stage(QPointF(136, 220), 170);
    stage.setColorAt(0, QColor(44, 44, 48));
    stage.setColorAt(1, kPanel);
    p.fillRect(QRect(3, 63, 272, 342), stage);
}

// The drawing order matters: Chrome first, then the section's groups, then the advice panel over
// the right-hand column. Painting ends before CutCorners works on the finished image.
QImage Background(Section section, bool advice, bool withMouse = true) {
    const int width = advice ? kOpenWidth : kFoldedWidth;
    QImage image = Blank(width, kHeight, kBody);
    Painter p(&image);
    Chrome(p, width);
    switch (section) {
        case Section::Buttons:
            ButtonsSection(p);
            if (withMouse) {
                // The mouse's rectangle (0, 57, 273, 349) is the same one LeftHandedPicture crops,
                // so the two mice line up pixel for pixel.
                DrawMouse(p, QRect(0, 57, 273, 349), false);
            }
            break;
        case Section::Windows:
            WindowsSection(p);
            break;
        case Section::Hardware:
            HardwareSection(p);
            break;
        case Section::Options:
            OptionsSection(p);
            break;
    }
    if (advice) {
        AdvicePanel(p);
    }
    p.end();
    // The painter has been ended on the line above, so the corner cut is the last change to the
    // image.
    CutCorners(image, 6);
    return image;
}

QImage LeftHandedPicture() {
    // The Buttons background is drawn without the mouse, then cropped to the mouse's rectangle.
    // This gives the bare stage, onto which the mirrored mouse is drawn.
    QImage image = Crop(Background(Section::Buttons, false, false), QRect(0, 57, 273, 349));
    Painter p(&image);
    DrawMouse(p, Area(image), true);
    return image;
}

// A title-strip button: a glyph on a small plate.
QImage TitleButton(bool close, State s) {
    // A 23 x 16 title button. On hover, close turns red and minimise turns accent. Pressed uses
    // kAccentDark for both.
    QImage image = Blank(23, 16);
    Painter p(&image);
    const QRect r(0, 0, 23, 16);
    QColor fill = s == State::Hover     ? (close ? QColor(200, 60, 40) : kAccent)
                  : s == State::Pressed ? kAccentDark
                                        : kPanelLight;
    p.fillRect(r, fill);
    // Pressed swaps the bevel's two colours so that the plate looks sunken.
    Bevel(p, r.adjusted(0, 0, -1, -1), s == State::Pressed ? kPanel : kGrey,
          s == State::Pressed ? kGrey : kPanel);
    // A pressed glyph moves one pixel right and down. For example, the close cross runs from (9,
    // 5.5) to (15.5, 12) instead of (8, 4.5) to (14.5, 11).
    const int o = s == State::Pressed ? 1 : 0;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kWhite, 2));
    if (close) {
        p.drawLine(QPointF(8 + o, 4.5 + o), QPointF(14.5 + o, 11 + o));
        p.drawLine(QPointF(14.5 + o, 4.5 + o), QPointF(8 + o, 11 + o));
    } else {
        p.drawLine(QPointF(7 + o, 11 + o), QPointF(16 + o, 11 + o));
    }
    return image;
}

// Wraps ButtonPlate in a w x h image of its own. The defaults are a non-accent plate and cut 3.
QImage Plate(int w, int h, State s, bool accent = false, int cut = 3) {
    QImage image = Blank(w, h);
    Painter p(&image);
    ButtonPlate(p, QRect(0, 0, w, h), s, accent, cut);
    return image;
}

// A 158 x 24 section tab. Highlighted tabs get a lighter gradient, an accent outline and a 3-row
// accent bar on rows 21..23. Other tabs get a hatch at their right end.
QImage SectionTab(bool highlighted) {
    QImage image = Blank(158, 24, kField);
    Painter p(&image);
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0, highlighted ? QColor(62, 62, 66) : QColor(38, 38, 41));
    g.setColorAt(1, highlighted ? QColor(44, 44, 48) : QColor(24, 24, 26));
    // The path is 26 high on a 24-row image, so its lower edge falls below the image. The tab
    // shows only its top and sides, open at the bottom where it meets the row.
    const QPainterPath tab = Chamfered(QRectF(0.5, 0.5, 157, 26), 6);
    p.fillPath(tab, g);
    p.setPen(highlighted ? kAccent : kEdgeDark);
    p.drawPath(tab);
    if (highlighted) {
        p.fillRect(QRect(6, 21, 146, 3), kAccent);
    } else {
        Hatch(p, QRect(120, 2, 34, 19), QColor(255, 255, 255, 10), 4);
    }
    return image;
}

QImage Handed(State s) {
    QImage image = Plate(80, 26, s, false, 4);
    Painter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A small mouse outline on the left.
    const QColor ink = s == State::Disabled ? kEdge : s == State::Pressed ? kAccent : kGrey;
    p.setPen(QPen(ink, 1.3));
    p.drawRoundedRect(QRectF(7.5, 5.5, 10, 15), 5, 5);
    p.drawLine(QPointF(12.5, 6), QPointF(12.5, 11));
    if (s == State::Pressed) {
        // Only a pressed plate gets the 2-row accent underline.
        p.fillRect(QRect(4, 22, 72, 2), kAccent);
    }
    return image;
}

// An 18 x 18 check box. The field and its outline cover 1..16, leaving a 1-pixel blank margin.
QImage CheckBox(bool checked, State s) {
    QImage image = Blank(18, 18);
    Painter p(&image);
    p.fillRect(QRect(1, 1, 16, 16), kField);
    // The outline is accent when hovered or when checked.
    p.setPen(s == State::Hover || checked ? kAccent : kEdge);
    p.drawRect(QRect(1, 1, 15, 15));
    if (checked) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kAccent, 2.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        QPainterPath tick;
        tick.moveTo(4.5, 9);
        tick.lineTo(7.5, 12.5);
        tick.lineTo(13.5, 5);
        p.drawPath(tick);
    }
    return image;
}

// A ticked slider track, width x 34. For width 189, left is 7 and right is 181, so the groove
// covers columns 7..181 (175 pixels).
QImage SliderTrack(int width, bool enabled) {
    QImage image = Blank(width, 34);
    Painter p(&image);
    const int left = 7, right = width - 8;
    // Ticks at every tenth of the travel, longer at the ends and the middle.
    for (int i = 0; i <= 10; ++i) {
        // Integer division places each tick. For width 189, tick 3 lands at 7 + 174 * 3 / 10 = 7 +
        // 52 = 59.
        const int x = left + (right - left) * i / 10;
        // Ticks 0, 5 and 10 are 5 rows long (rows 25..29). The others are 3 rows long.
        const int len = i % 5 == 0 ? 5 : 3;
        p.fillRect(QRect(x, 25, 1, len), enabled ? kEdge : kEdgeDark);
    }
    const QRect groove(left, 15, right - left + 1, 5);
    p.fillRect(groove, kField);
    Bevel(p, groove.adjusted(-1, -1, 0, 0), QColor(14, 14, 14), enabled ? kGrey : kEdge);
    if (enabled) {
        // An enabled track gets a 6-pixel accent mark on the groove's middle row, right at its
        // left end.
        p.fillRect(QRect(left + 1, 17, 6, 1), kAccent);
    }
    return image;
}

// The thumb's outline, 15 x 26: a plate with a point below.
QPainterPath ThumbShape() {
    // The shape uses half-pixel coordinates so a 1-pixel pen stays on whole pixels. The point's
    // tip is at (7.5, 25.5), the image's bottom centre.
    QPainterPath shape;
    shape.moveTo(0.5, 0.5);
    shape.lineTo(14.5, 0.5);
    shape.lineTo(14.5, 19.5);
    shape.lineTo(7.5, 25.5);
    shape.lineTo(0.5, 19.5);
    shape.closeSubpath();
    return shape;
}

enum class Thumb { Enabled, Disabled, Held };

QImage SliderThumb(Thumb look) {
    QImage image = Blank(15, 26);
    Painter p(&image);
    // Held counts as enabled for the outline and grip colours. Only Disabled uses the greys.
    const bool enabled = look != Thumb::Disabled;
    const bool held = look == Thumb::Held;
    QLinearGradient g(0, 0, 15, 0);
    // The gradient runs left to right. A held thumb goes from white to the accent.
    g.setColorAt(0, held ? kWhite : enabled ? kAccentLight : QColor(110, 110, 110));
    g.setColorAt(1, held ? kAccent : enabled ? kAccentDark : QColor(70, 70, 70));
    const QPainterPath shape = ThumbShape();
    p.fillPath(shape, g);
    p.setPen(enabled ? kAccentDark.darker(130) : kEdgeDark);
    p.drawPath(shape);
    p.setPen(held ? kAccentDark : enabled ? QColor(255, 220, 190) : kGrey);
    // Three grip lines on rows 7, 10 and 13, across columns 4..10.
    for (int y = 7; y <= 13; y += 3) {
        p.drawLine(4, y, 10, y);
    }
    return image;
}

// The thumb's hit mask: green wherever a press takes the thumb (its whole
// outline, edge included), black elsewhere, so that a press on the thumb
// drags it and a press beside it walks.
QImage SliderThumbMask() {
    // Both pen and brush are green, so the outline's own pixels count as part of the thumb, as the
    // comment above requires.
    QImage image = Blank(15, 26, QColor(0, 0, 0));
    Painter p(&image);
    p.setPen(kGreen);
    p.setBrush(kGreen);
    p.drawPath(ThumbShape());
    return image;
}

// Angle snapping: a hand-drawn stroke, and the path the mouse reports, which
// straightens as the level rises.
QImage GlidelinePreview(int level) {
    // level runs 0..10. The faint vertical lines fall every 16 pixels from x 10.
    QImage image = Blank(206, 23, kField);
    Painter p(&image);
    p.setPen(QColor(30, 30, 32));
    for (int x = 10; x < 206; x += 16) {
        p.drawLine(x, 1, x, 21);
    }
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke is sampled every 2 pixels from x 6 to x 200 around row 11.5. amount scales both
    // sine waves: 4.5 and 2.0 at full strength, so at most 6.5 rows either way.
    auto stroke = [&](qreal amount) {
        QPainterPath path;
        for (int x = 6; x <= 200; x += 2) {
            const qreal y = 11.5 + amount * (4.5 * std::sin(x / 13.0) + 2.0 * std::sin(x / 4.7));
            if (x == 6) {
                path.moveTo(x, y);
            } else {
                path.lineTo(x, y);
            }
        }
        return path;
    };
    p.setPen(QPen(QColor(95, 95, 100), 1));
    p.drawPath(stroke(1.0));
    p.setPen(QPen(kAccent, 1.8));
    // amount = 1 - level / 10. Level 0 repeats the hand-drawn stroke, level 4 scales the waves to
    // 0.6 (2.7 and 1.2 rows), and level 10 gives a flat line on row 11.5.
    p.drawPath(stroke(1.0 - level / 10.0));
    // Antialiasing is switched off before the frame, so its 1-pixel outline lands on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kEdge);
    p.drawRect(QRect(0, 0, 205, 22));
    return image;
}

// Jitter correction: the raw sensor trace, and the smoothed one the mouse
// reports (with its prediction dotted at the strong level).
QImage SteadixPreview(int stage) {
    QImage image = Blank(190, 46, kField);
    Painter p(&image);
    p.setPen(QColor(28, 28, 30));
    for (int y = 7; y < 46; y += 10) {
        p.drawLine(1, y, 188, y);
    }
    p.setRenderHint(QPainter::Antialiasing);
    // A fixed seed per stage makes each preview come out the same on every run, while still
    // differing between stages.
    QRandomGenerator noise(20 + stage);
    QPainterPath raw, smooth;
    // The trace is an exponential moving average. Stage 0 uses factor 0, so the smoothed trace
    // equals the raw one. Stage 1 keeps 55% of the previous value and stage 2 keeps 85%.
    const qreal smoothing[3] = {0.0, 0.55, 0.85};
    qreal filtered = 30;
    // Stage 2 stops the traces at x 150 to leave room for the dotted prediction. The other stages
    // run to x 183, the last step of 3 from 6 within 184.
    const int end = stage == 2 ? 150 : 184;
    for (int x = 6; x <= end; x += 3) {
        const qreal ideal = 34 - x * 0.14;
        // bounded(100) gives 0..99, so the jitter runs from -6 to about +5.9 rows around the ideal
        // line, which falls 0.14 rows per pixel from row 34.
        const qreal jitter = (noise.bounded(100) - 50) / 50.0 * 6.0;
        const qreal y = ideal + jitter;
        filtered = smoothing[stage] * filtered + (1 - smoothing[stage]) * y;
        if (x == 6) {
            raw.moveTo(x, y);
            smooth.moveTo(x, filtered);
        } else {
            raw.lineTo(x, y);
            smooth.lineTo(x, filtered);
        }
    }
    p.setPen(QPen(QColor(95, 95, 100), 1));
    p.drawPath(raw);
    p.setPen(QPen(kAccent, 1.8));
    p.drawPath(smooth);
    if (stage == 2) {
        p.setPen(QPen(kAccentLight, 1.5, Qt::DotLine));
        // The prediction continues from the last smoothed value over the remaining 34 pixels at
        // the ideal line's slope: 34 * 0.14 = 4.76 rows up.
        p.drawLine(QPointF(150, filtered), QPointF(184, filtered - 34 * 0.14));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kEdge);
    p.drawRect(QRect(0, 0, 189, 45));
    return image;
}

QImage AdviceStrip(bool opens, State s) {
    // A 24 x 341 strip on a plate with cut 5. The accent bar sits at x 2 when the strip opens and
    // at x 20 when it closes, and a pressed strip has none.
    QImage image = Blank(24, 341);
    Painter p(&image);
    ButtonPlate(p, QRect(0, 0, 24, 341), s, false, 5);
    if (s != State::Pressed) {
        p.fillRect(QRect(opens ? 2 : 20, 8, 2, 325), s == State::Hover ? kAccent : kAccentDark);
    }
    // The program writes the strip's words between the arrows, in the user's language.
    const Qt::ArrowType way = opens ? Qt::RightArrow : Qt::LeftArrow;
    // Two arrows on rows 14..22 and 319..327, pointing right to open and left to close. They are
    // accent only in Normal.
    for (int y : {14, 319}) {
        Triangle(p, QRectF(8, y, 8, 9), way, s == State::Normal ? kAccent : kWhite);
    }
    return image;
}

// A row of the topic list, wide enough for the longest caption in the
// list's one font.
QImage AdviceTopic(State s) {
    constexpr int kWidth = 170;
    QImage image = Blank(kWidth, 16);
    Painter p(&image);
    // A Normal row draws no background of its own, only a grey bullet. Other states fill the row
    // and add a 2-pixel accent bar at its left edge.
    if (s != State::Normal) {
        p.fillRect(QRect(0, 0, kWidth, 16), s == State::Pressed ? kAccentDark : kPanelLight);
        p.fillRect(QRect(0, 0, 2, 16), kAccent);
    }
    // The 4 x 4 bullet sits on rows 6..9, centred in the 16-row height.
    p.fillRect(QRect(5, 6, 4, 4), s == State::Normal ? kGrey : kWhite);
    return image;
}

QImage AdviceTitle(State s) {
    QImage image = Blank(176, 21);
    Painter p(&image);
    ButtonPlate(p, QRect(0, 0, 176, 21), s == State::Disabled ? State::Disabled : s, false, 3);
    // A disabled title gets the plate without its back arrow.
    if (s != State::Disabled) {
        Triangle(p, QRectF(6, 6, 6, 9), Qt::LeftArrow, s == State::Normal ? kAccent : kWhite);
    }
    return image;
}

QImage AdviceHeading() {
    // A 200 x 22 heading with a 2-row accent rule on rows 20 and 21, and a hatch over its
    // rightmost 60 columns.
    QImage image = Blank(200, 22, QColor(40, 40, 44));
    Painter p(&image);
    p.fillRect(QRect(0, 20, 200, 2), kAccent);
    Hatch(p, QRect(140, 0, 60, 20), QColor(255, 255, 255, 12), 4);
    return image;
}

QImage Field(int w, int h) {
    QImage image = Blank(w, h, kField);
    Painter p(&image);
    // The bevel's rectangle is one pixel short on the right and bottom, the same allowance this
    // file makes for Qt outlines spanning width + 1 pixels.
    Bevel(p, QRect(0, 0, w - 1, h - 1), QColor(18, 18, 18), kEdge);
    return image;
}

// Pairs each section with its two background ids, folded and open. DrawWindowImages draws all
// eight from it.
const struct {
    int folded, open;
    Section section;
} kBackgrounds[] = {
    {res::kBackgroundButtons, res::kBackgroundButtonsAdvice, Section::Buttons},
    {res::kBackgroundWindows, res::kBackgroundWindowsAdvice, Section::Windows},
    {res::kBackgroundHardware, res::kBackgroundHardwareAdvice, Section::Hardware},
    {res::kBackgroundOptions, res::kBackgroundOptionsAdvice, Section::Options},
};

}  // namespace

// A linear search that returns true only for the six close and minimise image ids.
bool IsTitleButton(int id) {
    for (const int button : {res::kCloseNormal, res::kClosePressed, res::kCloseHover,
                             res::kMinimiseNormal, res::kMinimisePressed, res::kMinimiseHover}) {
        if (id == button) {
            return true;
        }
    }
    return false;
}

void DrawWindowImages(std::map<int, QImage>& images) {
    // Each section is drawn twice, without and with the advice panel, so there are two full
    // backgrounds per section.
    for (const auto& b : kBackgrounds) {
        images[b.folded] = Background(b.section, false);
        images[b.open] = Background(b.section, true);
    }
    // This must use the same mouse rectangle as Background, which LeftHandedPicture ensures by
    // cropping exactly that area.
    images[res::kLeftHandedPicture] = LeftHandedPicture();

    images[res::kCloseNormal] = TitleButton(true, State::Normal);
    images[res::kClosePressed] = TitleButton(true, State::Pressed);
    images[res::kCloseHover] = TitleButton(true, State::Hover);
    images[res::kMinimiseNormal] = TitleButton(false, State::Normal);
    images[res::kMinimisePressed] = TitleButton(false, State::Pressed);
    images[res::kMinimiseHover] = TitleButton(false, State::Hover);
    images[res::kCommandNormal] = Plate(49, 24, State::Normal);
    images[res::kCommandPressed] = Plate(49, 24, State::Pressed);
    images[res::kCommandHover] = Plate(49, 24, State::Hover);
    images[res::kHandedNormal] = Handed(State::Normal);
    images[res::kHandedDisabled] = Handed(State::Disabled);
    images[res::kHandedPressed] = Handed(State::Pressed);
    images[res::kHandedHover] = Handed(State::Hover);
    images[res::kCheckNormal] = CheckBox(false, State::Normal);
    images[res::kCheckChecked] = CheckBox(true, State::Normal);
    images[res::kCheckHover] = CheckBox(false, State::Hover);
    images[res::kSectionNormal] = SectionTab(false);
    images[res::kSectionPressed] = SectionTab(true);
    images[res::kMoreProfilesNormal] = Plate(112, 24, State::Normal, true, 4);
    images[res::kMoreProfilesPressed] = Plate(112, 24, State::Pressed, true, 4);
    images[res::kMoreProfilesHover] = Plate(112, 24, State::Hover, true, 4);
    images[res::kProfileNormal] = Plate(91, 21, State::Normal);
    images[res::kProfilePressed] = Plate(91, 21, State::Pressed, true);
    images[res::kProfileHover] = Plate(91, 21, State::Hover);
    images[res::kFileNormal] = Plate(53, 23, State::Normal);
    images[res::kFilePressed] = Plate(53, 23, State::Pressed);
    images[res::kFileHover] = Plate(53, 23, State::Hover);

    images[res::kSliderLeftTrack] = SliderTrack(189, true);
    images[res::kSliderLeftTrackDisabled] = SliderTrack(189, false);
    images[res::kSliderRightTrack] = SliderTrack(278, true);
    images[res::kSliderRightTrackDisabled] = SliderTrack(278, false);
    // The left and right sliders share one enabled thumb drawing, and one disabled thumb serves
    // both.
    images[res::kSliderLeftThumb] = SliderThumb(Thumb::Enabled);
    images[res::kSliderRightThumb] = SliderThumb(Thumb::Enabled);
    images[res::kSliderThumbDisabledShared] = SliderThumb(Thumb::Disabled);
    images[res::kSliderThumbHeld] = SliderThumb(Thumb::Held);
    // The mask is drawn from the same ThumbShape path as the thumbs, so its green area matches
    // their outline exactly.
    images[res::kSliderThumbMask] = SliderThumbMask();

    for (int stage = 0; stage < 3; ++stage) {
        // Stage ids run upward from kSteadixPreviewFirst: +0 raw, +1 medium, +2 strong.
        images[res::kSteadixPreviewFirst + stage] = SteadixPreview(stage);
    }
    for (int level = 0; level <= 10; ++level) {
        // Glideline ids run downward. Level 3, for example, is stored at kGlidelinePreviewLevel0 -
        // 3, so the ten ids below the level-0 id must all be free.
        images[res::kGlidelinePreviewLevel0 - level] = GlidelinePreview(level);
    }

    images[res::kAdviceOpenPressed] = AdviceStrip(true, State::Pressed);
    images[res::kAdviceOpenNormal] = AdviceStrip(true, State::Normal);
    images[res::kAdviceOpenHover] = AdviceStrip(true, State::Hover);
    images[res::kAdviceClosePressed] = AdviceStrip(false, State::Pressed);
    images[res::kAdviceCloseNormal] = AdviceStrip(false, State::Normal);
    images[res::kAdviceCloseHover] = AdviceStrip(false, State::Hover);
    images[res::kAdviceTopic] = AdviceTopic(State::Normal);
    images[res::kAdviceTopicPressed] = AdviceTopic(State::Pressed);
    images[res::kAdviceTopicHover] = AdviceTopic(State::Hover);
    images[res::kAdviceHeading] = AdviceHeading();
    images[res::kAdviceTextField] = Field(173, 293);
    images[res::kAdviceScrollTrack] = Field(17, 293);
    images[res::kAdviceTitle] = AdviceTitle(State::Normal);
    images[res::kAdviceTitlePressed] = AdviceTitle(State::Hover);
    images[res::kAdviceTitleDisabled] = AdviceTitle(State::Disabled);
}

void WriteWindowStrings(std::map<int, QString>& strings) {
    struct Colour {
        int id;
        QColor value;
    };
    // Three in the zero-padded form, four in the plain one.
    const Colour padded[] = {{res::kColorHelpText, kGrey},
                             {res::kColorCaption, QColor(222, 222, 222)},
                             {res::kColorAccent, kAccent}};
    const Colour plain[] = {{res::kColorButtonText, QColor(226, 226, 226)},
                            {res::kColorButtonPressed, kWhite},
                            {res::kColorButtonHover, QColor(255, 196, 150)},
                            {res::kColorButtonDisabled, QColor(96, 96, 96)}};
    // %03d pads each channel to three digits. Grey (96, 96, 96) would come out as RGB(096,096,096)
    // here, but as RGB(96,96,96) in the plain form below.
    for (const Colour& c : padded) {
        strings[c.id] = QString::asprintf("RGB(%03d,%03d,%03d)", c.value.red(), c.value.green(),
                                          c.value.blue());
    }
    for (const Colour& c : plain) {
        strings[c.id] =
            QString::asprintf("RGB(%d,%d,%d)", c.value.red(), c.value.green(), c.value.blue());
    }
}

}  // namespace skingen
