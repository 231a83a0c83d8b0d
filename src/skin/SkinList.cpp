// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinList.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "i18n/Translations.h"
#include "skin/SkinEdit.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinScrollBar.h"
#include "skin/SkinStyle.h"

namespace zul::skin {

namespace {
// The scroll bar takes this many pixels at the list's right edge while it is shown.
constexpr int kBarWidth = 17;
// Stored pause lines always end with this suffix after a C-locale number, as in "0.100 sec delay".
// PauseSecondsShown and FinishEdit depend on that form.
const QString kPauseSuffix = QStringLiteral(" sec delay");

// The user's language's decimal sign, when it is one character other than the dot.
QString LocaleDecimalSign() {
    const QString sign = QLocale().decimalPoint();
    // A comma locale gives ","; a dot locale gives an empty string, so callers skip the
    // replacement.
    return sign.size() == 1 && sign != QStringLiteral(".") ? sign : QString();
}
}  // namespace

bool SkinList::ParsePauseSeconds(const QString& text, double& seconds) {
    QString number = text.trimmed();
    // The locale's sign is turned into a dot, but a typed dot is still accepted. "1,5" and "1.5"
    // both read 1.5 in a comma locale.
    if (const QString sign = LocaleDecimalSign(); !sign.isEmpty()) {
        number.replace(sign, QStringLiteral("."));
    }
    static const QRegularExpression kSeconds(QStringLiteral("^[0-9]*\\.?[0-9]*$"));
    // The pattern alone lets "." and "" through, so at least one digit is also required. ".5"
    // passes as 0.5.
    if (!kSeconds.match(number).hasMatch() || !number.contains(QRegularExpression("[0-9]"))) {
        return false;
    }
    bool ok = false;
    // The C locale reads the normalised text, so group separators and signs never parse.
    const double read = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(read)) {
        return false;
    }
    seconds = read;
    return true;
}

QString SkinList::PauseSecondsShown(const QString& lineText) {
    if (!lineText.endsWith(kPauseSuffix)) {
        return {};
    }
    bool ok = false;
    // "0.100 sec delay" gives 0.1, which is shown as "0.100" or "0,100" depending on the user's
    // locale. Text without the suffix gives an empty string, and the raw line is shown instead.
    const double seconds = QLocale::c().toDouble(lineText.chopped(kPauseSuffix.size()), &ok);
    return ok ? QLocale().toString(seconds, 'f', 3) : QString();
}

SkinList::SkinList(QWidget* parent, int controlId) : SkinWidget<QWidget>(parent) {
    SetControlId(controlId);
    setFocusPolicy(Qt::StrongFocus);
    font_ = MakeFont(kTextHeight);
    // EditRow runs the key dialog through keyPrompt_; the default runs it modally and returns its
    // result.
    keyPrompt_ = [](SkinMessageBox& box) { return box.exec(); };
    bar_ = new SkinScrollBar(this, 0, Qt::Vertical);
    bar_->LoadImages(nullptr, res::kArrowUp, res::kArrowDown, res::kScrollTrack, res::kScrollThumb);
    // The bar stays hidden until UpdateScrollBar finds more rows than fit.
    bar_->hide();
    // The bar reports a first row, and ScrollTo clamps it.
    connect(bar_, &SkinScrollBar::moved, this, [this](int row) { ScrollTo(row); });
}

void SkinList::InsertRow(int index, const ListRow& row) {
    ListRow stored = row;
    // The text is cut to kMaxText, and the index is clamped, so -1 inserts at the front and any
    // index past the end appends.
    stored.text.truncate(ListRow::kMaxText);
    index = std::clamp(index, 0, static_cast<int>(rows_.size()));
    rows_.insert(rows_.begin() + index, stored);
    UpdateScrollBar();
    update();
}

void SkinList::UpdateScrollBar() {
    const int count = static_cast<int>(rows_.size());
    // With 25 rows and 10 visible, the bar's range is 0..15 with a page of 10, and the bar is
    // shown.
    const bool needed = count > VisibleRows();
    bar_->setGeometry(width() - kBarWidth, 0, kBarWidth, height());
    bar_->SetRange(0, std::max(0, count - VisibleRows()), VisibleRows());
    bar_->SetPos(first_);
    bar_->setVisible(needed);
}

int SkinList::RowWidth() const {
    // isVisibleTo(this) rather than isVisible, so the width stays right while the list itself is
    // hidden.
    return bar_->isVisibleTo(this) ? bar_->x() : width();
}

void SkinList::ScrollTo(int row) {
    // With fewer rows than fit, the upper bound is 0, so the list never scrolls past its start.
    first_ = std::clamp(row, 0, std::max(0, static_cast<int>(rows_.size()) - VisibleRows()));
    UpdateScrollBar();
    update();
}

