// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's delayed follow-up work: the `FollowUpTimer` performs one
// `PendingAction` 200 ms after it was armed, and the follow-up gate decides
// whether a moving slider may arm it.
#pragma once

#include <optional>

namespace zul::app {

inline constexpr int kFollowUpMs = 200;

// The `PendingAction`s.
enum PendingAction : int {
    kActionNone = 0,
    kActionWheelLines = 49,
    kActionDoubleClick = 50,
    kActionPointerSpeed = 51,
    kActionAcceleration = 52,
    kActionAngleSnapping = 53,
    kActionJitterCorrection = 54,
    kActionCpi1 = 55,
    kActionCpi2 = 56,
    kActionReportRate = 57,
    kActionBrightness = 58,
    kActionContrast = 59,
    kActionUpdate1 = 60,
    kActionUpdate2 = 61,
    kActionProductInformation = 62,
    kActionDownloads = 63,
    kActionSupport = 64,
    kActionMoreProfiles = 65,
    kActionLoad = 66,
    kActionSave = 67,
    kActionApplyFinished = 68,
    kActionMinimise = 69,
};

enum class FollowUpKind {
    kNone,
    kSliderNumber,      // 49..59: a section writes the rounded value into its number box
    kClearPressedLook,  // 60..67, 69: a button loses its pressed look
    kApplyFinished,     // 68: the end of APPLY
};

FollowUpKind KindOf(int pendingAction);
// The command id of the button whose pressed look an action clears; 0 if none.
int PressedButtonOf(int pendingAction);

// A slider value as its number box shows it: truncated, plus one when the
// fraction is above 0.4.
int RoundSliderValue(double value);

// Set by a left press on the window's own background and by every left release
// the window's pre-translation sees; cleared by a left release on the background.
class FollowUpGate {
  public:
    void OnLeftDownOnBackground() { set_ = true; }
    void OnLeftUpPreTranslated() { set_ = true; }
    void OnLeftUpOnBackground() { set_ = false; }
    bool IsSet() const { return set_; }

  private:
    bool set_ = false;
};

// The action waiting for the timer and the value kept with it.
class FollowUpState {
  public:
    // A slider follow-up, armed only while the gate is set; true when armed
    // (the caller then restarts the timer).
    bool ArmSlider(const FollowUpGate& gate, int pendingAction, double sliderValue);
    void Arm(int pendingAction) {
        action_ = pendingAction;
        value_ = 0;
    }
    int Action() const { return action_; }
    int Value() const { return value_; }
    void Clear() { action_ = kActionNone; }

  private:
    int action_ = kActionNone;
    int value_ = 0;
};

}  // namespace zul::app
