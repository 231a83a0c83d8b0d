// SPDX-License-Identifier: GPL-2.0-or-later
// A window of the program destroyed from outside (xdotool windowclose, a
// desktop that tears down its clients' windows): Qt keeps the widget and
// believes it shown, so without a watch the program would live on with no
// window. The watch sees the X server's destroy notice for a shown top-level
// window of ours that Qt did not destroy itself, and says so once.
#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

namespace zul::app {

class WindowLossWatch final : public QAbstractNativeEventFilter {
  public:
    // Installs itself on the application while it lives. `lost` runs on the
    // GUI thread, outside the event that told of the loss, the first time.
    explicit WindowLossWatch(std::function<void()> lost);
    ~WindowLossWatch() override;
    WindowLossWatch(const WindowLossWatch&) = delete;
    WindowLossWatch& operator=(const WindowLossWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    std::function<void()> lost_;
    bool told_ = false;
};

}  // namespace zul::app
