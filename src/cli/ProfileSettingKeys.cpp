#include "cli/ProfileSettingKeys.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "device/Cp1252.h"

namespace zul::cli {

namespace {

struct SliderKey {
    const char* key;
    Slider slider;
    const char* what;
};

constexpr SliderKey kSliderKeys[] = {
    {"cpi1", Slider::kCpi1, "CPI 1"},
    {"cpi2", Slider::kCpi2, "CPI 2"},
    {"rate", Slider::kReportRate, "the report rate (Hz)"},
    {"brightness", Slider::kBrightness, "the LCD brightness"},
    {"contrast", Slider::kContrast, "the LCD contrast"},
    {"accel", Slider::kAcceleration, "the hardware acceleration (%)"},
    {"glideline", Slider::kAngleSnapping, "the Glideline level"},
    {"steadix", Slider::kJitterCorrection, "the Steadix level"},
    {"wheel", Slider::kWheelLines, "the wheel lines"},
    {"double-click", Slider::kDoubleClick, "the double-click speed"},
    {"pointer", Slider::kPointer, "the pointer speed notch"},
};

constexpr const char* kSwitchKeys[] = {"accel-enabled", "steadix-disabled", "one-page",
                                       "precision"};

const SliderKey* FindSlider(const std::string& key) {
    for (const SliderKey& entry : kSliderKeys) {
        if (key == entry.key) {
            return &entry;
        }
    }
    return nullptr;
}

bool IsSwitch(const std::string& key) {
    return std::find_if(std::begin(kSwitchKeys), std::end(kSwitchKeys),
                        [&key](const char* k) { return key == k; }) != std::end(kSwitchKeys);
}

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

// "button4" -> 3; -1 for any other key.
int ButtonOfKey(const std::string& key) {
    if (key.size() == 7 && key.starts_with("button") && key[6] >= '1' && key[6] <= '9') {
        return key[6] - '1';
    }
    return -1;
}

constexpr std::string_view kMacroPrefix = "macro:";

// Switches first (they may zero or lock a slider), the one-page check box
// last (moving the wheel slider unchecks it).
int Order(const std::string& key) {
    if (key == "handed" || key == "accel-enabled" || key == "steadix-disabled") {
        return 0;
    }
    return key == "one-page" ? 2 : 1;
}

}  // namespace

const char* SettingKeysHelp() {
    return "Settings: cpi1, cpi2 (100..5001), rate (125..1000), brightness (1..10), contrast "
           "(1..40), accel (0..100), accel-enabled (on|off), glideline, steadix (0..10), "
           "steadix-disabled (on|off), handed (left|right), button1..button9 (a function such "
           "as \"Right Click\", or macro:NAME), wheel (1..20), one-page (on|off), double-click "
           "(0..10), pointer (1..11), precision (on|off), name (up to 11 characters), active "
           "(1..5)";
}

bool ParseSettingChange(const std::string& text, SettingChange& change, std::string& error) {
    const auto equals = text.find('=');
    if (equals == std::string::npos) {
        error = "'" + text + "' is not KEY=VALUE, for example cpi1=800";
        return false;
    }
    change = {text.substr(0, equals), text.substr(equals + 1)};
    const std::string& key = change.key;
    const std::string& value = change.value;
    if (const SliderKey* slider = FindSlider(key)) {
        const ControlRange range = RangeOf(slider->slider);
        const auto number = ParseWhole(value);
        if (!number || !range.Contains(*number)) {
            error = std::string(slider->what) + " must be a whole number from " +
                    std::to_string(range.minimum) + " to " + std::to_string(range.maximum) +
                    " (got '" + value + "')";
            return false;
        }
        return true;
    }
    if (IsSwitch(key)) {
        if (!ParseSwitch(value)) {
            error = key + " must be on or off (got '" + value + "')";
            return false;
        }
        return true;
    }
    if (key == "handed") {
        if (value != "left" && value != "right") {
            error = "handed must be left or right (got '" + value + "')";
            return false;
        }
        return true;
    }
    if (key == "name") {
        error = ProfileNameProblem(Utf8ToUtf16(value), false);
        return error.empty();
    }
    if (key == "active") {
        const auto number = ParseWhole(value);
        if (!number || *number < 1 || *number > 5) {
            error = "active must be a profile from 1 to 5 (got '" + value + "')";
            return false;
        }
        return true;
    }
    if (const int button = ButtonOfKey(key); button >= 0) {
        if (value.starts_with(kMacroPrefix)) {
            // Whether the button can play it depends on the hand: decided
            // when the change is applied.
            return true;
        }
        const int item = FunctionItemByText(Utf8ToUtf16(value));
        if (item < 0 || item >= kPopupItemCount) {
            error = "'" + value +
                    "' is no button function; use one of Left Click, Middle Click, Right Click, "
                    "IE Forward, IE Backward, Tilt Left, Tilt Right, Mouse Wheel Up, Mouse Wheel "
                    "Down, Disable, or macro:NAME";
            return false;
        }
        return true;
    }
    error = "unknown setting '" + key + "'. " + SettingKeysHelp();
    return false;
}

bool ApplySettingChanges(ProfileEditor& editor, const std::vector<SettingChange>& changes,
                         int& active, std::string& error) {
    std::vector<SettingChange> ordered = changes;
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const SettingChange& a, const SettingChange& b) { return Order(a.key) < Order(b.key); });
    for (const SettingChange& change : ordered) {
        const std::string& key = change.key;
        const std::string& value = change.value;
        if (const SliderKey* slider = FindSlider(key)) {
            const long long number = *ParseWhole(value);
            if (!editor.SliderEnabled(slider->slider) && number != 0) {
                error = std::string(slider->what) + " cannot be set while " +
                        (slider->slider == Slider::kAcceleration
                             ? "hardware acceleration is off; add accel-enabled=on."
                             : "Steadix is disabled; add steadix-disabled=off.");
                return false;
            }
            editor.SetSlider(slider->slider, static_cast<double>(number));
        } else if (key == "accel-enabled") {
            editor.SetAccelerationEnabled(*ParseSwitch(value));
        } else if (key == "steadix-disabled") {
            editor.SetJitterDisabled(*ParseSwitch(value));
        } else if (key == "one-page") {
            editor.SetOnePage(*ParseSwitch(value));
        } else if (key == "precision") {
            editor.SetEnhancePrecision(*ParseSwitch(value));
        } else if (key == "handed") {
            editor.SetLeftHanded(value == "left");
        } else if (key == "name") {
            if (std::string problem = editor.Rename(Utf8ToUtf16(value)); !problem.empty()) {
                error = problem;
                return false;
            }
        } else if (key == "active") {
            active = static_cast<int>(*ParseWhole(value)) - 1;
        } else if (const int button = ButtonOfKey(key); button >= 0) {
            if (value.starts_with(kMacroPrefix)) {
                const std::u16string name = Utf8ToUtf16(value.substr(kMacroPrefix.size()));
                // The macro the button already plays (as a dump shows it) stays,
                // whether or not the library has it.
                const ButtonControl& shown = editor.Button(button);
                if (shown.item == kItemMacro &&
                    (shown.text == name || (name.empty() && shown.text == kMacroAssignedText))) {
                    continue;
                }
                if (!editor.ButtonTakesMacros(button)) {
                    error = "Button " + std::to_string(button + 1) + " cannot play a macro in " +
                            (editor.LeftHanded() ? "left" : "right") + "-handed mode";
                    return false;
                }
                if (!editor.AssignMacro(button, name)) {
                    error = "the macro library has no macro '" + Utf16ToUtf8(name) +
                            "' (see 'zulctl macro list').";
                    return false;
                }
            } else {
                editor.ChooseFunction(button, FunctionItemByText(Utf8ToUtf16(value)));
            }
        }
    }
    return true;
}

}  // namespace zul::cli

