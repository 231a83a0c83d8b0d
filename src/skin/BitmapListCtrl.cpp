/*
 * A self-drawn scrolling list of typed rows, each with text and an optional icon per type. Rows
 * are shown from first_ onward in fixed-height lines, with at most one row selected. A mouse press
 * selects the row and reports the row, column and pointer position. A double click edits the row,
 * through a key-capture message box for key rows or an inline line edit for the others. Additions,
 * edits and deletions are reported through Send, while InsertRow and ClearRows change the rows
 * without notifying.
 */
#include "skin/BitmapListCtrl.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "skin/BitmapEdit.h"
#include "skin/BitmapMessageBox.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"

namespace zul::skin {

CBitmapListCtrlV2::CBitmapListCtrlV2(QWidget* parent, int controlId) : SkinWnd<QWidget>(parent) {
    SetControlId(controlId);
    font_ = MakeFont(kTextHeight);
    // The prompt for key rows is held as a callable; by default it runs the box modally and
    // returns its result.
    keyPrompt_ = [](CBitmapMessageBox& box) { return box.exec(); };
}

void CBitmapListCtrlV2::Send(std::uint32_t message, std::uint32_t first) {
    SkinMessage m;
    m.message = message;
    m.first = first;
    // The second parameter carries this widget's address as an integer, alongside the window
    // pointer.
    m.second = reinterpret_cast<std::intptr_t>(static_cast<QWidget*>(this));
    m.window = this;
    Notify(m);
}

void CBitmapListCtrlV2::InsertRow(int index, const ListRow& row) {
    ListRow stored = row;
    stored.text.truncate(ListRow::kMaxText);
    // An out-of-range position is clamped: index 10 on a three-row list appends at 3, and -1
    // inserts at the front.
    index = std::clamp(index, 0, static_cast<int>(rows_.size()));
    rows_.insert(rows_.begin() + index, stored);
    update();
}

bool CBitmapListCtrlV2::AddFromInput(const QString& text) {
    // Empty input adds nothing and returns false, without any notification.
    if (text.isEmpty()) {
        return false;
    }
    ListRow row;
    row.type = kRowTypeAdded;
    row.text = text.left(ListRow::kMaxText);
    rows_.push_back(row);
    const int index = static_cast<int>(rows_.size()) - 1;
    SetSelected(index);
    EnsureVisible(index);
    Send(kMsgListAdded, MakeParam(static_cast<std::uint16_t>(index), 0));
    return true;
}

// A pause row reads the text as milliseconds; a text that is no number leaves it unchanged.
void CBitmapListCtrlV2::FinishEdit(int row, const QString& text) {
    if (row < 0 || row >= static_cast<int>(rows_.size()) || text.isEmpty()) {
        return;
    }
    ListRow& r = rows_[static_cast<std::size_t>(row)];
    if (r.type == kRowTypePause) {
        bool ok = false;
        const double ms = text.trimmed().toDouble(&ok);
        if (!ok) {
            return;
        }
        // A pause entry of "1500" becomes "1.500 sec delay". A non-numeric text returns before the
        // row or any notification changes.
        r.text = QString::asprintf("%.03f sec delay", ms / 1000.0);
    } else {
        r.text = text.left(ListRow::kMaxText);
    }
    update();
    Send(kMsgListEdited, MakeParam(static_cast<std::uint16_t>(row), 0));
}

void CBitmapListCtrlV2::EditRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return;
    }
    ListRow& r = rows_[static_cast<std::size_t>(row)];
    // A key row is edited by capturing a key in a message box, not by typing text.
    if (r.type == kRowTypeKey) {
        CBitmapMessageBox box(window());
        box.SetBackground(res::kMessageBoxBackground);
        box.SetCloseImagesCompressed(false);
        box.SetCaption(QStringLiteral("Edit Key"));
        box.SetText(QStringLiteral("Please type new Key"));
        box.AddButton(QStringLiteral("OK"), 191, 1, 27);
        box.AddButton(QStringLiteral("Cancel"), 260, 2, 27);
        box.SetInputField(QRect(109, 86, 140, 18), kGreyColor);
        box.SetKeyCapture(true);
        // The row changes only when the box returns OK (button id 1) and a key was captured. The
        // typed name replaces the row text only when it is not empty.
        if (keyPrompt_(box) == 1 && box.Captured().valid) {
            r.scanCode = box.Captured().scanCode;
            r.extended = box.Captured().extended;
            const QString name = box.InputField() ? box.InputField()->text() : QString();
            if (!name.isEmpty()) {
                r.text = name;
            }
            update();
            Send(kMsgListEdited, MakeParam(static_cast<std::uint16_t>(row), 0));
        }
        return;
    }
    if (!editor_) {
        editor_ = new QLineEdit(this);
        editor_->setFrame(false);
        editor_->setFont(font_);
        // editing_ is cleared before the editor is hidden. If hiding the focused editor emits
        // editingFinished again, that second call sees row -1, which FinishEdit ignores.
        connect(editor_, &QLineEdit::editingFinished, this, [this] {
            const int row = editing_;
            editing_ = -1;
            editor_->hide();
            FinishEdit(row, editor_->text());
        });
    }
    editing_ = row;
    EnsureVisible(row);
    // The editor is placed after EnsureVisible, so its top at (row - first_) * kRowHeight lies
    // inside the view.
    editor_->setGeometry(0, (row - first_) * kRowHeight, width(), kRowHeight);
    // A pause row starts empty because its stored text is the formatted delay, not the number that
    // was typed.
    editor_->setText(r.type == kRowTypePause ? QString() : r.text);
    editor_->show();
    editor_->setFocus();
}

