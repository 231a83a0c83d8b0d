// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinComboBox.h"

#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "skin/SkinAccessible.h"
#include "skin/SkinComboList.h"
#include "skin/SkinStyle.h"

namespace zul::skin {

SkinComboBox::SkinComboBox(QWidget* parent, int controlId) : SkinWidget<QWidget>(parent) {
    SetControlId(controlId);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    font_ = MakeFont(kTextHeight);
}

SkinComboBox::~SkinComboBox() {
    // The list made in LoadImages is deleted here; `list_` stays null for a box that never got
    // one.
    delete list_;
}

// The ids are only stored; LoadImages uses them when it creates the list, so they must be set
// before LoadImages.
void SkinComboBox::SetListImages(const int (&ids)[9]) {
    for (int i = 0; i < 9; ++i) {
        listImages_[i] = ids[i];
    }
}

bool SkinComboBox::LoadImages(int normal, int hover, int pressed, int disabled, int fifth,
                              const SkinModule* module) {
    module_ = module;
    images_[0] = LoadKeyedPixmap(normal, module);
    const int others[3] = {hover, pressed, disabled};
    for (int i = 0; i < 3; ++i) {
        // An id of -1 reuses the normal image; any other id is loaded as given, and a null result
        // makes paintEvent draw nothing in that state.
        images_[i + 1] = others[i] == -1 ? images_[0] : LoadKeyedPixmap(others[i], module);
    }
    // Loaded without the fallback to the normal image.
    images_[4] = LoadKeyedPixmap(fifth, module);
    resize(LogicalSize(images_[0]));
    // The list is created once, only with `dropDown_` set; later LoadImages calls keep it and its
    // first images.
    if (dropDown_ && !list_) {
        list_ = new SkinComboList(this);
        list_->LoadImages(listImages_, module);
    }
    update();
    return !images_[0].isNull();
}

void SkinComboBox::AddEntry(const QString& text) {
    entries_.push_back(text);
    // The open list, if any, is told to rebuild from the entries.
    if (list_) {
        list_->EntriesChanged();
    }
}

void SkinComboBox::ClearEntries() {
    entries_.clear();
    // The selection goes too, so SelectedText returns an empty string.
    selected_ = -1;
    if (list_) {
        list_->EntriesChanged();
    }
    update();
}

QString SkinComboBox::SelectedText() const {
    // Gives an empty string for -1 or any index outside the entries.
    return selected_ >= 0 && selected_ < entries_.size() ? entries_[selected_] : QString();
}

// An index outside the entries is refused: it would show nothing and name nothing.
void SkinComboBox::SelectEntry(int index, bool tellOwner) {
    // -1 is accepted as no selection: with 3 entries, -1 through 2 pass.
    if (index < -1 || index >= entries_.size()) {
        return;
    }
    const bool moved = index != selected_;
    selected_ = index;
    update();
    if (moved) {
        // Screen readers hear only a real change; `entryChosen` goes out only when `tellOwner`,
        // while `selected` is emitted even if the index is unchanged.
        NotifyValueChanged(this, SelectedText());
    }
    if (tellOwner) {
        Q_EMIT entryChosen(index);
    }
    Q_EMIT selected(index);
}

void SkinComboBox::OnLeave() {
    // Leaving drops the pressed look.
    pressed_ = false;
    update();
    Q_EMIT pointerLeft();
}

void SkinComboBox::OpenChoices(OpenedBy how) {
    if (!list_) {
        // The owner's handler tells the user's press from a program's call.
        opening_ = how;
        Q_EMIT clicked();
        opening_ = OpenedBy::kProgram;
        return;
    }
    // A list that is already open is not opened again.
    if (!list_->IsOpen()) {
        pressed_ = true;
        popupOpen_ = true;
        update();
        list_->Open(how);
    }
}

void SkinComboBox::MenuOpened(SkinPopupMenu* menu) {
    pressed_ = true;
    popupOpen_ = true;
    update();
    // A single-shot connection is removed after the first `closed`, so each menu reports its
    // closing once and connections do not pile up.
    connect(menu, &SkinPopupMenu::closed, this, &SkinComboBox::PopupClosed,
            Qt::SingleShotConnection);
}

bool SkinComboBox::IsPopupOpen() const {
    // Either a popup the owner opened through MenuOpened or the box's own list.
    return popupOpen_ || (list_ != nullptr && list_->IsOpen());
}

void SkinComboBox::PopupClosed() {
    pressed_ = false;
    popupOpen_ = false;
    // Hover is read again from the cursor's real position, since the pointer may have moved while
    // the popup was open.
    SetHovering(isVisible() && rect().contains(mapFromGlobal(QCursor::pos())));
    update();
}

void SkinComboBox::mousePressEvent(QMouseEvent* event) {
    // Only left presses inside the box count.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        return;
    }
    // A press while the list is open closes it, so pressing again toggles the list.
    if (list_ && list_->IsOpen()) {
        list_->Close();
        return;
    }
    OpenChoices(OpenedBy::kInput);
}

void SkinComboBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Space, Return, Enter, Alt+Down and F4 open the choices; other keys go to the base class.
    const bool opens = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
                       (key == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) ||
                       key == Qt::Key_F4;
    if (!opens) {
        SkinWidget<QWidget>::keyPressEvent(event);
        return;
    }
    OpenChoices(OpenedBy::kInput);
}

void SkinComboBox::focusInEvent(QFocusEvent* event) {
    update();
    SkinWidget<QWidget>::focusInEvent(event);
}

void SkinComboBox::focusOutEvent(QFocusEvent* event) {
    update();
    SkinWidget<QWidget>::focusOutEvent(event);
}

void SkinComboBox::paintEvent(QPaintEvent*) {
    // Keyboard focus shows as hover.
    const QPixmap& image = !isEnabled()                 ? images_[3]
                           : pressed_                   ? images_[2]
                           : IsHovering() || hasFocus() ? images_[1]
                                                        : images_[0];
    // The state picked above runs disabled, then pressed, then hover or focus, then normal; a
    // missing image for it draws nothing.
    if (image.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, image);
    // Without a text area, a 120x20 box fills from (2,2) to (99,17): 2 pixels in from the edges
    // and a square of the box's height off the right.
    const QRect area = textArea_.isValid() ? textArea_ : rect().adjusted(2, 2, -height(), -2);
    // Filled in the panel colour before the text is drawn, so the text sits on a plain field.
    painter.fillRect(area, kPanelColor);
    painter.setFont(font_);
    // Grey text marks a disabled box.
    painter.setPen(isEnabled() ? kTextColor : kGreyColor);
    painter.drawText(TextArea(), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     ShownText());
}

QString SkinComboBox::ShownText() const {
    // The selected text is cut with an ellipsis at the width of TextArea().
    return QFontMetrics(font_).elidedText(SelectedText(), Qt::ElideRight, TextArea().width());
}

}  // namespace zul::skin