void SkinList::resizeEvent(QResizeEvent* event) {
    SkinWidget<QWidget>::resizeEvent(event);
    // A resize changes how many rows fit, so first_ is clamped again and the bar is moved to the
    // new edge.
    ScrollTo(first_);
}

QRect SkinList::TextRect(int row, const QRect& rowRect) const {
    int x = 4;
    const auto icon = icons_.find(rows_[static_cast<std::size_t>(row)].type);
    if (icon != icons_.end() && !icon->second.isNull()) {
        x += LogicalSize(icon->second).width() + 4;
    }
    // With a 16-pixel icon the text starts at 24. The width is what remains up to the bar, less a
    // 4-pixel margin, and never below 0.
    return QRect(x, rowRect.top(), std::max(0, RowWidth() - 4 - x), rowRect.height());
}

// A pause line keeps the macro's own words ("0.100 sec delay"); it is shown
// in the program's language, its number as the locale writes numbers.
QString SkinList::DisplayText(int row) const {
    const ListRow& r = rows_[static_cast<std::size_t>(row)];
    if (r.type == kRowTypePause) {
        if (const QString seconds = PauseSecondsShown(r.text); !seconds.isEmpty()) {
            return i18n::Tr("Skin", "%1 sec delay").arg(seconds);
        }
    }
    return r.text;
}

QString SkinList::ShownText(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return {};
    }
    const QRect room = TextRect(row, QRect(0, 0, width(), kRowHeight));
    // The text is cut with an ellipsis to fit the width left after the icon and margins.
    return QFontMetrics(font_).elidedText(DisplayText(row), Qt::ElideRight, room.width());
}

bool SkinList::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int row = RowAt(help->pos());
        // A tooltip shows the full text only when the row's text was shortened.
        if (row >= 0 && ShownText(row) != DisplayText(row)) {
            QToolTip::showText(help->globalPos(), DisplayText(row), this);
        } else {
            QToolTip::hideText();
        }
        // Every tooltip event is consumed here, so the widget's own tooltip never shows.
        return true;
    }
    return SkinWidget<QWidget>::event(event);
}

bool SkinList::AddFromInput(const QString& text) {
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
    Q_EMIT rowAdded(index);
    return true;
}

// A pause line reads the text as seconds; a text that is no number leaves it unchanged.
void SkinList::FinishEdit(int row, const QString& text) {
    // An empty text leaves the row as it was.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || text.isEmpty()) {
        return;
    }
    ListRow& r = rows_[static_cast<std::size_t>(row)];
    if (r.type == kRowTypePause) {
        double seconds = 0;
        if (!ParsePauseSeconds(text, seconds)) {
            return;
        }
        // The macro keeps whole milliseconds.
        const double ms = std::round(seconds * 1000.0);
        r.text = QLocale::c().toString(ms / 1000.0, 'f', 3) + kPauseSuffix;
    } else if (r.type == kRowTypeAdded) {
        r.text = text.left(ListRow::kMaxText);
        int to = row;
        // In a sorted list the row is taken out and put back after every row that compares less or
        // equal, so a row with an equal name goes after the existing ones. rowRenamed carries the
        // old and new index, and is emitted even when they match.
        if (sorted_) {
            const ListRow moved = r;
            rows_.erase(rows_.begin() + row);
            to = 0;
            while (to < static_cast<int>(rows_.size()) &&
                   QString::localeAwareCompare(rows_[static_cast<std::size_t>(to)].text,
                                               moved.text) <= 0) {
                ++to;
            }
            rows_.insert(rows_.begin() + to, moved);
            // The selection follows the moved row only when that row was the selected one.
            if (selected_ == row) {
                selected_ = to;
            }
        }
        Q_EMIT rowRenamed(row, to);
        row = to;
    } else {
        r.text = text.left(ListRow::kMaxText);
    }
    update();
    Q_EMIT rowEdited(row);
}

