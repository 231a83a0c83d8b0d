// SPDX-License-Identifier: GPL-2.0-or-later
// A stand-in for the main window: a plain widget under the sections' controls
// (which the sections connect to themselves), a real ProfileEditor over
// pointer settings held in memory, and the program's own skin images.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <vector>

#include "app/main/Section.h"
#include "app/settings/AdviceContents.h"
#include "config/PointerSettings.h"
#include "config/ProfileEditor.h"
#include "macro/MacroLibrary.h"
#include "skin/SkinImages.h"

namespace zul::app::test {

class FakeHost : public SectionHost {
  public:
    // `desktop`: the pointer settings the editor reads and writes; the ones
    // held in `pointer` when null.
    explicit FakeHost(PointerSettings* desktop = nullptr)
        : editor(desktop != nullptr ? *desktop : pointer, nullptr),
          library_(QDir(folder_.path()).filePath("MacroSet").toStdString()) {
        window_.resize(841, 512);
        QPalette p = window_.palette();
        p.setColor(QPalette::Window, QColor(24, 24, 24));
        window_.setPalette(p);
        window_.setAutoFillBackground(true);
    }

    QWidget* Window() override { return &window_; }
    ProfileEditor& Editor() override { return editor; }
    MacroLibrary& Library() override { return library_; }
    const skin::SkinModule& Skin() const override { return skin::ProgramModule(); }
    // The window's rule: truncated, one up when the fraction is above 0.4.
    void ArmSliderFollowUp(int pendingAction, double sliderValue) override {
        armedAction = pendingAction;
        const double whole = std::trunc(sliderValue);
        armedValue = static_cast<int>(whole) + (sliderValue - whole > 0.4 ? 1 : 0);
    }
    void StartFollowUp(int) override {}
    void OpenWebPage(WebPage) override {}
    void ShowMessage(const QString&, const QString&) override {}
    // The window shows the editor's notices after each control's handler.
    void ShowNotices() override { ++noticesShown; }

    // Adds a section as the window would, created and shown.
    void Add(Section& section) {
        section.Create(*this);
        sections_.push_back(&section);
        section.SetShown(true);
    }
    void AddPanel(AdviceContents& panel) { panel.Create(*this); }
    // The armed follow-up runs as the timer would run it.
    bool RunFollowUp() {
        if (armedAction == 0) {
            return false;
        }
        bool taken = false;
        for (Section* section : sections_) {
            taken = taken || section->PerformFollowUp(armedAction, armedValue);
        }
        armedAction = 0;
        return taken;
    }

    MemoryPointerSettings pointer;
    ProfileEditor editor;
    int armedAction = 0;
    int armedValue = 0;
    int noticesShown = 0;

  private:
    QTemporaryDir folder_;
    QWidget window_;
    std::vector<Section*> sections_;
    MacroLibrary library_;
};

}  // namespace zul::app::test
