// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/settings/WindowsSection.h"

#include <QLabel>

#include <utility>

#include "app/settings/SectionWidgets.h"
#include "config/ProfileEditor.h"
#include "config/SettingsConversions.h"
#include "i18n/Translations.h"

namespace zul::app {

namespace {

// The wheel's number box has no number of its own in the window's table; it
// takes the next free one after the pointer's.
constexpr int kWheelBox = 1090;

// One row per slider, top to bottom: the slider, three numbers, the track's rectangle, the number
// box's rectangle and the images. Create builds a BoundSlider from each row in this order, so
// sliders_ follows it and Bound's fallback to the front slider lands on the wheel row.
const SliderLayout kLayouts[] = {
    {Slider::kWheelLines, 1040, kWheelBox, 49, EdgeRect(299, 112, 570, 146),
     EdgeRect(576, 117, 627, 143), kRightColumnImages},
    {Slider::kDoubleClick, 1013, 1088, 50, EdgeRect(299, 208, 570, 242),
     EdgeRect(576, 213, 627, 239), kRightColumnImages},
    {Slider::kPointer, 1041, 1089, 51, EdgeRect(299, 322, 570, 356), EdgeRect(576, 331, 613, 349),
     kRightColumnImages},
};

// The label each slider and its number box are read out by.
const std::pair<Slider, const char*> kSliderNames[] = {
    {Slider::kWheelLines, QT_TRANSLATE_NOOP("Sections", "Scroll wheel speed")},
    {Slider::kDoubleClick, QT_TRANSLATE_NOOP("Sections", "Double click speed")},
    {Slider::kPointer, QT_TRANSLATE_NOOP("Sections", "Pointer speed")},
};

// Static texts of the section. QT_TRANSLATE_NOOP only marks the titles and unit words for
// translation; the bare "1", "20" and "11" are shown as written, placed under the left and right
// ends of the wheel and pointer tracks.
const CaptionLayout kCaptions[] = {
    {QT_TRANSLATE_NOOP("Sections", "Scroll wheel speed"), EdgeRect(17, 68, 300, 90), true, false,
     kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "unit"), EdgeRect(576, 100, 627, 114), false, true,
     kCaptionCentre},
    {QT_TRANSLATE_NOOP("Sections", "lines"), EdgeRect(576, 144, 627, 158), false, true,
     kCaptionCentre},
    {"1", EdgeRect(302, 146, 330, 160), false, true, kCaptionLeft},
    {"20", EdgeRect(540, 146, 568, 160), false, true, kCaptionRight},
    {QT_TRANSLATE_NOOP("Sections", "Double click speed"), EdgeRect(17, 174, 300, 196), true, false,
     kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "unit"), EdgeRect(576, 198, 627, 212), false, true,
     kCaptionCentre},
    {QT_TRANSLATE_NOOP("Sections", "slow"), EdgeRect(302, 244, 360, 258), false, true,
     kCaptionLeft},
    {QT_TRANSLATE_NOOP("Sections", "fast"), EdgeRect(510, 244, 568, 258), false, true,
     kCaptionRight},
    {QT_TRANSLATE_NOOP("Sections", "Pointer speed"), EdgeRect(17, 298, 300, 320), true, false,
     kCaptionLeft},
    {"1", EdgeRect(302, 356, 330, 370), false, true, kCaptionLeft},
    {"11", EdgeRect(540, 356, 568, 370), false, true, kCaptionRight},
    {QT_TRANSLATE_NOOP("Sections", "notch"), EdgeRect(576, 350, 627, 364), false, true,
     kCaptionCentre},
};

}  // namespace

// The place is fixed when the section is constructed; only the wording is looked up again, through
// PointerPlaceLine, on each call.
QString WindowsSection::PlaceLine() const {
    return PointerPlaceLine(place_);
}

