// SPDX-License-Identifier: GPL-2.0-or-later
#include "GalleryWindow.h"

#include <QLabel>
#include <QPainter>

#include "skin/KeyCapture.h"
#include "skin/KeyNameEdit.h"
#include "skin/SimpleBrowser.h"
#include "skin/SkinBackground.h"
#include "skin/SkinBars.h"
#include "skin/SkinButton.h"
#include "skin/SkinCaption.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinComboList.h"
#include "skin/SkinEdit.h"
#include "skin/SkinImageButton.h"
#include "skin/SkinList.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinScrollBar.h"
#include "skin/SkinSlider.h"
#include "skin/SkinSliderList.h"
#include "skin/SkinSpinBox.h"
#include "skin/SkinStyle.h"
#include "skin/SkinTextBox.h"

namespace zul::skin {
namespace {

// Images by number, each scaled into its cell with its number under it;
// magenta shows as the panel behind.
class ImageCatalogue : public QWidget {
  public:
    // Every pixmap is loaded once, in the order of `ids`, so images_[i] belongs to ids_[i] and
    // painting never loads again.
    ImageCatalogue(QWidget* parent, std::vector<int> ids, QSize cell)
        : QWidget(parent), ids_(std::move(ids)), cell_(cell) {
        for (int id : ids_) {
            images_.push_back(LoadKeyedPixmap(id));
        }
    }
    // Zero, the default, means as many columns as the width holds.
    void SetColumns(int columns) { columns_ = columns; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(MakeFont(10));
        // Without a set count, columns = width / (cell width + 4-pixel gap), at least one. A width
        // of 416 with 84-pixel cells gives 416 / 88 = 4.
        const int columns = std::max(1, columns_ > 0 ? columns_ : width() / (cell_.width() + 4));
        for (std::size_t i = 0; i < ids_.size(); ++i) {
            const int col = static_cast<int>(i) % columns;
            const int row = static_cast<int>(i) / columns;
            // Cells are 4 pixels apart across and 14 rows apart down, which leaves room for the
            // number. With 4 columns of 84x52 cells, item 5 sits in column 1, row 1, at (88, 66).
            const QRect cell(col * (cell_.width() + 4), row * (cell_.height() + 14), cell_.width(),
                             cell_.height());
            const QPixmap& image = images_[i];
            if (!image.isNull()) {
                const QSize size = LogicalSize(image);
                // An image that already fits is drawn at its logical size. A larger one is scaled
                // down and keeps its aspect ratio: a 200x50 image in an 84x52 cell becomes 84x21.
                const QSize fitted = size.boundedTo(cell.size()) == size
                                         ? size
                                         : size.scaled(cell.size(), Qt::KeepAspectRatio);
                // The fitted image is centred in its cell.
                const QRect target(cell.left() + (cell.width() - fitted.width()) / 2,
                                   cell.top() + (cell.height() - fitted.height()) / 2,
                                   fitted.width(), fitted.height());
                // Smoothing is turned on only when the image was actually scaled.
                painter.setRenderHint(QPainter::SmoothPixmapTransform, fitted != size);
                painter.drawPixmap(target, image);
            }
            // The number is drawn red when the image did not load, and grey otherwise.
            painter.setPen(image.isNull() ? QColor(220, 60, 60) : kGreyColor);
            // The number fills the 13 rows under the cell, inside the 14-row gap.
            painter.drawText(QRect(cell.left(), cell.bottom() + 1, cell.width(), 13),
                             Qt::AlignCenter, QString::number(ids_[i]));
        }
    }

  private:
    std::vector<int> ids_;
    std::vector<QPixmap> images_;
    QSize cell_;
    int columns_ = 0;
};

// The colour strings 140..146, each as a swatch with its text.
class ColourSwatches : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // Each colour string gets one 15-row line: a 12x12 swatch, falling back to transparent, then
    // the id and the string's raw text.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(MakeFont(10));
        int y = 0;
        for (int id = res::kFirstColorString; id <= res::kLastColorString; ++id) {
            const QString text = ProgramModule().String(id);
            painter.fillRect(QRect(0, y + 1, 12, 12), LoadColor(id, Qt::transparent));
            painter.setPen(kGreyColor);
            painter.drawText(QRect(18, y, width() - 18, 14), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("%1  %2").arg(id).arg(text));
            y += 15;
        }
    }
};

