// SPDX-License-Identifier: GPL-2.0-or-later
// The "Windows settings" section: the desktop's wheel lines (or page-wise
// scrolling), double-click speed with its "Test" area, pointer speed and
// pointer precision, stored per profile and applied to the desktop after a
// successful save.
#pragma once

#include <memory>
#include <vector>

#include "app/main/Section.h"
#include "app/main/WindowPointerSettings.h"
#include "app/settings/BoundSlider.h"
#include "app/settings/DoubleClickTest.h"
#include "app/settings/SectionWidgets.h"
#include "skin/SkinResourceIds.h"

namespace zul::app {

class WindowsSection final : public Section {
  public:
    static constexpr int kOnePage = 1044;
    static constexpr int kEnhancePrecision = 1045;

    // `place`: where the window's pointer settings are written, for the line
    // under the title; by default the place ChooseWindowPointerSettings chose.
    WindowsSection() : place_(ChosenPointerPlace()) {}
    explicit WindowsSection(PointerPlace place) : place_(place) {}

    int Id() const override { return kSectionWindows; }
    int Background(bool adviceOpen) const override {
        return adviceOpen ? skin::res::kBackgroundWindowsAdvice : skin::res::kBackgroundWindows;
    }
    void Create(SectionHost& host) override;
    void SetShown(bool shown) override;
    void Refresh() override;
    bool PerformFollowUp(int pendingAction, int roundedValue) override;

    BoundSlider& Bound(Slider slider);
    SkinCheckBox* OnePageBox() const { return onePage_; }
    SkinCheckBox* PrecisionBox() const { return precision_; }
    DoubleClickTest* TestArea() const { return test_; }
    QString PlaceLine() const;

  private:
    void ShowSwitches();
    void OnOnePageSwitch();
    void OnPrecisionSwitch();

    PointerPlace place_;
    SectionHost* host_ = nullptr;
    std::vector<std::unique_ptr<BoundSlider>> sliders_;
    std::vector<QWidget*> captions_;
    SkinCheckBox* onePage_ = nullptr;
    SkinCheckBox* precision_ = nullptr;
    DoubleClickTest* test_ = nullptr;
};

}  // namespace zul::app
