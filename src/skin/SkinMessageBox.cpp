// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinMessageBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "i18n/Translations.h"
#include "macro/KeyTables.h"
#include "platform/ScanCodes.h"
#include "skin/HoverHelp.h"
#include "skin/SkinButton.h"
#include "skin/SkinEdit.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"
#include "skin/SkinTimings.h"
#include "skin/TextLayout.h"

namespace zul::skin {
namespace {

using namespace res;

// Close button, then image sets 1..8 by return code (set 5 unused).
constexpr std::array<int, 27> kDefaultImages = {
    kCloseNormal,
    kClosePressed,
    kCloseHover,  //
    kButtonANormal,
    kButtonAPressed,
    kButtonAHover,  // 1
    kButtonBNormal,
    kButtonBPressed,
    kButtonBHover,  // 2
    kButtonANormal,
    kButtonAPressed,
    kButtonAHover,  // 3
    kButtonBNormal,
    kButtonBPressed,
    kButtonBHover,  // 4
    0,
    0,
    0,  // 5
    kButtonBNormal,
    kButtonBPressed,
    kButtonBHover,  // 6
    kButtonBNormal,
    kButtonBPressed,
    kButtonBHover,  // 7
    kButtonBNormal,
    kButtonBPressed,
    kButtonBHover,  // 8
};

// The program's key names; keys the table does not know keep the desktop's name.
SkinMessageBox::KeyNamer& Namer() {
    // One namer shared by every box: SetKeyNamer assigns into this same static, and Capture calls
    // Namer() for each key, so a replacement takes effect for all boxes, open ones included.
    static SkinMessageBox::KeyNamer namer = [](const SkinMessageBox::CapturedKey& key, int qtKey) {
        // The extended flag is folded in through kExtendedBit, so an extended key and a plain key
        // with the same scan code look up different names.
        const MacroEvent code =
            static_cast<MacroEvent>(key.scanCode | (key.extended ? kExtendedBit : 0));
        const KeyName name = KeyCodeToName(code);
        if (name.found) {
            return QString::fromStdU16String(std::u16string(name.text));
        }
        // A key the table does not know falls back to the name Qt gives its key code, as the
        // desktop writes it.
        return QKeySequence(qtKey).toString(QKeySequence::NativeText);
    };
    return namer;
}

}  // namespace

// Only settings are stored here; the background, buttons and input field are built by InitDialog.
SkinMessageBox::SkinMessageBox(QWidget* owner)
    : SkinWidget<QDialog>(owner, Qt::Dialog | Qt::FramelessWindowHint),
      images_(kDefaultImages),
      textFormat_(Qt::AlignCenter | Qt::TextWordWrap),
      captionFormat_(Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine),
      textColor_(kTextColor),
      captionColor_(kTextColor),
      textFont_(MakeFont(kTextHeight, kWeightNormal)),
      captionFont_(MakeFont(kCaptionHeight, kWeightBold)) {
    // The input field takes the focus a moment after the box is built.
    focusTimer_.setSingleShot(true);
    // The timer fires once; InitDialog starts it only when an input field exists, and the null
    // check covers a timeout before that.
    focusTimer_.setInterval(kMessageBoxFocusMs);
    connect(&focusTimer_, &QTimer::timeout, this, [this] {
        if (input_) {
            input_->setFocus();
        }
    });
    // The size for a box without a background image; InitDialog resizes to the image when one
    // loads.
    resize(300, 120);
}

SkinMessageBox::~SkinMessageBox() = default;

void SkinMessageBox::SetKeyNamer(KeyNamer namer) {
    Namer() = std::move(namer);
}

void SkinMessageBox::SetBackground(int id, const SkinModule* module) {
    backgroundId_ = id;
    module_ = module;
}

void SkinMessageBox::SetImages(const std::array<int, 27>& ids) {
    images_ = ids;
}

// Before InitDialog the background is not loaded, so fitting waits; InitDialog calls FitToText
// itself.
void SkinMessageBox::SetText(const QString& text) {
    text_ = text;
    if (initialised_) {
        FitToText();
    }
    update();
}

void SkinMessageBox::SetTextFont(const QString& face, int height, int weight) {
    textFont_ = MakeFont(height, weight, face);
    if (initialised_) {
        FitToText();
    }
}

// Only the caption's drawing uses this font; the box's height depends on the text font alone.
void SkinMessageBox::SetCaptionFont(const QString& face, int height, int weight) {
    captionFont_ = MakeFont(height, weight, face);
}

void SkinMessageBox::SetColors(QColor text, QColor caption) {
    textColor_ = text;
    captionColor_ = caption;
}

// Slots fill in call order: the third successful call fills slot 2, and that index is the button's
// slot for Button, SetDefaultButton and OnButton.
bool SkinMessageBox::AddButton(const QString& caption, int x, int returnCode,
                               int distanceAboveBottom, const QString& description) {
    if (defined_ >= kMaxButtons) {
        return false;
    }
    const int index = defined_++;
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    slot.caption = caption;
    slot.x = x;
    slot.returnCode = returnCode;
    slot.distance = distanceAboveBottom;
    slot.description = description;
    // After InitDialog the button is created at once, whatever SetButtonsToCreate asked for.
    if (initialised_) {
        CreateButton(index);
    }
    return true;
}

void SkinMessageBox::SetTextMargins(int left, int top, int right, int bottom) {
    textMargins_ = QMargins(left, top, right, bottom);
    if (initialised_) {
        FitToText();
    }
    update();
}

void SkinMessageBox::SetCaptionMargins(int left, int top, int right, int bottom) {
    captionMargins_ = QMargins(left, top, right, bottom);
    update();
}

// With the default margins a 300x200 box gives a 260x80 rectangle at (20, 60).
QRect SkinMessageBox::TextRect() const {
    return rect().marginsRemoved(textMargins_);
}

// The lines follow the box's current height, which FitToText sets, so they change when the box
// grows.
QStringList SkinMessageBox::TextLines() const {
    return WrapText(text_, textFont_, TextRect().size());
}

// reject and closeEvent read busy_; disabling the close button also keeps it from being pressed.
void SkinMessageBox::SetBusy(bool busy) {
    busy_ = busy;
    if (close_) {
        close_->setEnabled(!busy);
    }
}

// InitDialog runs before the base call so the box has its final, possibly grown, size before Qt
// places it; later calls return at once.
void SkinMessageBox::setVisible(bool visible) {
    if (visible) {
        InitDialog();
    }
    SkinWidget<QDialog>::setVisible(visible);
}

// Every reject path ends the dialog with 0, including Escape and the close button; while busy it
// does nothing.
void SkinMessageBox::reject() {
    if (!busy_) {
        done(0);
    }
}

void SkinMessageBox::closeEvent(QCloseEvent* event) {
    if (busy_) {
        event->ignore();
        return;
    }
    SkinWidget<QDialog>::closeEvent(event);
}

// Enter clicks the default slot's button; a slot of -1 or one without a created button makes
// Button return null and Enter does nothing. In key-capture mode event() takes key presses first,
// so neither Enter nor Escape reaches this.
void SkinMessageBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (SkinButton* button = Button(defaultSlot_)) {
                button->Click();
            }
            return;
        case Qt::Key_Escape:
            reject();
            return;
        default:
            SkinWidget<QDialog>::keyPressEvent(event);
    }
}

