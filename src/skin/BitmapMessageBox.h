// The skinned modal message box: a background image, a close button, up to
// eight buttons whose image sets follow their return codes, texts, and an
// optional input field that can capture a key's scan code.
#pragma once

#include <QDialog>
#include <QFont>
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>

#include "skin/SkinImages.h"
#include "skin/SkinWindow.h"

namespace zul::skin {

class CHoverButtonV2;
class CBitmapEditCtrl;

class CBitmapMessageBox : public SkinWnd<QDialog>, public MessageTarget {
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

    explicit CBitmapMessageBox(QWidget* owner = nullptr);
    ~CBitmapMessageBox() override;

    void SetBackground(int id, const SkinModule* module = nullptr);
    // Close button (normal, pressed, hover), then sets 1..8 (normal, pressed, hover):
    // 27 numbers in all.
    void SetImages(const std::array<int, 27>& ids);
    void SetCloseButton(bool on) { closeButton_ = on; }
    // On by default; this program's close images are bitmaps, so its dialogs switch it off.
    void SetCloseImagesCompressed(bool on) { closeCompressed_ = on; }

    void SetText(const QString& text) {
        text_ = text;
        update();
    }
    void SetCaption(const QString& caption) {
        caption_ = caption;
        update();
    }
    void SetTextFormat(int flags) { textFormat_ = flags; }
    void SetCaptionFormat(int flags) { captionFormat_ = flags; }
    void SetTextFont(const QString& face, int height, int weight);
    void SetCaptionFont(const QString& face, int height, int weight);
    void SetColors(QColor text, QColor caption);

    // Ignored once eight buttons are defined; false then.
    bool AddButton(const QString& caption, int x, int returnCode, int distanceAboveBottom);
    int ButtonsDefined() const { return defined_; }
    void SetButtonsToCreate(int count) { toCreate_ = count; }

    void SetInputField(const QRect& rect, QColor frame, const QString& description = {});
    void SetResultBuffer(QString* buffer) { result_ = buffer; }
    void SetKeyCapture(bool on) { keyCapture_ = on; }
    const CapturedKey& Captured() const { return captured_; }
    static void SetKeyNamer(KeyNamer namer);

    // Builds the window; runs once, at the latest when the dialog is first shown.
    void InitDialog();
    CHoverButtonV2* Button(int slot) const;
    CHoverButtonV2* CloseButtonWidget() const { return close_; }
    CBitmapEditCtrl* InputField() const { return input_; }

    void OnMessage(const SkinMessage& message) override;
    void OnTimer(int id) override;

  protected:
    // A button of `slot` was clicked: ends the dialog with its return code.
    virtual void OnButton(int slot);
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Slot {
        int returnCode = 0;
        int x = 0;
        int distance = 0;
        QString caption;
        CHoverButtonV2* button = nullptr;
    };
    void Capture(const QKeyEvent* key);

    int backgroundId_ = 0;
    const SkinModule* module_ = nullptr;
    QImage background_;
    bool closeButton_ = true;
    bool closeCompressed_ = true;
    std::array<int, 27> images_;
    CHoverButtonV2* close_ = nullptr;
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
    CBitmapEditCtrl* input_ = nullptr;
    QString* result_ = nullptr;
    bool keyCapture_ = false;
    CapturedKey captured_;
    bool initialised_ = false;
};

}  // namespace zul::skin