// Makes a button at the rectangle's corner with three images and -1 in the fourth place. Caption
// fonts and colours are set only when there is a caption, and each colour falls back to a fixed
// one when its resource is absent.
SkinButton* MakeButton(QWidget* parent, int id, QRect rect, int normal, int pressed, int hover,
                       const QString& caption = {}, int captionHeight = 13) {
    auto* b = new SkinButton(parent, id);
    b->LoadImages(normal, pressed, hover, -1);
    b->move(rect.topLeft());
    if (!caption.isEmpty()) {
        b->SetCaptionFont(captionHeight, DefaultFace(),
                          LoadColor(res::kColorButtonText, kTextColor),
                          LoadColor(res::kColorButtonPressed, kTextColor),
                          LoadColor(res::kColorButtonHover, kTextColor),
                          LoadColor(res::kColorButtonDisabled, kGreyColor), true);
        b->SetCaption(caption);
    }
    return b;
}

// Makes a caption label; colourId picks the text colour from the resources, with kTextColor as the
// fallback.
SkinCaption* Caption(QWidget* parent, QRect rect, const QString& text, int height = 13,
                     bool bold = true, int colourId = res::kColorCaption) {
    auto* c = new SkinCaption(parent, text);
    c->setGeometry(rect);
    c->SetTextFont(height, bold ? kWeightBold : kWeightNormal);
    c->SetTextColor(LoadColor(colourId, kTextColor));
    return c;
}

// Three looks each of the up arrow, the down arrow and the thumb, at consecutive ids after each
// base. Every combo here takes this table for its list.
const int kListImages[9] = {res::kArrowUp,     res::kArrowUp + 1,     res::kArrowUp + 2,
                            res::kArrowDown,   res::kArrowDown + 1,   res::kArrowDown + 2,
                            res::kScrollThumb, res::kScrollThumb + 1, res::kScrollThumb + 2};

}  // namespace

GalleryWindow::GalleryWindow() {
    setWindowTitle(QStringLiteral("Skin gallery"));
    // The size is fixed, because every section below is placed at absolute coordinates.
    setFixedSize(kWidth, kHeight);
    AddMainWindow();
    AddCatalogue();
    AddButtons({8, 528});
    AddValueControls({8, 640});
    AddLists({8, 800});
    AddDialogs({640, 528});
    AddNewControls({990, 528});
    // Nothing takes the focus: a blinking caret would differ between two pictures.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setFocusPolicy(Qt::NoFocus);
    }
}

// A bold, grey section heading, sized to its text.
void GalleryWindow::Label(int x, int y, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setFont(MakeFont(12, kWeightBold));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kGreyColor);
    label->setPalette(p);
    label->adjustSize();
    label->move(x, y);
}

void GalleryWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The accent strip at rows 516-517 sits between the main-window picture (rows 0-511) and the
    // sections that start at row 528.
    painter.fillRect(rect(), QColor(24, 24, 26));
    painter.fillRect(QRect(0, 516, width(), 2), kAccentColor);
}

