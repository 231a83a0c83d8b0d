// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/main/FollowUp.h"

#include <cmath>

namespace zul::app {

// The ranges are 49–59 for a slider number, 60–67 and 69 for a pressed look, and 68 for the end of
// APPLY. 0 and any other value give none.
FollowUpKind KindOf(int pendingAction) {
    if (pendingAction >= kActionWheelLines && pendingAction <= kActionContrast) {
        return FollowUpKind::kSliderNumber;
    }
    if ((pendingAction >= kActionUpdate1 && pendingAction <= kActionSave) ||
        pendingAction == kActionMinimise) {
        return FollowUpKind::kClearPressedLook;
    }
    if (pendingAction == kActionApplyFinished) {
        return FollowUpKind::kApplyFinished;
    }
    return FollowUpKind::kNone;
}

// Slider actions, the end of APPLY and unknown values have no button and give 0.
int PressedButtonOf(int pendingAction) {
    switch (pendingAction) {
        case kActionUpdate1:
            return 1121;
        case kActionUpdate2:
            return 1122;
        case kActionProductInformation:
            return 1123;
        case kActionDownloads:
            return 1124;
        case kActionSupport:
            return 1125;
        case kActionMoreProfiles:
            return 1127;
        case kActionLoad:
            return 1036;
        case kActionSave:
            return 1037;
        case kActionMinimise:
            return 1001;
        default:
            return 0;
    }
}

int RoundSliderValue(double value) {
    // For example, 7.45 has a fraction of 0.45 and gives 8, while 7.3 gives 7. trunc goes toward
    // zero, so -2.7 gives -2 because its fraction is negative.
    const double whole = std::trunc(value);
    const int rounded = static_cast<int>(whole);
    return value - whole > 0.4 ? rounded + 1 : rounded;
}

bool FollowUpState::ArmSlider(const FollowUpGate& gate, int pendingAction, double sliderValue) {
    // A refused arm leaves the action and value already kept untouched.
    if (!gate.IsSet() || KindOf(pendingAction) != FollowUpKind::kSliderNumber) {
        return false;
    }
    action_ = pendingAction;
    value_ = RoundSliderValue(sliderValue);
    return true;
}

}  // namespace zul::app
