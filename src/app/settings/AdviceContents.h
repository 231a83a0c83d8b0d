// SPDX-License-Identifier: GPL-2.0-or-later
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

// A read-only text box whose scrolling is shown by a skinned scroll bar,
// the bar only while the text is longer than the box. Tab reaches it; the
// arrow, page, Home and End keys scroll it; Escape and Backspace ask to go
// back to the list.
class AdviceTextBox : public QPlainTextEdit {
    Q_OBJECT

  public:
    AdviceTextBox(QWidget* window, int id, const QRect& rect, skin::SkinScrollBar* bar);
    void SetText(const QString& text);
    skin::SkinScrollBar* Bar() const { return bar_; }

  Q_SIGNALS:
    void backRequested();
    // Declared for the window's help, which shows the description when the
    // keyboard comes; never sent on hover, where the pointer rests to read.
    void hoverHelp(const QString& text);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FollowScrolling();
    skin::SkinScrollBar* bar_;
};

// The title over a topic's text, with the back arrow at its left end: a
// click, Enter or Space on it, and Escape or Backspace while it has the
// keyboard, lead back to the list.
class AdviceTitle final : public skin::SkinButton {
    Q_OBJECT

  public:
    AdviceTitle(QWidget* window, int id) : skin::SkinButton(window, id) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class AdviceContents final : public AdvicePanelContents {
  public:
    static constexpr int kTitleId = 1161;
    static constexpr int kTextBoxId = 1020;
    static constexpr int kScrollBarId = 1021;
    // Where the captions of the topics and of the title begin, from the
    // button's left edge: the title's right of its back arrow.
    static constexpr int kTopicCaptionLeft = 14;
    static constexpr int kTitleCaptionLeft = 18;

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
    // Sets every text in the program's language.
    void Retranslate();
    void OnTopic(int id);
    void OnTitle();
    // `keyboard`: the keyboard is in the panel and goes along, to the text
    // or back to the topic read.
    void ShowTopic(int id, bool keyboard);
    void ShowList(bool keyboard);
    void SetListShown(bool shown);
    void HideText();
    bool KeyboardInPanel() const;

    QWidget* heading_ = nullptr;
    std::vector<skin::SkinButton*> topics_;
    AdviceTitle* title_ = nullptr;
    AdviceTextBox* textBox_ = nullptr;
    bool open_ = false;
    bool textShown_ = false;
    int topic_ = 0;
};

}  // namespace zul::app
