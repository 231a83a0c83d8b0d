// Macros on buttons from the library, and the window's SAVE and LOAD of
// profile files.
#include <algorithm>

#include "config/ProfileEditor.h"
#include "macro/MacroLibrary.h"

namespace zul {

std::vector<std::u16string> ProfileEditor::OfferedMacros() const {
    std::vector<std::u16string> names;
    if (library_ == nullptr) {
        return names;
    }
    const std::size_t count = library_->EntryCount(0);
    for (std::size_t i = 0; i < count; ++i) {
        MacroEntry entry;
        if (library_->GetEntry(0, i, entry) && MacroOffered(entry.name)) {
            names.push_back(entry.name);
        }
    }
    return names;
}

bool ProfileEditor::AssignFromLibrary(int button, std::u16string_view macroName) {
    if (library_ == nullptr || !MacroOffered(macroName) || library_->EntryCount(0) == 0 ||
        library_->FindEntry(macroName) < 0) {
        return false;
    }
    const std::size_t slot = static_cast<std::size_t>(SlotOfButton(button, leftHanded_));
    assignments_[slot] = {kCodeMacro, std::u16string(macroName), library_->SetName(), 0};
    ButtonControl& control = buttons_[static_cast<std::size_t>(button)];
    control.item = kItemMacro;
    control.text = std::u16string(macroName);
    control.macroName = std::u16string(macroName);
    return true;
}

bool ProfileEditor::AssignMacro(int button, std::u16string_view macroName) {
    if (button < 0 || button >= static_cast<int>(kScreenButtonCount) ||
        !ButtonTakesMacros(button)) {
        return false;
    }
    return AssignFromLibrary(button, macroName);
}

ProFileContents ProfileEditor::SaveToProFile() {
    SaveControlsToSettings();
    LoadSettingsToCurrent();
    ProFileContents contents;
    contents.name = captions_[Slot(current_)];
    contents.settings = currentSettings_;
    contents.settings.name.clear();  // the name travels as the first element
    for (std::size_t b = 0; b < kScreenButtonCount; ++b) {
        contents.buttons[b] = {buttons_[b].macroName, buttons_[b].item};
    }
    profileNameText_ = contents.name;
    return contents;
}

void ProfileEditor::PushSettingsToControls(const CurrentSettings& s) {
    SetLeftHanded(s.leftHanded != 0);
    enhancePrecision_ = s.enhancePointerPrecision != 0;
    SetSlider(Slider::kWheelLines, s.wheelLines);
    SetSlider(Slider::kDoubleClick, s.doubleClickLevel);
    SetSlider(Slider::kPointer, s.pointerNotch);
    SetSlider(Slider::kCpi1, s.cpi1);
    SetSlider(Slider::kCpi2, s.cpi2);
    SetSlider(Slider::kReportRate, s.reportRate);
    SetSlider(Slider::kBrightness, s.lcdBrightness);
    SetSlider(Slider::kContrast, s.lcdContrast);
    SetSlider(Slider::kAcceleration, s.acceleration);
    SetSlider(Slider::kAngleSnapping, s.angleSnappingLevel);
    SetSlider(Slider::kJitterCorrection, s.jitterCorrectionLevel);
    // The switches run their full rules, which may zero their sliders.
    SetAccelerationEnabled(s.accelerationEnabled != 0);
    SetJitterDisabled(s.jitterCorrectionDisabled != 0);
    onePage_ = s.wheelOnePage != 0;
}

void ProfileEditor::LoadFromProFile(const ProFileContents& contents) {
    const std::u16string keptName = currentSettings_.name;
    currentSettings_ = contents.settings;
    currentSettings_.name = keptName;
    PushSettingsToControls(currentSettings_);
    for (int b = 0; b < static_cast<int>(kScreenButtonCount); ++b) {
        const ProFileButton& button = contents.buttons[static_cast<std::size_t>(b)];
        buttons_[static_cast<std::size_t>(b)].macroName = button.macroName;
        // "Disable" is restored like the other functions; only a macro is
        // looked up by the name the button last had.
        if (button.item >= 0 && button.item <= kItemDisable) {
            SelectItem(b, button.item);
        } else {
            AssignFromLibrary(b, button.macroName);
        }
    }
    if (contents.name != kProfilesCaption) {
        captions_[Slot(current_)] = contents.name;
        settings_[Slot(current_)].name = contents.name;
        currentSettings_.name = contents.name;
        profileNameText_ = contents.name;
        SetRecordName(contents.name);
    }
}

}  // namespace zul
