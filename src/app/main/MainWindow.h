// SPDX-License-Identifier: GPL-2.0-or-later
// The main window MainWindow: the borderless, skinned window with its title
// strip, four sections, the Profiles area, OK / CANCEL / APPLY and the fold-out
// advice panel. It owns the mouse link and greets the mouse on its connect
// timer, loads the profiles behind the waiting window, watches the mouse on
// its presence timer and saves on APPLY.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/main/DeviceLibrary.h"
#include "app/main/DeviceTimers.h"
#include "app/main/FollowUp.h"
#include "app/main/Section.h"
#include "app/main/WindowServices.h"
#include "app/wait/WaitingDialog.h"
#include "config/ProfileEditor.h"
#include "config/UnappliedChanges.h"
#include "device/Connection.h"
#include "device/HidInterface.h"
#include "skin/SkinWidget.h"
#include "upgrade/VersionCheck.h"

class QLabel;

namespace zul {
class FirmwareTransfer;
class MacroLibrary;
class PointerSettings;
namespace skin {
class SkinButton;
class SkinMessageBox;
class GuiDispatch;
class HoverHelp;
}  // namespace skin
}  // namespace zul

namespace zul::app {

class OptionsSection;
class RenameEdit;

// Command ids of the main window's own controls.
enum MainCommand : int {
    kIdOk = 1,
    kIdCancel = 2,
    kIdMinimise = 1001,
    kIdClose = 1002,
    kIdApply = 1026,
    kIdProfile1 = 1031,  // 1031..1035
    kIdLoad = 1036,
    kIdSave = 1037,
    kIdMoreProfiles = 1127,
    kIdAdviceClose = 1140,
    kIdAdviceOpen = 1141,
    kIdAdviceFirstTopic = 1150,  // 1150..1160, the advice panel's topics
    kIdAdviceTitle = 1161,
};

// The answers to the question asked before unapplied changes would be lost.
enum UnappliedAnswer : int {
    kAnswerClosed = 0,  // the box's close button or Escape: as kAnswerBack
    kAnswerApply = 1,
    kAnswerDiscard = 2,
    kAnswerBack = 3,
};

// The answer of a running main window to the request 1125.
inline constexpr quint32 kInstanceRequest = 1125;
inline constexpr quint32 kInstanceAnswer = 0x2A3B4C5D;

// The folded backgrounds are 641 wide: the folded window reaches further, to
// hold the open strip (x 640..663) that stands out of their right edge as a tab.
inline constexpr QRect kAdviceOpenStrip{640, 57, 24, 341};
inline constexpr int kFoldedWidth = 664;
inline constexpr int kOpenWidth = 841;
inline constexpr int kWindowHeight = 512;
// How often the window looks whether the waiting window's run has returned.
inline constexpr int kWaitingEndPollMs = 5;

// Moments of the start, kept for the benchmark.
struct StartMoments {
    std::chrono::steady_clock::time_point profilesLoaded{};
    std::chrono::steady_clock::time_point ready{};
    int connectTicks = 0;        // connect-timer ticks so far
    int readyTick = 0;           // the tick whose check found the load ended
    int firstTickAfterLoad = 0;  // the first tick after the profiles were handed over
};

// What the window works with; the caller keeps them alive longer than the window.
struct MainWindowParts {
    HidBackend& backend;
    Clock& clock;
    PointerSettings& pointer;
    MacroLibrary& macros;
    FirmwareTransfer& transfer;
    WindowServices& services;
    DeviceLibrary& library;
    // Makes the sections, the advice panel and the profile-file commands.
    std::function<MainWindowSections()> makeSections;
};

class MainWindow final : public skin::SkinWidget<QDialog>, public SectionHost, public WaitingHost {
    Q_OBJECT

