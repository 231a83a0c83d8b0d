// The "Test" area of the Windows settings section: a double-click inside it,
// recognised with the desktop's own double-click time, lights the "Test"
// button for a moment, so that the user can try the speed the desktop uses.
#pragma once

#include "skin/HoverButton.h"
#include "skin/SkinWindow.h"

namespace zul::app {

class DoubleClickTest : public skin::SkinWnd<QWidget> {
  public:
    static constexpr int kButtonId = 1046;
    // Window timers of the light sequence and their periods.
    static constexpr int kTimerLight = 1;
    static constexpr int kTimerLit = 2;
    static constexpr int kTimerOff = 3;
    static constexpr int kEnabledMs = 500;
    static constexpr int kBeforeLitMs = 150;
    static constexpr int kLitMs = 500;

    enum class Stage { kIdle, kEnabled, kWaiting, kLit };

    // The area covers `area`, the button `buttonRect`, both in the window's pixels.
    DoubleClickTest(QWidget* window, const QRect& area, const QRect& buttonRect);

    void SetShown(bool shown);
    Stage CurrentStage() const { return stage_; }
    skin::CHoverButtonV2* Button() const { return button_; }

    // The sequence: enabled, 500 ms, 150 ms more, lit, 500 ms, disabled.
    void Start();
    void OnTimer(int id) override;

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void Stop();

    skin::CHoverButtonV2* button_ = nullptr;
    Stage stage_ = Stage::kIdle;
};

}  // namespace zul::app