// OK returns 1 and Cancel 2, both 27 pixels above the bottom; key capture makes the field
// read-only and fills it only from Capture.
void SkinMessageBox::SetUpKeyEditor(const QString& okHelp, const QString& cancelHelp) {
    SetCloseImagesCompressed(false);
    SetCaption(i18n::Tr("Skin", "Edit Key"));
    SetText(i18n::Tr("Skin", "Please type new Key"));
    AddButton(i18n::Tr("Skin", "OK"), 191, 1, 27, okHelp);
    AddButton(i18n::Tr("Skin", "Cancel"), 260, 2, 27, cancelHelp);
    SetInputField(QRect(109, 86, 140, 18), kGreyColor);
    SetKeyCapture(true);
}

// Only recorded: InitDialog builds the field, so a call after the box is built has no effect.
void SkinMessageBox::SetInputField(const QRect& rect, QColor frame, const QString& description) {
    hasInput_ = true;
    inputRect_ = rect;
    inputFrame_ = frame;
    inputDescription_ = description;
}

// Null for a slot outside 0..7 and for a slot whose button was never created.
SkinButton* SkinMessageBox::Button(int slot) const {
    return slot >= 0 && slot < kMaxButtons ? slots_[static_cast<std::size_t>(slot)].button
                                           : nullptr;
}

