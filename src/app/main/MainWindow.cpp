// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/main/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <cstdio>

#include "app/main/DeviceTimers.h"
#include "app/main/LibraryWalk.h"
#include "app/main/OptionsSection.h"
#include "app/main/RenameEdit.h"
#include "app/main/TabOrder.h"
#include "app/main/WindowsAbove.h"
#include "device/BuildConfig.h"
#include "device/ProcessFlags.h"
#include "device/UiText.h"
#include "i18n/Translations.h"
#include "macro/MacroLibrary.h"
#include "skin/GuiDispatch.h"
#include "skin/HoverHelp.h"
#include "skin/SkinButton.h"
#include "skin/SkinImages.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"

namespace zul::app {

namespace res = skin::res;

namespace {

// The title strip: the top 26 rows.
constexpr int kTitleRows = 26;
// The Profiles panel's title: room for eleven of the widest letters (a name
// being typed), on the panel's title band; a wider text ends in "…".
constexpr QRect kProfilesCaption(16, 420, 240, 14);
// The status line, right of the logo the background carries and left of the
// title-strip buttons.
constexpr QRect kStatusLine(360, 5, 200, 16);

struct ButtonPlace {
    int id;
    QRect rect;
    int normal, pressed, hover;
    const char* caption;
};

QRect Span(int l, int t, int r, int b) {
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

}  // namespace

MainWindow::MainWindow(const MainWindowParts& parts, QWidget* parent)
    : SkinWidget<QDialog>(parent),
      backend_(parts.backend),
      clock_(parts.clock),
      macros_(parts.macros),
      transfer_(parts.transfer),
      services_(parts.services),
      library_(parts.library),
      connection_(parts.backend, parts.clock),
      editor_(parts.pointer, &parts.macros) {
    setWindowTitle(QString::fromLatin1(config::kProductName.data(),
                                       static_cast<int>(config::kProductName.size())));
    setWindowFlag(Qt::FramelessWindowHint, true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The window itself holds the keyboard until Tab moves it to a control.
    setFocusPolicy(Qt::StrongFocus);
    // The greeting runs on the link worker: the load (a window) starts on
    // this thread once the greeting has ended.
    connection_.SetStartProfileLoad([this] { loadWanted_ = true; });
    makeSections_ = parts.makeSections;
    connectTimer_.setInterval(kConnectTimerMs);
    presenceTimer_.setInterval(kPresenceTimerMs);
    followUpTimer_.setInterval(kFollowUpMs);
    connect(&connectTimer_, &QTimer::timeout, this, &MainWindow::OnConnectTimer);
    connect(&presenceTimer_, &QTimer::timeout, this, &MainWindow::OnPresenceTimer);
    connect(&followUpTimer_, &QTimer::timeout, this, &MainWindow::PerformFollowUp);
    dispatch_ = std::make_unique<skin::GuiDispatch>();
    linkWorker_ = std::make_unique<LinkWorker>(
        [this](int job) { RunLinkJob(job); },
        [this](int job) { dispatch_->Post([this, job] { LinkJobDone(job); }); });
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    // A greeting or a poll under way ends before the link goes away.
    linkWorker_.reset();
    // The workers end before the link they use goes away.
    waiting_.reset();
    FreeHidInterfaceList(backend_, interfaces_);
}

bool MainWindow::OnInitDialog() {
    if (!EnumerateHidInterfaces(backend_, config::kVendorId, config::kProductId, interfaces_)) {
        ShowMessage(QString(), i18n::Tr("MainWindow", "Unable to find any device"));
    }
    const LibraryChoice choice = ChooseResourceLibrary(
        interfaces_, [this](const std::string& name) { return library_.Load(name); });
    selected_ = choice.selected;
    if (!choice.loaded) {
        std::fprintf(stderr, "Failed opening DLL : %s\r\nError: %s\r\n", choice.name.c_str(),
                     library_.LastError().toLocal8Bit().constData());
        exitStatus_ = 1;
        return false;
    }
    // The program's folder and its macro folder are made at start when
    // missing (a fresh account has neither); a folder that cannot be made is
    // said again by the first macro saved into it.
    if (UiText why; !macros_.EnsureFolder(why)) {
        std::fprintf(stderr, "%s\n", why.Filled().c_str());
    }
    BuildControls();
    connectTimer_.start();
    presenceTimer_.start();
    setEnabled(false);
    qApp->installEventFilter(this);
    return true;
}

quint32 MainWindow::OnInstanceRequest(quint32 request) const {
    return request == kInstanceRequest ? kInstanceAnswer : 0;
}

void MainWindow::BringToFront() {
    if (isMinimized()) {
        showNormal();
    }
    raise();
    activateWindow();
}

skin::SkinButton* MainWindow::AddButton(int id, QRect rect, int normal, int pressed, int hover,
                                        const QString& caption) {
    auto* button = new skin::SkinButton(this, id);
    button->LoadImages(normal, pressed, hover, -1, -1, -1, -1, &library_);
    button->SetFixedButtonSize(rect.size());
    button->move(rect.topLeft());
    if (!caption.isEmpty()) {
        // Grey words are unreadable on the orange GET MORE PROFILES image, which
        // the button keeps while the window is disabled (loading): its words
        // stay in the text colour.
        const QColor disabled = id == kIdMoreProfiles ? textColour_ : skin::kGreyColor;
        button->SetCaption(caption);
        button->SetCaptionFont(skin::kTextHeight, skin::DefaultFace(), textColour_,
                               library_.Colour(res::kColorButtonPressed, skin::kTextColor),
                               library_.Colour(res::kColorButtonHover, skin::kAccentColor),
                               disabled, true);
    }
    buttons_[id] = button;
    return button;
}

namespace {

// The help of the window's own buttons, shown when the pointer rests on one.
struct ButtonHelp {
    int id;
    const char* text;
};
const ButtonHelp kButtonHelp[] = {
    {kIdMinimise,
     QT_TRANSLATE_NOOP("MainWindow",
                       "Shrinks the window to the taskbar; the mouse keeps its settings.")},
    {kIdClose, QT_TRANSLATE_NOOP("MainWindow",
                                 "Closes the program without writing your changes to the mouse.")},
    {kSectionButtons,
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Shows what each button of the mouse does and which hand it is set up for.")},
    {kSectionHardware,
     QT_TRANSLATE_NOOP("MainWindow",
                       "Shows the settings the mouse keeps itself: CPI, report rate, motion and "
                       "its little screen.")},
    {kSectionWindows,
     QT_TRANSLATE_NOOP("MainWindow",
                       "Shows the desktop's settings for this profile: wheel, double click and "
                       "pointer speed.")},
    {kSectionOptions,
     QT_TRANSLATE_NOOP("MainWindow",
                       "Shows the program and firmware versions, the language and useful links.")},
    {kIdProfile1, QT_TRANSLATE_NOOP("MainWindow", "Edits profile 1; double-click to rename it.")},
    {kIdProfile1 + 1,
     QT_TRANSLATE_NOOP("MainWindow", "Edits profile 2; double-click to rename it.")},
    {kIdProfile1 + 2,
     QT_TRANSLATE_NOOP("MainWindow", "Edits profile 3; double-click to rename it.")},
    {kIdProfile1 + 3,
     QT_TRANSLATE_NOOP("MainWindow", "Edits profile 4; double-click to rename it.")},
    {kIdProfile1 + 4,
     QT_TRANSLATE_NOOP("MainWindow", "Edits profile 5; double-click to rename it.")},
    {kIdLoad,
     QT_TRANSLATE_NOOP("MainWindow", "Reads a profile file into the profile you are editing.")},
    {kIdSave, QT_TRANSLATE_NOOP("MainWindow", "Saves the profile you are editing to a file.")},
    {kIdMoreProfiles,
     QT_TRANSLATE_NOOP("MainWindow",
                       "Opens the web page with ready-made profiles in your browser.")},
    {kIdOk, QT_TRANSLATE_NOOP("MainWindow",
                              "Writes all five profiles to the mouse and closes the window.")},
    {kIdCancel, QT_TRANSLATE_NOOP("MainWindow",
                                  "Closes the window without writing your changes to the mouse.")},
    {kIdApply,
     QT_TRANSLATE_NOOP("MainWindow",
                       "Writes all five profiles to the mouse and keeps the window open.")},
    {kIdAdviceOpen, QT_TRANSLATE_NOOP("MainWindow", "Opens the advice panel beside the window.")},
    {kIdAdviceClose, QT_TRANSLATE_NOOP("MainWindow", "Folds the advice panel away.")},
};

// What a screen reader calls the window's buttons that show no caption.
const ButtonHelp kButtonNames[] = {
    {kIdMinimise, QT_TRANSLATE_NOOP("MainWindow", "Minimise")},
    {kIdClose, QT_TRANSLATE_NOOP("MainWindow", "Close")},
    {kIdAdviceOpen, QT_TRANSLATE_NOOP("MainWindow", "Open advice")},
    {kIdAdviceClose, QT_TRANSLATE_NOOP("MainWindow", "Close advice")},
};

}  // namespace

void MainWindow::BuildControls() {
    captionColour_ = library_.Colour(res::kColorHelpText, skin::kAccentColor);
    textColour_ = library_.Colour(res::kColorButtonText, skin::kTextColor);

    static const ButtonPlace kPlaces[] = {
        {kIdMinimise, Span(572, 6, 595, 22), res::kMinimiseNormal, res::kMinimisePressed,
         res::kMinimiseHover, ""},
        {kIdClose, Span(599, 6, 622, 22), res::kCloseNormal, res::kClosePressed, res::kCloseHover,
         ""},
        {kSectionButtons, Span(0, 26, 158, 50), res::kSectionNormal, res::kSectionPressed,
         res::kSectionNormal, QT_TRANSLATE_NOOP("MainWindow", "Button assignments")},
        {kSectionHardware, Span(160, 26, 318, 50), res::kSectionNormal, res::kSectionPressed,
         res::kSectionNormal, QT_TRANSLATE_NOOP("MainWindow", "Hardware settings")},
        {kSectionWindows, Span(320, 26, 478, 50), res::kSectionNormal, res::kSectionPressed,
         res::kSectionNormal, QT_TRANSLATE_NOOP("MainWindow", "Windows settings")},
        {kSectionOptions, Span(480, 26, 638, 50), res::kSectionNormal, res::kSectionPressed,
         res::kSectionNormal, QT_TRANSLATE_NOOP("MainWindow", "Options")},
        {kIdLoad, Span(511, 436, 564, 459), res::kFileNormal, res::kFilePressed, res::kFileHover,
         QT_TRANSLATE_NOOP("MainWindow", "LOAD")},
        {kIdSave, Span(571, 436, 624, 459), res::kFileNormal, res::kFilePressed, res::kFileHover,
         QT_TRANSLATE_NOOP("MainWindow", "SAVE")},
        {kIdMoreProfiles, Span(163, 475, 275, 499), res::kMoreProfilesNormal,
         res::kMoreProfilesPressed, res::kMoreProfilesHover,
         QT_TRANSLATE_NOOP("MainWindow", "GET MORE PROFILES")},
        {kIdOk, Span(459, 475, 508, 499), res::kCommandNormal, res::kCommandPressed,
         res::kCommandHover, QT_TRANSLATE_NOOP("MainWindow", "OK")},
        {kIdCancel, Span(518, 475, 567, 499), res::kCommandNormal, res::kCommandPressed,
         res::kCommandHover, QT_TRANSLATE_NOOP("MainWindow", "CANCEL")},
        {kIdApply, Span(575, 475, 624, 499), res::kCommandNormal, res::kCommandPressed,
         res::kCommandHover, QT_TRANSLATE_NOOP("MainWindow", "APPLY")},
        {kIdAdviceOpen, kAdviceOpenStrip, res::kAdviceOpenNormal, res::kAdviceOpenPressed,
         res::kAdviceOpenHover, QT_TRANSLATE_NOOP("MainWindow", "QUORVANE ADVICE")},
        {kIdAdviceClose, Span(816, 57, 840, 398), res::kAdviceCloseNormal, res::kAdviceClosePressed,
         res::kAdviceCloseHover, QT_TRANSLATE_NOOP("MainWindow", "CLOSE ADVICE")},
    };
    for (const ButtonPlace& p : kPlaces) {
        AddButton(p.id, p.rect, p.normal, p.pressed, p.hover, QString::fromLatin1(p.caption));
    }
    for (int id = kSectionButtons; id <= kSectionOptions; ++id) {
        Button(id)->SetToggle(true);
        Button(id)->SetToggleLocked(true);
        Button(id)->SetAccessibleRole(QAccessible::PageTab);
    }
    // Each as wide as the profile image (91): a narrower first button cut its
    // image and drew its caption smaller than the others'.
    static const QRect kProfileRects[] = {Span(17, 438, 108, 459), Span(114, 438, 205, 459),
                                          Span(208, 438, 299, 459), Span(303, 438, 394, 459),
                                          Span(398, 438, 489, 459)};
    for (int i = 0; i < 5; ++i) {
        auto* button = AddButton(kIdProfile1 + i, kProfileRects[i], res::kProfileNormal,
                                 res::kProfilePressed, res::kProfileHover, ProfileCaption(i + 1));
        button->SetToggle(true);
        button->SetToggleLocked(true);
        button->SetAccessibleRole(QAccessible::RadioButton);  // one profile of the five
        button->installEventFilter(this);
        auto* edit = new RenameEdit(this);
        edit->setGeometry(kProfileRects[i]);
        edit->hide();
        renameBoxes_[static_cast<std::size_t>(i)] = edit;
    }
    // The strips' words run up their length, small and spaced, grey until
    // the pointer comes.
    for (const int id : {kIdAdviceOpen, kIdAdviceClose}) {
        skin::SkinButton* strip = Button(id);
        strip->SetCaptionFont(11, skin::DefaultFace(), skin::kGreyColor, skin::kTextColor,
                              skin::kTextColor, skin::kGreyColor, true);
        strip->SetCharacterSpacing(3);
        strip->SetCaptionRect(QRect(5, 50, 14, 240));
        strip->SetCaptionTurned(true);
        // Inside the strip's edges, which its hover look draws in the accent colour.
        strip->SetFocusInset(QMargins(3, 3, 3, 3));
    }
    Button(kIdAdviceClose)->hide();

    deviceNotice_ = new QLabel(this);
    deviceNotice_->setGeometry(Span(40, 200, 600, 280));
    deviceNotice_->setAlignment(Qt::AlignCenter);
    deviceNotice_->setWordWrap(true);
    deviceNotice_->setFont(skin::MakeFont(skin::kCaptionHeight, skin::kWeightBold));
    deviceNotice_->setStyleSheet(QStringLiteral("color: %1").arg(captionColour_.name()));
    deviceNotice_->hide();

    if (makeSections_) {
        MainWindowSections parts = makeSections_();
        sections_ = std::move(parts.sections);
        advice_ = std::move(parts.advice);
        loadProfileFile_ = std::move(parts.loadProfileFile);
        saveProfileFile_ = std::move(parts.saveProfileFile);
    }
    ConnectControls();
    i18n::OnLanguage(this, [this] {
        for (const ButtonPlace& p : kPlaces) {
            if (p.caption[0] != '\0') {
                Button(p.id)->SetCaption(i18n::Tr("MainWindow", p.caption));
            }
        }
        for (const ButtonHelp& help : kButtonHelp) {
            Button(help.id)->SetDescription(i18n::Tr("MainWindow", help.text));
        }
        for (const ButtonHelp& name : kButtonNames) {
            Button(name.id)->setAccessibleName(i18n::Tr("MainWindow", name.text));
        }
        for (int p = 1; p <= 5; ++p) {
            Button(kIdProfile1 + p - 1)->SetCaption(ProfileCaption(p));
        }
        SetDeviceNotice(deviceNoticeText_);
        update();
    });
    hoverHelp_ = std::make_unique<skin::HoverHelp>();
    hoverHelp_->WatchChildren(this);
    // The window opens on Button assignments with the panel folded: only
    // that section is built now.
    currentSection_ = previousSection_ = kSectionButtons;
    if (Section* first = SectionById(kSectionButtons)) {
        BuildSection(*first);  // which chains the Tab order
    } else {
        ChainControls();
    }
    ShowProfiles();
    Button(kSectionButtons)->SetChecked(true);
    LoadBackground();
    if (Section* first = SectionById(kSectionButtons)) {
        first->SetShown(true);
    }
}

void MainWindow::BuildSection(Section& section) {
    if (IsBuilt(section)) {
        return;
    }
    const QSet<QWidget*> before = Descendants(this);
    section.Create(*this);
    sectionStops_[&section] = NewTabStops(this, before);
    if (auto* options = dynamic_cast<OptionsSection*>(&section)) {
        options_ = options;
        options_->SetVersionTexts(versions_.texts);
    }
    // As if it had been there from the start: the editor's values, the
    // help of its controls, its place in the Tab order.
    section.Refresh();
    if (hoverHelp_) {
        hoverHelp_->WatchChildren(this);
    }
    ChainControls();
}

void MainWindow::BuildAdvice() {
    if (!advice_ || adviceStops_) {
        return;
    }
    const QSet<QWidget*> before = Descendants(this);
    advice_->Create(*this);
    adviceStops_ = NewTabStops(this, before);
    if (hoverHelp_) {
        hoverHelp_->WatchChildren(this);
    }
    ChainControls();
}

// Tab walks the window top to bottom: the section buttons, the shown
// section's controls, the profiles, the file buttons, the window's commands,
// the advice strip, and last the title strip's buttons.
void MainWindow::ChainControls() {
    std::vector<QWidget*> order;
    for (const int id : {kSectionButtons, kSectionHardware, kSectionWindows, kSectionOptions}) {
        order.push_back(Button(id));
    }
    for (const auto& section : sections_) {
        const auto built = sectionStops_.find(section.get());
        if (built != sectionStops_.end()) {
            order.insert(order.end(), built->second.begin(), built->second.end());
        }
    }
    for (int profile = 1; profile <= 5; ++profile) {
        order.push_back(Button(kIdProfile1 + profile - 1));
        order.push_back(RenameBox(profile));
    }
    for (const int id : {kIdLoad, kIdSave, kIdMoreProfiles, kIdOk, kIdCancel, kIdApply,
                         kIdAdviceOpen, kIdAdviceClose}) {
        order.push_back(Button(id));
    }
    if (adviceStops_) {
        order.insert(order.end(), adviceStops_->begin(), adviceStops_->end());
    }
    order.push_back(Button(kIdMinimise));
    order.push_back(Button(kIdClose));
    ChainTabOrder(order);
}

skin::SkinButton* MainWindow::Button(int id) const {
    const auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

RenameEdit* MainWindow::RenameBox(int profile) const {
    return profile >= 1 && profile <= 5 ? renameBoxes_[static_cast<std::size_t>(profile - 1)]
                                        : nullptr;
}

Section* MainWindow::SectionById(int id) const {
    for (const auto& section : sections_) {
        if (section->Id() == id) {
            return section.get();
        }
    }
    return nullptr;
}

QString MainWindow::DeviceNotice() const {
    return deviceNotice_ && deviceNotice_->isVisibleTo(this) ? deviceNotice_->text() : QString();
}

void MainWindow::LoadBackground() {
    const Section* section = SectionById(currentSection_);
    const int id = section ? section->Background(adviceOpen_) : res::kBackgroundButtons;
    // Only the background on screen is held: the one it replaces gives back
    // its memory, and comes again from the library when it is shown again.
    if (backgroundId_ != 0 && backgroundId_ != id) {
        library_.DropBitmap(backgroundId_);
    }
    backgroundId_ = id;
    background_ = library_.Bitmap(id);
    backgroundShown_ = skin::ImageForScreen(id, library_, background_);
    // Folded, the open strip stands beyond the background's right edge: the
    // window takes in its picture, and the shape leaves out its rounded
    // corners and the column above and below it.
    const bool strip =
        !adviceOpen_ && !background_.isNull() && background_.width() <= kAdviceOpenStrip.right();
    strip_ = strip ? library_.Bitmap(res::kAdviceOpenNormal) : QImage();
    stripShown_ = skin::ImageForScreen(res::kAdviceOpenNormal, library_, strip_);
    QSize size(adviceOpen_ ? kOpenWidth : kFoldedWidth, kWindowHeight);
    if (!background_.isNull()) {
        QRegion shape = skin::ImageShape(background_);
        size = background_.size();
        if (strip) {
            shape -= QRegion(kAdviceOpenStrip);
            shape += strip_.isNull()
                         ? QRegion(kAdviceOpenStrip)
                         : skin::ImageShape(strip_).translated(kAdviceOpenStrip.topLeft());
            size.setWidth(kAdviceOpenStrip.right() + 1);
        }
        // The shape hides the see-through corners, so the pictures are drawn as they are.
        skin::ShapeWindow(this, shape);
    } else {
        clearMask();
    }
    setFixedSize(size);
    update();
}

void MainWindow::ShowSection(int sectionId) {
    Section* next = SectionById(sectionId);
    if (next == nullptr) {
        return;
    }
    previousSection_ = currentSection_;
    for (int id = kSectionButtons; id <= kSectionOptions; ++id) {
        Button(id)->SetChecked(id == sectionId);
    }
    if (sectionId == currentSection_) {
        return;
    }
    if (Section* previous = SectionById(previousSection_)) {
        previous->SetShown(false);
    }
    currentSection_ = sectionId;
    BuildSection(*next);
    LoadBackground();
    next->SetShown(true);
}

void MainWindow::SetAdviceOpen(bool open) {
    adviceOpen_ = open;
    LoadBackground();
    skin::SkinButton* shown = Button(open ? kIdAdviceClose : kIdAdviceOpen);
    skin::SkinButton* hidden = Button(open ? kIdAdviceOpen : kIdAdviceClose);
    shown->show();
    // The keyboard stays with the strips: the one that comes takes it from the one that goes.
    if (hidden->hasFocus()) {
        shown->setFocus(Qt::OtherFocusReason);
    }
    hidden->hide();
    if (open) {
        BuildAdvice();
    }
    if (advice_ && adviceStops_) {
        advice_->SetOpen(open);
    }
}

void MainWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    skin::ClipToShape(painter, *this);
    if (!background_.isNull()) {
        painter.drawImage(0, 0, backgroundShown_);
        if (!strip_.isNull()) {
            painter.drawImage(kAdviceOpenStrip.topLeft(), stripShown_);
        } else if (!adviceOpen_ && background_.width() <= kAdviceOpenStrip.right()) {
            painter.fillRect(kAdviceOpenStrip, skin::kPanelColor);
        }
    } else {
        painter.fillRect(rect(), skin::kPanelColor);
    }
    painter.setPen(captionColour_);
    painter.setFont(skin::MakeFont(skin::kTextHeight, skin::kWeightBold));
    painter.drawText(kStatusLine, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromStdString(versions_.texts.statusLine));
    painter.setPen(textColour_);
    painter.setFont(skin::MakeFont(skin::kTextHeight));
    // The panel's own title until a profile file names it.
    const QString panelTitle = editor_.ProfileNameText() == zul::kProfilesCaption
                                   ? i18n::Tr("MainWindow", "Profiles")
                                   : QString::fromStdU16String(editor_.ProfileNameText());
    painter.drawText(
        kProfilesCaption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        painter.fontMetrics().elidedText(panelTitle, Qt::ElideRight, kProfilesCaption.width()));
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        gate_.OnLeftDownOnBackground();
        if (event->position().y() < kTitleRows) {
            // The desktop moves the window where it can (always on Wayland,
            // where a window cannot place itself; on X11 with a window
            // manager); elsewhere the window follows the pointer itself.
            QWindow* handle = windowHandle();
            systemMove_ = handle != nullptr && handle->startSystemMove();
            dragging_ = !systemMove_;
            dragStart_ = event->globalPosition().toPoint();
            windowStart_ = pos();
        }
    }
    SkinWidget<QDialog>::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        move(windowStart_ + event->globalPosition().toPoint() - dragStart_);
    }
    SkinWidget<QDialog>::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        gate_.OnLeftUpOnBackground();
        dragging_ = false;
    }
    SkinWidget<QDialog>::mouseReleaseEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    SkinWidget<QDialog>::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && (widget == this || isAncestorOf(widget))) {
            gate_.OnLeftUpPreTranslated();
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 5; ++i) {
            if (watched == Button(kIdProfile1 + i)) {
                // The first click has already selected the profile.
                StartRename(i + 1);
                return true;
            }
        }
    }
    return SkinWidget<QDialog>::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The framework turns Enter into OK; held, it does nothing.
            enterHeld_ = true;
            OnOk();
            event->accept();
            return;
        case Qt::Key_Escape:
            OnCancel();
            event->accept();
            return;
        default:
            SkinWidget<QDialog>::keyPressEvent(event);
    }
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        enterHeld_ = false;
    }
    SkinWidget<QDialog>::keyReleaseEvent(event);
}