  public:
    explicit MainWindow(const MainWindowParts& parts, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The device half of the start: enumeration, the resource library, the
    // controls, the two timers, the window disabled. False when no resource
    // library loaded: the message is on standard error and the program ends
    // with status 1.
    bool OnInitDialog();
    // Every way the window ends (CANCEL, OK, the close of the desktop, a
    // lost mouse) comes here.
    void done(int result) override;
    // The status the program ends with once the window has closed.
    int ExitStatus() const { return exitStatus_; }
    // A second copy's request: 1125 is answered with 0x2A3B4C5D.
    quint32 OnInstanceRequest(quint32 request) const;
    // Brings the window to the front (a second copy asked for it).
    void BringToFront();

    // --- SectionHost ---
    QWidget* Window() override { return this; }
    ProfileEditor& Editor() override { return editor_; }
    MacroLibrary& Library() override { return macros_; }
    const skin::SkinModule& Skin() const override { return library_; }
    void ArmSliderFollowUp(int pendingAction, double sliderValue) override;
    void StartFollowUp(int pendingAction) override;
    void OpenWebPage(WebPage page) override;
    void ShowMessage(const QString& title, const QString& text) override;
    QColor SkinColour(int stringId, QColor fallback) const override {
        return library_.Colour(stringId, fallback);
    }
    void StoreLanguage(const std::string& code) override { services_.StoreLanguage(code); }

    // --- WaitingHost (calls arrive on the GUI thread) ---
    void VersionChecked(const FirmwareVersionState& versions) override;
    void QuitApplication() override;
    void ProfilesLoaded(const DeviceProfileSet& set, std::error_code result) override;
    void ShowDeviceMessage(const UiText& text, const char* caption) override;
    void ApplyPointerSettings(const DeviceProfileSet& set, int index) override;
    void ProfilesSaved(std::error_code result) override;

    // Shows what the editor changed or refused on its own, if anything.
    void ShowNotices() override;

    // --- The window's commands ---
    void ShowSection(int sectionId);
    void SetAdviceOpen(bool open);
    void Apply();
    void OnOk();
    // CANCEL, the close button and Escape: with changes the mouse does not
    // have yet, asks first (apply, discard, back to the window).
    void OnCancel();
    void StartRename(int profile);
    void EndRename();
    void OnRenameEdited();

    // --- What the window shows (tests read it) ---
    int CurrentSection() const { return currentSection_; }
    bool AdviceOpen() const { return adviceOpen_; }
    bool Renaming() const { return renaming_ != 0; }
    skin::SkinButton* Button(int id) const;
    RenameEdit* RenameBox(int profile) const;
    WaitingDialog* Waiting() const { return waiting_.get(); }
    // The tooltip that shows the controls' help texts.
    skin::HoverHelp* Help() const { return hoverHelp_.get(); }
    DeviceConnection& Connection() { return connection_; }
    const FirmwareVersionState& Versions() const { return versions_; }
    // The line the window shows while the mouse cannot be used; empty when none.
    QString DeviceNotice() const;
    Section* SectionById(int id) const;
    const FollowUpState& FollowUp() const { return followUp_; }
    // What the mouse took last, against which closing looks for changes.
    const UnappliedChanges& Unapplied() const { return unapplied_; }
    // The question about unapplied changes while it is open; null otherwise.
    skin::SkinMessageBox* Question() const { return question_.data(); }
    const FollowUpGate& Gate() const { return gate_; }
    // A drag by the title strip in progress that the window makes itself.
    bool Dragging() const { return dragging_; }
    // Whether the last press on the title strip handed the move to the desktop.
    bool LastDragWasSystemMove() const { return systemMove_; }
    const StartMoments& Moments() const { return moments_; }
    // The connect tick (500 ms), the presence poll (1 s) and the follow-up
    // timer (200 ms) with its pending action.
    const QTimer& ConnectTimer() const { return connectTimer_; }
    const QTimer& PresenceTimer() const { return presenceTimer_; }
    const QTimer& FollowUpTimer() const { return followUpTimer_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Building.
    void BuildControls();
    // A section's controls and the advice panel's are built the first time
    // they are shown; the start builds only what the first screen shows.
    void BuildSection(Section& section);
    void BuildAdvice();
    bool IsBuilt(const Section& section) const { return sectionStops_.count(&section) != 0; }
    void ChainControls();
    void ConnectControls();
    // A click runs `handler`, then the window shows the notices it left.
    template <class Handler>
    void OnClicked(skin::SkinButton* button, Handler handler);
    skin::SkinButton* AddButton(int id, QRect rect, int normal, int pressed, int hover,
                                const QString& caption = {});
    void LoadBackground();
    // The device.
    void OnConnectTimer();
    void OnPresenceTimer();
    // The link worker's jobs: run on the worker, ended on the GUI thread.
    void RunLinkJob(int job);
    void LinkJobDone(int job);
    void StartProfileLoad();
    void CheckFirstLoad();
    // Shows `text` (a marked text, translated now and after a language
    // switch) on the window; nullptr hides the notice.
    void SetDeviceNotice(const char* text);
    // True once the waiting window's modal run has returned; else ends it and
    // calls `retry` shortly.
    bool WaitingWindowEnded(const std::function<void()>& retry);
    void EndProgram(int status);
    // Profiles.
    void OnProfileButton(int profile);
    void ShowProfiles();
    // What profile 1..5's button shows.
    QString ProfileCaption(int profile) const;
    void SetRenameLocks(bool locked);
    // A number box being typed in takes its typing (APPLY, OK and closing
    // count as leaving it).
    void CommitTyping();
    // Whether the window may close at once; with unapplied changes it asks,
    // and an answer to apply starts APPLY and closes after it.
    bool MayClose();
    UnappliedAnswer AskUnapplied(const std::vector<int>& profiles);
    // APPLY and its end.
    void PerformFollowUp();
    // Starts the save's workers (or, without a mouse, lets APPLY end unsaved).
    void StartSave();
    void FinishApply();

    HidBackend& backend_;
    Clock& clock_;
    MacroLibrary& macros_;
    FirmwareTransfer& transfer_;
    WindowServices& services_;
    DeviceLibrary& library_;
    DeviceConnection connection_;
    ProfileEditor editor_;
    FirmwareVersionState versions_;

    HidInterfaceList interfaces_;
    std::size_t selected_ = 0;
    std::uint8_t stateByte_ = 0;

    std::function<MainWindowSections()> makeSections_;
    std::vector<std::unique_ptr<Section>> sections_;
    std::unique_ptr<AdvicePanelContents> advice_;
    // The built sections, each with its Tab stops in the order it chained them.
    std::unordered_map<const Section*, std::vector<QWidget*>> sectionStops_;
    std::optional<std::vector<QWidget*>> adviceStops_;
    std::function<void(SectionHost&)> loadProfileFile_;
    std::function<void(SectionHost&)> saveProfileFile_;
    OptionsSection* options_ = nullptr;
    int currentSection_ = kSectionButtons;
    int previousSection_ = kSectionButtons;
    bool adviceOpen_ = false;
    // The background on screen and, while folded, the open strip beside it:
    // views of the library, not copies.
    // The 1x pictures give the window's size and shape; the shown ones are
    // what is drawn (the 2x pictures on a dense screen).
    QImage background_;
    QImage strip_;
    QImage backgroundShown_;
    QImage stripShown_;
    int backgroundId_ = 0;
    QColor captionColour_;
    QColor textColour_;

    std::map<int, skin::SkinButton*> buttons_;
    std::array<RenameEdit*, 5> renameBoxes_{};
    QLabel* deviceNotice_ = nullptr;
    const char* deviceNoticeText_ = nullptr;  // its English source

    // The greeting and the presence poll run on linkWorker_; what they hand
    // back reaches this thread through dispatch_.
    std::unique_ptr<skin::GuiDispatch> dispatch_;
    std::unique_ptr<LinkWorker> linkWorker_;
    std::atomic<bool> loadWanted_{false};
    // APPLY came while the presence poll had the link: the save starts after it.
    bool savePending_ = false;

    QTimer connectTimer_;
    QTimer presenceTimer_;
    QTimer followUpTimer_;

    std::unique_ptr<WaitingDialog> waiting_;
    std::unique_ptr<skin::HoverHelp> hoverHelp_;
    std::error_code loadResult_;
    std::error_code saveResult_;
    bool pointerRefused_ = false;
    bool pointerApplied_ = false;  // the save let the desktop follow
    UiText pointerRefusal_;
    bool saveStarted_ = false;
    bool quitRequested_ = false;

    FollowUpGate gate_;
    FollowUpState followUp_;
    UnappliedChanges unapplied_;
    QPointer<skin::SkinMessageBox> question_;
    int renaming_ = 0;  // the profile being renamed, 0 when none
    ProfileEditor::NameState nameBeforeRename_;
    bool enterHeld_ = false;
    bool closeAfterApply_ = false;
    bool dragging_ = false;
    bool systemMove_ = false;
    QPoint dragStart_;
    QPoint windowStart_;
    StartMoments moments_;
    int exitStatus_ = 0;
    bool ending_ = false;
};

}  // namespace zul::app
