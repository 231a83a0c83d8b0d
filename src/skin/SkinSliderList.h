// SPDX-License-Identifier: GPL-2.0-or-later
// The macro editor's timeline: one bar per key or mouse button, each with a
// name, a start and an end in timeline units; bars can be dragged, added and
// removed, and every change is announced (`barChanged`).
#pragma once

#include <QFont>
#include <QTimer>
#include <vector>

#include "skin/SkinWidget.h"

namespace zul::skin {

struct TimelineBar {
    QString name;
    int start = 0;  // timeline units
    int end = 0;
};

class SkinSliderList : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    static constexpr int kRowHeight = 20;
    static constexpr int kNameWidth = 112;  // "Side Button 1 Down" whole
    static constexpr int kArrowWidth = 12;

    explicit SkinSliderList(QWidget* parent = nullptr, int controlId = 0);

    // Milliseconds to timeline units, and units to pixels (both 1,000.0 by default).
    float Scale() const { return scale_; }
    void SetScale(float scale) { scale_ = scale; }
    void SetZoom(float zoom) {
        zoom_ = zoom;
        update();
    }
    // The length of the timeline in units, the grid step and the visible rows.
    void SetLimits(int length, int gridStep, int visibleRows);

    int AddBar(const TimelineBar& bar);
    void RemoveBar(int index);
    void ClearBars();
    const std::vector<TimelineBar>& Bars() const { return bars_; }
    int Selected() const { return selected_; }
    int FirstVisible() const { return first_; }

    int UnitToPixel(int unit) const;
    int PixelToUnit(int x) const;
    QRect BarRect(int index) const;
    // How a bar's name shows in the name column: in the row's font, made
    // smaller (down to 10 pixels) until the whole name fits, and cut with
    // "…" only beyond that ("Side Button 1 Down" is never "Side Button 1 Do").
    struct ShownName {
        QFont font;
        QString text;
    };
    ShownName FitName(const QString& name, bool selected) const;
    static constexpr int kNameRoom = kNameWidth - 6;  // 4 pixels before, 2 after

    // Held on an arrow, the rows scroll once per tick.
    QTimer& RepeatTimer() { return repeatTimer_; }

  Q_SIGNALS:
    // A bar was added, removed or moved along the timeline: its index.
    void barChanged(int index);
    // The pointer came to rest on the timeline, whose help text this is.
    void hoverHelp(const QString& text);

  protected:
    void AnnounceHoverHelp(const QString& text) override { Q_EMIT hoverHelp(text); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Changed(int index);
    void ScrollTo(int first);
    void ScrollHeldArrow();
    int TimelineWidth() const { return std::max(1, width() - kNameWidth - kArrowWidth); }

    std::vector<TimelineBar> bars_;
    float scale_ = 1000.0f;
    float zoom_ = 1000.0f;
    int length_ = 5000, gridStep_ = 100, visibleRows_ = 12;
    int selected_ = -1;
    int first_ = 0;
    int dragging_ = -1;
    int dragStartX_ = 0;
    TimelineBar dragOrigin_;
    QFont font_, captionFont_;
    QTimer repeatTimer_;
    int scrollStep_ = 0;  // -1 while the up arrow is held, 1 for the down arrow
};

}  // namespace zul::skin