// host_ is set first because every lambda connected below reads it. Create must run before
// SetShown, Refresh or Bound, which use the widgets and sliders it makes. It ends with
// ShowSwitches so that both boxes start from the editor's values.
void WindowsSection::Create(SectionHost& host) {
    host_ = &host;
    QWidget* window = host.Window();
    captions_ = MakeCaptions(host, window, kCaptions);
    // The line under the title says where APPLY writes these values.
    QWidget* place =
        MakeCaption(window, QString(), EdgeRect(17, 92, 560, 106), UnitColour(host), kCaptionLeft);
    // The text is set from the language hook rather than once, so PlaceLine is read again in the
    // language in force.
    i18n::OnLanguage(place, [this, place] { static_cast<QLabel*>(place)->setText(PlaceLine()); });
    // Kept with the captions so that SetShown hides and shows it with them.
    captions_.push_back(place);
    for (const SliderLayout& layout : kLayouts) {
        // Sliders are owned here through unique_ptr, in kLayouts order.
        sliders_.push_back(std::make_unique<BoundSlider>(host, layout));
        // Moving the wheel slider unchecks "One Page".
        QObject::connect(sliders_.back().get(), &BoundSlider::touched, window, [this] {
            // Every slider's touched signal is connected, not only the wheel's. Both switches are
            // read back from the editor, because a slider move may have changed the editor's One
            // Page value.
            ShowSwitches();
            host_->ShowNotices();
        });
    }
    // Each slider is found through Bound by its Slider value, so kSliderNames may list them in any
    // order.
    i18n::OnLanguage(window, [this] {
        for (const auto& [slider, name] : kSliderNames) {
            // Sets the accessible name of the slider and its number box in the current language.
            Bound(slider).SetAccessibleName(i18n::Tr("Sections", name));
        }
    });
    // Created after the sliders; the setTabOrder call further down places it right after the
    // wheel's number box in the Tab order.
    onePage_ = new SkinCheckBox(
        host, kOnePage, QT_TRANSLATE_NOOP("Sections", "One Page"),
        QT_TRANSLATE_NOOP(
            "Sections", "Makes one wheel notch scroll a whole page instead of a number of lines."),
        EdgeRect(27, 118, 200, 141));
    precision_ = new SkinCheckBox(
        host, kEnhancePrecision, QT_TRANSLATE_NOOP("Sections", "Enhance pointer precision"),
        QT_TRANSLATE_NOOP("Sections",
                          "Lets the desktop speed the pointer up when you move the mouse quickly."),
        EdgeRect(310, 374, 540, 397));
    // The editor takes the box's new state first, so the notices the host shows next reflect it.
    QObject::connect(onePage_, &SkinCheckBox::clicked, window, [this] {
        OnOnePageSwitch();
        host_->ShowNotices();
    });
    QObject::connect(precision_, &SkinCheckBox::clicked, window, [this] {
        OnPrecisionSwitch();
        host_->ShowNotices();
    });
    // Tab goes down the section: "One Page" right after the wheel's box.
    QWidget::setTabOrder(Bound(Slider::kWheelLines).Box(), onePage_);
    // The double-clicks count inside (390, 248)-(482, 283), at the speed the
    // slider shows now.
    test_ = new DoubleClickTest(window, EdgeRect(390, 248, 482, 283), [this] {
        // Evaluated each time the test needs the interval, not once. A slider moved but not
        // applied therefore takes effect here at once.
        return DoubleClickMsFromLevel(host_->Editor().StoredSliderValue(Slider::kDoubleClick));
    });
    i18n::OnLanguage(test_, [this] {
        test_->SetDescription(i18n::Tr("Sections",
                                       "Double-click here to try the double-click "
                                       "speed the slider shows, before you apply it."));
    });
    // Brings both boxes to the editor's stored state.
    ShowSwitches();
}

// A linear search over the few sliders. When no layout matches, it returns the first slider (the
// wheel lines, by kLayouts order). sliders_ must not be empty, so Create must have run.
BoundSlider& WindowsSection::Bound(Slider slider) {
    for (auto& bound : sliders_) {
        if (bound->Layout().slider == slider) {
            return *bound;
        }
    }
    return *sliders_.front();
}

// The editor is the source of both values: the boxes only mirror it.
void WindowsSection::ShowSwitches() {
    const ProfileEditor& editor = host_->Editor();
    onePage_->SetChecked(editor.OnePage());
    precision_->SetChecked(editor.EnhancePrecision());
}

// Covers every widget Create made, including the place line, which sits in captions_.
void WindowsSection::SetShown(bool shown) {
    for (QWidget* caption : captions_) {
        caption->setVisible(shown);
    }
    for (auto& bound : sliders_) {
        bound->SetShown(shown);
    }
    onePage_->setVisible(shown);
    precision_->setVisible(shown);
    test_->SetShown(shown);
}

// Reads each slider and both switches again from the editor, for changes made outside this
// section.
void WindowsSection::Refresh() {
    for (auto& bound : sliders_) {
        bound->Refresh();
    }
    ShowSwitches();
}

// The wheel slider's control is repainted, so its drawing can follow the new One Page state.
void WindowsSection::OnOnePageSwitch() {
    host_->Editor().SetOnePage(onePage_->IsChecked());
    Bound(Slider::kWheelLines).SliderControl()->update();
}

void WindowsSection::OnPrecisionSwitch() {
    host_->Editor().SetEnhancePrecision(precision_->IsChecked());
}

// Offers the pending action to each slider in kLayouts order. The first one that handles it ends
// the search; false means none of them took it.
bool WindowsSection::PerformFollowUp(int pendingAction, int /*roundedValue*/) {
    for (auto& bound : sliders_) {
        if (bound->PerformFollowUp(pendingAction)) {
            return true;
        }
    }
    return false;
}

}  // namespace zul::app
