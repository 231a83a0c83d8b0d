// SPDX-License-Identifier: GPL-2.0-or-later
// How our popups (the combo's list, menus, the help panel) come onto the
// desktop. On X11 a popup is a Qt popup at its global place. On Wayland
// there are no global places: the compositor puts a popup where its parent
// window says, and only a popup that either grabs or does not grab at all;
// Qt grabs with the input event that opened the popup, and a popup opened
// without one (by a screen reader, by the program) would come up as a
// window of its own, far from its box. Such a popup is shown as a placed
// popup without grab, and PopupKeeper gives it what the grab would.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace zul::skin {

// What opened a popup: an input event of the user's (a press or a key on
// its box), or something without one (a screen reader's action, the program).
enum class OpenedBy { kInput, kProgram };

// True where the compositor places popups by their parent window and
// global positions mean nothing (Wayland).
bool PlacesPopupsByParent();

// True when a popup opened so is shown without grab (ChoosePopupType).
bool ShownWithoutGrab(OpenedBy how);

// Gives `popup` (a hidden top-level) the window type its opening calls for:
// a Qt popup, or where that would not be placed without a grab, a placed
// popup without one. Called before the popup is placed and created.
void ChoosePopupType(QWidget* popup, OpenedBy how);

// Ties the created native window of `popup` to `owner`'s window, so that
// Wayland places it relative to that window and stacks it with it. The
// popup keeps its position in the owner's global coordinates, as everywhere.
void TieToOwner(QWidget* popup, const QWidget* owner);

// Keeps a popup shown without grab as the grab would: the keys typed in its
// owner's window go to the popup, and a press on another window of ours
// (not on a popup: its submenus are ones), the owner window going inactive
// or hidden close it. It lets go by
// itself when the popup hides.
class PopupKeeper : public QObject {
  public:
    // `close` closes the popup (and whatever it opened).
    PopupKeeper(QWidget* popup, std::function<void()> close);
    ~PopupKeeper() override;
    PopupKeeper(const PopupKeeper&) = delete;
    PopupKeeper& operator=(const PopupKeeper&) = delete;

    // Starts keeping the popup, shown over `owner`'s window.
    void Keep(QWidget* owner);
    void Stop();
    bool Keeping() const { return keeping_; }
    // Where the keys go when not to the popup itself (its open submenu).
    void SetKeyTarget(std::function<QWidget*()> target) { keyTarget_ = std::move(target); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* popup_;
    std::function<void()> close_;
    std::function<QWidget*()> keyTarget_;
    QPointer<QWidget> owner_;
    bool keeping_ = false;
};

}  // namespace zul::skin