void SkinMessageBox::InitDialog() {
    if (initialised_) {
        return;
    }
    initialised_ = true;
    // The drawn picture comes from ImageForScreen, using the program's module when none was given.
    plainBackground_ = LoadBitmap(backgroundId_, module_);
    plainShown_ =
        ImageForScreen(backgroundId_, module_ ? *module_ : ProgramModule(), plainBackground_);
    if (!plainBackground_.isNull()) {
        resize(plainBackground_.size());
    }
    FitToText();
    help_ = std::make_unique<HoverHelp>();
    // If the close images fail to load the button is deleted and close_ stays null, so SetBusy and
    // the box work without it.
    if (closeButton_) {
        close_ = new SkinButton(this, kIdMessageBoxClose);
        close_->SetDescription(i18n::Tr("Skin", "Closes this window without choosing an answer."));
        help_->Watch(close_);
        ConnectClicks(close_, this, [this] { reject(); });
        // The two loaders take the trio in different orders: the compressed one gets normal,
        // hover, pressed; the bitmap one normal, pressed, hover.
        const bool loaded =
            closeCompressed_
                ? close_->LoadCompressedImages(images_[0], images_[2], images_[1], 0, module_)
                : close_->LoadImages(images_[0], images_[1], images_[2], -1, -1, -1, -1, module_);
        if (loaded) {
            close_->move(width() - 28, 5);
            close_->show();
        } else {
            delete close_;
            close_ = nullptr;
        }
    }
    // A count of -1 creates every defined slot; with five defined and a count of 3, slots 3 and 4
    // never get a button and Button returns null for them.
    const int count = toCreate_ < 0 ? defined_ : std::min(toCreate_, defined_);
    for (int i = 0; i < count; ++i) {
        CreateButton(i);
    }
    if (hasInput_) {
        input_ = new SkinEdit(this);
        input_->setGeometry(inputRect_);
        input_->setFont(textFont_);
        input_->setMaxLength(kInputLimit);
        input_->SetDescription(inputDescription_);
        help_->Watch(input_);
        input_->setReadOnly(keyCapture_);
        // The filter lets eventFilter take key events before the field itself handles them.
        input_->installEventFilter(this);
        input_->show();
        focusTimer_.start();
    }
}

namespace {

// Rows above `split` (logical), that row repeated `extra` times, then the
// rest: at the image's own device pixel ratio.
QImage Grown(QImage plain, int split, int extra) {
    // Worked example: split 50, extra 30 at ratio 2 gives at 100 and more 60; rows 0..99 are
    // copied, row 100 is stretched over 60 rows, and rows from 100 on follow at 160.
    const qreal ratio = plain.devicePixelRatio();
    plain.setDevicePixelRatio(1.0);  // the pieces are placed in pixels
    // The clamp keeps the repeated row inside the image even for a split past its bottom.
    const int at = std::clamp(qRound(split * ratio), 0, plain.height() - 1);
    const int more = qRound(extra * ratio);
    QImage grown(plain.width(), plain.height() + more, QImage::Format_RGB32);
    QPainter painter(&grown);
    // Source mode writes the pieces' pixels as they are rather than blending them onto the
    // uninitialised new image.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, plain.copy(0, 0, plain.width(), at));
    painter.drawImage(QRect(0, at, plain.width(), more), plain.copy(0, at, plain.width(), 1));
    painter.drawImage(0, at + more, plain.copy(0, at, plain.width(), plain.height() - at));
    painter.end();
    grown.setDevicePixelRatio(ratio);
    return grown;
}

}  // namespace

// Worked example: a 300x200 background with margins 60 and 60 leaves room 80; six lines at spacing
// 16 need 96, so extra is 16 and the box becomes 216 high.
void SkinMessageBox::FitToText() {
    if (plainBackground_.isNull()) {
        return;  // a plain panel keeps the size it was given
    }
    const QSize plain = plainBackground_.size();
    const int room = plain.height() - textMargins_.top() - textMargins_.bottom();
    const int width = plain.width() - textMargins_.left() - textMargins_.right();
    const int lines = static_cast<int>(WrapAllLines(text_, textFont_, width).size());
    // Never negative: a short text keeps the background's own height, and a shortened text returns
    // to it.
    int extra = std::max(0, lines * QFontMetrics(textFont_).lineSpacing() - room);
    // The growth stops where the box would be taller than the screen's available height.
    if (const QScreen* shown = screen()) {
        extra = std::min(extra, std::max(0, shown->availableGeometry().height() - plain.height()));
    }
    const int height = plain.height() + extra;
    // Background and window shape are rebuilt only when the height changes; the first call always
    // builds them because background_ starts null.
    if (background_.isNull() || background_.height() != height) {
        if (extra == 0) {
            background_ = plainBackground_;
            shownBackground_ = plainShown_;
        } else {
            // The repeated row lies at the middle of the text area, 60 + 40 = 100 in the example,
            // so the caption band stays above and the buttons below.
            const int split = std::clamp(textMargins_.top() + room / 2, 0, plain.height() - 1);
            background_ = Grown(plainBackground_, split, extra);
            shownBackground_ = Grown(plainShown_, split, extra);
        }
        ShapeWindowToImage(this, background_);
    }
    if (this->height() != height) {
        resize(plain.width(), height);
    }
    // Buttons keep their distance above the bottom: a distance of 27 at height 216 puts a button
    // at y 189.
    for (const Slot& slot : slots_) {
        if (slot.button) {
            slot.button->move(slot.x, height - slot.distance);
        }
    }
}

