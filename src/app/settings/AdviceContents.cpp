// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/settings/AdviceContents.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include "app/main/Section.h"
#include "app/settings/AdviceTexts.h"
#include "app/settings/SectionWidgets.h"
#include "i18n/Translations.h"
#include "skin/FocusFrame.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"

namespace zul::app {

namespace {

constexpr int kTopicImage = skin::res::kAdviceTopic;
constexpr int kTopicPressed = skin::res::kAdviceTopicPressed;
constexpr int kTopicHover = skin::res::kAdviceTopicHover;
constexpr int kScrollTrack = skin::res::kAdviceScrollTrack;
constexpr int kTitleNormal = skin::res::kAdviceTitle;
constexpr int kTitlePressed = skin::res::kAdviceTitlePressed;
constexpr int kTitleDisabled = skin::res::kAdviceTitleDisabled;
constexpr int kTopicLeft = 640;
// Wide enough for the longest caption in the list's font (the topics'
// picture is as wide).
constexpr int kTopicRight = 810;
const QRect kTitleRect = EdgeRect(640, 79, 816, 100);
const QRect kTextRect(643, 102, 173, 293);
const QRect kBarRect(799, 102, 17, 293);
// The heading's plate in the wide background, rows 57..77.
const QRect kHeadingRect = EdgeRect(650, 57, 815, 77);
const char* const kHeading = QT_TRANSLATE_NOOP("Advice", "Quorvane Advice");
// The cell heights the list and the title are drawn in where every caption
// fits, and the smallest they may shrink to.
constexpr int kTopicHeight = 13;
constexpr int kTitleHeight = 13;
constexpr int kSmallestHeight = 10;
// The room a caption keeps free at its right end.
constexpr int kCaptionMargin = 4;

void SetFontAndColours(skin::SkinButton* button, int height, bool bold) {
    button->SetCaptionFont(height, skin::DefaultFace(), skin::kTextColor, skin::kAccentColor,
                           skin::kAccentColor, skin::kGreyColor, bold);
}

// The largest cell height, from `height` down to the smallest, at which every
// one of `texts` fits `room`: one font for all, none drawn smaller than the
// others.
int HeightWhereAllFit(const QStringList& texts, int room, bool bold, int height) {
    for (; height > kSmallestHeight; --height) {
        const QFontMetrics metrics(
            skin::MakeFont(height, bold ? skin::kWeightBold : skin::kWeightNormal));
        bool all = true;
        for (const QString& text : texts) {
            all = all && metrics.horizontalAdvance(text) <= room - kCaptionMargin;
        }
        if (all) {
            break;
        }
    }
    return height;
}

}  // namespace

AdviceTextBox::AdviceTextBox(QWidget* window, int id, const QRect& rect, skin::SkinScrollBar* bar)
    : QPlainTextEdit(window), bar_(bar) {
    setObjectName(QStringLiteral("advice-text-%1").arg(id));
    setReadOnly(true);
    setFrameStyle(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Tab reaches the text to scroll it; a click to select does not take the keyboard.
    setFocusPolicy(Qt::TabFocus);
    setTabChangesFocus(true);
    i18n::OnLanguage(this, [this] {
        setAccessibleDescription(i18n::Tr("Advice",
                                          "The arrow and page keys scroll the advice; Escape or "
                                          "Backspace goes back to the topics."));
    });
    setFont(skin::MakeFont(13));
    // The text lies on the well the wide background draws for it.
    QPalette p = palette();
    p.setColor(QPalette::Text, skin::kEditTextColor);
    p.setColor(QPalette::Base, Qt::transparent);
    setPalette(p);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    document()->setDocumentMargin(6);
    // The skinned bar lies over the box's right edge; the text keeps clear of it.
    setGeometry(rect);
    setViewportMargins(0, 0, bar->width(), 0);
    connect(bar_, &skin::SkinScrollBar::moved, verticalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { FollowScrolling(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { FollowScrolling(); });
    skin::FocusFrame::Attach(this, QMargins(0, 0, bar->width(), 0));
    hide();
}

void AdviceTextBox::SetText(const QString& text) {
    setPlainText(text);
    verticalScrollBar()->setValue(0);
    FollowScrolling();
}

void AdviceTextBox::FollowScrolling() {
    const QScrollBar* own = verticalScrollBar();
    const bool overflows = own->maximum() > own->minimum();
    bar_->SetRange(own->minimum(), own->maximum() + own->pageStep(), own->pageStep());
    bar_->SetPos(own->value());
    bar_->setEnabled(overflows);
    // A text that fits has nothing to scroll: no bar beside it.
    bar_->setVisible(!isHidden() && overflows);
    if (bar_->isVisible()) {
        bar_->raise();
    }
}

void AdviceTextBox::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    FollowScrolling();
}

void AdviceTextBox::showEvent(QShowEvent* event) {
    QPlainTextEdit::showEvent(event);
    FollowScrolling();
}

void AdviceTextBox::keyPressEvent(QKeyEvent* event) {
    QScrollBar* own = verticalScrollBar();
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Backspace:
            Q_EMIT backRequested();
            return;
        // Straight to the value: the text box's own page handling would move
        // it without telling the skinned bar.
        case Qt::Key_Up:
            own->setValue(own->value() - own->singleStep());
            return;
        case Qt::Key_Down:
            own->setValue(own->value() + own->singleStep());
            return;
        case Qt::Key_PageUp:
            own->setValue(own->value() - own->pageStep());
            return;
        case Qt::Key_PageDown:
            own->setValue(own->value() + own->pageStep());
            return;
        case Qt::Key_Home:
            own->setValue(own->minimum());
            return;
        case Qt::Key_End:
            own->setValue(own->maximum());
            return;
        default:
            QPlainTextEdit::keyPressEvent(event);
    }
}

void AdviceTitle::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Backspace) {
        Click();
        return;
    }
    skin::SkinButton::keyPressEvent(event);
}

