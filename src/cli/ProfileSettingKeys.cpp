// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/ProfileSettingKeys.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "cli/SettingsTable.h"
#include "device/Cp1252.h"

namespace zul::cli {

namespace {

std::optional<long long> ParseWhole(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseSwitch(const std::string& text) {
    if (text == "on" || text == "yes" || text == "true" || text == "1") {
        return true;
    }
    if (text == "off" || text == "no" || text == "false" || text == "0") {
        return false;
    }
    return std::nullopt;
}

constexpr std::string_view kMacroPrefix = "macro:";

int ApplyStage(const SettingChange& change) {
    const auto found = FindSetting(change.key);
    return found ? found->setting->applyStage : 1;
}

// Whether `value` is one the key takes; the reason when not.
bool CheckValue(const ProfileSetting& setting, const std::string& key, const std::string& value,
                std::string& error) {
    switch (setting.kind) {
        case SettingKind::kNumber: {
            const ControlRange range = RangeOf(setting.slider);
            const auto number = ParseWhole(value);
            if (!number || !range.Contains(*number)) {
                error = std::string(setting.subject) + " must be a whole number from " +
                        std::to_string(range.minimum) + " to " + std::to_string(range.maximum) +
                        " (got '" + value + "')";
                return false;
            }
            return true;
        }
        case SettingKind::kSwitch:
            if (!ParseSwitch(value)) {
                error = key + " must be on or off (got '" + value + "')";
                return false;
            }
            return true;
        case SettingKind::kHand:
            if (value != "left" && value != "right") {
                error = key + " must be left or right (got '" + value + "')";
                return false;
            }
            return true;
        case SettingKind::kName:
            error = ProfileNameProblem(Utf8ToUtf16(value), false);
            return error.empty();
        case SettingKind::kActive: {
            const auto number = ParseWhole(value);
            if (!number || *number < 1 || *number > static_cast<long long>(kProfileCount)) {
                error = key + " must be a profile from 1 to " + std::to_string(kProfileCount) +
                        " (got '" + value + "')";
                return false;
            }
            return true;
        }
        case SettingKind::kButton: {
            if (value.starts_with(kMacroPrefix)) {
                // Whether the button can play it depends on the hand: decided
                // when the change is applied.
                return true;
            }
            const int item = FunctionItemByText(Utf8ToUtf16(value));
            if (item < 0 || item >= kPopupItemCount) {
                error = "'" + value +
                        "' is no button function; use one of Left Click, Middle Click, Right "
                        "Click, IE Forward, IE Backward, Tilt Left, Tilt Right, Mouse Wheel Up, "
                        "Mouse Wheel Down, Disable, or macro:NAME";
                return false;
            }
            return true;
        }
    }
    return false;
}

bool AssignButton(ProfileEditor& editor, int button, const std::string& value, std::string& error) {
    if (!value.starts_with(kMacroPrefix)) {
        editor.ChooseFunction(button, FunctionItemByText(Utf8ToUtf16(value)));
        return true;
    }
    const std::u16string name = Utf8ToUtf16(value.substr(kMacroPrefix.size()));
    // The macro the button already plays (as a dump shows it) stays,
    // whether or not the library has it.
    const ButtonControl& shown = editor.Button(button);
    if (shown.item == kItemMacro &&
        (shown.text == name || (name.empty() && shown.text == kMacroAssignedText))) {
        return true;
    }
    if (!editor.ButtonTakesMacros(button)) {
        error = "Button " + std::to_string(button + 1) + " cannot play a macro in " +
                (editor.LeftHanded() ? "left" : "right") + "-handed mode";
        return false;
    }
    if (!editor.AssignMacro(button, name)) {
        error =
            "the macro library has no macro '" + Utf16ToUtf8(name) + "' (see 'zulctl macro list').";
        return false;
    }
    return true;
}

}  // namespace

const std::string& SettingKeysHelp() {
    static const std::string help = [] {
        // Keys next to each other that take the same values share them:
        // "cpi1, cpi2 (100..5001)".
        const std::vector<const ProfileSetting*> order = HelpOrder();
        std::string text = "Settings: ";
        for (std::size_t i = 0; i < order.size(); ++i) {
            const ProfileSetting& setting = *order[i];
            text += setting.count > 1 ? KeyOf(setting, 0) + ".." + KeyOf(setting, setting.count - 1)
                                      : std::string(setting.key);
            const std::string values = ValuesHelp(setting);
            if (i + 1 < order.size() && ValuesHelp(*order[i + 1]) == values) {
                text += ", ";
                continue;
            }
            text += " (" + values + ")";
            if (i + 1 < order.size()) {
                text += ", ";
            }
        }
        return text;
    }();
    return help;
}

bool ParseSettingChange(const std::string& text, SettingChange& change, std::string& error) {
    const auto equals = text.find('=');
    if (equals == std::string::npos) {
        error = "'" + text + "' is not KEY=VALUE, for example cpi1=800";
        return false;
    }
    change = {text.substr(0, equals), text.substr(equals + 1)};
    const auto found = FindSetting(change.key);
    if (!found) {
        error = "unknown setting '" + change.key + "'. " + SettingKeysHelp();
        return false;
    }
    return CheckValue(*found->setting, change.key, change.value, error);
}

bool ApplySettingChanges(ProfileEditor& editor, const std::vector<SettingChange>& changes,
                         int& active, std::string& error) {
    std::vector<SettingChange> ordered = changes;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SettingChange& a, const SettingChange& b) {
                         return ApplyStage(a) < ApplyStage(b);
                     });
    for (const SettingChange& change : ordered) {
        const auto found = FindSetting(change.key);
        if (!found) {
            continue;
        }
        const ProfileSetting& setting = *found->setting;
        const std::string& value = change.value;
        switch (setting.kind) {
            case SettingKind::kNumber: {
                const long long number = *ParseWhole(value);
                if (!editor.SliderEnabled(setting.slider) && number != 0) {
                    error = std::string(setting.subject) + " cannot be set while " +
                            std::string(setting.locked);
                    return false;
                }
                editor.SetSlider(setting.slider, static_cast<double>(number));
                break;
            }
            case SettingKind::kSwitch:
                (editor.*setting.set)(*ParseSwitch(value));
                break;
            case SettingKind::kHand:
                editor.SetLeftHanded(value == "left");
                break;
            case SettingKind::kName:
                if (std::string problem = editor.Rename(Utf8ToUtf16(value)); !problem.empty()) {
                    error = problem;
                    return false;
                }
                break;
            case SettingKind::kActive:
                active = static_cast<int>(*ParseWhole(value)) - 1;
                break;
            case SettingKind::kButton:
                if (!AssignButton(editor, found->instance, value, error)) {
                    return false;
                }
                break;
        }
    }
    return true;
}

ProfileRecord RecordToWrite(const std::vector<SettingChange>& changes, const ProfileRecord& loaded,
                            const ProfileRecord& edited, bool buttonsChanged) {
    ProfileRecord out = loaded;
    for (const SettingChange& change : changes) {
        const auto found = FindSetting(change.key);
        if (!found) {
            continue;
        }
        if (found->setting->keep != nullptr) {
            found->setting->keep(edited, out);
        }
        buttonsChanged = buttonsChanged || found->setting->keepsButtons;
    }
    if (buttonsChanged) {
        out.buttons.leftHanded = edited.buttons.leftHanded;
        out.buttons.slots = edited.buttons.slots;
        out.codeCopies = edited.codeCopies;
    }
    return out;
}

}  // namespace zul::cli
