// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/settings/BoundSlider.h"

#include <cmath>

#include "app/main/Section.h"
#include "i18n/Translations.h"

namespace zul::app {

namespace {

// A thumb without an image still needs a width to keep within the track.
constexpr int kFallbackThumbWidth = 10;
// The number boxes read at most four characters, as the toolkit's default.
constexpr int kParseWidth = 4;

struct SliderHelp {
    const char* slider;
    const char* box;
};

// The help of a slider and its number box.
SliderHelp HelpOf(Slider slider) {
    switch (slider) {
        case Slider::kWheelLines:
            return {QT_TRANSLATE_NOOP("Sections",
                                      "Sets how many lines one notch of the wheel scrolls."),
                    QT_TRANSLATE_NOOP("Sections",
                                      "Type how many lines one notch of the wheel scrolls.")};
        case Slider::kDoubleClick:
            return {
                QT_TRANSLATE_NOOP("Sections",
                                  "Sets how quickly two clicks must follow each other to count as "
                                  "a double click."),
                QT_TRANSLATE_NOOP("Sections", "Type the double-click speed, from slow to fast.")};
        case Slider::kPointer:
            return {
                QT_TRANSLATE_NOOP("Sections", "Sets how fast the pointer moves on the desktop."),
                QT_TRANSLATE_NOOP("Sections", "Type the pointer speed on the desktop.")};
        case Slider::kAcceleration:
            return {
                QT_TRANSLATE_NOOP("Sections",
                                  "Sets how strongly the mouse speeds the pointer up on quick "
                                  "moves, in percent."),
                QT_TRANSLATE_NOOP("Sections",
                                  "Type the degree of the mouse's own acceleration, in percent.")};
        case Slider::kAngleSnapping:
            return {
                QT_TRANSLATE_NOOP("Sections",
                                  "Sets how much the mouse straightens nearly straight movements."),
                QT_TRANSLATE_NOOP("Sections", "Type the level of angle snapping, 0 to 10.")};
        case Slider::kJitterCorrection:
            return {
                QT_TRANSLATE_NOOP(
                    "Sections", "Sets how much the mouse smooths out small shakes of the pointer."),
                QT_TRANSLATE_NOOP("Sections", "Type the level of jitter correction, 0 to 10.")};
        case Slider::kCpi1:
            return {QT_TRANSLATE_NOOP("Sections",
                                      "Sets the sensor's resolution while the CPI light is off."),
                    QT_TRANSLATE_NOOP(
                        "Sections",
                        "Type the resolution in counts per inch while the CPI light is off.")};
        case Slider::kCpi2:
            return {QT_TRANSLATE_NOOP("Sections",
                                      "Sets the sensor's resolution while the CPI light is on."),
                    QT_TRANSLATE_NOOP(
                        "Sections",
                        "Type the resolution in counts per inch while the CPI light is on.")};
        case Slider::kReportRate:
            return {
                QT_TRANSLATE_NOOP(
                    "Sections",
                    "Sets how many times a second the mouse reports its movement to the computer."),
                QT_TRANSLATE_NOOP("Sections", "Type the report rate in reports per second.")};
        case Slider::kBrightness:
            return {
                QT_TRANSLATE_NOOP("Sections", "Sets the brightness of the mouse's little screen."),
                QT_TRANSLATE_NOOP("Sections", "Type the brightness of the mouse's little screen.")};
        case Slider::kContrast:
            return {
                QT_TRANSLATE_NOOP("Sections", "Sets the contrast of the mouse's little screen."),
                QT_TRANSLATE_NOOP("Sections", "Type the contrast of the mouse's little screen.")};
    }
    return {"", ""};
}

}  // namespace

BoundSlider::BoundSlider(SectionHost& host, const SliderLayout& layout)
    : host_(host), editor_(host.Editor()), layout_(layout) {
    QWidget* window = host.Window();
    slider_ = new skin::SkinSlider(window, layout.sliderId);
    slider_->LoadImages(&host.Skin(), layout.images.track, layout.images.trackDisabled,
                        layout.images.thumb, layout.images.thumbDisabled);
    slider_->setGeometry(layout.sliderRect);
    const int thumb =
        slider_->ThumbRect().width() > 0 ? slider_->ThumbRect().width() : kFallbackThumbWidth;
    slider_->SetPixelRange(thumb / 2, layout.sliderRect.width() - 1 - thumb / 2);
    const ControlRange range = RangeOf(layout.slider);
    slider_->SetRange(static_cast<float>(range.minimum), static_cast<float>(range.maximum));
    slider_->hide();
    connect(slider_, &skin::SkinSlider::valueChanged, this, &BoundSlider::OnSliderSet);
    connect(slider_, &skin::SkinSlider::released, this, &BoundSlider::OnSliderSet);
    connect(slider_, &skin::SkinSlider::dragMoved, this, &BoundSlider::OnDragMoved);
    connect(slider_, &skin::SkinSlider::dragEnded, this, &BoundSlider::OnDragEnded);

    box_ = new skin::SkinHelpEdit(window, layout.boxId);
    box_->setGeometry(layout.boxRect);
    box_->SetInteger(true);
    box_->SetParseWidth(kParseWidth);
    box_->SetLinkedControl(slider_);
    box_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Leaving the box shows what is stored, so a typed value outside the
    // range is not left on screen while another is written.
    connect(box_, &QLineEdit::editingFinished, this, &BoundSlider::ShowStoredInBox);
    connect(box_, &skin::SkinEdit::changed, this, &BoundSlider::OnBoxChanged);
    i18n::OnLanguage(this, [this] {
        const SliderHelp help = HelpOf(layout_.slider);
        slider_->SetDescription(i18n::Tr("Sections", help.slider));
        box_->SetDescription(i18n::Tr("Sections", help.box));
    });
    box_->hide();
    Refresh();
}

void BoundSlider::SetAccessibleName(const QString& name) {
    slider_->setAccessibleName(name);
    box_->setAccessibleName(name);
}

void BoundSlider::SetShown(bool shown) {
    slider_->setVisible(shown);
    box_->setVisible(shown);
}

void BoundSlider::SetSliderQuietly(double value) {
    updating_ = true;
    slider_->SetValue(static_cast<float>(value));
    updating_ = false;
}

void BoundSlider::ShowStoredInBox() {
    box_->setText(QString::number(editor_.StoredSliderValue(layout_.slider)));
}

void BoundSlider::Refresh() {
    SetSliderQuietly(editor_.SliderValue(layout_.slider));
    ShowStoredInBox();
    const bool enabled = editor_.SliderEnabled(layout_.slider);
    slider_->setEnabled(enabled);
    box_->setEnabled(enabled);
}

void BoundSlider::TakeSliderValue(double value) {
    // The mouse keeps whole steps: the slider's place is rounded to one, so
    // that box, preview and stored value are the same number.
    editor_.SetSlider(layout_.slider, std::round(value));
    host_.ArmSliderFollowUp(layout_.pendingAction, editor_.SliderValue(layout_.slider));
    // The user moved the slider itself (the wheel over it while the box had
    // the keyboard): its value is the one now, not the text half typed.
    if (box_->IsTyping()) {
        updating_ = true;
        box_->SetValue(static_cast<float>(editor_.StoredSliderValue(layout_.slider)));
        updating_ = false;
    }
}

void BoundSlider::TakeTypedValue() {
    // A text that holds no number (an emptied box) changes nothing.
    float typed = 0.0f;
    if (!skin::SkinEdit::ParseValue(box_->text(), kParseWidth, typed)) {
        return;
    }
    // While the user types, only a value within the range moves the slider
    // and the previews: "2" on the way to "2400" is not a CPI of 100. The
    // box brings the value into the range when the typing is taken.
    const double whole = std::trunc(static_cast<double>(typed));
    const ControlRange range = RangeOf(layout_.slider);
    if (box_->IsTyping() && !(whole >= range.minimum && whole <= range.maximum)) {
        return;
    }
    editor_.SetSlider(layout_.slider, whole);
    SetSliderQuietly(editor_.SliderValue(layout_.slider));
}

void BoundSlider::OnSliderSet() {
    // What the section itself sets is not the user's; what the box hands the
    // slider is taken when the box tells of it, and never arms the follow-up
    // that would write over the box while it is typed in.
    if (updating_ || box_->PassingOn()) {
        return;
    }
    TakeSliderValue(static_cast<double>(slider_->GetValue()));
    Q_EMIT touched();
}

void BoundSlider::OnBoxChanged() {
    if (updating_) {
        return;
    }
    TakeTypedValue();
    Q_EMIT touched();
}

void BoundSlider::OnDragMoved(float value) {
    TakeSliderValue(static_cast<double>(value));
}

void BoundSlider::OnDragEnded(float value) {
    TakeSliderValue(static_cast<double>(value));
    SetSliderQuietly(editor_.SliderValue(layout_.slider));
}

bool BoundSlider::PerformFollowUp(int pendingAction) {
    if (pendingAction != layout_.pendingAction) {
        return false;
    }
    // The box shows the value the mouse will get, unless the user is
    // typing in it: their text stays until they take it.
    if (!box_->IsTyping()) {
        ShowStoredInBox();
    }
    return true;
}

}  // namespace zul::app
