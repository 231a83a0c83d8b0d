// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/settings/HardwareSection.h"

#include <algorithm>
#include <utility>

#include "config/ProfileEditor.h"
#include "i18n/Translations.h"
#include "skin/SkinResourceIds.h"

namespace zul::app {

namespace {

// The Glideline image for a level is counted down from this id, one id per level.
constexpr int kGlidelineLevel0Image = skin::res::kGlidelinePreviewLevel0;
constexpr int kSteadixImages[3] = {skin::res::kSteadixPreviewFirst,
                                   skin::res::kSteadixPreviewFirst + 1,
                                   skin::res::kSteadixPreviewFirst + 2};

// Each entry holds the slider, its slider control id, its number box id, its follow-up action and
// the two rectangles. The follow-up actions differ between entries, so at most one BoundSlider
// claims a given action. The order here is the creation order of sliders_.
const SliderLayout kLayouts[] = {
    {Slider::kCpi1, 1047, 1113, 55, EdgeRect(14, 97, 203, 131), EdgeRect(204, 99, 256, 125),
     kLeftColumnImages},
    {Slider::kCpi2, 1048, 1114, 56, EdgeRect(14, 144, 203, 178), EdgeRect(204, 145, 256, 174),
     kLeftColumnImages},
    {Slider::kReportRate, 1049, 1115, 57, EdgeRect(14, 224, 203, 258), EdgeRect(204, 224, 256, 250),
     kLeftColumnImages},
    {Slider::kJitterCorrection, 1054, 1112, 54, EdgeRect(14, 300, 203, 323),
     EdgeRect(204, 299, 256, 325), kLeftColumnImages},
    {Slider::kAngleSnapping, 1053, 1111, 53, EdgeRect(299, 93, 577, 129),
     EdgeRect(570, 93, 621, 119), kRightColumnImages},
    {Slider::kAcceleration, 1052, 1110, 52, EdgeRect(299, 201, 577, 237),
     EdgeRect(570, 200, 621, 226), kRightColumnImages},
    {Slider::kBrightness, 1050, 1116, 58, EdgeRect(299, 313, 577, 347),
     EdgeRect(570, 314, 621, 340), kRightColumnImages},
    {Slider::kContrast, 1051, 1117, 59, EdgeRect(299, 353, 577, 387), EdgeRect(570, 355, 621, 381),
     kRightColumnImages},
};

// Bold entries head a group. Entries with the unit flag set are drawn in the help colour.
const CaptionLayout kCaptions[] = {
    {QT_TRANSLATE_NOOP("Sections", "Quorvane Sensora"), EdgeRect(17, 68, 200, 86), true, false,
     kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "unit"), EdgeRect(204, 86, 256, 99), false, true,
     kCaptionCentre},
    {QT_TRANSLATE_NOOP("Sections", "CPI 1 (LED OFF)"), EdgeRect(19, 89, 116, 102), false, false,
     kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "CPI"), EdgeRect(260, 99, 292, 125), false, true, kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "CPI 2 (LED ON)"), EdgeRect(19, 133, 111, 147), false, false,
     kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "CPI"), EdgeRect(260, 145, 292, 174), false, true, kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "Quorvane Pulsen"), EdgeRect(17, 194, 200, 217), true, false,
     kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", " Hz"), EdgeRect(258, 224, 292, 250), false, true, kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "Quorvane Steadix"), EdgeRect(17, 277, 162, 294), true, false,
     kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "preview"), EdgeRect(208, 330, 292, 346), false, true,
     kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "Quorvane Glideline"), EdgeRect(302, 68, 500, 90), true, false,
     kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "unit"), EdgeRect(570, 72, 621, 88), false, true,
     kCaptionCentre},
    {QT_TRANSLATE_NOOP("Sections", "preview"), EdgeRect(302, 141, 352, 164), false, true,
     kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "Quorvane Velomax"), EdgeRect(302, 176, 500, 198), true, false,
     kCaptionLeft},
    {"0", EdgeRect(300, 239, 309, 251), false, true, kCaptionLeft},
    {"100", EdgeRect(526, 239, 568, 251), false, true, kCaptionRight},
    {"%", EdgeRect(623, 200, 634, 226), false, true, kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "LCD setup"), EdgeRect(302, 276, 500, 298), true, false,
     kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "Brightness"), EdgeRect(302, 299, 420, 313), false, false,
     kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "Contrast"), EdgeRect(302, 388, 420, 402), false, false,
     kCaptionLeft},
};

