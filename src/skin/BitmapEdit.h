// Numeric edit fields: light grey text on near-black, a value read with a
// limited parse width, and a linked control that follows the value.
#pragma once

#include <QLineEdit>

#include "skin/SkinWindow.h"

namespace zul::skin {

class CBitmapSliderCtrl;

class CBitmapEditCtrl : public SkinWnd<QLineEdit> {
  public:
    explicit CBitmapEditCtrl(QWidget* parent = nullptr, int controlId = 0);

    // Shows the value ("%.2f", or "%d" with the integer switch), passes it on and notifies.
    void SetValue(float value);
    float Value() const { return value_; }
    // Sets the text as typed: it is parsed, passed on and notified.
    void SetTextAndParse(const QString& text);
    void SetParseWidth(int width) { parseWidth_ = width; }
    void SetInteger(bool on) { integer_ = on; }
    void SetLinkedControl(CBitmapSliderCtrl* slider) { linked_ = slider; }
    void SetFrameColor(QColor color) {
        frame_ = color;
        update();
    }

    // Reads a number from `text` with the format the parse width selects.
    static bool ParseValue(const QString& text, int width, float& value);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void TextChanged();

    float value_ = 0.0f;
    int parseWidth_ = 4;
    bool integer_ = false;
    CBitmapSliderCtrl* linked_ = nullptr;
    QColor frame_;
};

// The same field that also sends the hover help notification.
class CBitmapEditCtrlV2 : public CBitmapEditCtrl {
  public:
    explicit CBitmapEditCtrlV2(QWidget* parent = nullptr, int controlId = 0);
};

}  // namespace zul::skin
