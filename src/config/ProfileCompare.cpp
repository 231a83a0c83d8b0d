// SPDX-License-Identifier: GPL-2.0-or-later
#include "config/ProfileCompare.h"

#include <cstdio>

#include "config/SettingsConversions.h"
#include "device/Cp1252.h"
#include "device/UiText.h"

namespace zul {

namespace {

// Every comparison appends to the shared `found` vector and stamps `profile` on the entry. Entries
// therefore appear in the order the Compare calls are made, which is the order the lines are
// printed in.
struct Collector {
    std::vector<ProfileSetDifference>& found;
    std::optional<int> profile;

    // Each value is widened to long long, so bool and byte fields compare and print as plain
    // numbers. An entry is added only when the two values differ.
    template <typename T>
    void Compare(const std::string& what, T a, T b) {
        if (a != b) {
            found.push_back({profile,
                             what,
                             false,
                             static_cast<long long>(a),
                             static_cast<long long>(b),
                             {},
                             {}});
        }
    }
    // Converts to UTF-8 only when the texts differ, and keeps both texts for the quoted "a" -> "b"
    // form.
    void CompareText(const std::string& what, std::u16string_view a, std::u16string_view b) {
        if (a != b) {
            found.push_back({profile, what, true, 0, 0, Utf16ToUtf8(a), Utf16ToUtf8(b)});
        }
    }
    // Both texts are set to the same description. DifferenceValues then prints that description
    // once instead of showing an arrow.
    void Differs(const std::string& what, const std::string& how) {
        found.push_back({profile, what, true, 0, 0, how, how});
    }
};

// Names and set names are always compared. The events are compared only when the counts match.
void CompareMacros(Collector& out, std::size_t slot, const ButtonSlot& a, const ButtonSlot& b) {
    const std::string what = "slot " + std::to_string(slot) + " macro";
    out.CompareText(what + " name", FieldText(a.macroName), FieldText(b.macroName));
    out.CompareText(what + " set", FieldText(a.setName), FieldText(b.setName));
    // When the counts differ, only the counts are reported, since pairing the events one by one
    // would mean nothing.
    if (a.eventCount != b.eventCount) {
        out.Compare(what + " events", int{a.eventCount}, int{b.eventCount});
        return;
    }
    // The loop is bounded by kMaxMacroEvents as well, so an event count above the array size stops
    // at the array's end.
    for (std::size_t i = 0; i < a.eventCount && i < kMaxMacroEvents; ++i) {
        if (a.events[i] != b.events[i] || a.offsets[i] != b.offsets[i]) {
            // Reports only the first difference, in 1-based form: index 2 gives "event 3 differs".
            out.Differs(what, "event " + std::to_string(i + 1) + " differs");
            return;
        }
    }
}

void CompareProfiles(Collector& out, const ProfileRecord& a, const ProfileRecord& b) {
    out.Compare(ZUL_TEXT("core", "named"), a.hasName, b.hasName);
    out.CompareText(ZUL_TEXT("core", "name"), FieldText(a.name), FieldText(b.name));
    const SettingsBlock& s = a.settings;
    const SettingsBlock& t = b.settings;
    out.Compare(ZUL_TEXT("core", "CPI 1"), int{a.buttons.cpiLevels[0]},
                int{b.buttons.cpiLevels[0]});
    out.Compare(ZUL_TEXT("core", "CPI 2"), int{a.buttons.cpiLevels[1]},
                int{b.buttons.cpiLevels[1]});
    // The first two levels have their own labels. The rest are numbered from 3, so index 2 is "CPI
    // level 3".
    for (std::size_t i = 2; i < kCpiLevelCount; ++i) {
        out.Compare("CPI level " + std::to_string(i + 1), int{a.buttons.cpiLevels[i]},
                    int{b.buttons.cpiLevels[i]});
    }
    out.Compare(ZUL_TEXT("core", "CPI level count"), int{a.buttons.cpiLevelCount},
                int{b.buttons.cpiLevelCount});
    out.Compare(ZUL_TEXT("core", "report rate (Hz)"), int{s.reportRate}, int{t.reportRate});
    out.Compare(ZUL_TEXT("core", "LCD brightness"), int{s.lcdBrightness}, int{t.lcdBrightness});
    out.Compare(ZUL_TEXT("core", "LCD contrast"), int{s.lcdContrast}, int{t.lcdContrast});
    out.Compare(ZUL_TEXT("core", "hardware acceleration (%)"), int{s.accelerationPercent},
                int{t.accelerationPercent});
    out.Compare(ZUL_TEXT("core", "hardware acceleration enabled"), int{s.accelerationEnabled},
                int{t.accelerationEnabled});
    out.Compare(ZUL_TEXT("core", "Glideline byte"), int{s.angleSnapping}, int{t.angleSnapping});
    out.Compare(ZUL_TEXT("core", "Steadix byte"), int{s.jitterCorrection}, int{t.jitterCorrection});
    out.Compare(ZUL_TEXT("core", "left-handed"), int{a.buttons.leftHanded},
                int{b.buttons.leftHanded});
    out.Compare(ZUL_TEXT("core", "wheel lines (255 = one page)"), int{a.buttons.wheelLines},
                int{b.buttons.wheelLines});
    out.Compare(ZUL_TEXT("core", "double-click level"), int{a.buttons.doubleClickLevel},
                int{b.buttons.doubleClickLevel});
    out.Compare(ZUL_TEXT("core", "pointer notch"), int{s.pointerNotch}, int{t.pointerNotch});
    out.Compare(ZUL_TEXT("core", "enhance pointer precision"), int{s.enhancePointerPrecision},
                int{t.enhancePointerPrecision});
    out.Compare(ZUL_TEXT("core", "fixed value A"), int{s.fixedA}, int{t.fixedA});
    out.Compare(ZUL_TEXT("core", "fixed value B"), int{s.fixedB}, int{t.fixedB});
    out.Compare(ZUL_TEXT("core", "fixed value D"), int{a.buttons.fixedD}, int{b.buttons.fixedD});
    out.Compare(ZUL_TEXT("core", "fixed word E"), int{a.buttons.fixedE}, int{b.buttons.fixedE});
    // Compares every slot's function code. Macros are compared only from slot 1 up, and only when
    // both sets give the slot code 0.
    for (std::size_t slot = 0; slot < kButtonSlotCount; ++slot) {
        const ButtonSlot& x = a.buttons.slots[slot];
        const ButtonSlot& y = b.buttons.slots[slot];
        out.Compare("slot " + std::to_string(slot) + " function code", int{x.functionCode},
                    int{y.functionCode});
        // Only a button that plays a macro has one on the mouse.
        if (slot > 0 && x.functionCode == 0 && y.functionCode == 0) {
            CompareMacros(out, slot, x, y);
        }
    }
}

}  // namespace

// The set's active profile comes first, untagged and 1-based (activeProfile 0 is shown as 1). It
// is followed by profiles 1 to kProfileCount in order.
std::vector<ProfileSetDifference> ProfileSetDifferenceList(const DeviceProfileSet& first,
                                                           const DeviceProfileSet& second) {
    std::vector<ProfileSetDifference> found;
    Collector all{found, std::nullopt};
    all.Compare(ZUL_TEXT("core", "active profile"), first.activeProfile + 1,
                second.activeProfile + 1);
    for (std::size_t p = 0; p < kProfileCount; ++p) {
        Collector profile{found, static_cast<int>(p + 1)};
        CompareProfiles(profile, first.profiles[p], second.profiles[p]);
    }
    return found;
}

std::string DifferenceValues(const ProfileSetDifference& d) {
    // A numeric entry prints as "800 -> 1600".
    if (!d.isText) {
        return std::to_string(d.first) + " -> " + std::to_string(d.second);
    }
    // Equal texts come only from Differs, since CompareText records nothing when the texts match.
    if (d.firstText == d.secondText) {
        return d.firstText;  // "event 3 differs"
    }
    return "\"" + d.firstText + "\" -> \"" + d.secondText + "\"";
}

std::vector<std::string> ProfileSetDifferences(const DeviceProfileSet& first,
                                               const DeviceProfileSet& second) {
    std::vector<std::string> lines;
    for (const ProfileSetDifference& d : ProfileSetDifferenceList(first, second)) {
        // Untagged entries, such as the active profile, get no "Profile n: " prefix.
        std::string line = d.profile ? "Profile " + std::to_string(*d.profile) + ": " : "";
        lines.push_back(line + d.what + ": " + DifferenceValues(d));
    }
    return lines;
}

}  // namespace zul
