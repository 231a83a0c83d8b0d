// The contents of the advice panel on the main window's right: the heading
// "Quorvane Advice", the list of eleven topics, the title that leads back to
// the list, and the read-only text box with its skinned scroll bar. The
// window owns the open and close strips and the wide backgrounds; it tells
// the panel when it opens or folds.
#pragma once

#include <QPlainTextEdit>
#include <vector>

#include "app/main/Section.h"
#include "skin/SkinButton.h"
#include "skin/SkinScrollBar.h"
#include "skin/SkinWidget.h"

namespace zul::app {

class SectionHost;

// A read-only text box whose scrolling is shown by a skinned scroll bar.
class AdviceTextBox : public QPlainTextEdit {
    Q_OBJECT

  public:
    AdviceTextBox(QWidget* window, int id, const QRect& rect, skin::SkinScrollBar* bar);
    void SetText(const QString& text);
    skin::SkinScrollBar* Bar() const { return bar_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FollowScrolling();
    skin::SkinScrollBar* bar_;
};

class AdviceContents final : public AdvicePanelContents {
  public:
    static constexpr int kTitleId = 1161;
    static constexpr int kTextBoxId = 1020;
    static constexpr int kScrollBarId = 1021;

    void Create(SectionHost& host) override;
    // The window opened (true) or folded (false) the panel.
    void SetOpen(bool open) override;
    bool IsOpen() const { return open_; }

    bool TextShown() const { return textShown_; }
    int Topic() const { return topic_; }
    QString Heading() const;
    skin::SkinButton* TopicButton(int id) const;
    skin::SkinButton* Title() const { return title_; }
    AdviceTextBox* TextBox() const { return textBox_; }

  private:
    // A topic button or the title was clicked.
    void OnTopic(int id);
    void OnTitle();
    void ShowTopic(int id);
    void ShowList();
    void SetListShown(bool shown);
    void HideText();

    QWidget* heading_ = nullptr;
    std::vector<skin::SkinButton*> topics_;
    skin::SkinButton* title_ = nullptr;
    AdviceTextBox* textBox_ = nullptr;
    bool open_ = false;
    bool textShown_ = false;
    int topic_ = 0;
};

}  // namespace zul::app