// Does nothing for a slot that already has a button, so InitDialog and AddButton can both reach
// it.
void SkinMessageBox::CreateButton(int index) {
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    if (slot.button) {
        return;
    }
    // Return codes outside 1..8 (and the unused set 5) take set 2's images.
    const int set =
        slot.returnCode >= 1 && slot.returnCode <= 8 && slot.returnCode != 5 ? slot.returnCode : 2;
    // Set 0 is the close trio, so set n starts at 3n: return code 3 uses images 9..11, and return
    // code 5 falls back to set 2, images 6..8.
    const std::size_t base = 3 * static_cast<std::size_t>(set);
    slot.button = new SkinButton(this, kIdMessageBoxFirstButton + index);
    // The lambda keeps the slot index, and OnButton maps it to the return code.
    ConnectClicks(slot.button, this, [this, index] { OnButton(index); });
    slot.button->move(slot.x, height() - slot.distance);
    slot.button->LoadImages(images_[base], images_[base + 1], images_[base + 2], -1, -1, -1, -1,
                            module_);
    slot.button->SetCaption(slot.caption);
    slot.button->SetDescription(
        !slot.description.isEmpty() ? slot.description
        : slot.caption.isEmpty()
            ? i18n::Tr("Skin", "Answers this message and closes it.")
            : i18n::Tr("Skin", "Answers this message with \u201C%1\u201D and closes it.")
                  .arg(slot.caption));
    // help_ exists from InitDialog on, before any button is created there.
    if (help_) {
        help_->Watch(slot.button);
    }
    slot.button->show();
}

// Only slot 0 copies the input field's text, cut to 260 characters, into the result buffer; the
// dialog then ends with that slot's return code.
void SkinMessageBox::OnButton(int slot) {
    if (slot == 0 && input_ && result_) {
        *result_ = input_->text().left(kResultLimit);
    }
    done(slots_[static_cast<std::size_t>(slot)].returnCode);
}

void SkinMessageBox::showEvent(QShowEvent* event) {
    InitDialog();
    QDialog::showEvent(event);
    // With an input field the focus timer gives it the focus instead of the default button.
    if (!input_) {
        if (SkinButton* button = Button(defaultSlot_)) {
            button->setFocus(Qt::OtherFocusReason);
        }
    }
}

void SkinMessageBox::Capture(const QKeyEvent* key) {
    // A native code with no set-1 equivalent marks the capture invalid and clears the field.
    const auto code = platform::NativeToSet1(key->nativeScanCode());
    captured_.valid = code.has_value();
    captured_.scanCode = code ? code->code : 0;
    captured_.extended = code && code->extended;
    // Press and release both overwrite captured_, so after a normal keystroke it holds the release
    // with the same key.
    captured_.released = key->type() == QEvent::KeyRelease;
    if (input_) {
        input_->setText(captured_.valid ? Namer()(captured_, key->key()) : QString());
        input_->setFocus();
    }
    update();
}

// In key-capture mode every key, Tab and system keys included, is captured
// before focus handling or shortcuts can take it.
bool SkinMessageBox::eventFilter(QObject* watched, QEvent* event) {
    // In capture mode the field's key events are captured and consumed, so it never edits its own
    // text.
    if (keyCapture_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        Capture(static_cast<QKeyEvent*>(event));
        return true;
    }
    // Accepting the override marks the key as wanted by the widget, so no shortcut fires for it.
    if (keyCapture_ && event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool SkinMessageBox::event(QEvent* event) {
    // Key events sent to the dialog itself are captured here, before they could reach
    // keyPressEvent.
    if (keyCapture_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        Capture(static_cast<QKeyEvent*>(event));
        return true;
    }
    return SkinWidget<QDialog>::event(event);
}

void SkinMessageBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ClipToShape(painter, *this);
    if (!background_.isNull()) {
        // The drawn picture may be denser than the box; QPainter scales it by its device pixel
        // ratio to the logical size.
        painter.drawImage(0, 0, shownBackground_);
    } else {
        painter.fillRect(rect(), kPanelColor);
    }
    if (!caption_.isEmpty()) {
        painter.setFont(captionFont_);
        painter.setPen(captionColor_);
        // The caption is cut with "…" at the right to the caption margins' width.
        painter.drawText(rect().marginsRemoved(captionMargins_), captionFormat_,
                         QFontMetrics(captionFont_)
                             .elidedText(caption_, Qt::ElideRight,
                                         rect().marginsRemoved(captionMargins_).width()));
    }
    if (!text_.isEmpty()) {
        painter.setFont(textFont_);
        painter.setPen(textColor_);
        DrawWrappedText(painter, TextRect(), textFormat_, TextLines());
    }
    if (input_) {
        painter.setPen(inputFrame_);
        // The frame lies two pixels outside the field on the left and top and one on the right and
        // bottom.
        painter.drawRect(input_->geometry().adjusted(-2, -2, 1, 1));
    }
}

}  // namespace zul::skin