void CBitmapListCtrlV2::DeleteRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return;
    }
    rows_.erase(rows_.begin() + row);
    // If the selection pointed past the end, it moves to the new last row, or becomes -1 when the
    // list is empty. EnsureVisible(-1) then pulls first_ back into range.
    if (selected_ >= static_cast<int>(rows_.size())) {
        selected_ = static_cast<int>(rows_.size()) - 1;
    }
    EnsureVisible(selected_);
    update();
    Send(kMsgListDeleted, MakeParam(0, static_cast<std::uint16_t>(row)));
}

void CBitmapListCtrlV2::ClearRows() {
    rows_.clear();
    selected_ = -1;
    first_ = 0;
    update();
}

void CBitmapListCtrlV2::SetSelected(int row) {
    selected_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
    update();
}

void CBitmapListCtrlV2::EnsureVisible(int row) {
    if (row < 0) {
        // With no row to show, first_ is only clamped to the range of rows that exist.
        first_ = std::clamp(first_, 0, std::max(0, static_cast<int>(rows_.size()) - 1));
    } else if (row < first_) {
        first_ = row;
    } else if (row >= first_ + VisibleRows()) {
        // This scrolls so the row becomes the bottom visible line: with 5 visible rows, showing
        // row 7 sets first_ to 3.
        first_ = row - VisibleRows() + 1;
    }
    update();
}

int CBitmapListCtrlV2::RowAt(QPoint p) const {
    if (p.y() < 0) {
        return -1;
    }
    // Only the height decides the row, and a point below the last row gives -1.
    const int row = first_ + p.y() / kRowHeight;
    return row < static_cast<int>(rows_.size()) ? row : -1;
}

int CBitmapListCtrlV2::ColumnAt(int x) const {
    int right = 0;
    // Column widths are summed from left to right, so widths 50 and 100 put x = 120 in column 1. A
    // point past every column counts as the last column, and with no columns the result is 0.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        right += columns_[i];
        if (x < right) {
            return static_cast<int>(i);
        }
    }
    return columns_.empty() ? 0 : static_cast<int>(columns_.size()) - 1;
}

// Row and column first, then the pointer position.
void CBitmapListCtrlV2::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const int row = RowAt(p);
    SetSelected(row);
    // A press on empty space clears the selection and reports row -1, which the 16-bit cast turns
    // into 65535.
    Send(kMsgListClicked,
         MakeParam(static_cast<std::uint16_t>(row), static_cast<std::uint16_t>(ColumnAt(p.x()))));
    Send(kMsgListPointer,
         MakeParam(static_cast<std::uint16_t>(p.x()), static_cast<std::uint16_t>(p.y())));
}

void CBitmapListCtrlV2::mouseDoubleClickEvent(QMouseEvent* event) {
    EditRow(RowAt(event->position().toPoint()));
}

void CBitmapListCtrlV2::wheelEvent(QWheelEvent* event) {
    // Each 120 units of wheel delta is one row, and scrolling up (a positive delta) lowers first_.
    // The upper bound keeps the last page full, so 20 rows with 5 visible stop at first_ 15.
    const int notches = event->angleDelta().y() / 120;
    first_ = std::clamp(first_ - notches, 0,
                        std::max(0, static_cast<int>(rows_.size()) - VisibleRows()));
    update();
}

void CBitmapListCtrlV2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kEditBackColor);
    painter.setFont(font_);
    // One row beyond the visible count is drawn so that a partly shown bottom row is still
    // painted.
    const int last = std::min(static_cast<int>(rows_.size()), first_ + VisibleRows() + 1);
    for (int i = first_; i < last; ++i) {
        const ListRow& row = rows_[static_cast<std::size_t>(i)];
        const QRect r(0, (i - first_) * kRowHeight, width(), kRowHeight);
        if (i == selected_) {
            // The selection colour is blended over the row.
            QColor blend = kAccentColor;
            blend.setAlpha(isEnabled() ? 160 : 80);
            painter.fillRect(r, blend);
        } else if (i % 2 == 1) {
            painter.fillRect(r, kPanelColor);
        }
        int x = 4;
        const auto icon = icons_.find(row.type);
        if (icon != icons_.end() && !icon->second.isNull()) {
            painter.drawPixmap(x, r.top() + (kRowHeight - icon->second.height()) / 2, icon->second);
            // The icon is centred vertically, and the text starts 4 pixels after it.
            x += icon->second.width() + 4;
        }
        painter.setPen(i == selected_ ? kTextColor : kEditTextColor);
        painter.drawText(r.adjusted(x, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, row.text);
    }
}

}  // namespace zul::skin
