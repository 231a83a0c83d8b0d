// SPDX-License-Identifier: GPL-2.0-or-later
// The "Test" area of the Windows settings section: a double-click inside it
// lights the "Test" button for a moment. The double-click is recognised here,
// with the time the section's slider stands for, so that the user can try a
// speed before APPLY gives it to the desktop.
// The area is the button too: it is drawn disabled until a double-click.
#pragma once

#include <QTimer>
#include <functional>
#include <optional>

#include "skin/SkinWidget.h"

namespace zul::app {

class DoubleClickTest : public skin::SkinWidget<QWidget> {
    Q_OBJECT

  public:
    static constexpr int kButtonId = 1046;
    // How long each stage of the light sequence lasts.
    static constexpr int kEnabledMs = 500;
    static constexpr int kBeforeLitMs = 150;
    static constexpr int kLitMs = 500;

    enum class Stage { kIdle, kEnabled, kWaiting, kLit };

    // `doubleClickMs`: the longest time between two presses that still makes
    // a double-click, asked at each press.
    DoubleClickTest(QWidget* window, const QRect& rect, std::function<int()> doubleClickMs);

    void SetShown(bool shown);
    Stage CurrentStage() const { return stage_; }
    // The button's look: enabled from the double-click until the end, lit in the last stage.
    bool ButtonEnabled() const { return stage_ != Stage::kIdle; }
    bool ButtonLit() const { return stage_ == Stage::kLit; }

    // The sequence: enabled, 500 ms, 150 ms more, lit, 500 ms, disabled.
    void Start();
    // The current stage's time is up: the next stage (the stage timer calls it).
    void AdvanceStage();
    const QTimer& StageTimer() const { return stageTimer_; }

  Q_SIGNALS:
    // The pointer came to rest on the control, whose help text this is.
    void hoverHelp(const QString& text);

  protected:
    void AnnounceHoverHelp(const QString& text) override { Q_EMIT hoverHelp(text); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Stop();
    void SetStage(Stage stage);
    // A left press at `at` (ms, the event's time stamp).
    void OnLeftPress(quint64 at);

    std::function<int()> doubleClickMs_;
    // The press that waits for its second one; the last press seen.
    std::optional<quint64> firstPress_;
    std::optional<quint64> lastPress_;
    Stage stage_ = Stage::kIdle;
    QTimer stageTimer_;
};

}  // namespace zul::app
