// SPDX-License-Identifier: GPL-2.0-or-later
#include "config/ProfileEditor.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/ProfileNames.h"
#include "device/Commands.h"
#include "device/Cp1252.h"
#include "device/UiText.h"
#include "macro/MacroLibrary.h"

namespace zul {

namespace {

// Indexed by the Slider enum's underlying value in RangeOf, so position n holds the range of the
// slider whose value is n. The two level sliders share one range, and so do the two CPI sliders.
constexpr std::array<ControlRange, kSliderCount> kRanges{
    kWheelLinesRange, kDoubleClickRange, kNotchRange,    kAccelerationRange,
    kLevelRange,      kLevelRange,       kCpiRange,      kCpiRange,
    kReportRateRange, kBrightnessRange,  kContrastRange,
};

}  // namespace

// Adds a single character, so index 0 gives "Profile Name 1". Only indexes 0 to 8 produce a digit.
std::u16string DefaultCaption(std::size_t index) {
    std::u16string caption = u"Profile Name ";
    caption += static_cast<char16_t>(u'1' + index);
    return caption;
}

ControlRange RangeOf(Slider slider) {
    return kRanges[static_cast<std::size_t>(slider)];
}

// Slider values start from a default-constructed ProfileSettings. Only acceleration is disabled at
// the start. Every profile gets the "Profile Name n" caption until StartUpVisit finds a name in
// its record.
ProfileEditor::ProfileEditor(PointerSettings& pointer, MacroLibrary* library)
    : pointer_(pointer), library_(library) {
    const ProfileSettings initial;
    sliders_[Index(Slider::kWheelLines)].value = initial.wheelLines;
    sliders_[Index(Slider::kDoubleClick)].value = initial.doubleClickLevel;
    sliders_[Index(Slider::kCpi1)].value = initial.cpi1;
    sliders_[Index(Slider::kCpi2)].value = initial.cpi2;
    sliders_[Index(Slider::kReportRate)].value = initial.reportRate;
    sliders_[Index(Slider::kBrightness)].value = initial.lcdBrightness;
    sliders_[Index(Slider::kContrast)].value = initial.lcdContrast;
    // Acceleration starts switched off, so its slider starts disabled.
    sliders_[Index(Slider::kAcceleration)].enabled = false;
    ReadWindowsPointerSettings(PointerValue::kPointer);
    for (std::size_t p = 0; p < kProfileCount; ++p) {
        captions_[p] = DefaultCaption(p);
    }
}

// The settings snapshot stores the slider's value as TruncateSlider turns it, not the raw double.
int ProfileEditor::StoredSliderValue(Slider slider) const {
    return TruncateSlider(SliderValue(slider));
}

// Clamps the value to the slider's range. A value of 1e9 becomes range.maximum, and NaN becomes
// range.minimum because every comparison with NaN is false.
void ProfileEditor::SetSlider(Slider slider, double value) {
    const ControlRange range = RangeOf(slider);
    if (!(value >= range.minimum)) {  // also catches NaN
        value = range.minimum;
    }
    sliders_[Index(slider)].value = std::min<double>(value, range.maximum);
    // Moving the wheel slider means a line count was chosen, so the "One Page" choice is dropped.
    if (slider == Slider::kWheelLines) {
        onePage_ = false;
    }
}

// Switching acceleration off zeroes and disables its slider. Switching it back on only re-enables
// the slider, so it then shows 0.
void ProfileEditor::SetAccelerationEnabled(bool on) {
    accelerationEnabled_ = on;
    auto& control = sliders_[Index(Slider::kAcceleration)];
    if (!on) {
        control.value = 0;
    }
    control.enabled = on;
}

// Works the other way round from acceleration: the switch disables Steadix. Turning it on zeroes
// the slider and disables it.
void ProfileEditor::SetJitterDisabled(bool on) {
    jitterDisabled_ = on;
    auto& control = sliders_[Index(Slider::kJitterCorrection)];
    if (on) {
        control.value = 0;
    }
    control.enabled = !on;
}

void ProfileEditor::SetLeftHanded(bool on) {
    // Setting the same hand again does nothing, so the assignments are never moved twice.
    if (on == leftHanded_) {
        return;
    }
    // Assignments are kept per record slot; move them so that every button
    // keeps what it shows, a macro with the events it plays.
    std::array<ButtonAssignment, kButtonSlotCount> moved = assignments_;
    std::array<ButtonControl, kScreenButtonCount> controls = buttons_;
    // First pass: each on-screen button's assignment moves from its slot in the old hand to its
    // slot in the new hand.
    for (int b = 0; b < static_cast<int>(kScreenButtonCount); ++b) {
        moved[static_cast<std::size_t>(SlotOfButton(b, on))] =
            assignments_[static_cast<std::size_t>(SlotOfButton(b, leftHanded_))];
    }
    // Second pass: the check reads buttons_, the controls as they were before any swap. Only a
    // button that shows a macro is handled, and only when its new slot cannot take one.
    for (int b = 0; b < static_cast<int>(kScreenButtonCount); ++b) {
        const auto oldSlot = static_cast<std::size_t>(SlotOfButton(b, leftHanded_));
        const auto newSlot = static_cast<std::size_t>(SlotOfButton(b, on));
        if (buttons_[static_cast<std::size_t>(b)].item != kItemMacro ||
            SlotTakesMacros(static_cast<int>(newSlot))) {
            continue;
        }
        // The macro keeps its slot; the button that shows that slot in the
        // new hand trades places with this one.
        const int other = ButtonOfSlot(static_cast<int>(oldSlot), on);
        // Both slots keep what they held in the old hand, which undoes the first pass for them.
        // Swapping the two controls makes each button show what its new slot holds.
        moved[oldSlot] = assignments_[oldSlot];
        moved[newSlot] = assignments_[newSlot];
        std::swap(controls[static_cast<std::size_t>(b)], controls[static_cast<std::size_t>(other)]);
        Notice(on ? ZUL_TEXT("core",
                             "In left-handed mode Button %1 cannot play a macro: \"%2\" "
                             "moves to Button %3, and Button %3's function to Button %1.")
                  : ZUL_TEXT("core",
                             "In right-handed mode Button %1 cannot play a macro: \"%2\" "
                             "moves to Button %3, and Button %3's function to Button %1."),
               {std::to_string(b + 1), Utf16ToUtf8(buttons_[static_cast<std::size_t>(b)].text),
                std::to_string(other + 1)});
    }
    // The results are committed only after both passes, because the loops must read the old
    // assignments, controls and hand throughout.
    assignments_ = moved;
    buttons_ = controls;
    leftHanded_ = on;
}

void ProfileEditor::Notice(const char* text, std::vector<std::string> args) {
    notices_.push_back({text, std::move(args)});
}

// Empties the queue, so each notice is returned once, as a filled-in text.
std::vector<std::string> ProfileEditor::TakeNotices() {
    std::vector<std::string> texts;
    for (const NoticeText& notice : std::exchange(notices_, {})) {
        texts.push_back(notice.Filled());
    }
    return texts;
}

// Returns and clears the same queue, but with the texts and values kept separate.
std::vector<ProfileEditor::NoticeText> ProfileEditor::TakeNoticeTexts() {
    return std::exchange(notices_, {});
}

// Does no bounds checking, so callers must pass a valid button and item. Updates the shown text
// and the code of the slot the button has in the current hand.
void ProfileEditor::SelectItem(int button, int item) {
    auto& control = buttons_[static_cast<std::size_t>(button)];
    control.item = item;
    control.text = std::u16string(FunctionItemText(item));
    assignments_[static_cast<std::size_t>(SlotOfButton(button, leftHanded_))].code =
        CodeOfItem(item);
}

// Out-of-range input returns false and changes nothing.
bool ProfileEditor::ChooseFunction(int button, int item) {
    if (button < 0 || button >= static_cast<int>(kScreenButtonCount) || item < 0 ||
        item >= kPopupItemCount) {
        return false;
    }
    SelectItem(button, item);
    return true;
}

// Compares the shown texts, not the items. If no button reads "Left Click", Button 1 is set to it
// and a notice is queued.
void ProfileEditor::EnsureLeftClick() {
    const bool shown = std::any_of(buttons_.begin(), buttons_.end(),
                                   [](const ButtonControl& b) { return b.text == kLeftClickText; });
    if (!shown) {
        SelectItem(0, kItemLeftClick);
        Notice(ZUL_TEXT("core",
                        "No button was set to \"Left Click\", so Button 1 is \"Left "
                        "Click\" again: the mouse always keeps one."));
    }
}

// Stores the controls as the current profile's snapshot and marks it filled.
// RestoreUnrecordedControls later depends on that mark.
void ProfileEditor::SaveControlsToSettings() {
    ProfileSettings& s = settings_[Slot(current_)];
    for (std::size_t b = 0; b < kScreenButtonCount; ++b) {
        s.buttonTexts[b] = buttons_[b].text;
    }
    s.leftHanded = leftHanded_ ? 1 : 0;
    s.wheelLines = StoredSliderValue(Slider::kWheelLines);
    s.wheelOnePage = onePage_ ? 1 : 0;
    s.doubleClickLevel = StoredSliderValue(Slider::kDoubleClick);
    s.pointerNotch = StoredSliderValue(Slider::kPointer);
    s.enhancePointerPrecision = enhancePrecision_ ? 1 : 0;
    s.cpi1 = StoredSliderValue(Slider::kCpi1);
    s.cpi2 = StoredSliderValue(Slider::kCpi2);
    s.reportRate = StoredSliderValue(Slider::kReportRate);
    s.lcdBrightness = StoredSliderValue(Slider::kBrightness);
    s.lcdContrast = StoredSliderValue(Slider::kContrast);
    s.acceleration = StoredSliderValue(Slider::kAcceleration);
    s.angleSnappingLevel = StoredSliderValue(Slider::kAngleSnapping);
    s.jitterCorrectionLevel = StoredSliderValue(Slider::kJitterCorrection);
    s.accelerationEnabled = accelerationEnabled_ ? 1 : 0;
    s.jitterCorrectionDisabled = jitterDisabled_ ? 1 : 0;
    settingsFilled_[Slot(current_)] = true;
}

void ProfileEditor::LoadSettingsToCurrent() {
    currentSettings_ = settings_[Slot(current_)];
}

void ProfileEditor::UiToProfile(ProfileRecord& record) {
    ButtonsToRecord(record);
    SettingsToRecord(record);
}

void ProfileEditor::ProfileToUi(const ProfileRecord& record) {
    RecordToButtons(record);
    RecordToSettings(record);
}

// The order matters. The controls are saved under the profile being left before current_ changes,
// and the new profile's snapshot is loaded after.
void ProfileEditor::SelectSteps(int profile) {
    set_.activeProfile = profile - 1;
    activeCopy_ = profile - 1;
    SaveControlsToSettings();
    highlighted_ = profile;
    current_ = profile;
    LoadSettingsToCurrent();
    // The left-handed picture follows LeftHanded() by itself.
}

void ProfileEditor::SelectProfile(int profile) {
    if (profile < 1 || profile > static_cast<int>(kProfileCount)) {
        return;
    }
    // Writes the controls into the record being left before switching.
    UiToProfile(CurrentRecord());
    // This is read before SelectSteps. When the same profile is selected again, SelectSteps' save
    // would mark it filled at once.
    const bool filled = settingsFilled_[Slot(profile)];
    SelectSteps(profile);
    // Restoring happens after ProfileToUi, so the snapshot's Steadix and One Page choices override
    // what the record gives.
    ProfileToUi(CurrentRecord());
    if (filled) {
        RestoreUnrecordedControls(settings_[Slot(profile)]);
    }
}

void ProfileEditor::RestoreUnrecordedControls(const ProfileSettings& settings) {
    // The record has no place for the Steadix switch, and keeps no wheel
    // lines while "One Page" is checked; the snapshot has both.
    SetJitterDisabled(settings.jitterCorrectionDisabled != 0);
    if (settings.wheelOnePage != 0) {
        SetSlider(Slider::kWheelLines, settings.wheelLines);
        onePage_ = true;
    }
}

void ProfileEditor::StartUpVisit() {
    // The active profile is read and clamped first, because SelectSteps overwrites
    // set_.activeProfile on every visit.
    const int active = std::clamp<int>(set_.activeProfile, 0, kProfileCount - 1);
    current_ = active + 1;
    // Visits the profiles from the last down to the first. Each SelectSteps saves the controls
    // shown so far into the profile being left, so every snapshot is filled from its record. Only
    // named records set their caption.
    for (int profile = static_cast<int>(kProfileCount); profile >= 1; --profile) {
        SelectSteps(profile);
        const ProfileRecord& record = set_.profiles[Slot(profile)];
        if (record.hasName != 0) {
            captions_[Slot(profile)] = std::u16string(FieldText(record.name));
        }
        ProfileToUi(record);
    }
    // The final visit saves profile 1's controls and returns to the active profile, then loads its
    // record into the controls.
    SelectSteps(active + 1);
    ProfileToUi(CurrentRecord());
}

void ProfileEditor::SetRecordName(std::u16string_view name) {
    ProfileRecord& record = CurrentRecord();
    // The name is cut to kMaxProfileNameLength characters. hasName depends only on whether the
    // given name is empty.
    SetFieldText(record.name, name.substr(0, std::min(name.size(), kMaxProfileNameLength)));
    record.hasName = name.empty() ? 0 : 1;
}

// A name that fails the check is refused, and the problem text is returned unchanged. An accepted
// name updates the caption, the snapshot, the name field and the record, and returns an empty
// string.
std::string ProfileEditor::Rename(std::u16string_view text) {
    if (std::string problem = ProfileNameProblem(text, false); !problem.empty()) {
        return problem;
    }
    const std::u16string name(text);
    captions_[Slot(current_)] = name;
    settings_[Slot(current_)].name = name;
    profileNameText_ = name;
    SetRecordName(name);
    return {};
}

// Captures every place that holds the name, so RestoreName can undo a Rename exactly.
ProfileEditor::NameState ProfileEditor::CurrentName() const {
    const ProfileRecord& record = set_.profiles[Slot(current_)];
    return {captions_[Slot(current_)], settings_[Slot(current_)].name, profileNameText_,
            record.name, record.hasName};
}

void ProfileEditor::RestoreName(const NameState& state) {
    captions_[Slot(current_)] = state.caption;
    settings_[Slot(current_)].name = state.settingsName;
    profileNameText_ = state.profileNameText;
    ProfileRecord& record = CurrentRecord();
    record.name = state.recordName;
    record.hasName = state.hasName;
}

void ProfileEditor::PrepareApply() {
    // This runs before UiToProfile, so a Button 1 reset to "Left Click" reaches the record that is
    // sent.
    EnsureLeftClick();
    set_.changeMarker = kChangedMarker;
    CurrentRecord().changeMarker = kChangedMarker;
    UiToProfile(CurrentRecord());
    // The other profiles' records were made when they were left: a macro
    // recorded again since then goes to the mouse as the library has it now,
    // and one emptied since then gives its button back its own function, as
    // a visit to the profile would show.
    for (std::size_t p = 0; p < kProfileCount; ++p) {
        // The current profile's record was just rebuilt from the controls. Without a library, no
        // record is brought up to date.
        if (p == Slot(current_) || library_ == nullptr) {
            continue;
        }
        ProfileRecord& record = set_.profiles[p];
        for (std::size_t s = 0; s < kButtonSlotCount; ++s) {
            ButtonSlot& slot = record.buttons.slots[s];
            CarriedMacro macro;
            // Only slots that play a macro are considered, and only when the macro's set is the
            // library's current set and the library can supply it.
            if (slot.functionCode != kCodeMacro || library_->SetName() != FieldText(slot.setName) ||
                !MacroFromLibrary(FieldText(slot.macroName), macro)) {
                continue;
            }
            // A macro with events replaces the recorded count, events and offsets wholesale.
            if (macro.eventCount > 0) {
                slot.eventCount = macro.eventCount;
                slot.events = macro.events;
                slot.offsets = macro.offsets;
                continue;
            }
            // An emptied macro is passed over when the slot has no button in the record's hand (a
            // negative button) or the macro has no name.
            const int button = ButtonOfSlot(static_cast<int>(s), record.buttons.leftHanded != 0);
            if (button < 0 || FieldText(slot.macroName).empty()) {
                continue;
            }
            const int item = DefaultItemOfButton(button);
            Notice(ZUL_TEXT("core",
                            "Profile %1, Button %2: the macro \"%3\" holds no events, "
                            "and the mouse keeps no macro without them: the button is "
                            "\"%4\" again."),
                   {std::to_string(p + 1), std::to_string(button + 1),
                    Utf16ToUtf8(FieldText(slot.macroName)), Utf16ToUtf8(FunctionItemText(item))});
            // The function code and its copy in codeCopies are both reset, and the event count is
            // zeroed with them.
            slot.functionCode = CodeOfItem(item);
            slot.eventCount = 0;
            record.codeCopies[s] = CodeOfItem(item);
        }
    }
}

}  // namespace zul
