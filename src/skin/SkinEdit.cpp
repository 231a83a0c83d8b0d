// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinEdit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "skin/SkinAccessible.h"
#include "skin/SkinSlider.h"
#include "skin/SkinStyle.h"

namespace zul::skin {

SkinEdit::SkinEdit(QWidget* parent, int controlId) : SkinWidget<QLineEdit>(parent) {
    SetControlId(controlId);
    SetSendsHelp(false);
    setFrame(false);
    setFont(MakeFont(kTextHeight));
    QPalette p = palette();
    p.setColor(QPalette::Text, kEditTextColor);
    p.setColor(QPalette::Base, kEditBackColor);
    p.setColor(QPalette::Window, kEditBackColor);
    setPalette(p);
    // However the number on screen changed (typed, set, or written by the
    // owner), a screen reader hears of it.
    // Fields of free text (a key's name, the message box's input) have no value to tell.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        float shown = value_;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(this);
        if (iface != nullptr && iface->valueInterface() != nullptr && ParseValue(text, 10, shown)) {
            NotifyValueChanged(this, shown);
        }
    });
    // What the user changes is read when its key is released; an edit
    // without a key (a paste from the menu) at once. Keys that only move the
    // cursor or the selection change nothing.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (isReadOnly()) {
            return;
        }
        typed_ = true;
        edited_ = true;
        if (!inKeyPress_) {
            edited_ = false;
            TextChanged();
        }
    });
}