// The Button assignments section as the main window shows it, advice panel open.
void GalleryWindow::AddMainWindow() {
    // Id 1, 841x512: the full main window with the advice panel open.
    auto* main = new SkinBackground(this, 1);
    main->LoadImage(res::kBackgroundButtonsAdvice);
    main->setGeometry(0, 0, 841, 512);
    MakeButton(main, 1001, {572, 6, 23, 16}, res::kMinimiseNormal, res::kMinimisePressed,
               res::kMinimiseHover);
    // The close button is shown in its hover look.
    MakeButton(main, 1002, {599, 6, 23, 16}, res::kCloseNormal, res::kClosePressed,
               res::kCloseHover)
        ->SetHovering(true);
    const char* sections[] = {"Button assignments", "Hardware settings", "Windows settings",
                              "Options"};
    // Four section tabs, ids 1027-1030, at 160-pixel steps. The first is checked, and the hover
    // image is the normal one.
    for (int i = 0; i < 4; ++i) {
        auto* tab =
            MakeButton(main, 1027 + i, {i * 160, 26, 158, 24}, res::kSectionNormal,
                       res::kSectionPressed, res::kSectionNormal, QString::fromLatin1(sections[i]));
        tab->SetToggle(true);
        tab->SetChecked(i == 0);
    }
    Caption(main, {292, 70, 200, 18}, QStringLiteral("Button setup"));
    for (int i = 0; i < 9; ++i) {
        // Nine combos in two columns of five: column i / 5, row i % 5. For i = 7 that is column 1,
        // row 2, at (462, 176). "Button 10" below takes the place slot 9 would have, at (462,
        // 256).
        const int col = i / 5, row = i % 5;
        const int x = 292 + col * 170, y = 96 + row * 40;
        Caption(main, {x, y, 150, 14}, QStringLiteral("Button %1").arg(i + 1), 12, false,
                res::kColorHelpText);
        auto* combo = new SkinComboBox(main, 1068 + i);
        combo->SetListImages(kListImages);
        combo->LoadImages(res::kCombo, res::kCombo + 1, res::kCombo + 2, res::kCombo + 3);
        const char* functions[] = {"Left Click", "Middle Click",   "Right Click",
                                   "IE Forward", "IE Backward",    "Tilt Left",
                                   "Tilt Right", "Macro Assigned", "Disable"};
        // Each combo holds one entry, its button's function, and shows it as selected.
        combo->AddEntry(QString::fromLatin1(functions[i]));
        combo->SelectEntry(0, false);
        combo->move(x, y + 15);
        // Only the third combo is shown hovered.
        combo->SetHovering(i == 2);
    }
    Caption(main, {462, 256, 150, 14}, QStringLiteral("Button 10"), 12, false, res::kColorHelpText);
    Caption(main, {462, 272, 150, 18}, QStringLiteral("CPI / LCD Menu"), 13, true,
            res::kColorAccent);
    Caption(main, {292, 312, 320, 18}, QStringLiteral("Left/Right Handed Mode"));
    auto* left = MakeButton(main, 1038, {407, 337, 80, 26}, res::kHandedNormal, res::kHandedPressed,
                            res::kHandedHover, QStringLiteral("Left"));
    auto* right = MakeButton(main, 1039, {492, 337, 80, 26}, res::kHandedNormal,
                             res::kHandedPressed, res::kHandedHover, QStringLiteral("Right"));
    // Both handed buttons toggle, with their captions inset 20 pixels from the left; Right is the
    // checked one.
    for (SkinButton* b : {left, right}) {
        b->SetToggle(true);
        b->SetCaptionEdges(20, std::nullopt, std::nullopt, std::nullopt);
    }
    right->SetChecked(true);
    Caption(main, {16, 418, 120, 16}, QStringLiteral("Profiles"), 13, true, res::kColorAccent);
    const int profileX[] = {17, 114, 208, 303, 398};
    // Five profile toggles, ids 1031-1035, at the given x positions. The first is checked and the
    // third is hovered.
    for (int i = 0; i < 5; ++i) {
        auto* p = MakeButton(main, 1031 + i, {profileX[i], 438, 91, 21}, res::kProfileNormal,
                             res::kProfilePressed, res::kProfileHover,
                             QStringLiteral("Profile Name %1").arg(i + 1), 12);
        p->SetToggle(true);
        p->SetChecked(i == 0);
        p->SetHovering(i == 2);
    }
    MakeButton(main, 1036, {511, 436, 53, 23}, res::kFileNormal, res::kFilePressed, res::kFileHover,
               QStringLiteral("LOAD"));
    MakeButton(main, 1037, {571, 436, 53, 23}, res::kFileNormal, res::kFilePressed, res::kFileHover,
               QStringLiteral("SAVE"));
    MakeButton(main, 1127, {163, 475, 112, 24}, res::kMoreProfilesNormal, res::kMoreProfilesPressed,
               res::kMoreProfilesHover, QStringLiteral("GET MORE PROFILES"));
    // OK and CANCEL take ids 1 and 2.
    MakeButton(main, 1, {459, 475, 49, 24}, res::kCommandNormal, res::kCommandPressed,
               res::kCommandHover, QStringLiteral("OK"));
    MakeButton(main, 2, {518, 475, 49, 24}, res::kCommandNormal, res::kCommandPressed,
               res::kCommandHover, QStringLiteral("CANCEL"));
    // APPLY is shown held down.
    MakeButton(main, 1026, {575, 475, 49, 24}, res::kCommandNormal, res::kCommandPressed,
               res::kCommandHover, QStringLiteral("APPLY"))
        ->SetPressed(true);
    // The advice panel: heading, close strip, title and a topic's text.
    Caption(main, {648, 58, 160, 18}, QStringLiteral("Quorvane Advice"), 14, true,
            res::kColorAccent);
    // A tall, narrow strip down the panel's right side that closes the advice panel.
    MakeButton(main, 1140, {816, 57, 24, 341}, res::kAdviceCloseNormal, res::kAdviceClosePressed,
               res::kAdviceCloseHover);
    // The pressed image also serves as the hover look, so hovering does not change the title.
    auto* title =
        MakeButton(main, 1161, {640, 79, 176, 21}, res::kAdviceTitle, res::kAdviceTitlePressed,
                   res::kAdviceTitlePressed, QStringLiteral("QUORVANE SENSORA"), 12);
    title->SetCaptionEdges(16, std::nullopt, std::nullopt, std::nullopt);
    // Control id 1020; its scroll bar takes id 1021.
    auto* text = new SkinTextBox(main, 1020, 1021);
    text->setGeometry(643, 102, 173, 293);
    text->SetBackgroundImage(res::kAdviceTextField);
    text->SetText(QStringLiteral(
        "CPI is how far the cursor\r\nmoves per inch of mouse\r\ntravel.\r\n\r\n"
        "Hardware CPI avoids the\r\nsoftware interpolation that\r\ncosts precision. Keep the\r\n"
        "Windows pointer speed at\r\nthe 6th notch and the game's\r\nsensitivity at 1.\r\n\r\n"
        "Two CPI values can be set;\r\nthe CPI toggle button on\r\ntop of the mouse switches\r\n"
        "between them, its LED\r\nshowing which is active.\r\n\r\nThe range is 100 to 5,001\r\n"
        "CPI.\r\n\r\nLower values give finer\r\naim, higher values faster\r\nturns."));
    // Scrolled two lines down, with the scroll bar hovered, so that one picture shows both states.
    text->ScrollTo(2);
    text->ScrollBar()->SetHovering(true);
}

