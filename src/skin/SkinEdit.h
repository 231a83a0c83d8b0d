// SPDX-License-Identifier: GPL-2.0-or-later
// Numeric edit fields: light grey text on near-black, a value read with a
// limited parse width, and a linked control that follows the value.
#pragma once

#include <QLineEdit>

#include "skin/SkinWidget.h"

namespace zul::skin {

class SkinSlider;

class SkinEdit : public SkinWidget<QLineEdit> {
    Q_OBJECT

  public:
    explicit SkinEdit(QWidget* parent = nullptr, int controlId = 0);

    // Shows the value ("%.2f", or "%d" with the integer switch), passes it on
    // and emits `changed`.
    void SetValue(float value);
    float Value() const { return value_; }
    // The range SetRange gave (0 and 0 without one).
    float Minimum() const { return minimum_; }
    float Maximum() const { return maximum_; }
    // Sets the text as typed: it is parsed, passed on and `changed` emitted.
    void SetTextAndParse(const QString& text);
    void SetParseWidth(int width) { parseWidth_ = width; }
    void SetInteger(bool on) { integer_ = on; }
    void SetLinkedControl(SkinSlider* slider) { linked_ = slider; }
    SkinSlider* LinkedControl() const { return linked_; }
    bool HasRange() const { return hasRange_; }
    // The range a typed value is clamped into when the field is left or Enter
    // is pressed; without one, the linked slider's range.
    void SetRange(float minimum, float maximum);
    // Ends typing: the text's value, clamped into the range, is shown, passed
    // on and `changed` emitted; a text without a number shows the last value again.
    // Fields without a range or a linked slider keep their text as typed.
    void CommitTyped();
    // The user has typed since the box last showed a value: the text is
    // theirs, and nothing but a commit (Enter, leaving the box) rewrites it.
    bool IsTyping() const { return typed_; }
    // True while the box hands its value to the linked slider: the slider's
    // notification then comes from the box, not from the user's pointer.
    bool PassingOn() const { return passingOn_; }
    void SetFrameColor(QColor color) {
        frame_ = color;
        update();
    }

    // Moves the value by `units` whole units (a notch of the wheel, Up or
    // Down) within the range, as a value typed and taken would be. Only a
    // field with a linked slider that can be written moves; false otherwise.
    bool StepBy(int units);

    // Reads a number from `text` as "%<width>f" would in the C locale: leading
    // blanks skipped, then at most `width` characters (4 unless 1..10).
    static bool ParseValue(const QString& text, int width, float& value);
    // "%.2f" in the C locale, or the truncated integer.
    static QString FormatValue(float value, bool integer);

  Q_SIGNALS:
    // The value was set or the text edited.
    void changed();
    // The pointer came to rest on a field that tells its help text.
    void hoverHelp(const QString& text);

  protected:
    void AnnounceHoverHelp(const QString& text) override { Q_EMIT hoverHelp(text); }
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void TextChanged();
    void PassOn(float value);
    // A box of numbers (one with a range or a linked slider), not free text.
    bool HoldsNumber() const { return hasRange_ || linked_ != nullptr; }
    // Escape while the text differs from what the box showed when it took the
    // focus: that text comes back; false when there was nothing to restore.
    bool RestoreFocusText();

    float value_ = 0.0f;
    int parseWidth_ = 4;
    bool integer_ = false;
    SkinSlider* linked_ = nullptr;
    QColor frame_;
    bool hasRange_ = false;
    float minimum_ = 0.0f, maximum_ = 0.0f;
    bool typed_ = false;    // the text was typed since the last commit
    bool stepped_ = false;  // the pressed key stepped the value
    bool edited_ = false;   // the text was edited since the last key release
    bool inKeyPress_ = false;
    bool passingOn_ = false;
    QString focusText_;  // the text when the box took the focus
    WheelSteps wheel_;
};

// The same field that also announces its help text on hover.
class SkinHelpEdit : public SkinEdit {
    Q_OBJECT

  public:
    explicit SkinHelpEdit(QWidget* parent = nullptr, int controlId = 0);
};

}  // namespace zul::skin
