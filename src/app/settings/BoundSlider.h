// SPDX-License-Identifier: GPL-2.0-or-later
// One slider of a settings section with the number box beside it, bound to
// one slider of the ProfileEditor. The editor keeps the value and its range;
// the controls only show it and report what the user did.
#pragma once

#include <QObject>
#include <QRect>

#include "config/ProfileEditor.h"
#include "skin/SkinEdit.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinSlider.h"

namespace zul::app {

class SectionHost;

// Slider images: track, disabled track, thumb, disabled thumb.
struct SliderImages {
    int track, trackDisabled, thumb, thumbDisabled;
};
inline constexpr SliderImages kLeftColumnImages{
    skin::res::kSliderLeftTrack, skin::res::kSliderLeftTrackDisabled, skin::res::kSliderLeftThumb,
    skin::res::kSliderThumbDisabledShared};
inline constexpr SliderImages kRightColumnImages{
    skin::res::kSliderRightTrack, skin::res::kSliderRightTrackDisabled,
    skin::res::kSliderRightThumb, skin::res::kSliderThumbDisabledShared};

struct SliderLayout {
    Slider slider;
    int sliderId;
    int boxId;
    int pendingAction;  // the number-box follow-up, 49..59
    QRect sliderRect;
    QRect boxRect;
    SliderImages images;
};

class BoundSlider : public QObject {
    Q_OBJECT

  public:
    BoundSlider(SectionHost& host, const SliderLayout& layout);

    const SliderLayout& Layout() const { return layout_; }
    skin::SkinSlider* SliderControl() const { return slider_; }
    skin::SkinHelpEdit* Box() const { return box_; }

    // What a screen reader calls the slider and its number box: the label above them.
    void SetAccessibleName(const QString& name);
    void SetShown(bool shown);
    // Slider, number box and their enabling from the editor.
    void Refresh();
    bool PerformFollowUp(int pendingAction);

  Q_SIGNALS:
    // The user moved the slider or typed into the box (the editor may have
    // kept the value as it was).
    void touched();

  private:
    // The slider or the box told of a change.
    void OnSliderSet();
    void OnBoxChanged();
    void OnDragMoved(float value);
    void OnDragEnded(float value);

    void TakeSliderValue(double value);
    void TakeTypedValue();
    void ShowStoredInBox();
    void SetSliderQuietly(double value);

    SectionHost& host_;
    ProfileEditor& editor_;
    SliderLayout layout_;
    skin::SkinSlider* slider_ = nullptr;
    skin::SkinHelpEdit* box_ = nullptr;
    // Set while the section itself moves a control: the notifications that
    // causes are not the user's.
    bool updating_ = false;
};

}  // namespace zul::app
