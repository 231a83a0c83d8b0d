// SPDX-License-Identifier: GPL-2.0-or-later
// The "Hardware settings" section: Quorvane Sensora (two CPI levels),
// Quorvane Pulsen (report rate), the LCD setup, Quorvane Velomax with its
// switch, Quorvane Glideline and Quorvane Steadix with their previews.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/main/Section.h"
#include "app/settings/BoundSlider.h"
#include "app/settings/SectionWidgets.h"
#include "skin/SkinResourceIds.h"

namespace zul::app {

// The preview image for a level: Glideline level L shows 233 - L; Steadix
// shows 220 up to level 5, 221 up to 8, 222 above.
int GlidelinePreviewImage(int level);
int SteadixPreviewImage(int level);

class HardwareSection final : public Section {
  public:
    static constexpr int kAccelerationSwitch = 1056;
    static constexpr int kSteadixSwitch = 1081;
    static constexpr int kGlidelinePreview = 1120;
    static constexpr int kSteadixPreview = 1119;

    int Id() const override { return kSectionHardware; }
    int Background(bool adviceOpen) const override {
        return adviceOpen ? skin::res::kBackgroundHardwareAdvice : skin::res::kBackgroundHardware;
    }
    void Create(SectionHost& host) override;
    void SetShown(bool shown) override;
    void Refresh() override;
    bool PerformFollowUp(int pendingAction, int roundedValue) override;

    // For the window's tests and screenshots.
    BoundSlider& Bound(Slider slider);
    SkinCheckBox* AccelerationSwitch() const { return accelerationSwitch_; }
    SkinCheckBox* SteadixSwitch() const { return steadixSwitch_; }
    // The image number of the visible preview picture, 0 when none is visible.
    int VisibleGlidelineImage() const;
    int VisibleSteadixImage() const;

  private:
    void OnAccelerationSwitch();
    void OnSteadixSwitch();
    void UpdatePreviews();
    void ShowSwitches();

    SectionHost* host_ = nullptr;
    bool shown_ = false;
    std::vector<std::unique_ptr<BoundSlider>> sliders_;
    std::vector<QWidget*> captions_;
    SkinCheckBox* accelerationSwitch_ = nullptr;
    SkinCheckBox* steadixSwitch_ = nullptr;
    std::vector<SkinPicture*> glidelinePictures_;
    std::vector<SkinPicture*> steadixPictures_;
};

}  // namespace zul::app
