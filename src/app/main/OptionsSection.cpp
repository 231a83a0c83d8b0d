// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/main/OptionsSection.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "app/main/FollowUp.h"
#include "device/BuildConfig.h"
#include "i18n/Translations.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinButton.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"

namespace zul::app {

namespace {

namespace res = skin::res;

// Within the background's three groups: versions (8, 68)-(318, 238), links
// (322, 68)-(632, 238) and language (8, 244)-(318, 324), each under a
// 22-row header.
constexpr int kLeft = 22;
// The x position of the version values; the language drop-down sits 20 to the left, at 140.
constexpr int kValueLeft = 160;
// With a width of 49, the update buttons span 250 to 299, inside the versions group that ends at
// 318.
constexpr int kButtonLeft = 250;
// Row tops for software, firmware and language. Buttons and the drop-down are placed 2 above their
// row.
constexpr int kRowTop[3] = {112, 168, 284};
// The groups' titles, in their header bands as the other sections' titles.
constexpr QRect kTitleRects[3] = {QRect(17, 68, 290, 22), QRect(331, 68, 290, 22),
                                  QRect(17, 244, 290, 22)};
// Indexed like kTitleRects: versions, links, language.
constexpr const char* kTitles[3] = {QT_TRANSLATE_NOOP("Options", "Versions and updates"),
                                    QT_TRANSLATE_NOOP("Options", "Quorvane Zul on the web"),
                                    QT_TRANSLATE_NOOP("Options", "Program language")};
// Indexed like kRowTop, one caption per row.
constexpr const char* kCaptions[3] = {QT_TRANSLATE_NOOP("Options", "Software Version"),
                                      QT_TRANSLATE_NOOP("Options", "Firmware Version"),
                                      QT_TRANSLATE_NOOP("Options", "Language")};
// Index 0 is the software update button and index 1 the firmware one, matching kIdUpdateSoftware +
// i.
constexpr const char* kUpdateHelp[2] = {
    QT_TRANSLATE_NOOP("Options",
                      "Opens the downloads page, where a newer version of this program may be "
                      "waiting."),
    QT_TRANSLATE_NOOP("Options",
                      "Opens the downloads page, where newer firmware for the mouse may be "
                      "waiting.")};
// The link buttons' captions are the maker's page names.
constexpr const char* kLinks[3] = {QT_TRANSLATE_NOOP("Options", "Quorvane Zul product information"),
                                   QT_TRANSLATE_NOOP("Options", "Quorvane Zul downloads"),
                                   QT_TRANSLATE_NOOP("Options", "Quorvane Zul Support")};
// Indexed like kLinks and the link ids from kIdProductInformation.
constexpr const char* kLinkHelp[3] = {
    QT_TRANSLATE_NOOP("Options", "Opens the page about the mouse in your web browser."),
    QT_TRANSLATE_NOOP("Options",
                      "Opens the page with programs and firmware for the mouse in your web "
                      "browser."),
    QT_TRANSLATE_NOOP("Options",
                      "Opens the support page in your web browser, for questions and problems.")};
// Text height passed to MakeCaption for the group titles.
constexpr int kTitleHeight = 13;
// The links sit at y 110, 150 and 190, each 22 high, so the last ends at 212, inside the links
// group that ends at 238.
constexpr int kLinkLeft = 338;
constexpr int kLinkTop = 110;
constexpr int kLinkStep = 40;

// Labels start hidden; SetShown shows them with the section. The colour is set through a style
// sheet with a transparent background so the skin shows through.
QLabel* MakeLabel(QWidget* parent, const QString& text, QRect rect, QColor colour, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(rect);
    label->setFont(
        skin::MakeFont(skin::kTextHeight, bold ? skin::kWeightBold : skin::kWeightNormal));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent").arg(colour.name()));
    label->hide();
    return label;
}

// A group's title, drawn as the other sections draw theirs: bold, in the
// library's caption colour, taking no clicks.
QLabel* MakeTitle(QWidget* parent, const QString& text, QRect rect, QColor colour) {
    return skin::MakeCaption(parent, text, rect, colour, Qt::AlignLeft | Qt::AlignVCenter, true,
                             kTitleHeight);
}

}  // namespace

LinkButton::LinkButton(QWidget* parent, int controlId, const QString& text)
    : SkinWidget<QWidget>(parent), text_(text) {
    // The static initialiser registers the accessible description once per process, on the first
    // construction. Readers get the Link role, the name from Text(), and Activate() as the action.
    static const bool kAccessible = [] {
        skin::RegisterAccessible(
            staticMetaObject,
            {QAccessible::Link,
             [](const QWidget& w) { return static_cast<const LinkButton&>(w).Text(); },
             {},
             [](QWidget& w) { static_cast<LinkButton&>(w).Activate(); },
             {}});
        return true;
    }();
    (void)kAccessible;
    SetControlId(controlId);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    // Tab reaches the link, Enter or Space opens it; a click does not take the keyboard.
    setFocusPolicy(Qt::TabFocus);
    // All three states use the text colour until SetColours is called.
    for (QColor& c : colours_) {
        c = skin::kTextColor;
    }
}

void LinkButton::SetText(const QString& text) {
    text_ = text;
    update();
}

// The order is 0 normal, 1 hover, 2 pressed, the indices paintEvent reads.
void LinkButton::SetColours(QColor normal, QColor hover, QColor pressed) {
    colours_[0] = normal;
    colours_[1] = hover;
    colours_[2] = pressed;
    update();
}

void LinkButton::SetPressed(bool on) {
    pressed_ = on;
    update();
}

// Sets the pressed look and emits clicked; the look stays until the window's follow-up clears it.
void LinkButton::Activate() {
    SetPressed(true);
    Q_EMIT clicked();
}

void LinkButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setFont(
        skin::MakeFont(skin::kTextHeight, skin::kWeightNormal, skin::DefaultFace(), false, true));
    // The pressed colour wins over hover, and hover over normal.
    painter.setPen(pressed_ ? colours_[2] : IsHovering() ? colours_[1] : colours_[0]);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter.drawText(rect(), flags, text_);
    if (hasFocus()) {
        // The keyboard's mark: a dotted frame round the words, as the check boxes draw it.
        const QRect words = painter.boundingRect(rect(), flags, text_);
        painter.setPen(QPen(skin::kAccentColor, 1, Qt::DotLine));
        painter.drawRect(words.adjusted(-2, -1, 1, 0) & rect().adjusted(0, 0, -1, -1));
    }
}

void LinkButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Auto-repeat is ignored, so holding a key opens the page once.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        !event->isAutoRepeat()) {
        Activate();
        event->accept();
        return;
    }
    SkinWidget<QWidget>::keyPressEvent(event);
}

// Repaints so the dotted focus frame appears; focusOutEvent repaints to remove it.
void LinkButton::focusInEvent(QFocusEvent* event) {
    update();
    SkinWidget<QWidget>::focusInEvent(event);
}

void LinkButton::focusOutEvent(QFocusEvent* event) {
    update();
    SkinWidget<QWidget>::focusOutEvent(event);
}

// Only the left button presses; other buttons and the base handler are not involved.
void LinkButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        SetPressed(true);
    }
}

void LinkButton::mouseReleaseEvent(QMouseEvent* event) {
    // The pressed look stays until the window's follow-up clears it.
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    if (rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    } else {
        SetPressed(false);
    }
}

void OptionsSection::Create(SectionHost& host) {
    // Stored before any connection is made, since every lambda below calls through host_.
    host_ = &host;
    QWidget* window = host.Window();
    // The row captions fall back to the accent colour, while the titles below fall back to the
    // text colour.
    const QColor caption = host.SkinColour(res::kColorCaption, skin::kAccentColor);
    const QColor value = host.SkinColour(res::kColorAccent, skin::kTextColor);
    for (int i = 0; i < 3; ++i) {
        titles_[static_cast<std::size_t>(i)] =
            MakeTitle(window, QString(), kTitleRects[i],
                      host.SkinColour(res::kColorCaption, skin::kTextColor));
    }
    for (int i = 0; i < 3; ++i) {
        captions_[static_cast<std::size_t>(i)] =
            MakeLabel(window, QString(), QRect(kLeft, kRowTop[i], 130, 20), caption, true);
    }
    software_ = MakeLabel(window, QString(), QRect(kValueLeft, kRowTop[0], 80, 20), value, false);
    firmware_ = MakeLabel(window, QString(), QRect(kValueLeft, kRowTop[1], 80, 20), value, false);

    const QColor normal = host.SkinColour(res::kColorButtonText, skin::kTextColor);
    const QColor pressed = host.SkinColour(res::kColorButtonPressed, skin::kTextColor);
    const QColor hover = host.SkinColour(res::kColorButtonHover, skin::kAccentColor);
    for (int i = 0; i < 2; ++i) {
        // Ids are kIdUpdateSoftware + 0 and + 1, the mapping Update() reverses.
        auto* update = new skin::SkinButton(window, kIdUpdateSoftware + i);
        update->LoadImages(res::kCommandNormal, res::kCommandPressed, res::kCommandHover, -1, -1,
                           -1, -1, &host.Skin());
        update->SetFixedButtonSize(QSize(49, 24));
        update->move(kButtonLeft, kRowTop[i] - 2);

        update->SetCaptionFont(skin::kTextHeight - 2, skin::DefaultFace(), normal, pressed, hover,
                               skin::kGreyColor, true);
        update->hide();
        // Either UPDATE opens the downloads page.
        const int action = i == 0 ? kActionUpdate1 : kActionUpdate2;
        // The follow-up is armed before the page opens.
        skin::ConnectClicks(update, window, [this, action] {
            host_->StartFollowUp(action);
            host_->OpenWebPage(WebPage::kDownloads);
        });
        updates_[static_cast<std::size_t>(i)] = update;
    }
    for (int i = 0; i < 3; ++i) {
        // Ids run contiguously from kIdProductInformation, the mapping Link() reverses.
        auto* link = new LinkButton(window, kIdProductInformation + i, QString());
        link->SetColours(normal, hover, pressed);
        link->setGeometry(kLinkLeft, kLinkTop + i * kLinkStep, 280, 22);
        link->hide();
        // Static arrays, indexed by the captured i, pair each link with its follow-up action and
        // page.
        static constexpr int kActions[3] = {kActionProductInformation, kActionDownloads,
                                            kActionSupport};
        static constexpr WebPage kPages[3] = {WebPage::kProductInformation, WebPage::kDownloads,
                                              WebPage::kSupport};
        QObject::connect(link, &LinkButton::clicked, window, [this, i] {
            host_->StartFollowUp(kActions[i]);
            host_->OpenWebPage(kPages[i]);
        });
        links_[static_cast<std::size_t>(i)] = link;
    }
    language_ = new skin::SkinComboBox(window, kIdLanguage);
    // Three consecutive images each for the up arrow, the down arrow and the scroll thumb.
    const int listImages[9] = {res::kArrowUp,     res::kArrowUp + 1,     res::kArrowUp + 2,
                               res::kArrowDown,   res::kArrowDown + 1,   res::kArrowDown + 2,
                               res::kScrollThumb, res::kScrollThumb + 1, res::kScrollThumb + 2};
    language_->SetDropDown(true);
    language_->SetListImages(listImages);
    language_->LoadImages(res::kCombo, res::kCombo + 1, res::kCombo + 2, res::kCombo + 3);
    // Each shipped language by its own name; choosing one switches the
    // program's texts at once and keeps the choice in the settings file.
    for (const i18n::Language& language : i18n::ShippedLanguages()) {
        language_->AddEntry(QString::fromUtf8(language.name));
    }
    language_->move(kValueLeft - 20, kRowTop[2] - 2);
    language_->hide();
    // A screen reader names the drop-down's choice and reads "Language" as its label.
    captions_[2]->setBuddy(language_);
    QObject::connect(language_, &skin::SkinComboBox::entryChosen, window,
                     [this](int index) { ChooseLanguage(index); });
    // Filled from an empty version state until VersionChecked supplies real texts.
    SetVersionTexts(FormatVersionTexts({}));
    i18n::OnLanguage(window, [this] { Retranslate(); });
}