// Every image and colour of the device resource library.
void GalleryWindow::AddCatalogue() {
    Label(852, 2, QStringLiteral("Backgrounds 242/243, 279-284; left-handed 305"));
    auto* backgrounds =
        new ImageCatalogue(this, {242, 243, 279, 280, 281, 282, 283, 284, 305}, QSize(84, 52));
    backgrounds->setGeometry(852, 20, 416, 136);
    Label(852, 156, QStringLiteral("Glideline 233-223, Steadix 220-222"));
    std::vector<int> previews;
    // Ids 233 down to 220, fourteen in all, in descending order; four columns give four rows.
    for (int id = 233; id >= 220; --id) {
        previews.push_back(id);
    }
    auto* previewGrid = new ImageCatalogue(this, previews, QSize(100, 24));
    previewGrid->SetColumns(4);
    previewGrid->setGeometry(852, 174, 416, 154);
    Label(852, 330, QStringLiteral("Buttons 148-164, 196, 198-203, 208, 238/239"));
    std::vector<int> buttons;
    // 17 ids from the range plus 10 listed: 27 images in nine columns, three rows.
    for (int id = 148; id <= 164; ++id) {
        buttons.push_back(id);
    }
    for (int id : {196, 198, 199, 200, 201, 202, 203, 208, 238, 239}) {
        buttons.push_back(id);
    }
    auto* buttonGrid = new ImageCatalogue(this, buttons, QSize(42, 22));
    buttonGrid->SetColumns(9);
    buttonGrid->setGeometry(852, 348, 416, 110);
    Label(852, 456, QStringLiteral("Sliders 169-171, 176, 193-195"));
    // Seven ids in seven columns: a single row.
    auto* sliders = new ImageCatalogue(this, {169, 170, 171, 176, 193, 194, 195}, QSize(56, 26));
    sliders->SetColumns(7);
    sliders->setGeometry(852, 472, 416, 42);
    Label(770, 848, QStringLiteral("Advice 285-299"));
    auto* advice = new ImageCatalogue(
        this, {285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299},
        QSize(38, 30));
    // Fifteen ids in five columns of 38 + 4 pixels: 210 of the 215 pixels wide, three rows.
    advice->SetColumns(5);
    advice->setGeometry(770, 866, 215, 140);
    Label(990, 872, QStringLiteral("Colours 140-146"));
    auto* swatches = new ColourSwatches(this);
    swatches->setGeometry(990, 890, 270, 110);
}

