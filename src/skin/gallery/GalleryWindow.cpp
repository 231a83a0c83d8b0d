#include "GalleryWindow.h"

#include <QLabel>
#include <QPainter>

#include "skin/BackgroundWnd.h"
#include "skin/BitmapBars.h"
#include "skin/BitmapButton.h"
#include "skin/BitmapComboBox.h"
#include "skin/BitmapEdit.h"
#include "skin/BitmapListCtrl.h"
#include "skin/BitmapMessageBox.h"
#include "skin/BitmapScrollbar.h"
#include "skin/BitmapSlider.h"
#include "skin/BitmapSpin.h"
#include "skin/ComboBoxList.h"
#include "skin/HoverButton.h"
#include "skin/PopupMenu.h"
#include "skin/SimpleBrowser.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"
#include "skin/SliderListCtrl.h"

namespace zul::skin {

GalleryWindow::GalleryWindow() {
    setWindowTitle(QStringLiteral("Skin gallery"));
    setFixedSize(960, 640);
    AddButtons();
    AddValueControls();
    AddLists();
    AddDialogs();
    // Nothing takes the focus: a blinking caret would differ between two pictures.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setFocusPolicy(Qt::NoFocus);
    }
}

void GalleryWindow::Label(int x, int y, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setFont(MakeFont(kTextHeight, kWeightBold));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kGreyColor);
    label->setPalette(p);
    label->adjustSize();
    label->move(x, y);
}

void GalleryWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kPanelColor);
    painter.fillRect(QRect(0, 0, width(), 4), kAccentColor);
}

void GalleryWindow::AddButtons() {
    Label(16, 12, QStringLiteral("Toggle: normal, hover, checked, checked hover, disabled"));
    for (int i = 0; i < 6; ++i) {
        auto* b = new CHoverButtonV2(this, 100 + i);
        b->LoadImages(res::kToggle, res::kToggle + 1, res::kToggle + 2, res::kToggle + 3,
                      res::kToggle + 4, res::kToggle + 5, res::kToggle + 6);
        b->SetToggle(true);
        b->move(16 + i * 70, 34);
        b->SetChecked(i == 2 || i == 3 || i == 5);
        b->SetHovering(i == 1 || i == 3);
        b->setEnabled(i < 4);
    }
    Label(456, 12, QStringLiteral("Message buttons: normal, hover, pressed, disabled"));
    const char* captions[2] = {"OK", "Cancel"};
    for (int set = 0; set < 2; ++set) {
        const int base = set == 0 ? res::kButtonAPressed : res::kButtonBPressed;
        for (int i = 0; i < 4; ++i) {
            auto* b = new CHoverButtonV2(this, 120 + set * 4 + i);
            b->LoadImages(base + 1, base, base + 2, -1);
            b->SetCaptionFont(kTextHeight, DefaultFace(), kTextColor, kTextColor, kTextColor,
                              kGreyColor, true);
            b->SetCaption(QString::fromLatin1(captions[set]));
            b->move(456 + i * 58, 34 + set * 30);
            b->SetHovering(i == 1);
            b->SetPressed(i == 2);
            b->setEnabled(i != 3);
        }
    }
    Label(700, 92, QStringLiteral("Close: normal, pressed, hover"));
    for (int i = 0; i < 3; ++i) {
        auto* b = new CHoverButtonV2(this, 130 + i);
        b->LoadImages(res::kCloseNormal, res::kClosePressed, res::kCloseHover, -1);
        b->move(700 + i * 30, 114);
        b->SetPressed(i == 1);
        b->SetHovering(i == 2);
    }
    Label(816, 12, QStringLiteral("Image 1, 2"));
    for (int i = 0; i < 2; ++i) {
        auto* b = new CBitmapButtonV2(this, 140 + i);
        b->LoadImages(res::kBitmapButton, res::kBitmapButton + 1);
        b->SetColorKey(kTransparentColor);
        b->SelectImage(i + 1);
        b->move(816 + i * 32, 34);
    }
}

