// SPDX-License-Identifier: GPL-2.0-or-later
// The contract between the main window and each of its sections. A section
// builds its controls as children of the main window, at the window's client
// coordinates, binds them to the window's ProfileEditor and nothing else, and
// connects to its controls' signals itself.
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace zul {
class MacroLibrary;
class ProfileEditor;
namespace skin {
class SkinModule;
}
}  // namespace zul

namespace zul::app {

// Section ids: the command ids of the four section buttons.
inline constexpr int kSectionButtons = 1027;
inline constexpr int kSectionWindows = 1028;
inline constexpr int kSectionHardware = 1029;
inline constexpr int kSectionOptions = 1030;

// Web pages the window opens in the desktop's browser.
enum class WebPage {
    kMoreProfiles,
    kProductInformation,
    kDownloads,
    kSupport,
    kAdvice,
    kMacroHelp
};

// What the main window offers its sections.
class SectionHost {
  public:
    virtual ~SectionHost() = default;
    // The main window itself: the parent of every control a section creates.
    virtual QWidget* Window() = 0;
    virtual ProfileEditor& Editor() = 0;
    virtual MacroLibrary& Library() = 0;
    // The device resource library's images and strings.
    virtual const skin::SkinModule& Skin() const = 0;
    // A slider moved: arms `FollowUpTimer` with `pendingAction` (49..59) and the
    // slider's value, only while the follow-up gate is set.
    virtual void ArmSliderFollowUp(int pendingAction, double sliderValue) = 0;
    // Starts `FollowUpTimer` for a `PendingAction` without a value (60..69).
    virtual void StartFollowUp(int pendingAction) = 0;
    // Opens a web page through the window's one browser seam.
    virtual void OpenWebPage(WebPage page) = 0;
    // Shows the skinned message box with one OK button over the main window.
    virtual void ShowMessage(const QString& title, const QString& text) = 0;
    // After a control's handler: shows what the editor changed or refused on
    // its own, if anything.
    virtual void ShowNotices() {}
    // A colour string of the resource library (140..146: "RGB(r,g,b)");
    // `fallback` when the library has none.
    virtual QColor SkinColour(int /*stringId*/, QColor fallback) const { return fallback; }
    // Keeps the language chosen in the Options section for the next start.
    virtual void StoreLanguage(const std::string& /*code*/) {}
};

// One of the four sections of the main window (the advice panel is not one).
class Section {
  public:
    virtual ~Section() = default;
    // 1027..1030.
    virtual int Id() const = 0;
    // Background bitmap numbers, folded and with the advice panel open.
    virtual int Background(bool adviceOpen) const = 0;
    // Builds the section's controls, hidden, as children of host.Window().
    virtual void Create(SectionHost& host) = 0;
    // Shows or hides every control of the section; showing sets its captions.
    virtual void SetShown(bool shown) = 0;
    // The editor changed under the controls (profile switch, load, profile
    // file): every control shows the editor's value again.
    virtual void Refresh() = 0;
    // A `FollowUpTimer` expiry for a `PendingAction` this section armed;
    // `roundedValue` is the value kept with it. True when taken.
    virtual bool PerformFollowUp(int /*pendingAction*/, int /*roundedValue*/) { return false; }
};

// What is inside the fold-out advice panel on the window's right (x 641..841).
// The window owns the open and close strips and the wide backgrounds.
class AdvicePanelContents {
  public:
    virtual ~AdvicePanelContents() = default;
    // Builds the panel's controls, hidden, as children of host.Window().
    virtual void Create(SectionHost& host) = 0;
    // The window has folded the panel out (true) or away (false).
    virtual void SetOpen(bool open) = 0;
};

// The parts of the main window that come from the sections' own folders;
// the program puts them together and hands them to the window.
struct MainWindowSections {
    // The four sections, in the order of their buttons.
    std::vector<std::unique_ptr<Section>> sections;
    std::unique_ptr<AdvicePanelContents> advice;
    // "LOAD" and "SAVE" of the Profiles area: a profile file read into the
    // current profile, or the current profile written to a file.
    std::function<void(SectionHost&)> loadProfileFile;
    std::function<void(SectionHost&)> saveProfileFile;
};

}  // namespace zul::app