void GalleryWindow::AddButtons(QPoint at) {
    const int x = at.x(), y = at.y();
    Label(x, y, QStringLiteral("Toggle: normal, hover, checked, checked hover, disabled"));
    // Six toggle buttons with seven images: 0 normal, 1 hover, 2 checked, 3 checked and hovered, 4
    // disabled, 5 checked and disabled.
    for (int i = 0; i < 6; ++i) {
        auto* b = new SkinButton(this, 100 + i);
        b->LoadImages(res::kToggle, res::kToggle + 1, res::kToggle + 2, res::kToggle + 3,
                      res::kToggle + 4, res::kToggle + 5, res::kToggle + 6);
        b->SetToggle(true);
        b->move(x + i * 64, y + 18);
        b->SetChecked(i == 2 || i == 3 || i == 5);
        b->SetHovering(i == 1 || i == 3);
        b->setEnabled(i < 4);
    }
    Label(x + 400, y, QStringLiteral("Check boxes 160-162"));
    const char* checks[] = {"One Page", "Enhance pointer precision"};
    for (int i = 0; i < 2; ++i) {
        // Check boxes 106 and 107, 22 rows apart; the second is checked, and each has a caption to
        // its right.
        auto* box = MakeButton(this, 106 + i, {x + 400, y + 18 + i * 22, 18, 18}, res::kCheckNormal,
                               res::kCheckChecked, res::kCheckHover);
        box->SetToggle(true);
        box->SetChecked(i == 1);
        Caption(this, {x + 424, y + 18 + i * 22, 200, 18}, QString::fromLatin1(checks[i]), 12,
                false, res::kColorButtonText);
    }
    Label(x, y + 48, QStringLiteral("Message buttons A and B: normal, hover, pressed, disabled"));
    const char* captions[2] = {"OK", "Cancel"};
    for (int set = 0; set < 2; ++set) {
        // Each set's base is its pressed image: normal is base + 1 and hover is base + 2.
        const int base = set == 0 ? res::kButtonAPressed : res::kButtonBPressed;
        for (int i = 0; i < 4; ++i) {
            auto* b = new SkinButton(this, 120 + set * 4 + i);
            b->LoadImages(base + 1, base, base + 2, -1);
            b->SetCaptionFont(kTextHeight, DefaultFace(), kTextColor, kTextColor, kTextColor,
                              kGreyColor, true);
            b->SetCaption(QString::fromLatin1(captions[set]));
            // The two sets lie 230 pixels apart. Within a set, button 1 is hovered, button 2
            // pressed and button 3 disabled.
            b->move(x + set * 230 + i * 56, y + 68);
            b->SetHovering(i == 1);
            b->SetPressed(i == 2);
            b->setEnabled(i != 3);
        }
    }
    Label(x + 560, y + 48, QStringLiteral("Image 1, 2"));
    for (int i = 0; i < 2; ++i) {
        auto* b = new SkinImageButton(this, 140 + i);
        b->LoadImages(res::kBitmapButton, res::kBitmapButton + 1);
        b->SetColorKey(kTransparentColor);
        // The two image buttons show image 1 and image 2.
        b->SelectImage(i + 1);
        b->move(x + 560 + i * 30, y + 68);
    }
}

