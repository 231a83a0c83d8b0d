// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinComboList.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "skin/SkinAccessible.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinStyle.h"
#include "skin/SkinTimings.h"

namespace zul::skin {
namespace {
// Colours given to each sub-choice popup made in Highlight: the fill of its highlighted line and
// its frame.
const QColor kSubChoiceHighlight(40, 160, 60);
const QColor kSubChoiceFrame(90, 220, 110);
}  // namespace

// A popup window owned by the combo, which destroys it.
SkinComboList::SkinComboList(SkinComboBox* combo)
    : SkinWidget<QWidget>(nullptr, Qt::Popup | Qt::FramelessWindowHint),
      combo_(combo),
      keeper_(this, [this] { Close(); }) {
    SetControlId(kIdComboList);
    SetSendsHelp(false);
    // While an arrow or the track is held, this timer calls ScrollHeldPart once per tick.
    // mousePressEvent takes one step at once and then starts it; release and hideEvent stop it.
    repeatTimer_.setInterval(kComboListRepeatMs);
    connect(&repeatTimer_, &QTimer::timeout, this, [this] { ScrollHeldPart(); });
    // With tracking on, mouseMoveEvent can highlight rows under the pointer without a button held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    font_ = MakeFont(kTextHeight);
}

SkinComboList::~SkinComboList() = default;

QWidget* SkinComboList::ComboBox() const {
    return combo_;
}

// The nine ids are three groups of three: up arrow at 0–2, down arrow at 3–5 and thumb at 6–8,
// each normal, pressed, hover. The list is then refitted to the combo.
void SkinComboList::LoadImages(const int (&ids)[9], const SkinModule* module) {
    for (int i = 0; i < 3; ++i) {
        up_[i] = LoadKeyedPixmap(ids[i], module);
        down_[i] = LoadKeyedPixmap(ids[3 + i], module);
        thumb_[i] = LoadKeyedPixmap(ids[6 + i], module);
    }
    EntriesChanged();
}

int SkinComboList::EntryCount() const {
    return static_cast<int>(combo_->Entries().size());
}

int SkinComboList::VisibleRows() const {
    return std::min(EntryCount(), kMaxVisibleRows);
}

void SkinComboList::EntriesChanged() {
    // The height fits at most kMaxVisibleRows rows plus a 2-pixel border above and below, and at
    // least one row when the combo is empty. For example, 3 entries give 3*18+4 = 58 pixels and 20
    // entries give 8*18+4 = 148. ScrollTo then re-clamps first_ against the current entry count.
    resize(combo_->width(), std::max(1, VisibleRows()) * kRowHeight + 4);
    ScrollTo(first_);
}

// The scroll area runs along the right edge, 2 pixels in from the edges.
QRect SkinComboList::UpArrowRect() const {
    return QRect(QPoint(width() - 2 - LogicalSize(up_[0]).width(), 2), LogicalSize(up_[0]));
}
QRect SkinComboList::DownArrowRect() const {
    const QSize down = LogicalSize(down_[0]);
    return QRect(QPoint(width() - 2 - down.width(), height() - 2 - down.height()), down);
}
QRect SkinComboList::TrackRect() const {
    const QRect up = UpArrowRect();
    // The track fills the height left between the two arrows.
    return QRect(up.left(), up.bottom() + 1, up.width(), DownArrowRect().top() - up.bottom() - 1);
}
QRect SkinComboList::ThumbRect() const {
    const QRect track = TrackRect();
    const int travel = track.height() - LogicalSize(thumb_[0]).height();
    const int range = EntryCount() - VisibleRows();
    // The thumb moves in proportion to first_ over the scrollable range. With travel 100, 20
    // entries and 8 rows (range 12), first_ 6 gives offset 50. A zero range or travel pins the
    // thumb to the top.
    const int offset = range > 0 && travel > 0 ? first_ * travel / range : 0;
    return QRect(QPoint(track.left(), track.top() + offset), LogicalSize(thumb_[0]));
}

QRect SkinComboList::RowRect(int entry) const {
    // When the scroll area is shown, rows stop 2 pixels short of it.
    const int right = Scrollable() ? UpArrowRect().left() - 2 : width() - 2;
    return QRect(2, 2 + (entry - first_) * kRowHeight, right - 2, kRowHeight);
}

int SkinComboList::EntryAt(QPoint p) const {
    // Points over the scroll column never count as rows.
    if (Scrollable() && p.x() >= UpArrowRect().left()) {
        return -1;
    }
    // Rows start 2 pixels down. For example, y = 40 gives (40-2)/18 = row 2, which is entry
    // first_+2. Division truncates, so y = 0 or 1 also gives row 0; the p.y() >= 2 test below
    // rejects those.
    const int row = (p.y() - 2) / kRowHeight;
    const int entry = first_ + row;
    return p.y() >= 2 && row < VisibleRows() && entry < EntryCount() ? entry : -1;
}

void SkinComboList::ScrollTo(int first) {
    // The clamp keeps the last page full. With 20 entries and 8 rows, first_ stays within 0..12.
    first_ = std::clamp(first, 0, std::max(0, EntryCount() - VisibleRows()));
    update();
}

void SkinComboList::Place() {
    // The list sits one pixel higher than the combo's bottom edge, so their edges overlap.
    move(combo_->mapToGlobal(QPoint(0, combo_->height() - 1)));
}

void SkinComboList::Open(OpenedBy how) {
    if (isVisible()) {
        return;
    }
    // Placed and stacked with the combo's window, and moved along with it.
    QWidget* owner = combo_->window();
    ChoosePopupType(this, how);
    EntriesChanged();
    Place();
    // The highlight starts on the combo's selection. If that entry lies outside the view, it
    // becomes the first visible row, as far as ScrollTo's clamp allows.
    highlighted_ = combo_->Selected();
    if (highlighted_ >= 0 && (highlighted_ < first_ || highlighted_ >= first_ + VisibleRows())) {
        ScrollTo(highlighted_);
    }
    // The list needs its own window handle before it can be tied to the owner's. The filter on the
    // owner lets eventFilter follow the window's moves and resizes.
    create();
    if (owner->windowHandle() && windowHandle()) {
        TieToOwner(this, owner);
        owner->installEventFilter(this);
    }
    // This clears the no-replay flag that mousePressEvent sets when a press on the combo closed
    // the list.
    setAttribute(Qt::WA_NoMouseReplay, false);
    if (ShownWithoutGrab(how)) {
        keeper_.Keep(owner);
    }
    show();
    setFocus(Qt::PopupFocusReason);
}

void SkinComboList::Close() {
    hide();
}

// However the list went away (a choice, Escape, a click outside), it leaves
// no timer, drag or sub-choice menu behind.
void SkinComboList::hideEvent(QHideEvent* event) {
    if (subChoices_) {
        subChoices_->CloseMenu(-1);
    }
    held_ = Part::kNone;
    draggingThumb_ = false;
    repeatTimer_.stop();
    // The filter installed in Open comes off, and the combo drops its pressed look through
    // PopupClosed.
    combo_->window()->removeEventFilter(this);
    combo_->PopupClosed();
    SkinWidget<QWidget>::hideEvent(event);
}

bool SkinComboList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == combo_->window() && isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        Place();
    }
    return SkinWidget<QWidget>::eventFilter(watched, event);
}

