// SPDX-License-Identifier: GPL-2.0-or-later
// The "Button assignments" section of the main window: the nine button
// drop-downs with their popup menus, handedness, and the doors to the macro
// editor and the key emulation dialog.
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/buttons/ButtonsImages.h"
#include "app/main/Section.h"
#include "skin/SkinResourceIds.h"

class QLabel;

namespace zul {
class Clock;
namespace skin {
class SkinComboBox;
class SkinButton;
class SkinPopupMenu;
}  // namespace skin
}  // namespace zul

namespace zul::app {

class MacroEditorDialog;
class MouseLcd;

inline constexpr int kIdLeftHanded = 1038;
inline constexpr int kIdRightHanded = 1039;
inline constexpr int kIdLeftHandedPicture = 1057;
inline constexpr int kIdFirstButtonCombo = 1068;  // 1068..1076: "Button 1" .. "Button 9"

// Command ids of the button popup menus: base + 256 × button + item.
inline constexpr int kMenuIdBase = 0x6000;
inline constexpr int kMenuFunction = 1;        // + 0..9: "Left Click" .. "Disable"
inline constexpr int kMenuMacro = 16;          // + the macro's place in "Assign Macro"
inline constexpr int kMenuMacroManager = 200;  // "Macro Manager"
inline constexpr int kMenuKeyEmulation = 201;  // "Key Emulation..."
inline constexpr int kMenuMacroHidden = 202;   // the disabled line naming hidden macros
inline constexpr const char* kKeyEmulationItem = QT_TRANSLATE_NOOP("Buttons", "Key Emulation...");

class ButtonsSection final : public Section {
  public:
    // Runs the editor dialog; replaceable so that tests drive it without a modal loop.
    using DialogRunner = std::function<int(MacroEditorDialog& dialog)>;

    ButtonsSection();
    ~ButtonsSection() override;

    int Id() const override { return kSectionButtons; }
    int Background(bool adviceOpen) const override {
        return adviceOpen ? skin::res::kBackgroundButtonsAdvice : skin::res::kBackgroundButtons;
    }
    void Create(SectionHost& host) override;
    void SetShown(bool shown) override;
    void Refresh() override;

    void SetClock(Clock& clock) { clock_ = &clock; }
    void SetDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }

    // For tests and the screenshots.
    skin::SkinComboBox* Combo(int button) const {
        return combos_[static_cast<std::size_t>(button)];
    }
    // The menu last opened (null before the first).
    skin::SkinPopupMenu* OpenMenu() const;
    // The macros of that menu's "Assign Macro", in their order.
    const std::vector<std::u16string>& MenuMacros() const {
        return menuMacros_[static_cast<std::size_t>(openButton_ >= 0 ? openButton_ : 0)];
    }
    // The keys a button's key emulation types ("Ctrl+C"), which its
    // drop-down and help show instead of the reserved name; empty when the
    // button plays no key emulation.
    QString KeyEmulationKeys(int button) const;
    QWidget* Picture() const;
    MouseLcd* Lcd() const { return lcd_; }
    QLabel* HandCaption() const { return handCaption_; }
    skin::SkinButton* HandedButton(bool left) const { return left ? left_ : right_; }
    // Opens the popup menu of button 0..8 under its drop-down.
    void OpenButtonMenu(int button);
    // The popup menu of button 0..8, filled as it would open, not shown
    // (what a screen reader finds as the drop-down's rows).
    skin::SkinPopupMenu* ButtonMenu(int button);
    // The editor dialogs, as the menu opens them.
    int OpenMacroManager(int button);
    int OpenKeyEmulation(int button);

  private:
    void OnHanded(bool left);
    void ShowHandCaption();
    void DescribeCombo(int button, const QString& keys);
    // A line of the open button menu was chosen: its id.
    void OnMenuChoice(int id);
    void MenuCommand(int button, int item);
    void FillButtonMenu(int button);

    SectionHost* host_ = nullptr;
    Clock* clock_;
    std::unique_ptr<ButtonsImages> images_;
    DialogRunner runDialog_;
    std::vector<QPointer<QWidget>> controls_;
    std::array<skin::SkinComboBox*, 9> combos_{};
    skin::SkinButton* left_ = nullptr;
    skin::SkinButton* right_ = nullptr;
    QWidget* picture_ = nullptr;
    MouseLcd* lcd_ = nullptr;
    QLabel* handCaption_ = nullptr;
    // Each button's menu, made when first asked for and filled afresh after
    // a change; the macros of each one's "Assign Macro".
    std::array<std::unique_ptr<skin::SkinPopupMenu>, 9> menus_;
    std::array<bool, 9> menusStale_{};
    std::array<std::vector<std::u16string>, 9> menuMacros_;
    int openButton_ = -1;
    bool shown_ = false;
};

}  // namespace zul::app