void MainWindow::reject() {
    // The desktop's close, a logout and the end signals come here: they
    // close as CANCEL does, but ask nothing, for no one may be there to answer.
    if (renaming_ != 0) {
        EndRename();
        return;
    }
    EndProgram(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A save under way is not cut off: the window closes when it has ended.
    if (!ending_ && Flags().saveInProgress != 0) {
        event->ignore();
        return;
    }
    SkinWidget<QDialog>::closeEvent(event);
}

void MainWindow::done(int result) {
    // A load's waiting window whose run the version check has asked for, or
    // is running, ends with this window: nothing would end it once this
    // window is gone, and the program would go on without a window. A save's
    // ends itself when the save is over.
    if (waiting_ != nullptr && Flags().saveInProgress == 0) {
        waiting_->EndDialog(QDialog::Rejected);
    }
    SkinWidget<QDialog>::done(result);
}

void MainWindow::ShowNotices() {
    // What the editor changed or refused on its own is said, never silent;
    // during a load or a save, once it is over.
    if (waiting_ != nullptr) {
        return;
    }
    const std::vector<ProfileEditor::NoticeText> notices = editor_.TakeNoticeTexts();
    if (notices.empty()) {
        return;
    }
    // One box each: a box holds four lines.
    for (const ProfileEditor::NoticeText& notice : notices) {
        ShowMessage(QString(), i18n::Tr(notice));
    }
}

template <class Handler>
void MainWindow::OnClicked(skin::SkinButton* button, Handler handler) {
    skin::ConnectClicks(button, this, [this, handler] {
        handler();
        ShowNotices();
    });
}

void MainWindow::ConnectControls() {
    OnClicked(Button(kIdOk), [this] { OnOk(); });
    OnClicked(Button(kIdCancel), [this] { OnCancel(); });
    OnClicked(Button(kIdClose), [this] { OnCancel(); });
    OnClicked(Button(kIdMinimise), [this] {
        StartFollowUp(kActionMinimise);
        showMinimized();
    });
    OnClicked(Button(kIdApply), [this] { Apply(); });
    OnClicked(Button(kIdLoad), [this] {
        if (loadProfileFile_) {
            loadProfileFile_(*this);
        }
        ShowProfiles();  // the loaded values and name
        StartFollowUp(kActionLoad);
    });
    OnClicked(Button(kIdSave), [this] {
        if (saveProfileFile_) {
            saveProfileFile_(*this);
        }
        ShowProfiles();  // the Profiles caption takes the saved name
        StartFollowUp(kActionSave);
    });
    OnClicked(Button(kIdMoreProfiles), [this] {
        StartFollowUp(kActionMoreProfiles);
        OpenWebPage(WebPage::kMoreProfiles);
    });
    OnClicked(Button(kIdAdviceOpen), [this] { SetAdviceOpen(true); });
    OnClicked(Button(kIdAdviceClose), [this] { SetAdviceOpen(false); });
    for (int id = kSectionButtons; id <= kSectionOptions; ++id) {
        OnClicked(Button(id), [this, id] { ShowSection(id); });
    }
    for (int profile = 1; profile <= 5; ++profile) {
        OnClicked(Button(kIdProfile1 + profile - 1), [this, profile] { OnProfileButton(profile); });
        RenameEdit* box = RenameBox(profile);
        connect(box, &RenameEdit::edited, this, [this, profile] {
            if (renaming_ == profile) {
                OnRenameEdited();
            }
        });
        // Enter and Escape in the box are the window's OK and CANCEL.
        connect(box, &RenameEdit::enterPressed, this, [this] {
            OnOk();
            ShowNotices();
        });
        connect(box, &RenameEdit::escapePressed, this, [this] {
            OnCancel();
            ShowNotices();
        });
    }
}

void MainWindow::OpenWebPage(WebPage page) {
    std::string_view address = config::kHomePageUrl;
    switch (page) {
        case WebPage::kMoreProfiles:
            address = config::kMoreProfilesUrl;
            break;
        case WebPage::kProductInformation:
            address = config::kProductPageUrl;
            break;
        case WebPage::kDownloads:
            address = config::kDownloadPageUrl;
            break;
        case WebPage::kSupport:
            address = config::kSupportPageUrl;
            break;
        case WebPage::kAdvice:
            address = config::kAdviceUrl;
            break;
        case WebPage::kMacroHelp:
            address = config::kHomePageUrl;
            break;
    }
    const QUrl url(QString::fromLatin1(address.data(), static_cast<int>(address.size())));
    if (!services_.OpenUrl(url)) {
        // Qt says why on standard error only; the owner is told here, after
        // the click that asked, with the address to open by hand.
        QTimer::singleShot(0, this, [this, url] {
            ShowMessage(i18n::Tr("MainWindow", "No web browser"),
                        i18n::Tr("MainWindow",
                                 "No web browser could be started to open the page. Its "
                                 "address is %1")
                            .arg(url.toString()));
        });
    }
}

void MainWindow::ShowMessage(const QString& title, const QString& text) {
    services_.ShowMessage(this, &library_, title, text);
}

void MainWindow::EndProgram(int status) {
    if (ending_) {
        return;
    }
    ending_ = true;
    exitStatus_ = status;
    // A question still open (the mouse was lost while it asked) goes with the window.
    if (question_ != nullptr) {
        question_->done(kAnswerClosed);
    }
    connectTimer_.stop();
    presenceTimer_.stop();
    followUpTimer_.stop();
    // Outside a save, no exchange under way holds the end up: a mouse that
    // does not answer is not waited for. (A save ends first: the window
    // refuses to close while it runs.)
    if (Flags().saveInProgress == 0) {
        connection_.Link().flags.abandoned = 1;
    }
    CloseWindowsAbove(*this);
    done(status == 0 ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace zul::app
