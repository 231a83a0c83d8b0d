// SPDX-License-Identifier: GPL-2.0-or-later
// The general skinned button: seven looks, hover tracking, toggle mode with an
// optional hit mask, a caption in four colours, and signals for the click,
// the double click, the toggle and the hover help.
#pragma once

#include <QAccessible>
#include <QFont>
#include <QMargins>
#include <QPixmap>
#include <optional>

#include "skin/PngImage.h"
#include "skin/SkinWidget.h"

namespace zul::skin {

class SkinButton : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    enum class Look { None, Normal, Pressed, Hover, Disabled, CheckedDisabled, CheckedHover };

    explicit SkinButton(QWidget* parent = nullptr, int controlId = 0);

    // Resource numbers; 0 and -1 have the meanings documented in the .cpp.
    bool LoadImages(int normal, int pressed, int hover, int disabled, int mask = -1,
                    int checkedDisabled = -1, int checkedHover = -1,
                    const SkinModule* module = nullptr);
    // Compressed images; 0 for the last three means the normal image.
    bool LoadCompressedImages(int normal, int hover, int pressed, int disabled,
                              const SkinModule* module = nullptr);
    void SetFixedButtonSize(QSize size);
    // With a fixed size other than the images', the images are drawn widened
    // (or narrowed) to it, their outer `frame` pixels kept as they are and
    // the middle stretched; without it they are drawn at the top left.
    void SetStretchedImages(int frame) { stretchFrame_ = frame; }

    void SetCaption(const QString& text) {
        caption_ = text;
        update();
    }
    const QString& Caption() const { return caption_; }
    void SetCaptionFont(int height, const QString& face, QColor normal, QColor pressed,
                        QColor hover, QColor disabled, bool bold, bool italic = false,
                        bool underline = false);
    void SetCaptionRect(const QRect& rect) { textRect_ = rect; }
    void SetCaptionEdges(std::optional<int> left, std::optional<int> top, std::optional<int> right,
                         std::optional<int> bottom);
    void SetCaptionFormat(int alignmentFlags) { textFormat_ = alignmentFlags; }
    void SetCharacterSpacing(qreal pixels) { spacing_ = pixels; }
    // On: the caption reads from the bottom up, along the caption area's
    // height (the tall strips), its tops toward the area's left edge.
    void SetCaptionTurned(bool on) { turned_ = on; }
    // Where the keyboard's dotted mark is drawn: inside the button's edges by
    // `inset` (clear of an edge that the hover look draws in the accent colour).
    void SetFocusInset(QMargins inset) { focusInset_ = inset; }
    // The length the caption may take: the caption area's width, or its
    // height when turned.
    int CaptionRoom() const;
    // On by default: a one-line caption too wide for the button is drawn in a
    // smaller font (down to 9 pixels), then cut with an ellipsis.
    void SetCaptionShrinks(bool on) { shrinkCaption_ = on; }
    // The caption as drawn in `room` pixels; `font` becomes the font it is drawn in.
    QString FitCaption(QFont& font, int room) const;
    QFont CaptionFont() const { return font_; }
    // Where the caption is drawn, and its font before FitCaption shrinks it.
    QRect CaptionArea() const;
    QFont DrawnFont() const;
    void SetToolTipText(const QString& text) { setToolTip(text); }

    void SetToggle(bool on) { toggle_ = on; }
    bool IsToggle() const { return toggle_; }
    // What a screen reader calls the button's kind: a check box in toggle
    // mode and a push button otherwise, unless the owner names another (the
    // section tabs are page tabs, the choices of a group radio buttons).
    void SetAccessibleRole(QAccessible::Role role) { role_ = role; }
    QAccessible::Role AccessibleRole() const {
        return role_ != QAccessible::NoRole ? role_
               : toggle_                    ? QAccessible::CheckBox
                                            : QAccessible::Button;
    }
    void SetToggleLocked(bool on) { locked_ = on; }
    void SetClickToggling(bool on) { clickToggles_ = on; }
    void SetChecked(bool on);
    bool IsChecked() const { return checked_; }
    void SetDrawBackground(bool on) { drawBackground_ = on; }
    // A button whose disabled look is its normal image (a check box that
    // keeps showing its state) is drawn at half strength while disabled, so
    // that it does not look usable.
    void SetDimmedWhenDisabled(bool on) {
        dimmedWhenDisabled_ = on;
        update();
    }

    bool HasPressedLook() const { return hasPressed_; }
    bool HasHoverLook() const { return hasHover_; }
    // Pressed as the platform's button would show it (the gallery sets it too).
    void SetPressed(bool on) {
        pressed_ = on;
        update();
    }
    Look CurrentLook() const;
    // The click as the pointer or the keyboard gives it: toggles in toggle
    // mode and emits `clicked`. Ignored without a pressed look.
    void Click();

  Q_SIGNALS:
    // A press and release inside, Space released, or Enter.
    void clicked();
    // A double click, in place of the second click.
    void doubleClicked();
    // A toggle button's click changed (or kept) its checked state; before `clicked`.
    void toggled(bool checked);
    // The pointer came to rest on the button, whose help text this is.
    void hoverHelp(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // A double click emits `doubleClicked` instead of a second click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Space presses and releases like the left button; Enter and Return click.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void AnnounceHoverHelp(const QString& text) override { Q_EMIT hoverHelp(text); }

  private:
    const QPixmap& ImageFor(Look look) const;
    QColor CaptionColorFor(Look look) const;
    void ApplySize();
    void ToggleAt(QPoint p);

    QPixmap normal_, pressedImg_, hover_, disabled_, checkedDisabled_, checkedHover_;
    QImage mask_;
    PngResourceImage compressed_[4];  // normal, hover, pressed, disabled
    bool useCompressed_ = false;
    std::optional<QSize> fixedSize_;
    int stretchFrame_ = -1;  // -1: images at the top left

    bool hasHover_ = true, hasPressed_ = true, hasCheckedHover_ = true;
    bool toggle_ = false, locked_ = false, clickToggles_ = true, checked_ = false;
    bool pressed_ = false, drawBackground_ = true;
    bool held_ = false;  // the left button went down on the button and is still down
    QAccessible::Role role_ = QAccessible::NoRole;
    bool dimmedWhenDisabled_ = false;

    QString caption_;
    QFont font_;
    QColor colors_[4];  // normal, pressed, hover, disabled
    std::optional<QRect> textRect_;
    std::optional<int> edges_[4];
    int textFormat_ = Qt::AlignCenter | Qt::TextSingleLine;
    qreal spacing_ = 0;
    bool shrinkCaption_ = true;
    bool turned_ = false;
    QMargins focusInset_;
};

// Connects `functor` to a click and to a double click alike: the owners of
// most buttons take the second click of a double click as another click.
template <class Functor>
void ConnectClicks(SkinButton* button, const QObject* context, Functor functor) {
    QObject::connect(button, &SkinButton::clicked, context, functor);
    QObject::connect(button, &SkinButton::doubleClicked, context, functor);
}

}  // namespace zul::skin
