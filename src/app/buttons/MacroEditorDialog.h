// SPDX-License-Identifier: GPL-2.0-or-later
// The macro editor (`MacroManagerMode`) and the key emulation dialog
// (`KeyEmulationMode`): one skinned dialog whose rules live in MacroEditor and
// KeyEmulationEditor.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "i18n/Translations.h"
#include "macro/KeyEmulationEditor.h"
#include "macro/MacroEditor.h"
#include "macro/MacroTimeline.h"
#include "skin/KeyCapture.h"
#include "skin/SkinButton.h"
#include "skin/SkinWidget.h"

class QLabel;

namespace zul {
class Clock;
namespace skin {
class HoverHelp;
}
namespace skin {
class KeyNameEdit;
class SkinList;
class SkinMessageBox;
class SkinSliderList;
class SkinPopupMenu;
}  // namespace skin
}  // namespace zul

namespace zul::app {

enum class DialogMode { MacroManagerMode, KeyEmulationMode };

// Control ids of the dialog.
namespace dlg {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kHelp = 1003;
inline constexpr int kNew = 1004;
inline constexpr int kDelete = 1005;
inline constexpr int kRecord = 1006;
inline constexpr int kStopRecording = 1007;
inline constexpr int kRecordDelay = 1008;
inline constexpr int kLoop = 1009;
inline constexpr int kRepeat = 1010;
inline constexpr int kDelayEditor = 1011;
inline constexpr int kAdd = 1012;
inline constexpr int kDel = 1013;
inline constexpr int kMacroList = 1014;
inline constexpr int kEventList = 1015;
inline constexpr int kTimeline = 1016;
inline constexpr int kCapture = 1017;
inline constexpr int kClear = 1018;
inline constexpr int kKeyField = 1019;
inline constexpr int kClose = 1020;
}  // namespace dlg

inline constexpr int kButtonCount = 9;

// The message for a macro name longer than a button keeps.
inline QString NameTooLongText() {
    return i18n::Tr(
        "MacroEditor",
        "A macro name can have at most 99 characters: a button of the mouse keeps no more. "
        "Type a shorter name.");
}

class MacroEditorDialog : public skin::SkinWidget<QDialog> {
    Q_OBJECT

  public:
    // Runs a message box or the key prompt; replaceable so that tests answer it.
    using MessageRunner = std::function<int(skin::SkinMessageBox& box)>;

    struct Setup {
        DialogMode mode = DialogMode::MacroManagerMode;
        int profile = 1;  // 1..5
        int button = 0;   // 0..8
        std::array<int, kButtonCount> macroIndexes{-1, -1, -1, -1, -1, -1, -1, -1, -1};
        std::function<void()> openHelp;
        // The buttons of all five profiles that play a macro ("Profile 2,
        // Button 4"), named when its deletion is asked; and what the window
        // does when a macro is renamed or deleted, so that no button keeps a
        // name the library no longer has.
        std::function<QStringList(const std::u16string& name)> macroUsers;
        std::function<void(const std::u16string& from, const std::u16string& to)> macroRenamed;
        std::function<void(const std::u16string& name)> macroDeleted;
    };

    MacroEditorDialog(QWidget* owner, MacroLibrary& library, Clock& clock,
                      const skin::SkinModule& images, Setup setup);
    ~MacroEditorDialog() override;

    void SetMessageRunner(MessageRunner runner) { runMessage_ = std::move(runner); }

    // Results on OK: the nine macro indexes (the edited button's one replaced
    // by the macro list's selection), or the key emulation's reserved name.
    const std::array<int, kButtonCount>& Results() const { return results_; }
    const std::u16string& ReservedName() const { return reservedName_; }

    DialogMode Mode() const { return setup_.mode; }
    // The text of the last message the dialog showed.
    const QString& LastMessage() const { return lastMessage_; }
    MacroEditor* Editor() { return editor_.get(); }
    KeyEmulationEditor* KeyEmulation() { return keyEmulation_.get(); }
    bool DelayEditorShown() const { return delayEditorShown_; }
    // "57 / 200 events": the events of the macro shown and the most a macro holds.
    QString EventCountText() const;
    // The hover help of the dialog's controls.
    skin::HoverHelp* Help() const { return help_.get(); }
    QString TitleText() const { return titleText_; }
    skin::SkinList* MacroList() const { return macroList_; }
    // The macro list shows the library sorted by name: the library index of
    // a row, and the row of a library index (-1 for none).
    int EntryOfRow(int row) const;
    int RowOfEntry(int entry) const;
    skin::SkinList* EventList() const { return eventList_; }
    skin::SkinSliderList* Timeline() const { return timeline_; }
    skin::KeyNameEdit* KeyField() const { return keyField_; }
    // The capture control, and whether it holds the keyboard.
    skin::KeyCapture* Capture() const { return capture_; }
    bool Capturing() const { return capturing_; }
    skin::SkinButton* ButtonById(int id) const;
    // The context menu while it is open.
    skin::SkinPopupMenu* ContextMenu() const { return contextMenu_.get(); }
    // Opens the event list's context menu for the row at `row` (-1: none).
    void OpenContextMenu(int row, QPoint globalPos);

