#include "app/settings/AdviceContents.h"

#include <QLabel>
#include <QScrollBar>

#include "app/main/Section.h"
#include "app/settings/AdviceTexts.h"
#include "app/settings/SectionWidgets.h"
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
constexpr int kTopicRight = 770;
const QRect kTitleRect = EdgeRect(640, 79, 816, 100);
const QRect kTextRect(643, 102, 173, 293);
const QRect kBarRect(799, 102, 17, 293);
// The heading's plate in the wide background, rows 57..77.
const QRect kHeadingRect = EdgeRect(650, 57, 815, 77);
const QString kHeading = QStringLiteral("Quorvane Advice");

void SetFontAndColours(skin::SkinButton* button, int height, bool bold) {
    button->SetCaptionFont(height, skin::DefaultFace(), skin::kTextColor, skin::kAccentColor,
                           skin::kAccentColor, skin::kGreyColor, bold);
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
    hide();
}

void AdviceTextBox::SetText(const QString& text) {
    setPlainText(text);
    verticalScrollBar()->setValue(0);
    FollowScrolling();
}

void AdviceTextBox::FollowScrolling() {
    const QScrollBar* own = verticalScrollBar();
    bar_->SetRange(own->minimum(), own->maximum() + own->pageStep(), own->pageStep());
    bar_->SetPos(own->value());
    bar_->setEnabled(own->maximum() > own->minimum());
}

void AdviceTextBox::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    FollowScrolling();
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
        button->SetCaptionEdges(8, std::nullopt, std::nullopt, std::nullopt);
        SetFontAndColours(button, 13, false);
        button->SetCaption(QString::fromLatin1(topic.caption));
        button->SetDescription(QStringLiteral("Shows the advice on %1 in this panel.")
                                   .arg(QString::fromLatin1(topic.caption)));
        button->hide();
        skin::ConnectClicks(button, window, [this, id = topic.id] { OnTopic(id); });
        topics_.push_back(button);
    }
    title_ = new skin::SkinButton(window, kTitleId);
    title_->LoadImages(kTitleNormal, kTitlePressed, kTitlePressed, kTitleDisabled, -1, -1, -1,
                       &host.Skin());
    title_->SetFixedButtonSize(kTitleRect.size());
    title_->move(kTitleRect.topLeft());
    title_->SetCaptionFormat(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    title_->SetCaptionEdges(8, std::nullopt, std::nullopt, std::nullopt);
    SetFontAndColours(title_, 13, true);
    title_->SetDescription(QStringLiteral("Goes back to the list of advice topics."));
    title_->hide();
    title_->setEnabled(false);
    skin::ConnectClicks(title_, window, [this] { OnTitle(); });

    auto* bar = new skin::SkinScrollBar(window, kScrollBarId, Qt::Vertical);
    bar->LoadImages(&host.Skin(), skin::res::kArrowUp, skin::res::kArrowDown, kScrollTrack,
                    skin::res::kScrollThumb);
    bar->setGeometry(kBarRect);
    bar->hide();
    textBox_ = new AdviceTextBox(window, kTextBoxId, kTextRect, bar);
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
    heading->setText(open ? kHeading : QString());
    heading->setVisible(open);
    // Opening always starts at the list, whatever was read before folding.
    HideText();
    SetListShown(open);
}

void AdviceContents::ShowTopic(int id) {
    const AdviceTopic* topic = FindAdviceTopic(id);
    title_->setEnabled(true);
    title_->SetCaption(QString::fromLatin1(topic->title));
    title_->show();
    textBox_->show();
    textBox_->Bar()->show();
    textBox_->Bar()->raise();
    SetListShown(false);
    textBox_->SetText(QString::fromLatin1(topic->text));
    topic_ = id;
    textShown_ = true;
}

void AdviceContents::ShowList() {
    HideText();
    SetListShown(true);
}

void AdviceContents::OnTopic(int id) {
    if (open_) {
        ShowTopic(id);
    }
}

void AdviceContents::OnTitle() {
    if (open_) {
        ShowList();
    }
}

}  // namespace zul::app
