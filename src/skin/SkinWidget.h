// The thin window layer under every skinned control: window timers by number,
// notifications to the owner, hover and leave tracking, pointer capture.
#pragma once

#include <QEnterEvent>
#include <QTimerEvent>
#include <QWidget>
#include <map>

#include "skin/SkinMessages.h"

namespace zul::skin {

// A window that takes notifications from its controls: the one handler plays
// the role of a message map.
class MessageTarget {
  public:
    virtual ~MessageTarget() = default;
    virtual void OnMessage(const SkinMessage& message) = 0;
};

// Delivers a message to the nearest window that handles messages, starting at
// `target` and going up its parent chain, so that controls grouped in plain
// containers still reach their owner. A message addressed to a window whose
// chain holds no handler goes to the undelivered-message handler; a null
// target (a control without owner) drops the message. Returns true when delivered.
bool SendSkinMessage(QObject* target, const SkinMessage& message);
// The handler that nearest target of `start` would be; null when none.
MessageTarget* NearestMessageTarget(QObject* start);

// Told of a message that reached no handler. The default aborts in debug
// builds (a lost notification is a wiring fault) and warns in release builds.
using UndeliveredMessageHandler = void (*)(const QObject* target, const SkinMessage& message);
// Replaces the handler; returns the previous one. Null restores the default.
UndeliveredMessageHandler SetUndeliveredMessageHandler(UndeliveredMessageHandler handler);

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

    void SetTimer(int id, int ms) {
        KillTimer(id);
        timers_[id] = this->startTimer(ms);
    }
    void KillTimer(int id) {
        auto it = timers_.find(id);
        if (it != timers_.end()) {
            this->killTimer(it->second);
            timers_.erase(it);
        }
    }
    bool HasTimer(int id) const { return timers_.count(id) != 0; }
    // Runs when a window timer fires; public so that an owner can drive it.
    virtual void OnTimer(int /*id*/) {}

    int ControlId() const { return controlId_; }
    void SetControlId(int id) { controlId_ = id; }
    const QString& Description() const { return description_; }
    void SetDescription(const QString& text) { description_ = text; }

    // Where notifications go: the parent unless another window was named.
    QWidget* NotifyTarget() const { return notify_ ? notify_ : this->parentWidget(); }
    void SetNotifyTarget(QWidget* target) { notify_ = target; }
    void Notify(const SkinMessage& message) { SendSkinMessage(NotifyTarget(), message); }
    void SendCommand(std::uint16_t code = kButtonClicked) {
        SkinMessage m;
        m.message = kMsgCommand;
        m.first = MakeParam(static_cast<std::uint16_t>(controlId_), code);
        m.second = reinterpret_cast<std::intptr_t>(static_cast<QWidget*>(this));
        m.window = this;
        Notify(m);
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
            SkinMessage m;
            m.message = kMsgHoverHelp;
            m.text = description_;
            m.second = reinterpret_cast<std::intptr_t>(static_cast<QWidget*>(this));
            m.window = this;
            Notify(m);
        }
        this->update();
    }
    virtual void OnLeave() { this->update(); }
    void SetSendsHelp(bool on) { sendsHelp_ = on; }

    void timerEvent(QTimerEvent* event) override {
        for (const auto& [id, qtId] : timers_) {
            if (qtId == event->timerId()) {
                OnTimer(id);
                return;
            }
        }
        Base::timerEvent(event);
    }
    void enterEvent(QEnterEvent* event) override {
        SetHovering(true);
        Base::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        SetHovering(false);
        Base::leaveEvent(event);
    }

  private:
    std::map<int, int> timers_;
    int controlId_ = 0;
    QString description_;
    QWidget* notify_ = nullptr;
    bool hovering_ = false;
    bool captured_ = false;
    bool sendsHelp_ = true;
};

}  // namespace zul::skin
