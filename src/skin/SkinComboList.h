// SPDX-License-Identifier: GPL-2.0-or-later
// The combo's drop-down list: a Qt popup window under the combo (Qt grabs the
// pointer and keyboard for it; Escape and a click outside close it), with its
// own scroll area, wheel handling and sub-choice popups. It follows the combo
// when the combo's window moves. On Wayland, opened without an input event,
// it is a placed popup without grab that PopupKeeper keeps the same way.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QTimer>
#include <memory>

#include "skin/PopupPlacement.h"
#include "skin/SkinImages.h"
#include "skin/SkinWidget.h"

namespace zul::skin {

class SkinComboBox;
class SkinPopupMenu;

class SkinComboList : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    static constexpr int kRowHeight = 18;
    static constexpr int kMaxVisibleRows = 8;

    explicit SkinComboList(SkinComboBox* combo);
    ~SkinComboList() override;

    QWidget* ComboBox() const;
    void LoadImages(const int (&ids)[9], const SkinModule* module);
    void EntriesChanged();
    // Opened by the user's press or key on the combo, or (a screen reader,
    // the program) without an input event.
    void Open(OpenedBy how = OpenedBy::kProgram);
    void Close();
    bool IsOpen() const { return isVisible(); }

    int FirstVisible() const { return first_; }
    int Highlighted() const { return highlighted_; }
    int VisibleRows() const;
    void ScrollTo(int first);
    QRect UpArrowRect() const;
    QRect DownArrowRect() const;
    QRect ThumbRect() const;
    QRect RowRect(int entry) const;

    // Held on an arrow or on the track, the list scrolls once per tick.
    QTimer& RepeatTimer() { return repeatTimer_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int EntryCount() const;
    bool Scrollable() const { return EntryCount() > VisibleRows(); }
    int EntryAt(QPoint p) const;
    void Highlight(int entry);
    QRect TrackRect() const;
    void Place();
    // One step of the part held down.
    void ScrollHeldPart();

    SkinComboBox* combo_;
    QPixmap up_[3], down_[3], thumb_[3];
    QFont font_;
    int first_ = 0;
    int highlighted_ = -1;
    enum class Part { kNone, kUpArrow, kDownArrow, kTrack };
    Part held_ = Part::kNone;  // the part held down
    QTimer repeatTimer_;
    bool draggingThumb_ = false;
    int dragOffset_ = 0;
    QPoint trackPress_;
    std::unique_ptr<SkinPopupMenu> subChoices_;
    WheelSteps wheel_;
    PopupKeeper keeper_;
};

}  // namespace zul::skin