// The label each slider and its number box are read out by.
const std::pair<Slider, const char*> kSliderNames[] = {
    {Slider::kCpi1, QT_TRANSLATE_NOOP("Sections", "CPI 1 (LED OFF)")},
    {Slider::kCpi2, QT_TRANSLATE_NOOP("Sections", "CPI 2 (LED ON)")},
    {Slider::kReportRate, QT_TRANSLATE_NOOP("Sections", "Quorvane Pulsen")},
    {Slider::kJitterCorrection, QT_TRANSLATE_NOOP("Sections", "Quorvane Steadix")},
    {Slider::kAngleSnapping, QT_TRANSLATE_NOOP("Sections", "Quorvane Glideline")},
    {Slider::kAcceleration, QT_TRANSLATE_NOOP("Sections", "Quorvane Velomax")},
    {Slider::kBrightness, QT_TRANSLATE_NOOP("Sections", "Brightness")},
    {Slider::kContrast, QT_TRANSLATE_NOOP("Sections", "Contrast")},
};

// All pictures of one kind share one position; UpdatePreviews shows at most one of them, so they
// replace each other in place.
const QPoint kGlidelinePreviewAt(354, 141);
const QPoint kSteadixPreviewAt(14, 328);

}  // namespace

int GlidelinePreviewImage(int level) {
    // The level is first clamped to kLevelRange. Level 3 gives kGlidelineLevel0Image - 3, and a
    // level above the maximum gives the maximum's image. Every result is therefore the id of one
    // of the pictures Create makes.
    return kGlidelineLevel0Image - std::clamp(level, kLevelRange.minimum, kLevelRange.maximum);
}

// Levels up to 5 (negative ones included) give the first image, 6 to 8 give the second, and 9 or
// more give the third.
int SteadixPreviewImage(int level) {
    if (level <= 5) {
        return kSteadixImages[0];
    }
    return level <= 8 ? kSteadixImages[1] : kSteadixImages[2];
}

void HardwareSection::Create(SectionHost& host) {
    host_ = &host;
    QWidget* window = host.Window();
    captions_ = MakeCaptions(host, window, kCaptions);
    // One picture is made for each level in kLevelRange, so every id GlidelinePreviewImage returns
    // has a matching picture. All pictures start hidden.
    for (int level = kLevelRange.minimum; level <= kLevelRange.maximum; ++level) {
        glidelinePictures_.push_back(new SkinPicture(window, kGlidelinePreview,
                                                     GlidelinePreviewImage(level), host.Skin(),
                                                     kGlidelinePreviewAt));
    }
    for (const int image : kSteadixImages) {
        steadixPictures_.push_back(
            new SkinPicture(window, kSteadixPreview, image, host.Skin(), kSteadixPreviewAt));
    }
    // A drag's end or a typed value may have changed what the editor stores, so the previews are
    // read again from the editor. This only happens while the section is shown, because the
    // pictures must stay hidden otherwise. Notices are refreshed in every case.
    for (const SliderLayout& layout : kLayouts) {
        sliders_.push_back(std::make_unique<BoundSlider>(host, layout));
        // A drag's end has already taken the value: the previews follow
        // whatever the editor now keeps.
        QObject::connect(sliders_.back().get(), &BoundSlider::touched, window, [this] {
            if (shown_) {
                UpdatePreviews();
            }
            host_->ShowNotices();
        });
    }
    // The callback sets the accessible names now and again after each language switch. It must
    // come after the sliders exist, because Bound needs sliders_ filled.
    i18n::OnLanguage(window, [this] {
        for (const auto& [slider, name] : kSliderNames) {
            Bound(slider).SetAccessibleName(i18n::Tr("Sections", name));
        }
    });
    accelerationSwitch_ = new SkinCheckBox(
        host, kAccelerationSwitch,
        QT_TRANSLATE_NOOP("Sections", "Enable hardware cursor acceleration"),
        QT_TRANSLATE_NOOP("Sections",
                          "Turns the mouse's own pointer acceleration on or off; off "
                          "sets its degree to 0."),
        EdgeRect(310, 243, 520, 266));
    steadixSwitch_ = new SkinCheckBox(
        host, kSteadixSwitch, QT_TRANSLATE_NOOP("Sections", "disable Quorvane Steadix"),
        QT_TRANSLATE_NOOP("Sections", "Turns jitter correction off and sets its level to 0."),
        EdgeRect(27, 375, 200, 395));
    // Toggle calls SetChecked before it emits clicked, so the handlers read the new state through
    // IsChecked.
    QObject::connect(accelerationSwitch_, &SkinCheckBox::clicked, window, [this] {
        OnAccelerationSwitch();
        host_->ShowNotices();
    });
    QObject::connect(steadixSwitch_, &SkinCheckBox::clicked, window, [this] {
        OnSteadixSwitch();
        host_->ShowNotices();
    });
    // Tab goes down each column: each switch right after the slider it governs.
    QWidget::setTabOrder(Bound(Slider::kAcceleration).Box(), accelerationSwitch_);
    QWidget::setTabOrder(Bound(Slider::kJitterCorrection).Box(), steadixSwitch_);
    // Gives the switches the editor's state from the start.
    ShowSwitches();
}

