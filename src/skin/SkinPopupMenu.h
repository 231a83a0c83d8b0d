// SPDX-License-Identifier: GPL-2.0-or-later
// The flat owner-drawn popup menu, built on
// Qt's popup windows: Qt grabs the pointer and keyboard for it, a click
// outside or Escape closes it, and it works wherever Qt's popups do (X11,
// Wayland). Submenus open after 400 ms of rest on their item and stay open
// while the pointer travels to them across other items. On Wayland a menu
// opened without an input event is a placed popup without grab, with its
// submenus, kept by PopupKeeper (PopupPlacement.h).
#pragma once

#include <QColor>
#include <QFont>
#include <QTimer>
#include <memory>
#include <vector>

#include "skin/PopupPlacement.h"
#include "skin/SkinWidget.h"

namespace zul::skin {

class SkinPopupMenu : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    static constexpr int kItemHeight = 17;
    static constexpr int kSeparatorHeight = 5;
    static constexpr int kTopMargin = 3;
    static constexpr int kExtraWidth = 42;
    // An item's text wider than this is cut with "…"; its tooltip is the whole text.
    static constexpr int kMaxTextWidth = 300;
    // A menu taller than the screen scrolls between two arrow strips this high.
    static constexpr int kScrollArrowHeight = 14;
    // Marks drawn before an item's text.
    enum class Mark { None, Check, Red, Green, Magenta };

    SkinPopupMenu();
    ~SkinPopupMenu() override;

    void AppendItem(int id, const QString& text, bool enabled = true, Mark mark = Mark::None);
    void AppendSeparator();
    // Takes every item away (submenus too), to fill the menu afresh.
    void Clear();
    // The submenu is owned by this menu.
    SkinPopupMenu* AppendSubmenu(const QString& text);
    // Marks the item with this id (the current choice of a drop-down, for example).
    void SetItemMark(int id, Mark mark);
    Mark ItemMark(int id) const;
    // The text and enabling of the item with this id, in this menu or its
    // submenus; an empty text and false when there is none.
    QString ItemText(int id) const;
    bool ItemEnabled(int id) const;
    // The line at `index` (separators included): its text, mark and enabling.
    QString IndexText(int index) const;
    Mark IndexMark(int index) const;
    bool IndexEnabled(int index) const;
    bool IsEmpty() const { return items_.empty(); }
    int ItemCount() const { return static_cast<int>(items_.size()); }
    void SetFixedMenuWidth(int width) { fixedWidth_ = width; }
    void SetHighlightColors(QColor highlight, QColor frame);
    // A popup this menu was opened from (the combo's list): pointer events
    // over it go to it, and closing the menu from outside closes it too.
    void SetHostPopup(QWidget* host) { host_ = host; }

    // Shows the menu at `globalPos`, kept inside the work area, as a popup of
    // `owner`'s window; the chosen id comes with `triggered` unless the menu
    // is cancelled. A submenu opens as its menu did.
    void Popup(QPoint globalPos, QWidget* owner, OpenedBy how = OpenedBy::kInput);
    // Closes the menu and its open submenus; `chosenId` < 0 cancels.
    void CloseMenu(int chosenId);
    // The line at `index` as a click on it: an item is chosen (the menu
    // closes and `triggered` follows), a submenu opens; separators and
    // disabled items do nothing. Also for a menu that is not shown (a screen
    // reader choosing a line of a closed drop-down).
    void Activate(int index);
    // The menu's whole size; a menu that is shown scrolling is only as high as the screen.
    QSize MenuSize() const;
    // An item's text as drawn, and the tooltip of an item drawn cut (else empty).
    QString ItemShownText(int index) const;
    QString ItemToolTip(int index) const;
    // Whether the menu is too tall for its screen and scrolls; by how many pixels it is scrolled.
    bool Scrollable() const { return scrollable_; }
    int ScrollOffset() const { return scroll_; }
    // Scrolls by `pixels` (negative: up), within the items.
    void ScrollBy(int pixels);
    // The strips that scroll the menu when the pointer rests on them or presses them.
    QRect ScrollUpArea() const;
    QRect ScrollDownArea() const;
    const QFont& MenuFont() const { return font_; }
    int ItemAt(QPoint p) const;
    QRect ItemRect(int index) const;
    int Highlighted() const { return highlighted_; }
    // The submenu of item `index`, or null.
    SkinPopupMenu* Submenu(int index) const;
    // The open submenu, or null.
    SkinPopupMenu* OpenSubmenu() const;

    // Rest on an item with a submenu (or away from an open one) for this long.
    QTimer& SubmenuTimer() { return submenuTimer_; }
    // While the pointer rests on a scroll strip, the menu scrolls on each tick.
    QTimer& ScrollTimer() { return scrollTimer_; }

  Q_SIGNALS:
    // An item was chosen, in this menu or one of its submenus (the top menu emits it).
    void triggered(int id);
    // The menu went away, chosen from or not.
    void closed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Shows the whole text of an item drawn cut.
    bool event(QEvent* event) override;

  private:
    struct Item {
        int id = 0;
        QString text;
        bool enabled = true;
        bool separator = false;
        Mark mark = Mark::None;
        std::unique_ptr<SkinPopupMenu> submenu;
    };
    const Item* FindItem(int id) const;
    void ShowSubmenu(int index);
    void CloseSubmenus();
    void Choose(int index);
    void Highlight(int index);
    // The pointer has rested: open the highlighted item's submenu, close another.
    void OnSubmenuRest();
    void MoveHighlight(int step);
    // Highlights the first line that can be chosen from `index` on in the
    // direction `step` (+1 or -1), else the nearest one the other way.
    void HighlightFrom(int index, int step);
    // Lines of the item band's height, for Page Up and Page Down.
    int LinesPerPage() const;
    void EnsureItemVisible(int index);
    // The items' band: between the scroll strips when the menu scrolls.
    QRect ItemArea() const;
    int ContentHeight() const;
    int MaxScroll() const;
    // The scroll strip under `p`: -1 up, +1 down, 0 none.
    int ScrollStripAt(QPoint p) const;
    SkinPopupMenu* Root();
    // The open menu (this or an ancestor) or host under a global point, or null.
    QWidget* PopupAt(QPoint global);
    // Sends a pointer event to another of the open popups, in its coordinates.
    static void Forward(QWidget* to, QMouseEvent* event);

    std::vector<Item> items_;
    QFont font_;
    QColor highlight_{53, 160, 222};
    QColor frame_{68, 191, 255};
    int fixedWidth_ = 0;
    int highlighted_ = -1;
    QTimer submenuTimer_;
    QTimer scrollTimer_;
    int scrollStep_ = 0;
    bool scrollable_ = false;
    int scroll_ = 0;
    WheelSteps wheel_;
    QWidget* host_ = nullptr;
    SkinPopupMenu* parentMenu_ = nullptr;
    bool closing_ = false;
    OpenedBy openedBy_ = OpenedBy::kInput;
    PopupKeeper keeper_;
};

}  // namespace zul::skin