void GalleryWindow::AddValueControls() {
    Label(16, 70, QStringLiteral("Sliders: 3.0, 8.0, disabled"));
    const float values[3] = {3.0f, 8.0f, 5.5f};
    for (int i = 0; i < 3; ++i) {
        auto* s = new CBitmapSliderCtrl(this, 200 + i);
        s->LoadImages(nullptr, res::kSliderTrack, res::kSliderTrackDisabled, res::kSliderThumb,
                      res::kSliderThumbDisabled);
        s->SetPixelRange(7, 112);
        s->SetValue(values[i]);
        s->move(16 + i * 130, 92);
        s->setEnabled(i < 2);
    }
    Label(16, 124, QStringLiteral("Edit fields, spin control"));
    auto* edit = new CBitmapEditCtrl(this, 210);
    edit->setGeometry(16, 146, 60, 18);
    edit->SetValue(5.5f);
    auto* edit2 = new CBitmapEditCtrlV2(this, 211);
    edit2->setGeometry(86, 146, 60, 18);
    edit2->SetInteger(true);
    edit2->SetValue(800.0f);
    edit2->SetFrameColor(kAccentColor);
    for (int i = 0; i < 3; ++i) {
        auto* spin = new CBitmapSpinCtrl(this, 220 + i);
        spin->LoadImages(nullptr, res::kSpinBackground, res::kSpinUp, res::kSpinUp + 1,
                         res::kSpinUp + 2, res::kSpinDown, res::kSpinDown + 1, res::kSpinDown + 2);
        spin->SetValue(2.25f + static_cast<float>(i));
        spin->move(160 + i * 56, 146);
        spin->UpButton()->SetHovering(i == 1);
        spin->DownButton()->SetPressed(i == 2);
    }
    Label(16, 178, QStringLiteral("Progress bar: 40 %, full; busy bar"));
    for (int i = 0; i < 2; ++i) {
        auto* bar = new CBitmapProgressBarCtrl(this, 230 + i);
        bar->LoadImages(res::kBarTrack, res::kBarPiece);
        bar->SetRange(0, 575);
        bar->SetPos(i == 0 ? 230 : 575);
        bar->move(16, 200 + i * 26);
    }
    auto* busy = new CBitmapDelayBarCtrl(this, 232);
    busy->LoadImages(res::kBarTrack, res::kBarPiece);
    busy->StepIt(120);
    busy->move(16, 252);
    Label(330, 178, QStringLiteral("Scroll bars"));
    auto* vertical = new CBitmapScrollbar(this, 240, Qt::Vertical);
    vertical->LoadImages(nullptr, res::kArrowUp, res::kArrowDown, res::kScrollTrack,
                         res::kScrollThumb);
    vertical->setGeometry(330, 200, 12, 76);
    vertical->SetRange(0, 10, 3);
    vertical->SetPos(4);
    auto* horizontal = new CBitmapScrollbar(this, 241, Qt::Horizontal);
    horizontal->LoadImages(nullptr, res::kArrowUp, res::kArrowDown, res::kScrollTrack,
                           res::kScrollThumb);
    horizontal->setGeometry(350, 200, 120, 20);
    horizontal->SetRange(0, 10, 3);
    horizontal->SetPos(7);
}

