// SPDX-License-Identifier: GPL-2.0-or-later
// The thin layer under every skinned control: hover and leave tracking, the
// help text it announces on hover, pointer capture. What a control did its
// owner learns from the control's own signals.
#pragma once

#include <QEnterEvent>
#include <QString>
#include <QWidget>

namespace zul::skin {

// Turns wheel deltas into whole notches, keeping the remainder, so that the
// small steps of touchpads and high-resolution wheels add up instead of
// being dropped.
class WheelSteps {
  public:
    // Notches for this delta (120 eighths of a degree each); positive away from the user.
    int Add(int angleDelta) {
        if ((angleDelta > 0 && pending_ < 0) || (angleDelta < 0 && pending_ > 0)) {
            pending_ = 0;  // a change of direction starts afresh
        }
        pending_ += angleDelta;
        const int notches = pending_ / kNotch;
        pending_ -= notches * kNotch;
        return notches;
    }
    void Reset() { pending_ = 0; }

  private:
    static constexpr int kNotch = 120;
    int pending_ = 0;
};

template <class Base>
class SkinWidget : public Base {
  public:
    using Base::Base;

    int ControlId() const { return controlId_; }
    void SetControlId(int id) { controlId_ = id; }
    const QString& Description() const { return description_; }
    // The one-sentence help; also the control's accessible description, which
    // the tooltip shows when the keyboard brings the control focus.
    void SetDescription(const QString& text) {
        description_ = text;
        this->setAccessibleDescription(text);
    }

    bool IsHovering() const { return hovering_; }
    // Hover on as the pointer's entry would set it (used by the gallery too).
    void SetHovering(bool on) {
        if (on && !hovering_) {
            hovering_ = true;
            OnHover();
        } else if (!on && hovering_) {
            hovering_ = false;
            OnLeave();
        }
    }

    void SetCapture() {
        if (this->isVisible()) {
            this->grabMouse();
        }
        captured_ = true;
    }
    void ReleaseCapture() {
        if (captured_ && this->isVisible()) {
            this->releaseMouse();
        }
        captured_ = false;
    }
    bool HasCapture() const { return captured_; }

  protected:
    // The pointer has come to rest on the control: the hover look and the help text.
    virtual void OnHover() {
        if (sendsHelp_ && !description_.isEmpty()) {
            AnnounceHoverHelp(description_);
        }
        this->update();
    }
    virtual void OnLeave() { this->update(); }
    void SetSendsHelp(bool on) { sendsHelp_ = on; }
    // A control that tells of its help text emits its `hoverHelp` signal here.
    virtual void AnnounceHoverHelp(const QString& /*text*/) {}

    void enterEvent(QEnterEvent* event) override {
        SetHovering(true);
        Base::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        SetHovering(false);
        Base::leaveEvent(event);
    }

  private:
    int controlId_ = 0;
    QString description_;
    bool hovering_ = false;
    bool captured_ = false;
    bool sendsHelp_ = true;
};

}  // namespace zul::skin