// Re-reads every text in the current language. The drop-down entries are not retranslated because
// each is a language's own name.
void OptionsSection::Retranslate() {
    for (int i = 0; i < 3; ++i) {
        titles_[static_cast<std::size_t>(i)]->setText(i18n::Tr("Options", kTitles[i]));
        captions_[static_cast<std::size_t>(i)]->setText(i18n::Tr("Options", kCaptions[i]));
    }
    for (int i = 0; i < 2; ++i) {
        auto* update = updates_[static_cast<std::size_t>(i)];
        update->SetCaption(i18n::Tr("Options", "UPDATE"));
        update->SetDescription(i18n::Tr("Options", kUpdateHelp[i]));
    }
    for (int i = 0; i < 3; ++i) {
        auto* link = links_[static_cast<std::size_t>(i)];
        link->SetText(i18n::Tr("Options", kLinks[i]));
        link->SetDescription(i18n::Tr("Options", kLinkHelp[i]));
    }
    language_->SetDescription(i18n::Tr("Options",
                                       "Chooses the language of the program's texts. The window "
                                       "switches at once, and the choice is kept for the next "
                                       "start."));
    const auto languages = i18n::ShippedLanguages();
    const std::string current = i18n::CurrentLanguage();
    // The entry for the current language is selected only when it differs from the selection, so a
    // switch made elsewhere shows here too.
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].code == current && language_->Selected() != static_cast<int>(i)) {
            language_->SelectEntry(static_cast<int>(i), false);
        }
    }
}

