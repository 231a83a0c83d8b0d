#include "app/settings/WindowsSection.h"

#include "app/settings/SectionWidgets.h"
#include "config/ProfileEditor.h"

namespace zul::app {

namespace {

// The wheel's number box has no number of its own in the window's table; it
// takes the next free one after the pointer's.
constexpr int kWheelBox = 1090;

const SliderSpec kSpecs[] = {
    {Slider::kWheelLines, 1040, kWheelBox, 49, EdgeRect(14, 132, 203, 166),
     EdgeRect(204, 134, 256, 160), kLeftColumnImages},
    {Slider::kDoubleClick, 1013, 1088, 50, EdgeRect(299, 208, 570, 242),
     EdgeRect(576, 213, 627, 239), kRightColumnImages},
    {Slider::kPointer, 1041, 1089, 51, EdgeRect(299, 322, 570, 356), EdgeRect(576, 331, 613, 349),
     kRightColumnImages},
};

struct CaptionSpec {
    const char* text;
    QRect rect;
    bool bold;
    Qt::Alignment align;
};

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

const CaptionSpec kCaptions[] = {
    {"Scroll wheel speed", EdgeRect(17, 112, 200, 130), true, kLeft},
    {"unit", EdgeRect(204, 116, 256, 132), false, kCentre},
    {"lines", EdgeRect(260, 134, 296, 160), false, kLeft},
    {"1", EdgeRect(17, 166, 40, 180), false, kLeft},
    {"20", EdgeRect(170, 166, 200, 180), false, kRight},
    {"Double click speed", EdgeRect(302, 186, 500, 205), true, kLeft},
    {"unit", EdgeRect(576, 192, 627, 208), false, kCentre},
    {"slow", EdgeRect(302, 244, 360, 258), false, kLeft},
    {"fast", EdgeRect(510, 244, 568, 258), false, kRight},
    {"Pointer speed", EdgeRect(302, 300, 500, 319), true, kLeft},
    {"1", EdgeRect(302, 356, 330, 370), false, kLeft},
    {"11", EdgeRect(540, 356, 568, 370), false, kRight},
    {"notch", EdgeRect(576, 350, 627, 364), false, kCentre},
};

}  // namespace

QString WindowsSection::PlaceLine() const {
    return PointerPlaceLine(place_);
}

void WindowsSection::Create(SectionHost& host) {
    host_ = &host;
    QWidget* window = host.Window();
    captions_.push_back(MakeCaption(window, QStringLiteral("Windows settings"),
                                    EdgeRect(17, 68, 400, 87), kLeft, true, 15));
    captions_.push_back(MakeCaption(window, PlaceLine(), EdgeRect(17, 88, 630, 104), kLeft));
    for (const CaptionSpec& c : kCaptions) {
        captions_.push_back(
            MakeCaption(window, QString::fromLatin1(c.text), c.rect, c.align, c.bold));
    }
    for (const SliderSpec& spec : kSpecs) {
        sliders_.push_back(std::make_unique<BoundSlider>(host, spec));
    }
    onePage_ =
        new SkinCheckBox(window, kOnePage, QStringLiteral("One Page"), EdgeRect(27, 186, 200, 209));
    precision_ =
        new SkinCheckBox(window, kEnhancePrecision, QStringLiteral("Enhance pointer precision"),
                         EdgeRect(310, 374, 540, 397));
    // The double-clicks count inside (390, 248)-(482, 283); the button is one row taller.
    test_ = new DoubleClickTest(window, EdgeRect(390, 248, 482, 283));
    ShowSwitches();
}

BoundSlider& WindowsSection::Bound(Slider slider) {
    for (auto& bound : sliders_) {
        if (bound->Spec().slider == slider) {
            return *bound;
        }
    }
    return *sliders_.front();
}

void WindowsSection::ShowSwitches() {
    const ProfileEditor& editor = host_->Editor();
    onePage_->SetChecked(editor.OnePage());
    precision_->SetChecked(editor.EnhancePrecision());
}

void WindowsSection::SetShown(bool shown) {
    for (QWidget* caption : captions_) {
        caption->setVisible(shown);
    }
    for (auto& bound : sliders_) {
        bound->SetShown(shown);
    }
    onePage_->setVisible(shown);
    precision_->setVisible(shown);
    test_->SetShown(shown);
}

void WindowsSection::Refresh() {
    for (auto& bound : sliders_) {
        bound->Refresh();
    }
    ShowSwitches();
}

bool WindowsSection::OnMessage(const skin::SkinMessage& message) {
    if (host_ == nullptr) {
        return false;
    }
    for (auto& bound : sliders_) {
        bool changed = false;
        if (bound->OnMessage(message, changed)) {
            // Moving the wheel slider unchecks "One Page".
            ShowSwitches();
            return true;
        }
    }
    if (message.message != skin::kMsgCommand) {
        return false;
    }
    ProfileEditor& editor = host_->Editor();
    switch (skin::LowWord(message.first)) {
        case kOnePage:
            editor.SetOnePage(onePage_->IsChecked());
            Bound(Slider::kWheelLines).SliderControl()->update();
            return true;
        case kEnhancePrecision:
            editor.SetEnhancePrecision(precision_->IsChecked());
            return true;
        default:
            return false;
    }
}

bool WindowsSection::PerformFollowUp(int pendingAction, int roundedValue) {
    for (auto& bound : sliders_) {
        if (bound->PerformFollowUp(pendingAction, roundedValue)) {
            return true;
        }
    }
    return false;
}

}  // namespace zul::app