// Looks the slider up by its layout's slider. When none matches, it returns the first binding, so
// sliders_ must not be empty: Create must have run.
BoundSlider& HardwareSection::Bound(Slider slider) {
    for (auto& bound : sliders_) {
        if (bound->Layout().slider == slider) {
            return *bound;
        }
    }
    return *sliders_.front();
}

// SetChecked does not emit clicked, so showing the editor's state never writes back to the editor.
void HardwareSection::ShowSwitches() {
    const ProfileEditor& editor = host_->Editor();
    accelerationSwitch_->SetChecked(editor.AccelerationEnabled());
    steadixSwitch_->SetChecked(editor.JitterDisabled());
}

// shown_ is set first, because the later Refresh and UpdatePreviews calls read it.
void HardwareSection::SetShown(bool shown) {
    shown_ = shown;
    for (QWidget* caption : captions_) {
        caption->setVisible(shown);
    }
    for (auto& bound : sliders_) {
        bound->SetShown(shown);
    }
    accelerationSwitch_->setVisible(shown);
    // "disable Quorvane Steadix" is never offered on this section.
    steadixSwitch_->hide();
    if (shown) {
        // Showing only enables or disables the Velomax slider by its switch.
        Bound(Slider::kAcceleration).Refresh();
        UpdatePreviews();
    } else {
        // UpdatePreviews is not called while hidden, so the pictures are hidden here directly.
        for (SkinPicture* picture : glidelinePictures_) {
            picture->hide();
        }
        for (SkinPicture* picture : steadixPictures_) {
            picture->hide();
        }
    }
}

// Re-reads every slider, both switches and, while shown, the previews from the editor.
void HardwareSection::Refresh() {
    for (auto& bound : sliders_) {
        bound->Refresh();
    }
    ShowSwitches();
    if (shown_) {
        UpdatePreviews();
    }
}

// The pictures are chosen from the values the editor stores, not from the controls. Because of
// shown_ &&, no picture shows while the section is hidden. Each clamped Glideline level matches
// exactly one picture.
void HardwareSection::UpdatePreviews() {
    const ProfileEditor& editor = host_->Editor();
    const int glideline = GlidelinePreviewImage(editor.StoredSliderValue(Slider::kAngleSnapping));
    for (SkinPicture* picture : glidelinePictures_) {
        picture->setVisible(shown_ && picture->ImageId() == glideline);
    }
    const int steadix = SteadixPreviewImage(editor.StoredSliderValue(Slider::kJitterCorrection));
    for (SkinPicture* picture : steadixPictures_) {
        picture->setVisible(shown_ && picture->ImageId() == steadix);
    }
}

int HardwareSection::VisibleGlidelineImage() const {
    for (const SkinPicture* picture : glidelinePictures_) {
        // isVisibleTo the parent reads the picture's own shown state, so the result holds even
        // when the window itself is not on screen.
        if (picture->isVisibleTo(picture->parentWidget())) {
            return picture->ImageId();
        }
    }
    return 0;
}

int HardwareSection::VisibleSteadixImage() const {
    for (const SkinPicture* picture : steadixPictures_) {
        if (picture->isVisibleTo(picture->parentWidget())) {
            return picture->ImageId();
        }
    }
    return 0;
}

void HardwareSection::OnAccelerationSwitch() {
    // The editor applies the switch; the slider's Refresh then shows the value and enabled state
    // the editor now keeps.
    host_->Editor().SetAccelerationEnabled(accelerationSwitch_->IsChecked());
    Bound(Slider::kAcceleration).Refresh();
    accelerationSwitch_->update();
}

void HardwareSection::OnSteadixSwitch() {
    // The editor may change the stored jitter level as well, so the slider and then the previews
    // are re-read from it.
    host_->Editor().SetJitterDisabled(steadixSwitch_->IsChecked());
    Bound(Slider::kJitterCorrection).Refresh();
    if (shown_) {
        UpdatePreviews();
    }
}

bool HardwareSection::PerformFollowUp(int pendingAction, int /*roundedValue*/) {
    // Each binding checks the action against its own layout. The first one to claim it ends the
    // search. roundedValue is not used.
    for (auto& bound : sliders_) {
        if (bound->PerformFollowUp(pendingAction)) {
            // The box, the previews and the stored value show one number.
            if (shown_) {
                UpdatePreviews();
            }
            return true;
        }
    }
    // No slider of this section owns the action.
    return false;
}

}  // namespace zul::app
