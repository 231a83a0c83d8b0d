/*
 * A borderless numeric edit field drawn in the skin's font and colours. After each key release the
 * typed text is parsed into a float, the value is pushed to a linked slider, and a command is
 * sent. SetValue works the other way, formatting a value into the text. Key events are also copied
 * to the parent widget. The V2 variant differs only in sending the help notification.
 */
#include "skin/BitmapEdit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <cstdio>
#include <memory>

#include "skin/BitmapSlider.h"
#include "skin/SkinStyle.h"

namespace zul::skin {

CBitmapEditCtrl::CBitmapEditCtrl(QWidget* parent, int controlId) : SkinWnd<QLineEdit>(parent) {
    SetControlId(controlId);
    SetSendsHelp(false);
    setFrame(false);
    setFont(MakeFont(kTextHeight));
    QPalette p = palette();
    p.setColor(QPalette::Text, kEditTextColor);
    p.setColor(QPalette::Base, kEditBackColor);
    p.setColor(QPalette::Window, kEditBackColor);
    setPalette(p);
}

bool CBitmapEditCtrl::ParseValue(const QString& text, int width, float& value) {
    static constexpr const char* kFormats[] = {"%4f", "%1f", "%2f", "%3f", "%4f", "%5f",
                                               "%6f", "%7f", "%8f", "%9f", "%10f"};
    // A width from 1 to 10 selects "%<width>f", so at most that many characters are read: with
    // width 3, "12345" becomes 123. Any other width falls back to "%4f".
    const char* format = width >= 1 && width <= 10 ? kFormats[width] : kFormats[0];
    const QByteArray bytes = text.toLatin1();
    float parsed = 0.0f;
    // The value is written only after a successful conversion, so a failed parse leaves the
    // caller's value untouched.
    if (std::sscanf(bytes.constData(), format, &parsed) != 1) {
        return false;
    }
    value = parsed;
    return true;
}

void CBitmapEditCtrl::SetValue(float value) {
    value_ = value;
    // The integer form truncates toward zero, so 2.7 shows "2". The other form rounds to two
    // decimals and shows "2.70". In both cases value_ keeps the full float.
    setText(integer_ ? QString::number(static_cast<int>(value))
                     : QString::asprintf("%.2f", static_cast<double>(value)));
    if (linked_) {
        linked_->SetValue(value);
    }
    SendCommand();
}

void CBitmapEditCtrl::SetTextAndParse(const QString& text) {
    setText(text);
    TextChanged();
}

// A text that holds no number leaves the value as it was.
void CBitmapEditCtrl::TextChanged() {
    if (ParseValue(text(), parseWidth_, value_) && linked_) {
        linked_->SetValue(value_);
    }
    SendCommand();
}

// Keys go to the parent as well, unchanged: the message box captures them.
void CBitmapEditCtrl::keyPressEvent(QKeyEvent* event) {
    if (parentWidget()) {
        // The parent receives its own clone, which is freed after the synchronous send. The
        // original event is then accepted so it does not propagate a second time.
        std::unique_ptr<QEvent> copy(event->clone());
        QCoreApplication::sendEvent(parentWidget(), copy.get());
    }
    QLineEdit::keyPressEvent(event);
    event->accept();
}

void CBitmapEditCtrl::keyReleaseEvent(QKeyEvent* event) {
    if (parentWidget()) {
        std::unique_ptr<QEvent> copy(event->clone());
        QCoreApplication::sendEvent(parentWidget(), copy.get());
    }
    QLineEdit::keyReleaseEvent(event);
    event->accept();
    // A read-only field skips parsing, so its value changes only through SetValue.
    if (!isReadOnly()) {
        TextChanged();
    }
}

void CBitmapEditCtrl::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (frame_.isValid()) {
        QPainter painter(this);
        painter.setPen(frame_);
        // The rectangle is shrunk by one pixel so the one-pixel pen stays inside the widget. A
        // default, invalid colour draws no frame.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

CBitmapEditCtrlV2::CBitmapEditCtrlV2(QWidget* parent, int controlId)
    : CBitmapEditCtrl(parent, controlId) {
    SetSendsHelp(true);
}

}  // namespace zul::skin