void SkinList::EditRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return;
    }
    ListRow& r = rows_[static_cast<std::size_t>(row)];
    // Mouse rows cannot be edited.
    if (r.type == kRowTypeMouse) {
        return;
    }
    if (IsKeyRow(r.type)) {
        SkinMessageBox box(window());
        box.SetBackground(res::kMessageBoxBackground);
        box.SetUpKeyEditor(i18n::Tr("Skin", "Puts the key shown in the field on this line."),
                           i18n::Tr("Skin", "Leaves the line's key as it was."));
        // The row changes only when the dialog returns 1 and a key was captured. The input field's
        // text replaces the row's text only when that text is non-empty.
        if (keyPrompt_(box) == 1 && box.Captured().valid) {
            r.scanCode = box.Captured().scanCode;
            r.extended = box.Captured().extended;
            const QString name = box.InputField() ? box.InputField()->text() : QString();
            if (!name.isEmpty()) {
                r.text = name;
            }
            update();
            Q_EMIT rowEdited(row);
        }
        return;
    }
    if (!editor_) {
        // The editor and its "seconds" label are created once and reused for every row. The label
        // lets mouse events through to the editor beneath it.
        editor_ = new QLineEdit(this);
        editor_->setFrame(false);
        editor_->setFont(font_);
        editor_->setMaxLength(ListRow::kMaxText);
        QPalette p = editor_->palette();
        p.setColor(QPalette::Text, kTextColor);
        p.setColor(QPalette::Base, kPanelLightColor);
        editor_->setPalette(p);
        connect(editor_, &QLineEdit::editingFinished, this, [this] { EditorDone(); });
        editor_->installEventFilter(this);
        seconds_ = new QLabel(editor_);
        seconds_->setFont(font_);
        seconds_->setPalette(p);
        seconds_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        seconds_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    editing_ = row;
    EnsureVisible(row);
    // The editor is placed over the row after EnsureVisible, so it uses the final first_.
    editor_->setGeometry(0, (row - first_) * kRowHeight, RowWidth(), kRowHeight);
    const bool pause = r.type == kRowTypePause;
    if (const QValidator* old = editor_->validator()) {
        // The validator is detached before it is deleted, so the editor never holds a deleted
        // validator.
        editor_->setValidator(nullptr);
        delete old;
    }
    if (pause) {
        // Digits and one decimal sign, the language's or the dot.
        const QString sign = LocaleDecimalSign();
        const QString signs = sign.isEmpty()
                                  ? QStringLiteral("\\.")
                                  : QStringLiteral("\\.") + QRegularExpression::escape(sign);
        // In a comma locale the pattern is "[0-9]*([\.,][0-9]*)?": "1,5" and "1.5" pass, "1.5.2"
        // does not.
        editor_->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]*([%1][0-9]*)?").arg(signs)), editor_));
        seconds_->setText(i18n::Tr("Skin", "seconds"));
        const int room = QFontMetrics(font_).horizontalAdvance(seconds_->text()) + 6;
        seconds_->setGeometry(editor_->width() - room, 0, room - 3, kRowHeight);
        // The right text margin keeps typed digits from running under the label.
        editor_->setTextMargins(0, 0, room, 0);
        editor_->setAccessibleName(i18n::Tr("Skin", "Pause in seconds"));
    } else {
        editor_->setTextMargins(0, 0, 0, 0);
        editor_->setAccessibleName(QString());
    }
    seconds_->setVisible(pause);
    // A pause row shows only its number, written as the locale writes numbers.
    editor_->setText(pause ? PauseSecondsShown(r.text) : r.text);
    if (pause) {
        editor_->selectAll();  // a length typed replaces the one shown
    }
    editor_->show();
    editor_->setFocus();
}

void SkinList::EditorDone() {
    if (editing_ < 0) {
        return;
    }
    const int row = editing_;
    const bool fresh = editingNew_;
    // editing_ is cleared before hide(), because losing focus emits editingFinished again. The
    // guard at the top then makes that second call return at once.
    editing_ = -1;
    editingNew_ = false;
    editor_->hide();
    const QString text = editor_->text().trimmed();
    if (!fresh) {
        // An existing row gets the untrimmed text, since FinishEdit and ParsePauseSeconds trim it
        // themselves. A new row is trimmed here, and a new row left empty is removed.
        FinishEdit(row, editor_->text());
        return;
    }
    if (text.isEmpty()) {
        RemoveRow(row);
        return;
    }
    rows_[static_cast<std::size_t>(row)].text = text.left(ListRow::kMaxText);
    update();
    Q_EMIT rowNamed(row);
}

// Enter ends the editing here, so that the key does not reach the list and
// open the editor again; Escape drops what was typed.
bool SkinList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress && editing_ >= 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EditorDone();
            setFocus();
            return true;
        }
        if (key == Qt::Key_Escape) {
            // Escape removes a new row and leaves an existing one unchanged, with no signal.
            const int row = editing_;
            const bool fresh = editingNew_;
            editing_ = -1;
            editingNew_ = false;
            editor_->hide();
            if (fresh) {
                RemoveRow(row);
            }
            setFocus();
            return true;
        }
    }
    return SkinWidget<QWidget>::eventFilter(watched, event);
}

void SkinList::BeginNewRow() {
    // A new row is refused while another row is being edited.
    if (editing_ >= 0) {
        return;
    }
    ListRow row;
    row.type = kRowTypeAdded;
    rows_.push_back(row);
    const int index = static_cast<int>(rows_.size()) - 1;
    SetSelected(index);
    EditRow(index);
    editingNew_ = true;
}