void GalleryWindow::AddValueControls(QPoint at) {
    const int x = at.x(), y = at.y();
    Label(x, y, QStringLiteral("Sliders 194/195 and 170/171: 900 CPI, level 7, disabled"));
    auto* cpi = new SkinSlider(this, 1047);
    cpi->LoadImages(nullptr, res::kSliderLeftTrack, res::kSliderLeftTrackDisabled,
                    res::kSliderLeftThumb, res::kSliderThumbDisabledShared);
    // The CPI range is 100 to 5001, over pixels 7-181 of the track, set to 900.
    cpi->SetRange(100, 5001);
    cpi->SetPixelRange(7, 181);
    cpi->SetValue(900);
    cpi->move(x, y + 16);
    // An integer field next to the CPI slider, showing the same 900.
    auto* cpiBox = new SkinHelpEdit(this, 1113);
    cpiBox->setGeometry(x + 192, y + 22, 48, 20);
    cpiBox->SetInteger(true);
    cpiBox->SetValue(900);
    cpiBox->SetFrameColor(kAccentColor);
    for (int i = 0; i < 2; ++i) {
        auto* s = new SkinSlider(this, 1053 + i);
        s->LoadImages(nullptr, res::kSliderRightTrack, res::kSliderRightTrackDisabled,
                      res::kSliderRightThumb, res::kSliderThumbDisabledShared);
        s->SetRange(0, 10);
        s->SetPixelRange(7, 270);
        s->SetValue(i == 0 ? 7.0f : 3.0f);
        // The second slider sits 34 rows below the first.
        s->move(x + 250 + i * 0, y + 16 + i * 34);
        // Only the first of the two is enabled.
        s->setEnabled(i == 0);
    }
    Label(x, y + 52, QStringLiteral("Edit fields, spin control"));
    auto* edit = new SkinEdit(this, 210);
    edit->setGeometry(x, y + 70, 60, 18);
    edit->SetValue(5.5f);
    for (int i = 0; i < 3; ++i) {
        // Three spin boxes 52 pixels apart with the values 2.25, 3.25 and 4.25. The second's up
        // arrow is hovered and the third's down arrow is pressed.
        auto* spin = new SkinSpinBox(this, 220 + i);
        spin->LoadImages(nullptr, res::kSpinBackground, res::kSpinUp, res::kSpinUp + 1,
                         res::kSpinUp + 2, res::kSpinDown, res::kSpinDown + 1, res::kSpinDown + 2);
        spin->SetValue(2.25f + static_cast<float>(i));
        spin->move(x + 70 + i * 52, y + 70);
        spin->UpButton()->SetHovering(i == 1);
        spin->DownButton()->SetPressed(i == 2);
    }
    Label(x, y + 96, QStringLiteral("Progress bar 40 %, busy bar"));
    auto* bar = new SkinProgressBar(this, 230);
    bar->LoadImages(res::kBarTrack, res::kBarPiece);
    bar->SetRange(0, 575);
    // Range 0 to 575 at position 230: 230 / 575 = 40 %.
    bar->SetPos(230);
    bar->move(x, y + 114);
    auto* busy = new SkinDelayBar(this, 232);
    busy->LoadImages(res::kBarTrack, res::kBarPiece);
    busy->StepIt(120);
    busy->move(x, y + 138);
    Label(x + 310, y + 96, QStringLiteral("Scroll bars: hover, left and right arrows"));
    // A 17x44 vertical bar; the horizontal one beside it is shown hovered.
    auto* vertical = new SkinScrollBar(this, 240, Qt::Vertical);
    vertical->LoadImages(nullptr, res::kArrowUp, res::kArrowDown, res::kScrollTrack,
                         res::kScrollThumb);
    vertical->setGeometry(x + 310, y + 114, 17, 44);
    vertical->SetRange(0, 10, 3);
    vertical->SetPos(4);
    auto* horizontal = new SkinScrollBar(this, 241, Qt::Horizontal);
    horizontal->LoadImages(nullptr, res::kArrowLeft, res::kArrowRight, res::kScrollTrackHorizontal,
                           res::kScrollThumbHorizontal);
    horizontal->setGeometry(x + 336, y + 114, 200, 17);
    horizontal->SetRange(0, 10, 3);
    horizontal->SetPos(7);
    horizontal->SetHovering(true);
}