bool SkinEdit::ParseValue(const QString& text, int width, float& value) {
    const int limit = width >= 1 && width <= 10 ? width : 4;
    const QByteArray bytes = text.toLatin1();
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p < end && std::isspace(static_cast<unsigned char>(*p))) {
        ++p;
    }
    end = std::min(end, p + limit);
    // The longest prefix that reads as [sign] digits [. digits] [e [sign] digits].
    const char* q = p;
    bool negative = false;
    if (q < end && (*q == '+' || *q == '-')) {
        negative = *q == '-';
        ++q;
    }
    const char* number = q;
    int digits = 0;
    while (q < end && std::isdigit(static_cast<unsigned char>(*q))) {
        ++q;
        ++digits;
    }
    if (q < end && *q == '.') {
        ++q;
        while (q < end && std::isdigit(static_cast<unsigned char>(*q))) {
            ++q;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (q < end && (*q == 'e' || *q == 'E')) {
        const char* e = q + 1;
        if (e < end && (*e == '+' || *e == '-')) {
            ++e;
        }
        if (e < end && std::isdigit(static_cast<unsigned char>(*e))) {
            while (e < end && std::isdigit(static_cast<unsigned char>(*e))) {
                ++e;
            }
            q = e;
        }
    }
    float parsed = 0.0f;
    const auto result = std::from_chars(number, q, parsed, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) {
        return false;
    }
    if (result.ec == std::errc::result_out_of_range) {
        parsed = std::numeric_limits<float>::max();
    }
    value = negative ? -parsed : parsed;
    return true;
}

QString SkinEdit::FormatValue(float value, bool integer) {
    if (integer) {
        return QString::number(static_cast<int>(value));
    }
    return QLocale::c().toString(static_cast<double>(value), 'f', 2);
}

void SkinEdit::SetValue(float value) {
    value_ = value;
    typed_ = false;
    edited_ = false;
    setText(FormatValue(value, integer_));
    PassOn(value);
    Q_EMIT changed();
}

void SkinEdit::PassOn(float value) {
    if (linked_ == nullptr) {
        return;
    }
    passingOn_ = true;
    linked_->SetValue(value);
    passingOn_ = false;
}

void SkinEdit::SetRange(float minimum, float maximum) {
    hasRange_ = true;
    minimum_ = minimum;
    maximum_ = maximum;
}

void SkinEdit::CommitTyped() {
    typed_ = false;
    // A field without range or slider holds free text (the message box's input).
    if (!hasRange_ && !linked_) {
        return;
    }
    float value = value_;
    ParseValue(text(), parseWidth_, value);
    if (hasRange_) {
        value = std::clamp(value, minimum_, std::max(minimum_, maximum_));
    } else if (linked_) {
        value =
            std::clamp(value, linked_->Minimum(), std::max(linked_->Minimum(), linked_->Maximum()));
    }
    SetValue(value);
    // Taken: Escape has nothing left to undo.
    focusText_ = text();
}

bool SkinEdit::RestoreFocusText() {
    if (isReadOnly() || !HoldsNumber() || text() == focusText_) {
        return false;
    }
    setText(focusText_);
    selectAll();
    typed_ = false;
    edited_ = false;
    TextChanged();
    return true;
}

bool SkinEdit::StepBy(int units) {
    // Only a slider's number box steps: other fields keep their own steps
    // (a spin box's) or hold free text.
    if (isReadOnly() || linked_ == nullptr) {
        return false;
    }
    // The value on screen, typed or not, is the one that moves.
    float value = value_;
    ParseValue(text(), parseWidth_, value);
    const float low = hasRange_ ? minimum_ : linked_->Minimum();
    const float high = std::max(low, hasRange_ ? maximum_ : linked_->Maximum());
    const float whole = integer_ ? std::trunc(value) : std::round(value);
    SetValue(std::clamp(whole + static_cast<float>(units), low, high));
    return true;
}

void SkinEdit::wheelEvent(QWheelEvent* event) {
    if (isReadOnly() || linked_ == nullptr) {
        SkinWidget<QLineEdit>::wheelEvent(event);
        return;
    }
    const QPoint delta = event->angleDelta();
    const int notches = wheel_.Add(delta.y() != 0 ? delta.y() : delta.x());
    const int unit = event->modifiers() & Qt::ShiftModifier ? SkinSlider::kPageUnits : 1;
    if (notches != 0) {
        StepBy(notches * unit);
    }
    event->accept();
}

void SkinEdit::focusInEvent(QFocusEvent* event) {
    focusText_ = text();
    SkinWidget<QLineEdit>::focusInEvent(event);
}

void SkinEdit::focusOutEvent(QFocusEvent* event) {
    // Taken before the line edit says its editing finished, so that those
    // who hear it meet the value taken. The box's own menu (cut, copy,
    // paste) does not end the typing.
    if (typed_ && !isReadOnly() && event->reason() != Qt::PopupFocusReason) {
        CommitTyped();
    }
    SkinWidget<QLineEdit>::focusOutEvent(event);
}

void SkinEdit::SetTextAndParse(const QString& text) {
    setText(text);
    typed_ = true;
    TextChanged();
}

// A text that holds no number leaves the value as it was.
void SkinEdit::TextChanged() {
    if (ParseValue(text(), parseWidth_, value_)) {
        PassOn(value_);
    }
    Q_EMIT changed();
}

// Keys go to the parent as well, unchanged: the message box captures them.
void SkinEdit::keyPressEvent(QKeyEvent* event) {
    // Escape undoes the typing in the box; only with nothing to undo does it
    // reach the window (and close it).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        RestoreFocusText()) {
        event->accept();
        return;
    }
    if (parentWidget()) {
        std::unique_ptr<QEvent> copy(event->clone());
        QCoreApplication::sendEvent(parentWidget(), copy.get());
    }
    stepped_ = false;
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        const int unit = event->modifiers() & Qt::ShiftModifier ? SkinSlider::kPageUnits : 1;
        stepped_ = StepBy(event->key() == Qt::Key_Up ? unit : -unit);
        if (stepped_) {
            event->accept();
            return;
        }
    }
    // Enter takes the typing before the line edit says its editing finished.
    if (!isReadOnly() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        CommitTyped();
    }
    inKeyPress_ = true;
    QLineEdit::keyPressEvent(event);
    inKeyPress_ = false;
    event->accept();
}

void SkinEdit::keyReleaseEvent(QKeyEvent* event) {
    if (parentWidget()) {
        std::unique_ptr<QEvent> copy(event->clone());
        QCoreApplication::sendEvent(parentWidget(), copy.get());
    }
    QLineEdit::keyReleaseEvent(event);
    event->accept();
    // A stepped value is already taken; its key's release types nothing.
    const bool stepKey = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (stepKey && stepped_) {
        return;
    }
    if (edited_ && !isReadOnly()) {
        edited_ = false;
        TextChanged();
    }
}

void SkinEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // The keyboard's mark on a field that can be written, over any frame.
    const bool focusMark = hasFocus() && !isReadOnly();
    if (frame_.isValid() || focusMark) {
        QPainter painter(this);
        painter.setPen(focusMark ? kAccentColor : frame_);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

SkinHelpEdit::SkinHelpEdit(QWidget* parent, int controlId) : SkinEdit(parent, controlId) {
    SetSendsHelp(true);
}

}  // namespace zul::skin