// RemoveRow emits nothing; it is also how a cancelled or empty new row goes away. DeleteRow adds
// the signal.
void SkinList::RemoveRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return;
    }
    rows_.erase(rows_.begin() + row);
    if (selected_ >= static_cast<int>(rows_.size())) {
        // The selection moves to the last row when it falls off the end, and becomes -1 when the
        // list is empty. EnsureVisible(-1) then only clamps first_ again.
        selected_ = static_cast<int>(rows_.size()) - 1;
    }
    EnsureVisible(selected_);
}

void SkinList::DeleteRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return;
    }
    RemoveRow(row);
    Q_EMIT rowDeleted(row);
}

void SkinList::ClearRows() {
    rows_.clear();
    // ScrollTo(0) also hides the bar and repaints.
    selected_ = -1;
    ScrollTo(0);
}

void SkinList::SetSelected(int row) {
    // Any index out of range clears the selection to -1.
    selected_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
    update();
}

void SkinList::EnsureVisible(int row) {
    int first = first_;
    if (row >= 0 && row < first_) {
        first = row;
    } else if (row >= first_ + VisibleRows()) {
        // With first_ 5 and 10 rows visible, row 17 makes 8 the first row.
        first = row - VisibleRows() + 1;
    }
    ScrollTo(first);
}

int SkinList::RowAt(QPoint p) const {
    if (p.y() < 0) {
        return -1;
    }
    const int row = first_ + p.y() / kRowHeight;
    // A point below the last row gives -1.
    return row < static_cast<int>(rows_.size()) ? row : -1;
}

int SkinList::ColumnAt(int x) const {
    int right = 0;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        right += columns_[i];
        if (x < right) {
            return static_cast<int>(i);
        }
    }
    // With widths {50, 80}, x 60 is column 1 and x 200 is also column 1, the last. With no columns
    // every x is 0.
    return columns_.empty() ? 0 : static_cast<int>(columns_.size()) - 1;
}

void SkinList::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const int row = RowAt(p);
    // A click below the rows clears the selection and still emits rowClicked with row -1.
    SetSelected(row);
    Q_EMIT rowClicked(row, ColumnAt(p.x()), p);
}

void SkinList::keyPressEvent(QKeyEvent* event) {
    const int count = static_cast<int>(rows_.size());
    int next = selected_;
    switch (event->key()) {
        case Qt::Key_Up:
            // With no selection (-1), Up selects row 0.
            next = std::max(0, selected_ - 1);
            break;
        case Qt::Key_Down:
            next = std::min(count - 1, selected_ + 1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            EditRow(selected_);
            return;
        default:
            SkinWidget<QWidget>::keyPressEvent(event);
            return;
    }
    // With no rows, Down gives -1, which this check ignores. The signal is emitted only when the
    // selection actually moves.
    if (count > 0 && next != selected_) {
        SetSelected(next);
        EnsureVisible(next);
        Q_EMIT rowSelected(next);
    }
}

void SkinList::mouseDoubleClickEvent(QMouseEvent* event) {
    EditRow(RowAt(event->position().toPoint()));
}

void SkinList::wheelEvent(QWheelEvent* event) {
    ScrollTo(first_ - wheel_.Add(event->angleDelta().y()));
}

void SkinList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kEditBackColor);
    painter.setFont(font_);
    // One more row than fits is drawn, so a partly visible last row is painted too.
    const int last = std::min(static_cast<int>(rows_.size()), first_ + VisibleRows() + 1);
    for (int i = first_; i < last; ++i) {
        const ListRow& row = rows_[static_cast<std::size_t>(i)];
        const QRect r(0, (i - first_) * kRowHeight, RowWidth(), kRowHeight);
        if (i == selected_) {
            // The selection colour is blended over the row.
            QColor blend = kAccentColor;
            // The highlight is fainter while the list is disabled.
            blend.setAlpha(isEnabled() ? 160 : 80);
            painter.fillRect(r, blend);
        } else if (i % 2 == 1) {
            // Unselected odd rows are striped.
            painter.fillRect(r, kPanelColor);
        }
        const auto icon = icons_.find(row.type);
        if (icon != icons_.end() && !icon->second.isNull()) {
            // The icon is centred vertically by its logical height, so a 2x pixmap sits where its
            // 1x bitmap would.
            painter.drawPixmap(4, r.top() + (kRowHeight - LogicalSize(icon->second).height()) / 2,
                               icon->second);
        }
        painter.setPen(i == selected_ ? kTextColor : kEditTextColor);
        painter.drawText(TextRect(i, r), Qt::AlignVCenter | Qt::AlignLeft, ShownText(i));
    }
}

}  // namespace zul::skin