void GalleryWindow::AddLists(QPoint at) {
    const int x = at.x(), y = at.y();
    Label(x, y, QStringLiteral("Combo: normal, hover, open list, disabled"));
    QWidget* openList = nullptr;
    for (int i = 0; i < 4; ++i) {
        auto* combo = new SkinComboBox(this, 300 + i);
        // Only the third combo is a drop-down, and only its list is shown open.
        combo->SetDropDown(i == 2);
        combo->SetListImages(kListImages);
        combo->LoadImages(res::kCombo, res::kCombo + 1, res::kCombo + 2, res::kCombo + 3);
        for (int e = 1; e <= 10; ++e) {
            combo->AddEntry(QStringLiteral("Entry %1").arg(e));
        }
        combo->SelectEntry(i, false);
        combo->move(x + i * 146, y + 18);
        combo->SetHovering(i == 1);
        combo->SetPressed(i == 2);
        combo->setEnabled(i != 3);
        // Handles only combos that have a list; the others skip this block.
        if (SkinComboList* list = combo->List()) {
            // Shown in place, inside this window, so that one picture holds it.
            list->setParent(this, Qt::Widget);
            list->EntriesChanged();
            // Placed directly under the combo, overlapping the combo's last row by one.
            list->move(combo->x(), combo->y() + combo->height() - 1);
            list->show();
            // Kept so it can be raised once the widgets made after it exist.
            openList = list;
        }
    }
    Label(x, y + 60, QStringLiteral("Event list: press, pause, release, mouse"));
    auto* list = new SkinList(this, 310);
    list->setGeometry(x, y + 78, 200, 90);
    for (int type = 0; type < 4; ++type) {
        list->SetTypeIcon(type, LoadKeyedPixmap(res::kRowIcons + type));
    }
    const std::pair<int, const char*> rows[] = {{kRowTypePress, "A"},
                                                {kRowTypePause, "0.150 sec delay"},
                                                {kRowTypeRelease, "A"},
                                                {kRowTypeMouse, "Left Button Down"},
                                                {kRowTypeMouse, "Left Button Up"}};
    for (const auto& [type, text] : rows) {
        ListRow row;
        row.type = type;
        row.text = QString::fromLatin1(text);
        // Each row is inserted at the current row count, so rows keep the order of the table.
        list->InsertRow(static_cast<int>(list->Rows().size()), row);
    }
    // The pause row is the selected one.
    list->SetSelected(1);
    Label(x + 440, y + 60, QStringLiteral("Timeline"));
    auto* timeline = new SkinSliderList(this, 311);
    timeline->setGeometry(x + 440, y + 78, 185, 90);
    timeline->AddBar({QStringLiteral("A"), 0, 900});
    timeline->AddBar({QStringLiteral("Left button"), 1200, 1300});
    timeline->AddBar({QStringLiteral("Shift"), 500, 3500});
    if (openList) {
        // Later siblings stack above earlier ones; raising the list keeps the event list and
        // timeline from covering it.
        openList->raise();
    }
}