void OptionsSection::ChooseLanguage(int index) {
    const auto languages = i18n::ShippedLanguages();
    // Out-of-range indices and the language already in use are ignored. The choice is stored only
    // if UseLanguage succeeds.
    if (index < 0 || index >= static_cast<int>(languages.size())) {
        return;
    }
    const std::string code(languages[static_cast<std::size_t>(index)].code);
    if (code == i18n::CurrentLanguage()) {
        return;
    }
    if (i18n::UseLanguage(code)) {
        host_->StoreLanguage(code);
    }
}

// Every control of the section is shown or hidden together.
void OptionsSection::SetShown(bool shown) {
    for (QLabel* label : titles_) {
        label->setVisible(shown);
    }
    for (QLabel* label : captions_) {
        label->setVisible(shown);
    }
    software_->setVisible(shown);
    firmware_->setVisible(shown);
    for (auto* button : updates_) {
        button->setVisible(shown);
    }
    for (auto* link : links_) {
        link->setVisible(shown);
    }
    language_->setVisible(shown);
}

void OptionsSection::SetVersionTexts(const VersionTexts& texts) {
    software_->setText(QString::fromStdString(texts.software));
    // Before the first read the firmware is not known.
    firmware_->setText(texts.statusLine.empty() ? QString()
                                                : QString::fromStdString(texts.firmware));
}

QString OptionsSection::SoftwareText() const {
    return software_->text();
}

QString OptionsSection::FirmwareText() const {
    return firmware_->text();
}

// Maps an id back to its button; for example, kIdUpdateSoftware + 1 gives the firmware button. Any
// other id gives nullptr.
skin::SkinButton* OptionsSection::Update(int id) const {
    const int index = id - kIdUpdateSoftware;
    return index >= 0 && index < 2 ? updates_[static_cast<std::size_t>(index)] : nullptr;
}

LinkButton* OptionsSection::Link(int id) const {
    const int index = id - kIdProductInformation;
    return index >= 0 && index < 3 ? links_[static_cast<std::size_t>(index)] : nullptr;
}

// Returns true only when it cleared one of its own buttons, so the main window stops asking the
// other sections.
bool OptionsSection::PerformFollowUp(int pendingAction, int /*roundedValue*/) {
    if (KindOf(pendingAction) != FollowUpKind::kClearPressedLook) {
        return false;
    }
    const int id = PressedButtonOf(pendingAction);
    if (auto* button = Update(id)) {
        button->SetPressed(false);
        return true;
    }
    if (auto* link = Link(id)) {
        link->SetPressed(false);
        return true;
    }
    return false;
}

}  // namespace zul::app
