// SPDX-License-Identifier: GPL-2.0-or-later
// The skinned modal message box: a background image, a close button, up to
// eight buttons whose image sets follow their return codes, texts, and an
// optional input field that can capture a key's scan code.
#pragma once

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QMargins>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "skin/SkinImages.h"
#include "skin/SkinWidget.h"

namespace zul::skin {

class HoverHelp;
class SkinButton;
class SkinEdit;

class SkinMessageBox : public SkinWidget<QDialog> {
    Q_OBJECT

  public:
    static constexpr int kMaxButtons = 8;
    static constexpr int kInputLimit = 1024;
    static constexpr int kResultLimit = 260;

    struct CapturedKey {
        std::uint8_t scanCode = 0;
        bool extended = false;
        bool released = false;
        bool valid = false;
    };
    // Names a captured key for the input field.
    using KeyNamer = std::function<QString(const CapturedKey& key, int qtKey)>;

    explicit SkinMessageBox(QWidget* owner = nullptr);
    ~SkinMessageBox() override;

    void SetBackground(int id, const SkinModule* module = nullptr);
    // Close button (normal, pressed, hover), then sets 1..8 (normal, pressed, hover):
    // 27 numbers in all.
    void SetImages(const std::array<int, 27>& ids);
    void SetCloseButton(bool on) { closeButton_ = on; }
    // On by default; this program's close images are bitmaps, so its dialogs switch it off.
    void SetCloseImagesCompressed(bool on) { closeCompressed_ = on; }

    // Once the box is built it grows or shrinks to the text (see FitToText).
    void SetText(const QString& text);
    const QString& Text() const { return text_; }
    void SetCaption(const QString& caption) {
        caption_ = caption;
        update();
    }
    // Alignment flags; the text always wraps at word boundaries within its
    // margins. A text with more lines than the background leaves room for
    // makes the box taller (never wider): the background's row at the middle
    // of the text rectangle is repeated, so the caption band stays on top and
    // the separator and the buttons stay below the text. Only a text taller
    // than the screen ends its last line with "…".
    void SetTextFormat(int flags) { textFormat_ = flags; }
    // Where the message text sits: the client rectangle shrunk by these
    // (20, 60, 20, 60 by default). The caption's are 20, 10, 20, 10.
    void SetTextMargins(int left, int top, int right, int bottom);
    void SetTextMargins(int top, int bottom) { SetTextMargins(20, top, 20, bottom); }
    void SetCaptionMargins(int left, int top, int right, int bottom);
    QRect TextRect() const;
    // The message text as it is drawn: wrapped to the text rectangle, as many
    // lines as fit, the last one elided when the text goes on.
    QStringList TextLines() const;
    void SetCaptionFormat(int flags) { captionFormat_ = flags; }
    void SetTextFont(const QString& face, int height, int weight);
    const QFont& TextFont() const { return textFont_; }
    void SetCaptionFont(const QString& face, int height, int weight);
    void SetColors(QColor text, QColor caption);

    // Ignored once eight buttons are defined; false then. Once the dialog is
    // built, the button is created at once.
    // `description` is the button's hover help; without one it says that the
    // button answers the message with its caption.
    bool AddButton(const QString& caption, int x, int returnCode, int distanceAboveBottom,
                   const QString& description = {});
    int ButtonsDefined() const { return defined_; }
    void SetButtonsToCreate(int count) { toCreate_ = count; }
    // The button that Enter presses when the focus is on no button (slot 0 by
    // default; -1 for none). It takes the focus when the dialog is shown.
    void SetDefaultButton(int slot) { defaultSlot_ = slot; }
    int DefaultButton() const { return defaultSlot_; }

    // While busy the dialog refuses to close: Escape, the close button and
    // the window manager's close do nothing; the owner ends it with done().
    void SetBusy(bool busy);
    bool IsBusy() const { return busy_; }
    void reject() override;
    // Builds the box before it is placed, so that a grown box is centred whole.
    void setVisible(bool visible) override;

    void SetInputField(const QRect& rect, QColor frame, const QString& description = {});
    void SetResultBuffer(QString* buffer) { result_ = buffer; }
    void SetKeyCapture(bool on) { keyCapture_ = on; }
    // The box that asks for one key: "Edit Key", its field that takes the
    // next key pressed, OK (answer 1) and Cancel (answer 2) with their help.
    void SetUpKeyEditor(const QString& okHelp, const QString& cancelHelp);
    const CapturedKey& Captured() const { return captured_; }
    static void SetKeyNamer(KeyNamer namer);

    // Builds the window; runs once, at the latest when the dialog is first shown.
    void InitDialog();
    SkinButton* Button(int slot) const;
    SkinButton* CloseButtonWidget() const { return close_; }
    // The hover help of the box's controls; a control added later is watched through it.
    HoverHelp* Help() const { return help_.get(); }
    SkinEdit* InputField() const { return input_; }
    QTimer& InputFocusTimer() { return focusTimer_; }

  protected:
    // A button of `slot` was clicked: ends the dialog with its return code.
    virtual void OnButton(int slot);
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTimer focusTimer_;
    struct Slot {
        int returnCode = 0;
        int x = 0;
        int distance = 0;
        QString caption;
        QString description;
        SkinButton* button = nullptr;
    };
    void Capture(const QKeyEvent* key);
    void CreateButton(int slot);
    // Sets the box's height (background height plus what the text needs
    // beyond it), rebuilds the background and window shape, moves the buttons.
    void FitToText();

    int backgroundId_ = 0;
    const SkinModule* module_ = nullptr;
    QImage plainBackground_;  // as loaded
    QImage background_;       // grown to the box's height: its size and shape
    QImage plainShown_;       // the pictures drawn (2x on a dense screen)
    QImage shownBackground_;
    bool closeButton_ = true;
    bool closeCompressed_ = true;
    std::array<int, 27> images_;
    SkinButton* close_ = nullptr;
    std::unique_ptr<HoverHelp> help_;
    QString text_, caption_;
    int textFormat_;
    int captionFormat_;
    QColor textColor_, captionColor_;
    QFont textFont_, captionFont_;
    std::array<Slot, kMaxButtons> slots_;
    int defined_ = 0;
    int toCreate_ = -1;
    bool hasInput_ = false;
    QRect inputRect_;
    QColor inputFrame_;
    QString inputDescription_;
    SkinEdit* input_ = nullptr;
    QString* result_ = nullptr;
    bool keyCapture_ = false;
    CapturedKey captured_;
    QMargins textMargins_{20, 60, 20, 60};
    QMargins captionMargins_{20, 10, 20, 10};
    int defaultSlot_ = 0;
    bool busy_ = false;
    bool initialised_ = false;
};

}  // namespace zul::skin