void GalleryWindow::AddDialogs(QPoint at) {
    const int x = at.x(), y = at.y();
    Label(x, y, QStringLiteral("Message boxes: key prompt, wrapped text"));
    // Made without a parent, then reparented as a plain child, so the box draws inside the
    // gallery.
    auto* box = new SkinMessageBox();
    box->setParent(this, Qt::Widget);
    box->SetBackground(res::kMessageBoxBackground);
    box->SetCloseImagesCompressed(false);
    box->SetCaption(QStringLiteral("Edit Key"));
    box->SetText(QStringLiteral("Please type new Key"));
    box->AddButton(QStringLiteral("OK"), 191, 1, 27);
    box->AddButton(QStringLiteral("Cancel"), 260, 2, 27);
    box->SetInputField(QRect(109, 88, 140, 18), kGreyColor);
    box->InitDialog();
    box->InputField()->setText(QStringLiteral("RCtrl"));
    box->move(x, y + 18);
    box->show();
    auto* upgrade = new SkinMessageBox();
    upgrade->setParent(this, Qt::Widget);
    upgrade->SetBackground(res::kMessageBoxBackground);
    upgrade->SetCloseButton(false);
    upgrade->SetCaption(QStringLiteral("Firmware Upgrade"));
    upgrade->SetTextMargins(30, 35);
    upgrade->SetText(QStringLiteral(
        "Your Zul mouse runs firmware 1.3.9. This software needs firmware 1.4.2. "
        "Do you want to upgrade the firmware now? Do not unplug the mouse while its "
        "firmware is being upgraded, or it may stop working until it is upgraded again."));
    upgrade->AddButton(QStringLiteral("UPGRADE"), 120, 3, 30);
    upgrade->AddButton(QStringLiteral("EXIT"), 190, 4, 30);
    // The upgrade box, without a close button, is shown in its busy state.
    upgrade->SetBusy(true);
    upgrade->InitDialog();
    upgrade->move(x, y + 170);
    upgrade->show();
    Label(x, y + 320, QStringLiteral("Popup menu"));
    // The menu lives on the stack and is pictured through grab(); only the QLabel holding that
    // picture stays after this method returns.
    SkinPopupMenu menu;
    // Items shown: a checked item, a plain one, a disabled one, a separator, a submenu with one
    // item, and an item with a green mark.
    menu.AppendItem(1, QStringLiteral("Left Click"), true, SkinPopupMenu::Mark::Check);
    menu.AppendItem(2, QStringLiteral("Middle Click"));
    menu.AppendItem(3, QStringLiteral("Disable"), false);
    menu.AppendSeparator();
    menu.AppendSubmenu(QStringLiteral("Assign Macro"))->AppendItem(4, QStringLiteral("Rapid"));
    menu.AppendItem(5, QStringLiteral("Macro Manager"), true, SkinPopupMenu::Mark::Green);
    // Sized to the whole menu, so the grab holds every item.
    menu.resize(menu.MenuSize());
    auto* shown = new QLabel(this);
    shown->setPixmap(menu.grab());
    shown->move(x, y + 338);
    shown->adjustSize();
}

void GalleryWindow::AddNewControls(QPoint at) {
    const int x = at.x(), y = at.y();
    Label(x, y, QStringLiteral("Key field, capture control"));
    auto* key = new KeyNameEdit(this, 1300, true);
    key->setGeometry(x, y + 18, 80, 20);
    key->ShowKey(0x1D | 0x100);
    key->SetFrameColor(kGreyColor);
    auto* number = new KeyNameEdit(this, 1301);
    // A numeric field showing 250, framed in the accent colour.
    number->SetNumeric(true);
    number->setGeometry(x + 90, y + 18, 60, 20);
    number->setText(QStringLiteral("250"));
    number->SetFrameColor(kAccentColor);
    auto* capture = new KeyCapture(this, 1302);
    capture->setGeometry(x + 160, y + 18, 100, 20);
    capture->SetColors(kTextColor, QColor(60, 30, 10));
    capture->setEnabled(true);
    capture->show();
    Label(x, y + 48, QStringLiteral("Captions, text box"));
    Caption(this, {x, y + 66, 260, 16}, QStringLiteral("Quorvane Glideline"), 14, true,
            res::kColorAccent);
    // 90 pixels wide, so the caption cannot fit its text.
    Caption(this, {x, y + 84, 90, 16}, QStringLiteral("A caption too long for its place"), 12,
            false, res::kColorHelpText);
    // Ids 1400 and 1401, with no background image: this box uses the plain fill, unlike the advice
    // panel's.
    auto* text = new SkinTextBox(this, 1400, 1401);
    text->setGeometry(x, y + 104, 260, 110);
    text->SetText(QStringLiteral(
        "The report rate is the number of reports the mouse sends each second. It can be "
        "set to match the game's frame rate or the display's refresh rate, for example "
        "960 Hz for a 60 Hz display. Any rate from 125 to 1000 Hz is allowed."));
    Label(x, y + 224, QStringLiteral("Browser panel"));
    auto* browser = new SimpleBrowser(this, 330);
    browser->setGeometry(x, y + 242, 270, 96);
    // HTML with a heading, a paragraph and a link.
    browser->Write(
        QStringLiteral("<h3>Advice</h3><p>Lower sensitivity gives finer aim. "
                       "<a href=\"https://example.invalid/\">More</a></p>"));
}

}  // namespace zul::skin
