// SPDX-License-Identifier: GPL-2.0-or-later
// The skinned tooltip: a small dark panel that shows a control's one-sentence
// description after the usual delay, near the pointer when the pointer rests
// on the control, under the control when the keyboard brings it focus. It
// hides when the pointer leaves, on any press or key, and when the control
// goes away. The controls tell of their text through their `hoverHelp`
// signal; for keyboard focus the text is the control's accessible description,
// which SkinWidget::SetDescription sets.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace zul::skin {

// The panel itself; it never takes the pointer or the keyboard.
class HelpTip : public QWidget {
    Q_OBJECT

  public:
    HelpTip();
    const QString& Text() const { return text_; }
    // Sets the text, sizes the panel to it and places it at `at` (global),
    // kept inside the available area of the screen there; when it would run
    // off the bottom it goes above `above` instead. `owner`, the control it
    // helps with, ties it to that control's window where popups are placed
    // by their parent window (Wayland).
    void ShowText(const QString& text, QPoint at, int above, QWidget* owner = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
};

class HoverHelp : public QObject {
    Q_OBJECT

  public:
    explicit HoverHelp(QObject* parent = nullptr);
    ~HoverHelp() override;

    // Shows the help of `control` (which must have a `hoverHelp(QString)` signal).
    // Returns false for a widget without one.
    bool Watch(QWidget* control);
    // Watches every child of `window` that has a `hoverHelp(QString)` signal,
    // its own children left to it; returns how many.
    int WatchChildren(QWidget* window);

    HelpTip* Tip() const { return tip_.get(); }
    bool Shown() const { return tip_->isVisible(); }
    // The control the shown or awaited text belongs to.
    QWidget* Control() const { return control_; }
    // The wait before the text shows: the platform's tooltip delay.
    static int DelayMs();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private Q_SLOTS:
    void OnHoverHelp(const QString& text);

  private:
    void Arm(QWidget* control, const QString& text, QPoint at, int above);
    void ShowNow();
    void Hide();

    std::unique_ptr<HelpTip> tip_;
    QTimer delay_;
    QPointer<QWidget> control_;
    QString text_;
    QPoint at_;
    int above_ = 0;
    bool listening_ = false;
};

}  // namespace zul::skin