void GalleryWindow::AddLists() {
    Label(16, 290, QStringLiteral("Combo: normal, hover, pressed with its list, disabled"));
    const int listImages[9] = {res::kArrowUp,     res::kArrowUp + 1,     res::kArrowUp + 2,
                               res::kArrowDown,   res::kArrowDown + 1,   res::kArrowDown + 2,
                               res::kScrollThumb, res::kScrollThumb + 1, res::kScrollThumb + 2};
    for (int i = 0; i < 4; ++i) {
        auto* combo = new CBitmapComboBox(this, 300 + i);
        combo->SetDropDown(i == 2);
        combo->SetListImages(listImages);
        combo->LoadImages(res::kCombo, res::kCombo + 1, res::kCombo + 2, res::kCombo + 3);
        for (int e = 1; e <= 10; ++e) {
            combo->AddEntry(QStringLiteral("Entry %1").arg(e));
        }
        combo->SelectEntry(i, false);
        combo->move(16 + i * 150, 312);
        combo->SetHovering(i == 1);
        combo->SetPressed(i == 2);
        combo->setEnabled(i != 3);
        if (CComboBoxList* list = combo->List()) {
            // Shown in place, inside this window, so that one picture holds it.
            list->setParent(this, Qt::Widget);
            list->EntriesChanged();
            list->move(combo->x(), combo->y() + combo->height() - 1);
            list->show();
        }
    }
    auto* menu = new SkinPopupMenu();
    menu->setParent(this, Qt::Widget);
    menu->AppendItem(1, QStringLiteral("Insert key"));
    menu->AppendItem(2, QStringLiteral("Insert pause"));
    menu->AppendSeparator();
    menu->AppendItem(3, QStringLiteral("Disabled item"), false);
    menu->AppendSubmenu(QStringLiteral("Mouse button"))->AppendItem(4, QStringLiteral("Left"));
    menu->resize(menu->MenuSize());
    menu->move(470, 340);
    menu->show();

    Label(16, 500, QStringLiteral("Event list"));
    auto* list = new CBitmapListCtrlV2(this, 310);
    list->setGeometry(16, 522, 200, 100);
    for (int type = 0; type < 4; ++type) {
        list->SetTypeIcon(type, LoadKeyedPixmap(res::kRowIcons + type));
    }
    const std::pair<int, const char*> rows[] = {{kRowTypePress, "A"},
                                                {kRowTypePause, "0.150 sec delay"},
                                                {kRowTypeRelease, "A"},
                                                {kRowTypeMouse, "Left Button Down"}};
    for (const auto& [type, text] : rows) {
        ListRow row;
        row.type = type;
        row.text = QString::fromLatin1(text);
        list->InsertRow(static_cast<int>(list->Rows().size()), row);
    }
    list->SetSelected(1);
    Label(230, 500, QStringLiteral("Timeline"));
    auto* timeline = new CSliderListCtrlV2(this, 311);
    timeline->setGeometry(230, 522, 330, 100);
    timeline->AddBar({QStringLiteral("A"), 0, 900});
    timeline->AddBar({QStringLiteral("Left button"), 1200, 1300});
    timeline->AddBar({QStringLiteral("Shift"), 500, 3500});
}

void GalleryWindow::AddDialogs() {
    auto* box = new CBitmapMessageBox();
    box->setParent(this, Qt::Widget);
    box->SetBackground(res::kMessageBoxBackground);
    box->SetCloseImagesCompressed(false);
    box->SetCaption(QStringLiteral("Edit Key"));
    box->SetText(QStringLiteral("Please type new Key"));
    box->AddButton(QStringLiteral("OK"), 191, 1, 27);
    box->AddButton(QStringLiteral("Cancel"), 260, 2, 27);
    box->SetInputField(QRect(109, 88, 140, 18), kGreyColor);
    box->InitDialog();
    box->InputField()->setText(QStringLiteral("Right Ctrl"));
    box->move(590, 160);
    box->show();

    auto* panel = new CBackgroundWndV2(this, 320);
    panel->LoadImage(res::kPanelBackground);
    panel->setGeometry(590, 330, 200, 120);
    panel->SetTexts(QStringLiteral("Background"), QRect(8, 0, 180, 20));
    auto* inPanel = new CHoverButtonV2(panel, 321);
    inPanel->LoadImages(res::kButtonANormal, res::kButtonAPressed, res::kButtonAHover, -1);
    inPanel->move(12, 40);
    panel->RegisterChild(inPanel);

    auto* browser = new SimpleBrowser(this, 330);
    browser->setGeometry(590, 470, 350, 150);
    browser->Write(
        QStringLiteral("<h3>Advice</h3><p>Lower sensitivity gives finer aim. "
                       "<a href=\"https://example.invalid/\">More</a></p>"));
}

}  // namespace zul::skin
