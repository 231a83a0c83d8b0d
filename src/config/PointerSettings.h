// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop's pointer settings in the four parameters the profiles carry:
// mouse speed 1..20, wheel lines (-1 for page-wise), double-click time in ms,
// and the three mouse parameters (thresholds and acceleration).
#pragma once

#include "config/SettingsConversions.h"
#include "device/UiText.h"

namespace zul {

class PointerSettings {
  public:
    virtual ~PointerSettings() = default;
    virtual int MouseSpeed() = 0;
    virtual int WheelScrollLines() = 0;
    virtual int DoubleClickTimeMs() = 0;
    virtual MouseParameters GetMouseParameters() = 0;
    // Each returns false when the desktop refused the value (it then stays as it was).
    virtual bool SetMouseSpeed(int speed) = 0;
    virtual bool SetWheelScrollLines(int lines) = 0;
    virtual bool SetDoubleClickTimeMs(int ms) = 0;
    virtual bool SetMouseParameters(const MouseParameters& parameters) = 0;
    // Why the last refused value was refused, when the settings can say;
    // empty otherwise.
    virtual UiText Refusal() const { return {}; }
};

// Settings held in memory, for tests and for tools that must not touch the desktop.
class MemoryPointerSettings final : public PointerSettings {
  public:
    int MouseSpeed() override { return speed; }
    int WheelScrollLines() override { return wheelLines; }
    int DoubleClickTimeMs() override { return doubleClickMs; }
    MouseParameters GetMouseParameters() override { return parameters; }
    bool SetMouseSpeed(int value) override {
        speed = value;
        ++writes;
        return true;
    }
    bool SetWheelScrollLines(int value) override {
        wheelLines = value;
        ++writes;
        return true;
    }
    bool SetDoubleClickTimeMs(int value) override {
        doubleClickMs = value;
        ++writes;
        return true;
    }
    bool SetMouseParameters(const MouseParameters& value) override {
        parameters = value;
        ++writes;
        return true;
    }

    int speed = 10;
    int wheelLines = 3;
    int doubleClickMs = 500;
    MouseParameters parameters = kEnhancedPrecision;
    int writes = 0;
};

}  // namespace zul