namespace zul::cli {

ProfileRecord RecordToWrite(const std::vector<SettingChange>& changes, const ProfileRecord& loaded,
                            const ProfileRecord& edited, bool buttonsChanged) {
    ProfileRecord out = loaded;
    SettingsBlock& s = out.settings;
    ButtonBlock& b = out.buttons;
    const SettingsBlock& es = edited.settings;
    const ButtonBlock& eb = edited.buttons;
    for (const SettingChange& change : changes) {
        const std::string& key = change.key;
        if (key == "cpi1" || key == "cpi2") {
            b.cpiLevels[key == "cpi1" ? 0 : 1] = eb.cpiLevels[key == "cpi1" ? 0 : 1];
            b.cpiLevelCount = eb.cpiLevelCount;
        } else if (key == "rate") {
            s.reportRate = es.reportRate;
        } else if (key == "brightness") {
            s.lcdBrightness = es.lcdBrightness;
        } else if (key == "contrast") {
            s.lcdContrast = es.lcdContrast;
        } else if (key == "accel" || key == "accel-enabled") {
            s.accelerationPercent = es.accelerationPercent;
            s.accelerationEnabled = es.accelerationEnabled;
        } else if (key == "glideline") {
            s.angleSnapping = es.angleSnapping;
        } else if (key == "steadix" || key == "steadix-disabled") {
            s.jitterCorrection = es.jitterCorrection;
        } else if (key == "wheel" || key == "one-page") {
            b.wheelLines = eb.wheelLines;
        } else if (key == "double-click") {
            b.doubleClickLevel = eb.doubleClickLevel;
        } else if (key == "pointer") {
            s.pointerNotch = es.pointerNotch;
        } else if (key == "precision") {
            s.enhancePointerPrecision = es.enhancePointerPrecision;
        } else if (key == "handed" || ButtonOfKey(key) >= 0) {
            buttonsChanged = true;
        } else if (key == "name") {
            out.name = edited.name;
            out.hasName = edited.hasName;
        }
    }
    if (buttonsChanged) {
        b.leftHanded = eb.leftHanded;
        b.slots = eb.slots;
        out.codeCopies = edited.codeCopies;
    }
    return out;
}

}  // namespace zul::cli
