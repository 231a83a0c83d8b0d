// SPDX-License-Identifier: GPL-2.0-or-later
// The macro editor's event list: typed rows with icons, in-place editing, key
// rows edited through the message box, and numbered messages to the parent.
#pragma once

#include <QFont>
#include <QPixmap>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "skin/SkinWidget.h"

class QLabel;
class QLineEdit;

namespace zul::skin {

class SkinMessageBox;
class SkinScrollBar;

// Row types: the macro editor's event lines, and -1 for a line added from
// the input field or named in place (the macro list's names).
inline constexpr int kRowTypeAdded = -1;
inline constexpr int kRowTypePress = 0;
inline constexpr int kRowTypeRelease = 1;
inline constexpr int kRowTypePause = 2;
inline constexpr int kRowTypeMouse = 3;
// A key line, edited through the key prompt.
inline constexpr int kRowTypeKey = kRowTypePress;
inline constexpr bool IsKeyRow(int type) {
    return type == kRowTypePress || type == kRowTypeRelease;
}

struct ListRow {
    static constexpr int kMaxText = 259;
    int type = kRowTypeAdded;
    QString text;
    std::uint8_t scanCode = 0;
    bool extended = false;
};

class SkinList : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    static constexpr int kRowHeight = 18;
    // Runs the key prompt and returns its code; replaceable so that an owner (or
    // a test) can answer without a modal loop.
    using KeyPromptRunner = std::function<int(SkinMessageBox& box)>;

    explicit SkinList(QWidget* parent = nullptr, int controlId = 0);

    void SetColumns(const std::vector<int>& widths) { columns_ = widths; }
    void SetTypeIcon(int type, const QPixmap& icon) {
        icons_[type] = icon;
        update();
    }
    void SetKeyPromptRunner(KeyPromptRunner runner) { keyPrompt_ = std::move(runner); }

    // Appends an owner's row without telling the parent.
    void InsertRow(int index, const ListRow& row);
    // Appends the input field's text as a new row: `rowAdded`.
    bool AddFromInput(const QString& text);
    // In-place editing ended with `text`: a pause line takes it as seconds
    // (ParsePauseSeconds), and a text that is no number leaves it as it was;
    // a name line is renamed (`rowRenamed`, the row moving to
    // its sorted place when the list is sorted); other lines take the text;
    // then `rowEdited`.
    void FinishEdit(int row, const QString& text);
    // Opens the editor for a row: the key prompt for key lines, a field for
    // pause and name lines; mouse-event lines are not edited. A pause opens
    // with its length in seconds, as the user's language writes numbers, and
    // the word "seconds" beside it; the field takes only digits and one
    // decimal sign.
    void EditRow(int row);
    // Adds an empty line at the end and opens its editor; once named it
    // emits `rowNamed`; left empty, the line goes away silently.
    void BeginNewRow();
    bool IsEditing() const { return editing_ >= 0; }
    // Removes the line and emits `rowDeleted`.
    void DeleteRow(int row);
    // Removes a line without telling the parent (a refused new name).
    void RemoveRow(int row);
    void ClearRows();
    // Names kept in order: a renamed line moves to its place.
    void SetSorted(bool on) { sorted_ = on; }

    // A pause typed by the user in seconds: digits with at most one decimal
    // sign, the user's language's or the dot ("0,25" in German, "0.25"
    // anywhere). False for anything else (empty, a sign, letters, grouping).
    static bool ParsePauseSeconds(const QString& text, double& seconds);
    // The seconds of a pause line's text ("0.250 sec delay") as the user's
    // language writes them ("0,250" in German); empty when it holds none.
    static QString PauseSecondsShown(const QString& lineText);

    const std::vector<ListRow>& Rows() const { return rows_; }
    int Selected() const { return selected_; }
    void SetSelected(int row);
    int FirstVisible() const { return first_; }
    void EnsureVisible(int row);
    // Scrolls so that `row` is the first one shown, as far as the rows go.
    void ScrollTo(int row);
    int VisibleRows() const { return std::max(1, height() / kRowHeight); }
    // Along the right edge while there are more rows than the list shows.
    SkinScrollBar* ScrollBar() const { return bar_; }
    // A row's text as drawn: cut with "…" where it is wider than its room;
    // the whole text is the row's tooltip then.
    // The text of `row` as shown, before it is cut to the row's width.
    QString DisplayText(int row) const;
    QString ShownText(int row) const;
    int RowAt(QPoint p) const;
    int ColumnAt(int x) const;

  Q_SIGNALS:
    void rowAdded(int row);
    // A name line's new text moved it from `from` to `to` (equal when it stayed).
    void rowRenamed(int from, int to);
    void rowEdited(int row);
    void rowNamed(int row);
    void rowDeleted(int row);
    // A press: the row (-1 below the last), the column and the point in the list.
    void rowClicked(int row, int column, QPoint point);
    // The keyboard moved the selection.
    void rowSelected(int row);
    // The pointer came to rest on the list, whose help text this is.
    void hoverHelp(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Up and Down move the selection (`rowSelected`); Enter or F2 edits the selected line.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The whole text of a row drawn cut.
    bool event(QEvent* event) override;
    void AnnounceHoverHelp(const QString& text) override { Q_EMIT hoverHelp(text); }

  private:
    void EditorDone();
    // Shows or hides the scroll bar and sets its range to the rows.
    void UpdateScrollBar();
    // The room for the rows' text: left of the scroll bar when it shows.
    int RowWidth() const;
    // Where a row's text starts (after its icon) and its room.
    QRect TextRect(int row, const QRect& rowRect) const;

    std::vector<ListRow> rows_;
    std::vector<int> columns_;
    std::map<int, QPixmap> icons_;
    int selected_ = -1;
    int first_ = 0;
    QFont font_;
    QLineEdit* editor_ = nullptr;
    QLabel* seconds_ = nullptr;  // "seconds", beside a pause being edited
    int editing_ = -1;
    bool editingNew_ = false;
    bool sorted_ = false;
    KeyPromptRunner keyPrompt_;
    WheelSteps wheel_;
    SkinScrollBar* bar_ = nullptr;
};

}  // namespace zul::skin
