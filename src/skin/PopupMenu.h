// The flat owner-drawn popup menu (window class "fpmMenuClass"): a topmost
// tool window inside the work area, with submenus after 400 ms of rest.
#pragma once

#include <QColor>
#include <QFont>
#include <memory>
#include <vector>

#include "skin/SkinWindow.h"

namespace zul::skin {

class SkinPopupMenu : public SkinWnd<QWidget> {
  public:
    static constexpr int kItemHeight = 17;
    static constexpr int kSeparatorHeight = 5;
    static constexpr int kTopMargin = 3;
    static constexpr int kExtraWidth = 42;

    SkinPopupMenu();
    ~SkinPopupMenu() override;

    void AppendItem(int id, const QString& text, bool enabled = true);
    void AppendSeparator();
    // The submenu is owned by this menu.
    SkinPopupMenu* AppendSubmenu(const QString& text);
    bool IsEmpty() const { return items_.empty(); }
    int ItemCount() const { return static_cast<int>(items_.size()); }
    void SetFixedMenuWidth(int width) { fixedWidth_ = width; }
    void SetHighlightColors(QColor highlight, QColor frame);

    // Shows the menu at `globalPos`, kept inside the work area; the chosen id
    // goes to `owner` as a command message unless the menu is cancelled.
    void Popup(QPoint globalPos, QWidget* owner);
    // Closes the menu and its open submenus; `chosenId` < 0 cancels.
    void CloseMenu(int chosenId);
    QSize MenuSize() const;
    const QFont& MenuFont() const { return font_; }
    int ItemAt(QPoint p) const;
    int Highlighted() const { return highlighted_; }

    void OnTimer(int id) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Item {
        int id = 0;
        QString text;
        bool enabled = true;
        bool separator = false;
        std::unique_ptr<SkinPopupMenu> submenu;
    };
    QRect ItemRect(int index) const;
    void OpenSubmenu(int index);
    SkinPopupMenu* Root();

    std::vector<Item> items_;
    QFont font_;
    QColor highlight_{53, 160, 222};
    QColor frame_{68, 191, 255};
    int fixedWidth_ = 0;
    int highlighted_ = -1;
    QWidget* owner_ = nullptr;
    SkinPopupMenu* parentMenu_ = nullptr;
};

}  // namespace zul::skin