void SkinComboList::keyPressEvent(QKeyEvent* event) {
    const int count = EntryCount();
    switch (event->key()) {
        case Qt::Key_Escape:
            Close();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int step = event->key() == Qt::Key_Up ? -1 : 1;
            // With nothing highlighted, either arrow goes to entry 0. Otherwise the step is
            // clamped to the entries. For example, highlighted 7 with first_ 0 and Down gives 8,
            // which is at or past 0+8, so the view scrolls to 1.
            const int next =
                std::clamp(highlighted_ < 0 ? 0 : highlighted_ + step, 0, std::max(0, count - 1));
            if (next < first_) {
                ScrollTo(next);
            } else if (next >= first_ + VisibleRows()) {
                ScrollTo(next - VisibleRows() + 1);
            }
            // With no entries, nothing stays highlighted.
            highlighted_ = count > 0 ? next : -1;
            update();
            NotifyRowFocus(this, highlighted_);
            return;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (highlighted_ >= 0 && highlighted_ < count) {
                const int entry = highlighted_;
                // Close runs hideEvent, and so the combo's PopupClosed, before SelectEntry emits
                // entryChosen and selected.
                Close();
                combo_->SelectEntry(entry, true);
            }
            return;
        default:
            // Other keys are accepted here and go no further.
            event->accept();
    }
}

void SkinComboList::Highlight(int entry) {
    // Staying on the same row keeps its sub-choice menu instead of rebuilding it.
    if (entry == highlighted_) {
        return;
    }
    highlighted_ = entry;
    update();
    NotifyRowFocus(this, entry);
    if (subChoices_) {
        subChoices_->CloseMenu(-1);
    }
    if (entry < 0) {
        return;
    }
    subChoices_ = std::make_unique<SkinPopupMenu>();
    subChoices_->SetHostPopup(this);
    subChoices_->SetHighlightColors(kSubChoiceHighlight, kSubChoiceFrame);
    // A sub-choice picked from the popup closes the list and goes on to the combo's owner.
    connect(subChoices_.get(), &SkinPopupMenu::triggered, this, [this](int id) {
        Close();
        Q_EMIT combo_->subChoiceChosen(id);
    });
    // The receiver fills the menu during the emit, which is why it must be connected directly. If
    // nothing is added, no popup is shown.
    Q_EMIT combo_->subChoicesWanted(entry, *subChoices_);
    if (!subChoices_->IsEmpty()) {
        // Opened as the list was: a grabbing popup cannot stand on one without grab.
        subChoices_->Popup(mapToGlobal(RowRect(entry).topRight()), this,
                           windowType() == Qt::ToolTip ? OpenedBy::kProgram : OpenedBy::kInput);
    }
}

