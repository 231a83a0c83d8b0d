// A skinned combo box: a state image, the chosen entry's text and an optional
// drop-down list window of its own.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QStringList>

#include "skin/SkinImages.h"
#include "skin/SkinWidget.h"

namespace zul::skin {

class SkinComboList;
class SkinPopupMenu;

// The combo's owner; operations in slot order.
class ComboListOwner {
  public:
    virtual ~ComboListOwner() = default;
    // Not called by the combo.
    virtual void ComboOpened(int /*comboId*/) {}
    virtual void ComboPointerLeft(int comboId) = 0;
    // Fills the sub-choices of an entry the pointer rests on in the drop-down list.
    virtual void ComboFillSubChoices(int /*comboId*/, int /*entry*/, SkinPopupMenu& /*menu*/) {}
    virtual void ComboEntryChosen(int comboId, int entry) = 0;
};

class SkinComboBox : public SkinWidget<QWidget> {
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
    // Records the index, tells the owner when asked, and always sends 1226.
    void SelectEntry(int index, bool tellOwner);
    int Selected() const { return selected_; }
    QString SelectedText() const;

    void SetComboParent(ComboListOwner* owner) { owner_ = owner; }
    ComboListOwner* ComboParent() const { return owner_; }
    SkinComboList* List() const { return list_; }
    void SetTextArea(const QRect& area) { textArea_ = area; }
    bool IsPressed() const { return pressed_; }
    void SetPressed(bool on) {
        pressed_ = on;
        update();
    }

  protected:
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
    int listImages_[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    const SkinModule* module_ = nullptr;
    SkinComboList* list_ = nullptr;
    ComboListOwner* owner_ = nullptr;
};

}  // namespace zul::skin
