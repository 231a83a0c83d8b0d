/*
 * Builds the main window's four sections and its advice panel. CreateSections fills the vector in
 * the order of the section ids 1027..1030. The Buttons section is a PlaceholderSection that only
 * reports its two background numbers, and the Windows, Hardware and Options sections follow it.
 * AdvicePanel owns an AdviceContents made in Create and passes the open state and messages on to
 * it. Before Create, SetOpen only records the flag and OnMessage takes nothing.
 */
#include "app/main/Sections.h"

#include "app/main/OptionsSection.h"
#include "app/settings/AdviceContents.h"
#include "app/settings/HardwareSection.h"
#include "app/settings/WindowsSection.h"

namespace zul::app {

namespace {

// A section whose controls come later: it has its backgrounds and nothing else.
class PlaceholderSection final : public Section {
  public:
    PlaceholderSection(int id, int folded, int open) : id_(id), folded_(folded), open_(open) {}
    int Id() const override { return id_; }
    // For the Buttons section this yields 243 with the advice panel open and 242 with it folded.
    int Background(bool adviceOpen) const override { return adviceOpen ? open_ : folded_; }
    void Create(SectionHost& /*host*/) override {}
    void SetShown(bool /*shown*/) override {}
    void Refresh() override {}
    bool OnMessage(const skin::SkinMessage& /*message*/) override { return false; }

  private:
    int id_;
    int folded_;
    int open_;
};

}  // namespace

std::vector<std::unique_ptr<Section>> CreateSections() {
    std::vector<std::unique_ptr<Section>> sections;
    sections.push_back(std::make_unique<PlaceholderSection>(kSectionButtons, 242, 243));
    sections.push_back(std::make_unique<WindowsSection>());
    sections.push_back(std::make_unique<HardwareSection>());
    sections.push_back(std::make_unique<OptionsSection>());
    return sections;
}

AdvicePanel::AdvicePanel() = default;
AdvicePanel::~AdvicePanel() = default;

void AdvicePanel::Create(SectionHost& host) {
    contents_ = std::make_unique<AdviceContents>();
    contents_->Create(host);
}

void AdvicePanel::SetOpen(bool open) {
    // The flag is kept even when no contents exist yet, so IsOpen follows the window whether or
    // not Create has run.
    open_ = open;
    if (contents_) {
        contents_->SetOpen(open);
    }
}

bool AdvicePanel::OnMessage(const skin::SkinMessage& message) {
    // The check comes first, so without contents no message is taken and the call returns false.
    return contents_ && contents_->OnMessage(message);
}

void OnLoadProfileFile(SectionHost& /*host*/) {}

void OnSaveProfileFile(SectionHost& /*host*/) {}

}  // namespace zul::app