    // What the buttons, the check boxes and the capture control tell.
    void Command(int id);
    void OnButtonState(int controlId, bool checked);
    void OnScanKeyDown(std::uint16_t keyFlags);
    void OnScanKeyUp(std::uint16_t keyFlags);
    // A refused new name offers a new line again after 300 ms; the key
    // emulation's capture control takes the focus 400 ms after it opens.
    const QTimer& OfferNewLineTimer() const { return offerNewLineTimer_; }
    const QTimer& FocusCaptureTimer() const { return focusCaptureTimer_; }

    void reject() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Drops the releases of auto-repeat before the capture control sees them.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    skin::SkinButton* MakeButton(int id, const QString& caption, QRect place, bool wide);
    skin::SkinButton* MakeToggle(int id, QPoint place);
    void BuildMacroManager();
    void BuildKeyEmulation();
    void MakeCapture();
    // Recording: the capture control shows (one pixel), takes the focus and
    // the keyboard grab, so every key is the recorder's.
    void SetCapturing(bool on);
    void ConnectLists();
    // The macro list's and the event list's rows.
    void MacroRowChosen(int row);
    void MacroRowNamed(int row);
    void MacroRowRenamed(int from, int to);
    void MacroRowDeleted(int row);
    bool TakesListNotices() const;
    void OnOk();
    void OnCancel();
    // Macro manager.
    void StartRecording(bool replace);
    void StopRecording();
    // Recording stops, and says so, once the macro holds all the events it can.
    void StopAtEventLimit();
    // Gives each control its one-sentence help.
    void DescribeControls();
    void SetLayout(bool timeline);
    void ShowMacroList();
    void ShowEvents();
    void ShowTimeline();
    void OfferNewLine();
    void NewLineNamed(int row, const QString& name);
    void DeleteSelectedMacro();
    void EventListEdited(int row);
    void TimelineChanged(int removedIndex);
    void AddTimelineBar();
    int ContextPosition() const;
    int RunBox(skin::SkinMessageBox& box);
    void Refuse(const QString& text,
                const QString& caption = i18n::Tr("MacroEditor", "Macro List"));
    // Says why the library could not be saved; the dialog stays open.
    void ShowSaveFailure();
    // Says when a pause met the longest macro.
    void ShowPauseLimit();
    // A question with Delete and Cancel: whether Delete was chosen.
    bool AskDelete(const QString& text);

    MacroLibrary& library_;
    Clock& clock_;
    const skin::SkinModule& images_;
    Setup setup_;
    std::unique_ptr<MacroEditor> editor_;
    std::unique_ptr<KeyEmulationEditor> keyEmulation_;
    std::array<int, kButtonCount> results_{};
    std::u16string reservedName_;
    MessageRunner runMessage_;

    QPixmap background_;
    QString titleText_;
    QString lastMessage_;
    bool delayEditorShown_ = false;
    bool filling_ = false;
    // The bars as read from the macro, beside the timeline's copies that the
    // user moves: what each bar stands for (its key, a press never released).
    std::vector<TimelineBar> bars_;

    // The library index of each row of the macro list.
    std::vector<int> rowEntries_;
    std::vector<skin::SkinButton*> buttons_;
    skin::SkinList* macroList_ = nullptr;
    skin::SkinList* eventList_ = nullptr;
    skin::SkinSliderList* timeline_ = nullptr;
    skin::KeyNameEdit* keyField_ = nullptr;
    skin::KeyCapture* capture_ = nullptr;
    bool capturing_ = false;
    std::unique_ptr<skin::SkinPopupMenu> contextMenu_;
    QLabel* eventCount_ = nullptr;
    std::unique_ptr<skin::HoverHelp> help_;
    QTimer offerNewLineTimer_;
    QTimer focusCaptureTimer_;
};

}  // namespace zul::app
