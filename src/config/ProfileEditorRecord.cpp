// SPDX-License-Identifier: GPL-2.0-or-later
// The conversions between the controls and a profile record, and between the
// profile record and the desktop's pointer settings.
#include <algorithm>
#include <string>

#include "config/ProfileEditor.h"
#include "device/Cp1252.h"
#include "device/UiText.h"
#include "macro/MacroLibrary.h"

namespace zul {

namespace {

constexpr std::size_t kMacroNameLimit = kSlotNameUnits - 1;  // 99 characters
constexpr std::size_t kSetNameLimit = kSetNameUnits - 1;     // 159 characters

std::u16string_view Cut(std::u16string_view text, std::size_t limit) {
    return text.substr(0, std::min(text.size(), limit));
}

}  // namespace

bool ProfileEditor::MacroPlayable(ButtonAssignment& assignment) const {
    // The events come from the library when it has the macro; a macro read
    // from the mouse and missing here plays the events it came with, which
    // travel with the assignment from slot to slot.
    CarriedMacro fromLibrary;
    if (library_ != nullptr && library_->SetName() == assignment.setName &&
        MacroFromLibrary(assignment.macroName, fromLibrary)) {
        assignment.macro = fromLibrary;
    }
    return assignment.macro.eventCount > 0;
}

void ProfileEditor::ButtonsToRecord(ProfileRecord& record) {
    ButtonBlock& block = record.buttons;
    for (int slot = 0; slot < static_cast<int>(kButtonSlotCount); ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        ButtonSlot& target = block.slots[s];
        ButtonAssignment& assignment = assignments_[s];
        if (slot == kCpiMenuSlot) {
            target.functionCode = kCodeCpiMenu;
            continue;
        }
        const int button = ButtonOfSlot(slot, leftHanded_);
        if (button < 0) {
            continue;  // slots 8..10 stay as read from the mouse
        }
        int item = buttons_[static_cast<std::size_t>(button)].item;
        if (item == kItemMacro && !MacroPlayable(assignment) && !assignment.macroName.empty()) {
            // The mouse keeps no macro without events (nor its name): the
            // button goes back to its own function rather than show a macro
            // it will not play. A nameless one read that way stays as read.
            Notice(ZUL_TEXT("core",
                            "Button %1's macro \"%2\" holds no events, and the mouse "
                            "keeps no macro without them: the button is \"%3\" again. "
                            "Record the macro, then assign it."),
                   {std::to_string(button + 1), Utf16ToUtf8(assignment.macroName),
                    Utf16ToUtf8(FunctionItemText(DefaultItemOfButton(button)))});
            item = DefaultItemOfButton(button);
            SelectItem(button, item);
        }
        if (item >= 0 && item < kPopupItemCount) {
            const std::uint16_t code = CodeOfItem(item);
            target.functionCode = code;
            record.codeCopies[s] = code;
            assignment.code = code;
        } else if (item == kItemMacro) {
            target.functionCode = kCodeMacro;
            record.codeCopies[s] = kCodeMacro;
            SetFieldText(target.macroName, Cut(assignment.macroName, kMacroNameLimit));
            SetFieldText(target.setName, Cut(assignment.setName, kSetNameLimit));
            target.releaseMarker = assignment.releaseMarker;
            target.eventCount = assignment.macro.eventCount;
            target.events = assignment.macro.events;
            target.offsets = assignment.macro.offsets;
        } else {
            target.functionCode = kCodeDisabled;
            assignment.code = kCodeDisabled;
        }
    }
    block.leftHanded = leftHanded_ ? 1 : 0;
    block.fixedD = kFixedValueD;
    block.fixedE = 0;
    block.cpiLevelCount = kCpiLevelsUsed;
    block.cpiLevels[0] = ClampCpi(StoredSliderValue(Slider::kCpi1));
    block.cpiLevels[1] = ClampCpi(StoredSliderValue(Slider::kCpi2));
    block.wheelLines = onePage_ ? kWheelOnePage
                                : static_cast<std::uint8_t>(StoredSliderValue(Slider::kWheelLines));
    block.doubleClickLevel = static_cast<std::uint8_t>(StoredSliderValue(Slider::kDoubleClick));
}

void ProfileEditor::SettingsToRecord(ProfileRecord& record) {
    SettingsBlock& s = record.settings;
    s.enhancePointerPrecision = enhancePrecision_ ? 1 : 0;
    s.fixedA = kFixedValueA;
    s.fixedB = kFixedValueB;
    s.fixedC = 0;
    s.reportRate = static_cast<std::uint16_t>(StoredSliderValue(Slider::kReportRate));
    s.accelerationEnabled = accelerationEnabled_ ? 1 : 0;
    s.accelerationPercent = static_cast<std::uint8_t>(StoredSliderValue(Slider::kAcceleration));
    s.pointerNotch = static_cast<std::uint8_t>(StoredSliderValue(Slider::kPointer));
    s.angleSnapping = LevelToByte(StoredSliderValue(Slider::kAngleSnapping));
    s.jitterCorrection = LevelToByte(StoredSliderValue(Slider::kJitterCorrection));
    s.lcdBrightness = static_cast<std::uint8_t>(StoredSliderValue(Slider::kBrightness));
    s.lcdContrast = static_cast<std::uint8_t>(StoredSliderValue(Slider::kContrast));
}

void ProfileEditor::RecordToButtons(const ProfileRecord& record) {
    const ButtonBlock& block = record.buttons;
    // The handed mode decides which button shows which slot, so it is set
    // before the slots are shown.
    const bool anyCode = std::any_of(block.slots.begin(), block.slots.end(),
                                     [](const ButtonSlot& slot) { return slot.functionCode != 0; });
    if (anyCode) {
        leftHanded_ = block.leftHanded != 0;
    }
    for (int slot = 0; slot < static_cast<int>(kButtonSlotCount); ++slot) {
        const int button = ButtonOfSlot(slot, leftHanded_);
        if (button < 0) {
            continue;
        }
        const ButtonSlot& source = block.slots[static_cast<std::size_t>(slot)];
        ButtonAssignment& assignment = assignments_[static_cast<std::size_t>(slot)];
        assignment.code = source.functionCode;
        assignment.macroName = std::u16string(FieldText(source.macroName));
        assignment.setName = std::u16string(FieldText(source.setName));
        assignment.releaseMarker = source.releaseMarker;
        if (source.functionCode == kCodeMacro) {
            assignment.macro.eventCount =
                std::min<std::uint16_t>(source.eventCount, kMaxMacroEvents);
            assignment.macro.events = source.events;
            assignment.macro.offsets = source.offsets;
        } else {
            assignment.macro = {};
        }
        ButtonControl& control = buttons_[static_cast<std::size_t>(button)];
        if (source.functionCode != kCodeMacro) {
            const int item = ItemOfCode(source.functionCode);
            control.item = item;
            control.text = std::u16string(FunctionItemText(item));
        } else {
            control.item = kItemMacro;
            control.text = assignment.macroName.empty() ? std::u16string(kMacroAssignedText)
                                                        : assignment.macroName;
            // The macro the button plays counts as the one last assigned to
            // it, so that a profile file saved now brings it back.
            if (!assignment.macroName.empty()) {
                control.macroName = assignment.macroName;
            }
        }
    }
    SetSlider(Slider::kCpi1, ClampCpi(block.cpiLevels[0]));
    SetSlider(Slider::kCpi2, ClampCpi(block.cpiLevels[1]));
    // 0 and 21..254 mean: as the desktop has it. 255 is the profile's own
    // "One Page", shown as such so that an APPLY writes it back.
    if (block.wheelLines == kWheelOnePage) {
        ReadWindowsPointerSettings(PointerValue::kWheel);
        onePage_ = true;
    } else if (block.wheelLines == 0 || block.wheelLines > kWheelLinesRange.maximum) {
        ReadWindowsPointerSettings(PointerValue::kWheel);
    } else {
        SetSlider(Slider::kWheelLines, block.wheelLines);
    }
    // 0 and 11..255 mean: as the desktop has it. The slider shows the
    // desktop's level, which the next APPLY stores and writes back.
    if (block.doubleClickLevel == 0 || block.doubleClickLevel > kDoubleClickRange.maximum) {
        ReadWindowsPointerSettings(PointerValue::kDoubleClick);
    } else {
        SetSlider(Slider::kDoubleClick, block.doubleClickLevel);
    }
}

void ProfileEditor::RecordToSettings(const ProfileRecord& record) {
    const SettingsBlock& s = record.settings;
    SetSlider(Slider::kReportRate, s.reportRate);
    SetSlider(Slider::kAcceleration, s.accelerationPercent);
    accelerationEnabled_ = s.accelerationEnabled != 0;
    sliders_[Index(Slider::kAcceleration)].enabled = accelerationEnabled_;
    SetSlider(Slider::kAngleSnapping, ByteToLevel(s.angleSnapping));
    SetSlider(Slider::kJitterCorrection, ByteToLevel(s.jitterCorrection));
    SetSlider(Slider::kBrightness, s.lcdBrightness);
    SetSlider(Slider::kContrast, s.lcdContrast);
    if (s.pointerNotch == 0) {
        ReadWindowsPointerSettings(PointerValue::kPointer);
    } else {
        SetSlider(Slider::kPointer, s.pointerNotch);
    }
    enhancePrecision_ = s.enhancePointerPrecision != 0;
}

void ProfileEditor::ReadWindowsPointerSettings(PointerValue which) {
    switch (which) {
        case PointerValue::kPointer:
            SetSlider(Slider::kPointer, NotchFromMouseSpeed(pointer_.MouseSpeed()));
            break;
        case PointerValue::kDoubleClick:
            if (const auto level = LevelFromDoubleClickMs(pointer_.DoubleClickTimeMs())) {
                SetSlider(Slider::kDoubleClick, *level);
            }
            break;
        case PointerValue::kWheel: {
            const int lines = pointer_.WheelScrollLines();
            if (lines == kWheelPageWise) {
                SetSlider(Slider::kWheelLines, 1);
                onePage_ = true;
            } else {
                SetSlider(Slider::kWheelLines, LimitWheelLines(lines));
            }
            break;
        }
    }
}

bool ProfileEditor::ApplyWindowsPointerSettings(const DeviceProfileSet& set, int profileIndex) {
    if (profileIndex < 0 || profileIndex >= static_cast<int>(kProfileCount)) {
        return false;
    }
    const ProfileRecord& record = set.profiles[static_cast<std::size_t>(profileIndex)];
    bool ok = true;
    // A byte outside the controls' ranges was never set by the window; the
    // desktop keeps its value rather than get a time below 200 ms or no wheel.
    const std::uint8_t level = record.buttons.doubleClickLevel;
    if (kDoubleClickRange.Contains(level)) {
        ok = pointer_.SetDoubleClickTimeMs(DoubleClickMsFromLevel(level)) && ok;
    }
    const std::uint8_t wheel = record.buttons.wheelLines;
    if (wheel == kWheelOnePage) {
        ok = pointer_.SetWheelScrollLines(kWheelPageWise) && ok;
    } else if (kWheelLinesRange.Contains(wheel)) {
        ok = pointer_.SetWheelScrollLines(wheel) && ok;
    }
    const std::uint8_t notch = record.settings.pointerNotch;
    // Otherwise the speed stays as it is, and is not written at all: read
    // and written back, a desktop speed between two notches would move.
    if (profileIndex == set.activeProfile && kNotchRange.Contains(notch)) {
        ok = pointer_.SetMouseSpeed(MouseSpeedFromNotch(notch)) && ok;
    }
    // The window's check box decides, not the profile's byte.
    ok = pointer_.SetMouseParameters(enhancePrecision_ ? kEnhancedPrecision : kNoPrecision) && ok;
    return ok;
}

}  // namespace zul
