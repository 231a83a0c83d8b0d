// The macro editor's event list: typed rows with icons, in-place editing, key
// rows edited through the message box, and numbered messages to the parent.
#pragma once

#include <QFont>
#include <QPixmap>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "skin/SkinWindow.h"

class QLineEdit;

namespace zul::skin {

class CBitmapMessageBox;

// Row types the list itself treats specially; owners may use any others.
inline constexpr int kRowTypeAdded = -1;
inline constexpr int kRowTypeKey = 0;
inline constexpr int kRowTypePause = 1;

struct ListRow {
    static constexpr int kMaxText = 259;
    int type = kRowTypeAdded;
    QString text;
    std::uint8_t scanCode = 0;
    bool extended = false;
};

class CBitmapListCtrlV2 : public SkinWnd<QWidget> {
  public:
    static constexpr int kRowHeight = 18;
    // Runs the key prompt and returns its code; replaceable so that an owner (or
    // a test) can answer without a modal loop.
    using KeyPromptRunner = std::function<int(CBitmapMessageBox& box)>;

    explicit CBitmapListCtrlV2(QWidget* parent = nullptr, int controlId = 0);

    void SetColumns(const std::vector<int>& widths) { columns_ = widths; }
    void SetTypeIcon(int type, const QPixmap& icon) {
        icons_[type] = icon;
        update();
    }
    void SetKeyPromptRunner(KeyPromptRunner runner) { keyPrompt_ = std::move(runner); }

    // Appends an owner's row without telling the parent.
    void InsertRow(int index, const ListRow& row);
    // Appends the input field's text as a new row: 1126 with its index.
    bool AddFromInput(const QString& text);
    // In-place editing ended with `text`: 1124.
    void FinishEdit(int row, const QString& text);
    // Opens the editor for a row: the key prompt for key rows, a field otherwise.
    void EditRow(int row);
    // 1127 with the index in the high word.
    void DeleteRow(int row);
    void ClearRows();

    const std::vector<ListRow>& Rows() const { return rows_; }
    int Selected() const { return selected_; }
    void SetSelected(int row);
    int FirstVisible() const { return first_; }
    void EnsureVisible(int row);
    int RowAt(QPoint p) const;
    int ColumnAt(int x) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void Send(std::uint32_t message, std::uint32_t first);
    int VisibleRows() const { return std::max(1, height() / kRowHeight); }

    std::vector<ListRow> rows_;
    std::vector<int> columns_;
    std::map<int, QPixmap> icons_;
    int selected_ = -1;
    int first_ = 0;
    QFont font_;
    QLineEdit* editor_ = nullptr;
    int editing_ = -1;
    KeyPromptRunner keyPrompt_;
};

}  // namespace zul::skin