void SkinComboList::ScrollHeldPart() {
    switch (held_) {
        case Part::kUpArrow:
            ScrollTo(first_ - 1);
            return;
        case Part::kDownArrow:
            ScrollTo(first_ + 1);
            return;
        case Part::kTrack:
            // A track press pages toward the press point: above the thumb it goes back one page of
            // VisibleRows, below it goes forward one page. ScrollTo clamps the result.
            ScrollTo(trackPress_.y() < ThumbRect().top() ? first_ - VisibleRows()
                                                         : first_ + VisibleRows());
            return;
        case Part::kNone:
            return;
    }
}

void SkinComboList::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const QPoint inCombo = combo_->mapFromGlobal(event->globalPosition().toPoint());
    // A press on the combo itself closes the list. WA_NoMouseReplay keeps Qt from passing that
    // press on to the combo, which would open the list again.
    if (combo_->rect().contains(inCombo)) {
        // The press that closes the list must not open it again.
        setAttribute(Qt::WA_NoMouseReplay, true);
        Close();
        return;
    }
    if (!rect().contains(p)) {
        Close();
        return;
    }
    // A press on a row chooses nothing; the choice is made in mouseReleaseEvent.
    if (!Scrollable()) {
        return;
    }
    if (UpArrowRect().contains(p)) {
        held_ = Part::kUpArrow;
    } else if (DownArrowRect().contains(p)) {
        held_ = Part::kDownArrow;
    } else if (ThumbRect().contains(p)) {
        draggingThumb_ = true;
        // The grip offset keeps the thumb under the same point of the pointer while it is dragged.
        dragOffset_ = p.y() - ThumbRect().top();
        return;
    } else if (TrackRect().contains(p)) {
        held_ = Part::kTrack;
        trackPress_ = p;
    } else {
        return;
    }
    ScrollHeldPart();
    repeatTimer_.start();
}

void SkinComboList::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (draggingThumb_) {
        const QRect track = TrackRect();
        const int travel = track.height() - LogicalSize(thumb_[0]).height();
        if (travel > 0) {
            const int offset = std::clamp(p.y() - dragOffset_ - track.top(), 0, travel);
            // This is ThumbRect's mapping reversed. An offset of 50 over travel 100, with 20
            // entries and 8 rows, gives ScrollTo(50*12/100) = 6.
            ScrollTo(offset * (EntryCount() - VisibleRows()) / travel);
        }
        return;
    }
    // Rows are not highlighted while an arrow or the track is held.
    if (held_ == Part::kNone && rect().contains(p)) {
        Highlight(EntryAt(p));
    }
}

void SkinComboList::mouseReleaseEvent(QMouseEvent* event) {
    // A release that ends a scroll or a drag chooses nothing. If the list is hidden, as after a
    // press on the combo closed it, the release is ignored.
    const bool wasScrolling = held_ != Part::kNone || draggingThumb_;
    held_ = Part::kNone;
    repeatTimer_.stop();
    draggingThumb_ = false;
    if (wasScrolling || !isVisible()) {
        return;
    }
    const int entry = EntryAt(event->position().toPoint());
    if (entry >= 0 && rect().contains(event->position().toPoint())) {
        Close();
        combo_->SelectEntry(entry, true);
    }
}

void SkinComboList::wheelEvent(QWheelEvent* event) {
    const int notches = wheel_.Add(event->angleDelta().y());
    // A positive notch count moves the view toward the first entry; ScrollTo clamps the result.
    ScrollTo(first_ - notches);
}

void SkinComboList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kPanelColor);
    painter.setFont(font_);
    const QStringList& entries = combo_->Entries();
    // Only the rows in view are painted, and never past the last entry.
    for (int i = first_; i < first_ + VisibleRows() && i < entries.size(); ++i) {
        const QRect r = RowRect(i);
        if (i == highlighted_) {
            painter.fillRect(r, kAccentColor);
        }
        painter.setPen(kTextColor);
        painter.drawText(r.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, entries[i]);
    }
    if (Scrollable()) {
        painter.fillRect(TrackRect(), kEditBackColor);
        // A held part is drawn with its pressed image (index 1), otherwise with its normal one
        // (index 0). The hover images (index 2) are not drawn here.
        auto look = [&](Part part) { return held_ == part ? 1 : 0; };
        painter.drawPixmap(UpArrowRect().topLeft(), up_[look(Part::kUpArrow)]);
        painter.drawPixmap(DownArrowRect().topLeft(), down_[look(Part::kDownArrow)]);
        painter.drawPixmap(ThumbRect().topLeft(), thumb_[draggingThumb_ ? 1 : 0]);
    }
    painter.setPen(kGreyColor);
    // The grey border is drawn inside the widget's own bounds.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace zul::skin
