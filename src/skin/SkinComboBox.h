// SPDX-License-Identifier: GPL-2.0-or-later
// A skinned combo box: a state image, the chosen entry's text and an optional
// drop-down list window of its own.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <functional>

#include "skin/PopupPlacement.h"
#include "skin/SkinImages.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinWidget.h"

namespace zul::skin {

class SkinComboList;
class SkinPopupMenu;

class SkinComboBox : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    explicit SkinComboBox(QWidget* parent = nullptr, int controlId = 0);
    ~SkinComboBox() override;

    // With the drop-down on, the list window is created when the images are set.
    void SetDropDown(bool on) { dropDown_ = on; }
    // Up arrow, down arrow and thumb of the list, each normal, pressed, hover.
    void SetListImages(const int (&ids)[9]);
    // -1 for hover, pressed or disabled means the normal image.
    bool LoadImages(int normal, int hover, int pressed, int disabled, int fifth = -1,
                    const SkinModule* module = nullptr);

    void AddEntry(const QString& text);
    void ClearEntries();
    const QStringList& Entries() const { return entries_; }
    // Records the index, emits `entryChosen` when asked, and always `selected`.
    void SelectEntry(int index, bool tellOwner);
    int Selected() const { return selected_; }
    QString SelectedText() const;

    SkinComboList* List() const { return list_; }
    // A combo without a list of its own whose choices are a popup menu that
    // its owner builds (a click emits `clicked` and the owner opens it):
    // `source` fills the menu as it would open and gives it, unshown. A
    // screen reader finds the menu's lines as the combo's rows.
    void SetMenuSource(std::function<SkinPopupMenu*()> source) { menuSource_ = std::move(source); }
    bool HasChoiceMenu() const { return static_cast<bool>(menuSource_); }
    SkinPopupMenu* ChoiceMenu() const { return menuSource_ ? menuSource_() : nullptr; }
    // Opens the choices as Space does: the list, or the owner's menu; `how`
    // tells the user's press or key from a screen reader's or the program's call.
    void OpenChoices(OpenedBy how = OpenedBy::kProgram);
    // The owner opened `menu` for this combo: it looks pressed until the menu closes.
    void MenuOpened(SkinPopupMenu* menu);
    // The list or menu closed: the pressed look goes, and the hover look
    // stays only if the pointer is over the combo (a popup takes the
    // pointer's leave from the combo).
    void PopupClosed();
    // The list or the owner's menu is open.
    bool IsPopupOpen() const;
    void SetTextArea(const QRect& area) { textArea_ = area; }
    // Where the selected entry is written, and in which font.
    QRect TextArea() const {
        return (textArea_.isValid() ? textArea_ : rect().adjusted(2, 2, -height(), -2))
            .adjusted(4, 0, 0, 0);
    }
    const QFont& TextFont() const { return font_; }
    // The selected entry as drawn: cut with "…" where it is wider than the
    // text area, so that a cut never passes for the whole.
    QString ShownText() const;
    // What is opening the combo right now: the user's press or key while
    // its `clicked()` is handled, otherwise the program (a screen reader).
    OpenedBy Opening() const { return opening_; }
    bool IsPressed() const { return pressed_; }
    void SetPressed(bool on) {
        pressed_ = on;
        update();
    }

  Q_SIGNALS:
    // An entry was chosen from the list (or SelectEntry was told to say so).
    void entryChosen(int entry);
    // Any selection, chosen or set.
    void selected(int entry);
    // The pointer left the combo.
    void pointerLeft();
    // A combo without a drop-down list was clicked.
    void clicked();
    // The pointer rests on `entry` in the open list: the receiver (connected
    // directly) may fill `menu` with sub-choices, shown beside the entry.
    void subChoicesWanted(int entry, zul::skin::SkinPopupMenu& menu);
    // A sub-choice was picked: the id of its menu line.
    void subChoiceChosen(int id);

    // The pointer came to rest on the control, whose help text this is.
    void hoverHelp(const QString& text);

  protected:
    void AnnounceHoverHelp(const QString& text) override { Q_EMIT hoverHelp(text); }
    void OnLeave() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Space, Enter or Alt+Down open the list (or click a combo without one);
    // the list then takes the arrows, Enter and Escape.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QPixmap images_[5];  // normal, hover, pressed, disabled, fifth
    QStringList entries_;
    int selected_ = -1;
    QFont font_;
    QRect textArea_;
    bool dropDown_ = false;
    bool pressed_ = false;
    OpenedBy opening_ = OpenedBy::kProgram;
    int listImages_[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    const SkinModule* module_ = nullptr;
    SkinComboList* list_ = nullptr;
    std::function<SkinPopupMenu*()> menuSource_;
    bool popupOpen_ = false;
};

}  // namespace zul::skin