void AdviceContents::Create(SectionHost& host) {
    QWidget* window = host.Window();
    heading_ = MakeCaption(window, QString(), kHeadingRect, CaptionColour(host),
                           Qt::AlignLeft | Qt::AlignVCenter, true, 15);
    for (const AdviceTopic& topic : AdviceTopics()) {
        auto* button = new skin::SkinButton(window, topic.id);
        button->LoadImages(kTopicImage, kTopicPressed, kTopicHover, -1, -1, -1, -1, &host.Skin());
        button->SetFixedButtonSize(QSize(kTopicRight - kTopicLeft, topic.bottom - topic.top + 1));
        button->move(kTopicLeft, topic.top);
        button->SetCaptionFormat(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
        button->SetCaptionEdges(kTopicCaptionLeft, std::nullopt, std::nullopt, std::nullopt);
        button->SetCaptionShrinks(false);
        button->hide();
        skin::ConnectClicks(button, window, [this, id = topic.id] { OnTopic(id); });
        topics_.push_back(button);
    }
    title_ = new AdviceTitle(window, kTitleId);
    title_->LoadImages(kTitleNormal, kTitlePressed, kTitlePressed, kTitleDisabled, -1, -1, -1,
                       &host.Skin());
    title_->SetFixedButtonSize(kTitleRect.size());
    title_->move(kTitleRect.topLeft());
    title_->SetCaptionFormat(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    title_->SetCaptionEdges(kTitleCaptionLeft, std::nullopt, std::nullopt, std::nullopt);
    title_->SetCaptionShrinks(false);
    // Inside the edge that the title's hover look draws in the accent colour.
    title_->SetFocusInset(QMargins(2, 2, 2, 2));
    title_->hide();
    title_->setEnabled(false);
    skin::ConnectClicks(title_, window, [this] { OnTitle(); });

    auto* bar = new skin::SkinScrollBar(window, kScrollBarId, Qt::Vertical);
    bar->LoadImages(&host.Skin(), skin::res::kArrowUp, skin::res::kArrowDown, kScrollTrack,
                    skin::res::kScrollThumb);
    bar->setGeometry(kBarRect);
    bar->hide();
    textBox_ = new AdviceTextBox(window, kTextBoxId, kTextRect, bar);
    QObject::connect(textBox_, &AdviceTextBox::backRequested, window, [this] { OnTitle(); });
    i18n::OnLanguage(window, [this] { Retranslate(); });
}

void AdviceContents::Retranslate() {
    QStringList captions, titles;
    for (const AdviceTopic& topic : AdviceTopics()) {
        captions << i18n::Tr("Advice", topic.caption);
        titles << i18n::Tr("Advice", topic.title);
    }
    // One font for all the list's captions, and one for the titles, at which
    // every one of them fits in this language.
    const int topicHeight = HeightWhereAllFit(
        captions, kTopicRight - kTopicLeft - kTopicCaptionLeft, false, kTopicHeight);
    for (std::size_t i = 0; i < topics_.size(); ++i) {
        skin::SkinButton* button = topics_[i];
        SetFontAndColours(button, topicHeight, false);
        button->SetCaption(captions[static_cast<int>(i)]);
        button->SetDescription(i18n::Tr("Advice", "Shows the advice on %1 in this panel.")
                                   .arg(captions[static_cast<int>(i)]));
    }
    SetFontAndColours(
        title_,
        HeightWhereAllFit(titles, kTitleRect.width() - kTitleCaptionLeft, true, kTitleHeight),
        true);
    title_->SetDescription(i18n::Tr("Advice", "Goes back to the list of advice topics."));
    if (open_) {
        static_cast<QLabel*>(heading_)->setText(i18n::Tr("Advice", kHeading));
    }
    if (textShown_) {
        const AdviceTopic* topic = FindAdviceTopic(topic_);
        title_->SetCaption(i18n::Tr("Advice", topic->title));
        textBox_->SetText(i18n::Tr("Advice", topic->text));
        // A screen reader names the text after its topic.
        textBox_->setAccessibleName(i18n::Tr("Advice", topic->title));
    }
}

QString AdviceContents::Heading() const {
    return static_cast<QLabel*>(heading_)->text();
}

skin::SkinButton* AdviceContents::TopicButton(int id) const {
    for (skin::SkinButton* button : topics_) {
        if (button->ControlId() == id) {
            return button;
        }
    }
    return nullptr;
}

void AdviceContents::SetListShown(bool shown) {
    for (skin::SkinButton* button : topics_) {
        button->setVisible(shown);
    }
}

void AdviceContents::HideText() {
    textBox_->hide();
    textBox_->Bar()->hide();
    title_->hide();
    title_->setEnabled(false);
    textShown_ = false;
}

void AdviceContents::SetOpen(bool open) {
    open_ = open;
    auto* heading = static_cast<QLabel*>(heading_);
    heading->setText(open ? i18n::Tr("Advice", kHeading) : QString());
    heading->setVisible(open);
    // Opening always starts at the list, whatever was read before folding.
    HideText();
    SetListShown(open);
}

bool AdviceContents::KeyboardInPanel() const {
    if (title_->hasFocus() || textBox_->hasFocus()) {
        return true;
    }
    for (skin::SkinButton* button : topics_) {
        if (button->hasFocus()) {
            return true;
        }
    }
    return false;
}

void AdviceContents::ShowTopic(int id, bool keyboard) {
    const AdviceTopic* topic = FindAdviceTopic(id);
    title_->setEnabled(true);
    title_->SetCaption(i18n::Tr("Advice", topic->title));
    title_->show();
    textBox_->show();
    textBox_->SetText(i18n::Tr("Advice", topic->text));
    // A screen reader names the text after its topic.
    textBox_->setAccessibleName(i18n::Tr("Advice", topic->title));
    // The keyboard moves to the text before its topic button goes away.
    if (keyboard) {
        textBox_->setFocus(Qt::OtherFocusReason);
    }
    SetListShown(false);
    topic_ = id;
    textShown_ = true;
}

void AdviceContents::ShowList(bool keyboard) {
    SetListShown(true);
    if (keyboard) {
        if (skin::SkinButton* read = TopicButton(topic_)) {
            read->setFocus(Qt::OtherFocusReason);
        }
    }
    HideText();
}

void AdviceContents::OnTopic(int id) {
    if (open_) {
        ShowTopic(id, KeyboardInPanel());
    }
}

void AdviceContents::OnTitle() {
    if (open_ && textShown_) {
        ShowList(KeyboardInPanel());
    }
}

}  // namespace zul::app
