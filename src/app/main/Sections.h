// Where the main window's parts are made: the four sections, the advice
// panel, and the profile-file commands of the Profiles area. The windows of
// each section come from their own folders; this file only puts them together.
#pragma once

#include <memory>
#include <vector>

#include "app/main/Section.h"

namespace zul::app {

class AdviceContents;

// The four sections, in the order of their buttons' ids (1027..1030).
std::vector<std::unique_ptr<Section>> CreateSections();

// The fold-out advice panel on the window's right (x 641..841). The window
// owns the open and close strips and the wide backgrounds; the panel owns
// what is inside it.
class AdvicePanel {
  public:
    AdvicePanel();
    ~AdvicePanel();
    AdvicePanel(const AdvicePanel&) = delete;
    AdvicePanel& operator=(const AdvicePanel&) = delete;

    // Builds the panel's controls, hidden, as children of host.Window().
    void Create(SectionHost& host);
    // The window has folded the panel out (true) or away (false).
    void SetOpen(bool open);
    bool IsOpen() const { return open_; }
    // A notification from one of the panel's controls; true when taken.
    bool OnMessage(const skin::SkinMessage& message);

  private:
    std::unique_ptr<AdviceContents> contents_;
    bool open_ = false;
};

// "LOAD" (1036) and "SAVE" (1037) of the Profiles area: a profile file read
// into the current profile, or the current profile written to a file.
void OnLoadProfileFile(SectionHost& host);
void OnSaveProfileFile(SectionHost& host);

}  // namespace zul::app
