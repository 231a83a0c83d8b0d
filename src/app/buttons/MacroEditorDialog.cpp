// SPDX-License-Identifier: GPL-2.0-or-later
// Construction, painting, the commands both modes share, and the key emulation mode.
#include "app/buttons/MacroEditorDialog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "app/buttons/ButtonsImages.h"
#include "app/buttons/MacroOrder.h"
#include "i18n/Translations.h"
#include "macro/MacroLibrary.h"
#include "skin/HoverHelp.h"
#include "skin/KeyNameEdit.h"
#include "skin/SkinList.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinSliderList.h"
#include "skin/SkinStyle.h"

namespace zul::app {

namespace {

// How long after the dialog is shown in key emulation mode the recorder is given the focus once
// more (focusCaptureTimer_), on top of the focus SetCapturing gives at once.
constexpr int kFocusCaptureMs = 400;
// Delay of the single-shot offerNewLineTimer_, whose timeout calls OfferNewLine.
constexpr int kOfferAgainMs = 300;
// Top and bottom text margins shared by AskDelete and Refuse, so that both message boxes keep
// their text between the caption band and the button row.
constexpr int kMessageTextTop = 38;
constexpr int kMessageTextBottom = 40;

}  // namespace

MacroEditorDialog::MacroEditorDialog(QWidget* owner, MacroLibrary& library, Clock& clock,
                                     const skin::SkinModule& images, Setup setup)
    : SkinWidget<QDialog>(owner, Qt::Dialog | Qt::FramelessWindowHint),
      library_(library),
      clock_(clock),
      images_(images),
      setup_(std::move(setup)) {
    // results_ starts as the caller's per-button macro indexes; OnOk overwrites only the slot of
    // setup_.button, so the other buttons come back unchanged.
    results_ = setup_.macroIndexes;
    // Every message box goes through RunBox, which calls this function; by default it runs the
    // box's own modal loop and returns its result.
    runMessage_ = [](skin::SkinMessageBox& box) { return box.exec(); };
    offerNewLineTimer_.setSingleShot(true);
    offerNewLineTimer_.setInterval(kOfferAgainMs);
    // Single-shot, so each start gives exactly one OfferNewLine call after kOfferAgainMs.
    connect(&offerNewLineTimer_, &QTimer::timeout, this, [this] { OfferNewLine(); });
    focusCaptureTimer_.setSingleShot(true);
    focusCaptureTimer_.setInterval(kFocusCaptureMs);
    // capture_ is made only by MakeCapture; the timer is started only in key emulation mode, which
    // calls MakeCapture.
    connect(&focusCaptureTimer_, &QTimer::timeout, this,
            [this] { capture_->setFocus(Qt::OtherFocusReason); });
    setWindowTitle(setup_.mode == DialogMode::MacroManagerMode
                       ? i18n::Tr("MacroEditor", "Advanced Macro Editor")
                       : i18n::Tr("MacroEditor", "Key Emulation"));
    // The build step comes first because it sets the dialog's size (BuildKeyEmulation fixes it
    // from the background), and the close button below is placed from width().
    if (setup_.mode == DialogMode::MacroManagerMode) {
        BuildMacroManager();
    } else {
        BuildKeyEmulation();
    }
    auto* close = new skin::SkinButton(this, dlg::kClose);
    close->LoadImages(skin::res::kCloseNormal, skin::res::kClosePressed, skin::res::kCloseHover, -1,
                      -1, -1, -1, &images_);
    // Pinned 28 pixels left of the right edge, so it follows whichever size the chosen mode gave
    // the dialog.
    close->move(width() - 28, 5);
    skin::ConnectClicks(close, this, [this] { Command(dlg::kClose); });
    // Kept in buttons_ like the others, so that ButtonById, and with it DescribeControls, finds
    // the close button too.
    buttons_.push_back(close);
    if (setup_.mode == DialogMode::MacroManagerMode) {
        // Only the Macro Manager has the macro list, event list and timeline whose signals
        // ConnectLists wires.
        ConnectLists();
    }
    DescribeControls();
    help_ = std::make_unique<skin::HoverHelp>();
    // Made last, once every control of the chosen mode exists.
    help_->WatchChildren(this);
}

MacroEditorDialog::~MacroEditorDialog() = default;

// Gives each control its hover text and accessible name; a control the current mode lacks is
// skipped because ButtonById returns null for it.
void MacroEditorDialog::DescribeControls() {
    const struct {
        int id;
        const char* text;
    } kHelp[] = {
        {dlg::kOk, QT_TRANSLATE_NOOP("MacroEditor",
                                     "Keeps the changes to your macros and closes the editor.")},
        {dlg::kCancel,
         QT_TRANSLATE_NOOP("MacroEditor",
                           "Throws away the changes made since the editor opened and closes it.")},
        {dlg::kClose,
         QT_TRANSLATE_NOOP("MacroEditor",
                           "Closes the editor without keeping the changes, as CANCEL does.")},
        {dlg::kHelp,
         QT_TRANSLATE_NOOP("MacroEditor",
                           "Opens the web page that answers common questions about macros.")},
        {dlg::kNew,
         QT_TRANSLATE_NOOP("MacroEditor",
                           "Adds a new macro to the list; type its name and press Enter.")},
        {dlg::kRecord,
         QT_TRANSLATE_NOOP("MacroEditor",
                           "Clears the selected macro and records the keys you press next.")},
        {dlg::kStopRecording,
         QT_TRANSLATE_NOOP("MacroEditor",
                           "Ends the recording and keeps the keys recorded so far.")},
        {dlg::kRecordDelay,
         QT_TRANSLATE_NOOP("MacroEditor",
                           "When checked, recording keeps the pauses between your keys.")},
        {dlg::kDelayEditor,
         QT_TRANSLATE_NOOP("MacroEditor",
                           "Shows the macro as bars on a timeline, where pauses are dragged.")},
        {dlg::kAdd, QT_TRANSLATE_NOOP("MacroEditor",
                                      "Adds a bar for a key you type at the end of the timeline.")},
        {dlg::kDel,
         QT_TRANSLATE_NOOP("MacroEditor", "Removes the selected bar from the timeline.")},
        {dlg::kLoop, QT_TRANSLATE_NOOP("MacroEditor", "Plays the macro again and again.")},
        {dlg::kRepeat,
         QT_TRANSLATE_NOOP("MacroEditor", "Plays the macro for as long as the button is held.")},
        {dlg::kClear,
         QT_TRANSLATE_NOOP("MacroEditor",
                           "Empties the key field so that you can type the keys again.")},
    };
    // This table serves both modes, so an entry only takes effect where that button was built.
    for (const auto& help : kHelp) {
        if (skin::SkinButton* b = ButtonById(help.id)) {
            b->SetDescription(i18n::Tr("MacroEditor", help.text));
        }
    }
    // In the Macro Manager a delete and a rename reach the files at once:
    // CANCEL takes back the recordings and edits, not those.
    if (setup_.mode == DialogMode::MacroManagerMode) {
        // Runs after the shared table, so for CANCEL, close and delete these are the last
        // descriptions set in the Macro Manager.
        const struct {
            int id;
            const char* text;
        } kManagerHelp[] = {
            {dlg::kCancel,
             QT_TRANSLATE_NOOP("MacroEditor",
                               "Throws away the recordings and edits made since the editor "
                               "opened and closes it. A macro deleted or renamed stays so.")},
            {dlg::kClose,
             QT_TRANSLATE_NOOP("MacroEditor",
                               "Closes the editor as CANCEL does: recordings and edits are "
                               "thrown away; a macro deleted or renamed stays so.")},
            {dlg::kDelete,
             QT_TRANSLATE_NOOP("MacroEditor",
                               "Deletes the selected macro and its file at once; CANCEL does "
                               "not bring it back.")},
        };
        for (const auto& help : kManagerHelp) {
            if (skin::SkinButton* b = ButtonById(help.id)) {
                b->SetDescription(i18n::Tr("MacroEditor", help.text));
            }
        }
    }
    // What a screen reader calls the buttons without a caption: the text
    // painted beside a toggle, or what the button does.
    const struct {
        int id;
        const char* name;
    } kNames[] = {
        {dlg::kClose, QT_TRANSLATE_NOOP("MacroEditor", "Close")},
        {dlg::kRecordDelay, QT_TRANSLATE_NOOP("MacroEditor", "Record Delay")},
        {dlg::kDelayEditor, QT_TRANSLATE_NOOP("MacroEditor", "Enable Advanced Delay Editor")},
    };
    for (const auto& entry : kNames) {
        if (skin::SkinButton* b = ButtonById(entry.id)) {
            b->setAccessibleName(i18n::Tr("MacroEditor", entry.name));
        }
    }
    // macroList_ is set only when the Macro Manager was built; eventList_ and timeline_ are used
    // here on that same condition.
    if (macroList_) {
        macroList_->SetDescription(
            i18n::Tr("MacroEditor",
                     "Your macros by name; pick one to edit it, double-click it to rename it "
                     "(a rename is kept at once, also when you press CANCEL)."));
        eventList_->SetDescription(
            i18n::Tr("MacroEditor",
                     "The keys, buttons and pauses of the macro in order; right-click to "
                     "insert or delete."));
        timeline_->SetDescription(i18n::Tr(
            "MacroEditor",
            "Each key as a bar from its press to its release; drag a bar to move it in time."));
    }
    // keyField_ exists only in key emulation mode.
    if (keyField_) {
        keyField_->SetDescription(
            i18n::Tr("MacroEditor",
                     "The keys this button types one after the other, up to eight; Ctrl, Shift, "
                     "Alt and Win stay held for the keys typed after them. Type them here."));
    }
}

// Makes a captioned push button whose click runs Command(id); wide picks the wide image set, and
// the normal, pressed and hover images are three consecutive ids from that base.
skin::SkinButton* MacroEditorDialog::MakeButton(int id, const QString& caption, QRect place,
                                                bool wide) {
    auto* b = new skin::SkinButton(this, id);
    if (wide) {
        b->LoadImages(img::kWideButton, img::kWideButton + 1, img::kWideButton + 2, -1, -1, -1, -1,
                      &images_);
    } else {
        b->LoadImages(img::kButton, img::kButton + 1, img::kButton + 2, -1, -1, -1, -1, &images_);
    }
    b->move(place.topLeft());
    b->SetCaption(caption);
    // The same font and colour for normal, pressed and hover, and grey for the fourth state.
    b->SetCaptionFont(skin::kTextHeight, QStringLiteral("Arial"), skin::kTextColor,
                      skin::kTextColor, skin::kTextColor, skin::kGreyColor, true);
    skin::ConnectClicks(b, this, [this, id] { Command(id); });
    // Every button made here or by MakeToggle is listed in buttons_, the only place ButtonById
    // searches.
    buttons_.push_back(b);
    return b;
}

// A toggle reports its state through toggled and OnButtonState, not through Command as
// MakeButton's buttons do.
skin::SkinButton* MacroEditorDialog::MakeToggle(int id, QPoint place) {
    namespace res = skin::res;
    auto* b = new skin::SkinButton(this, id);
    // The main window's check boxes: unchecked, checked, hover; disabled
    // (while recording) they keep showing whether they are checked, dimmed.
    b->LoadImages(res::kCheckNormal, res::kCheckChecked, res::kCheckHover, res::kCheckNormal, -1,
                  res::kCheckChecked, res::kCheckChecked, &images_);
    b->SetDimmedWhenDisabled(true);
    b->SetToggle(true);
    connect(b, &skin::SkinButton::toggled, this,
            [this, id](bool checked) { OnButtonState(id, checked); });
    b->move(place);
    buttons_.push_back(b);
    return b;
}

// A linear search returning the first button with this id, or null when the current mode never
// built one.
skin::SkinButton* MacroEditorDialog::ButtonById(int id) const {
    for (auto* b : buttons_) {
        if (b->ControlId() == id) {
            return b;
        }
    }
    return nullptr;
}

// Builds the key emulation mode: the dialog's size comes from the background, the editor opens for
// setup_.profile and setup_.button, and its current keys fill the field.
void MacroEditorDialog::BuildKeyEmulation() {
    background_ = skin::LoadKeyedPixmap(img::kKeyEmulationBackground, &images_);
    setFixedSize(skin::LogicalSize(background_));
    keyEmulation_ = std::make_unique<KeyEmulationEditor>(library_, setup_.profile, setup_.button);
    keyEmulation_->Open();
    // The name the editor reserves for this key emulation; OnOk reads it again after a successful
    // save.
    reservedName_ = keyEmulation_->Name();

    keyField_ = new skin::KeyNameEdit(this, dlg::kKeyField, true);
    // It shows all eight names, not one key's.
    keyField_->setMaxLength(8 * (1 + skin::KeyNameEdit::kMaxText));
    keyField_->setGeometry(30, 70, 300, 24);
    keyField_->setText(QString::fromStdU16String(keyEmulation_->KeyField()));
    MakeButton(dlg::kOk, i18n::Tr("MacroEditor", "OK"), QRect(65, 128, 70, 24), false);
    MakeButton(dlg::kCancel, i18n::Tr("MacroEditor", "CANCEL"), QRect(145, 128, 70, 24), false);
    MakeButton(dlg::kClear, i18n::Tr("MacroEditor", "CLEAR"), QRect(225, 128, 70, 24), false);
    // Last, because MakeCapture places the recorder from height(), which must already be the fixed
    // size.
    MakeCapture();
}

// The recorder is a 1×1 widget at the dialog's bottom-left corner; its key signals carry flags,
// and only those are passed on to OnScanKeyDown and OnScanKeyUp.
void MacroEditorDialog::MakeCapture() {
    capture_ = new skin::KeyCapture(this, dlg::kCapture);
    // It has the keyboard while keys are recorded: a screen reader says so.
    capture_->setAccessibleName(i18n::Tr("MacroEditor", "Key recorder"));
    connect(capture_, &skin::KeyCapture::keyDown, this,
            [this](int, int, quint16 flags) { OnScanKeyDown(flags); });
    connect(capture_, &skin::KeyCapture::keyUp, this,
            [this](int, int, quint16 flags) { OnScanKeyUp(flags); });
    capture_->setGeometry(0, height() - 1, 1, 1);
    // The dialog filters the recorder's events so that eventFilter can drop the released half of
    // auto-repeats.
    capture_->installEventFilter(this);
}

void MacroEditorDialog::SetCapturing(bool on) {
    // Repeating the current state does nothing, and without a recorder there is nothing to switch.
    if (on == capturing_ || capture_ == nullptr) {
        return;
    }
    capturing_ = on;
    capture_->setEnabled(on);
    if (on) {
        capture_->show();
        // Lowered beneath its siblings while shown, so that it takes keys without covering other
        // controls.
        capture_->lower();
        capture_->setFocus(Qt::OtherFocusReason);
        // Grabbing sends all keyboard input to the recorder until releaseKeyboard, so typed keys
        // cannot reach the dialog's buttons meanwhile.
        capture_->grabKeyboard();
    } else {
        capture_->releaseKeyboard();
        capture_->clearFocus();
        capture_->hide();
    }
}

bool MacroEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    // X repeats a held key as release and press pairs; a keyboard message
    // repeats only the press, which the recorder drops by its flag.
    if (watched == capture_ && event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        // Returning true swallows the event, so the recorder never sees these releases.
        return true;
    }
    return SkinWidget<QDialog>::eventFilter(watched, event);
}

void MacroEditorDialog::showEvent(QShowEvent* event) {
    SkinWidget<QDialog>::showEvent(event);
    if (setup_.mode == DialogMode::KeyEmulationMode) {
        // The dialog records from the moment it opens.
        SetCapturing(true);
        // SetCapturing has already set the focus; the timer sets it again on the recorder once
        // kFocusCaptureMs has passed.
        focusCaptureTimer_.start();
    }
}

void MacroEditorDialog::hideEvent(QHideEvent* event) {
    // Released before the base class hides the dialog, so no keyboard grab outlives the visible
    // dialog.
    SetCapturing(false);
    SkinWidget<QDialog>::hideEvent(event);
}

void MacroEditorDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
    p.setPen(skin::kTextColor);
    p.setFont(skin::MakeFont(skin::kCaptionHeight, skin::kWeightBold));
    // Key emulation paints only its title and the prompt; every other label belongs to the Macro
    // Manager.
    if (setup_.mode == DialogMode::KeyEmulationMode) {
        p.drawText(QRect(0, 0, width(), 28), Qt::AlignCenter,
                   i18n::Tr("MacroEditor", "Key Emulation"));
        p.setFont(skin::MakeFont(skin::kTextHeight, skin::kWeightBold));
        p.drawText(QRect(20, 38, width() - 40, 24), Qt::AlignCenter,
                   i18n::Tr("MacroEditor", "Please type up to 8 keys"));
        return;
    }
    p.drawText(QRect(0, 0, width(), 28), Qt::AlignCenter,
               i18n::Tr("MacroEditor", "Advanced Macro Editor"));
    p.setFont(skin::MakeFont(skin::kTextHeight, skin::kWeightBold));
    p.drawText(QRect(20, 48, 170, 20), Qt::AlignLeft | Qt::AlignVCenter,
               i18n::Tr("MacroEditor", "Macro List"));
    // titleText_ is painted as it stands; this function does not set it.
    p.drawText(QRect(210, 34, 330, 18), Qt::AlignLeft | Qt::AlignVCenter, titleText_);
    p.setFont(skin::MakeFont(skin::kTextHeight));
    // A check box's caption stands right of its image.
    auto besideToggle = [this](int id) {
        // The toggle must exist: its geometry places the caption. For example, a toggle with its
        // right edge at x 40 and centre at y 100 gives the rectangle at (48, 88), 260 wide and 24
        // high.
        const QRect toggle = ButtonById(id)->geometry();
        return QRect(toggle.right() + 8, toggle.center().y() - 12, 260, 24);
    };
    // With the delay editor shown, only "Record Control" is painted here, in place of the Key,
    // Delay timeline and Record Delay labels.
    if (delayEditorShown_) {
        p.drawText(QRect(366, 320, 174, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   i18n::Tr("MacroEditor", "Record Control"));
    } else {
        p.drawText(QRect(232, 52, 140, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   i18n::Tr("MacroEditor", "Key"));
        p.drawText(QRect(380, 52, 160, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   i18n::Tr("MacroEditor", "Delay timeline"));
        p.drawText(besideToggle(dlg::kRecordDelay), Qt::AlignLeft | Qt::AlignVCenter,
                   i18n::Tr("MacroEditor", "Record Delay"));
    }
    p.drawText(besideToggle(dlg::kDelayEditor), Qt::AlignLeft | Qt::AlignVCenter,
               i18n::Tr("MacroEditor", "Enable Advanced Delay Editor"));
}

// List signals are acted on only in the Macro Manager, and not while filling_ is set.
bool MacroEditorDialog::TakesListNotices() const {
    return setup_.mode == DialogMode::MacroManagerMode && !filling_;
}

void MacroEditorDialog::ConnectLists() {
    // While the dialog fills the lists itself, what they tell is not the user's.
    auto when = [this](auto handler) {
        return [this, handler](auto... args) {
            if (TakesListNotices()) {
                handler(args...);
            }
        };
    };
    connect(macroList_, &skin::SkinList::rowClicked, this,
            when([this](int row, int, QPoint) { MacroRowChosen(row); }));
    // A click and a keyboard selection both lead to MacroRowChosen, which ignores a row whose
    // macro is already current.
    connect(macroList_, &skin::SkinList::rowSelected, this,
            when([this](int row) { MacroRowChosen(row); }));
    connect(macroList_, &skin::SkinList::rowNamed, this,
            when([this](int row) { MacroRowNamed(row); }));
    connect(macroList_, &skin::SkinList::rowRenamed, this,
            when([this](int from, int to) { MacroRowRenamed(from, to); }));
    connect(macroList_, &skin::SkinList::rowDeleted, this,
            when([this](int row) { MacroRowDeleted(row); }));
    connect(eventList_, &skin::SkinList::rowEdited, this,
            when([this](int row) { EventListEdited(row); }));
    connect(eventList_, &skin::SkinList::rowClicked, this,
            when([this](int, int, QPoint) { editor_->SetSelectedLine(eventList_->Selected()); }));
    connect(eventList_, &skin::SkinList::rowSelected, this,
            when([this](int) { editor_->SetSelectedLine(eventList_->Selected()); }));
    connect(timeline_, &skin::SkinSliderList::barChanged, this,
            when([this](int index) { TimelineChanged(index); }));
}

// Maps a list row to its macro's place in the library. With rowEntries_ {2, 0, 1}, row 1 gives 0,
// and row 3 or -1 gives -1.
int MacroEditorDialog::EntryOfRow(int row) const {
    return row >= 0 && row < static_cast<int>(rowEntries_.size())
               ? rowEntries_[static_cast<std::size_t>(row)]
               : -1;
}

// The reverse of EntryOfRow: with rowEntries_ {2, 0, 1}, entry 1 is in row 2; a negative or
// unknown entry gives -1.
int MacroEditorDialog::RowOfEntry(int entry) const {
    const auto found = std::find(rowEntries_.begin(), rowEntries_.end(), entry);
    return entry < 0 || found == rowEntries_.end() ? -1
                                                   : static_cast<int>(found - rowEntries_.begin());
}

void MacroEditorDialog::MacroRowChosen(int row) {
    const int entry = EntryOfRow(row);
    // Nothing changes while a row's name is being edited, or when the row shows the macro already
    // chosen.
    if (entry != editor_->CurrentMacro() && !macroList_->IsEditing()) {
        editor_->SelectMacro(entry);
        ShowEvents();
        ShowTimeline();
    }
}

void MacroEditorDialog::MacroRowNamed(int row) {
    const auto& rows = macroList_->Rows();
    // Only the upper bound is checked here; the row's text is handed to NewLineNamed as the name
    // typed.
    if (row < static_cast<int>(rows.size())) {
        NewLineNamed(row, rows[static_cast<std::size_t>(row)].text);
    }
}

// row is where the renamed macro was, to is the row now holding its new text; the library entry
// keeps its index, since the entry is passed as both the old and the new place.
void MacroEditorDialog::MacroRowRenamed(int row, int to) {
    const auto& rows = macroList_->Rows();
    // The list is not sorted by itself: the new name finds its row when the
    // list is shown again, and the entry keeps its place in the library.
    const int entry = EntryOfRow(row);
    MacroEntry old;
    // The old entry is read before the rename so that its old name can be handed to macroRenamed.
    const bool known = entry >= 0 && library_.GetEntry(0, static_cast<std::size_t>(entry), old);
    if (known && to < static_cast<int>(rows.size())) {
        const std::u16string name = rows[static_cast<std::size_t>(to)].text.toStdU16String();
        if (!editor_->RenameMacro(entry, entry, name)) {
            // A name too long gets its own text; any other refusal is reported as taken or
            // unusable as a file name.
            Refuse(MacroNameTooLong(name)
                       ? NameTooLongText()
                       : i18n::Tr("MacroEditor",
                                  "This name is already taken or cannot be a file name."));
        } else if (known && old.name != name && setup_.macroRenamed) {
            // The buttons that play it follow the new name.
            setup_.macroRenamed(old.name, name);
        }
    }
    // Redrawn whether the rename was kept or refused, so the list shows the library's names.
    ShowMacroList();
}

void MacroEditorDialog::MacroRowDeleted(int row) {
    // Counted before the delete, when the list still held the deleted row.
    const int rows = static_cast<int>(rowEntries_.size());
    if (editor_->DeleteMacro(EntryOfRow(row))) {
        // The selection stays on the same row, or the last one.
        rowEntries_ = LibraryOrder(library_);
        // Example: of 5 rows, deleting row 4 selects row min(4, 3) = 3, the new last row; deleting
        // row 1 keeps row 1, now the next macro; deleting the only row gives row -1, so no macro
        // is chosen.
        editor_->SelectMacro(EntryOfRow(std::min(row, rows - 2)));
    }
    // All three views are shown afresh, also when the editor refused the delete.
    ShowMacroList();
    ShowEvents();
    ShowTimeline();
}

void MacroEditorDialog::OnButtonState(int controlId, bool checked) {
    switch (controlId) {
        case dlg::kRecordDelay:
            editor_->SetRecordDelay(checked);
            break;
        case dlg::kDelayEditor:
            // The delay editor toggle switches the dialog between its two layouts.
            SetLayout(checked);
            break;
        case dlg::kLoop:
        case dlg::kRepeat:
            // Two options of which at most one is chosen; they control nothing yet.
            if (checked) {
                // Checking one unchecks the other; unchecking one leaves the other as it is.
                ButtonById(controlId == dlg::kLoop ? dlg::kRepeat : dlg::kLoop)->SetChecked(false);
            }
            break;
        default:
            break;
    }
}

void MacroEditorDialog::Command(int id) {
    switch (id) {
        case dlg::kOk:
            OnOk();
            break;
        case dlg::kCancel:
        case dlg::kClose:
            // The close button and CANCEL both end in OnCancel, which throws the edits away.
            OnCancel();
            break;
        case dlg::kHelp:
            if (setup_.openHelp) {
                setup_.openHelp();
            }
            break;
        case dlg::kClear:
            // Only key emulation mode builds CLEAR, where keyEmulation_ and keyField_ exist; the
            // field gets the focus back for the keys typed next.
            keyEmulation_->Clear();
            keyField_->clear();
            keyField_->setFocus();
            break;
        case dlg::kNew:
            OfferNewLine();
            break;
        case dlg::kDelete:
            DeleteSelectedMacro();
            break;
        case dlg::kRecord:
            StartRecording(true);
            break;
        case dlg::kStopRecording:
            StopRecording();
            break;
        case dlg::kAdd:
            AddTimelineBar();
            break;
        case dlg::kDel:
            if (timeline_->Selected() >= 0) {
                timeline_->RemoveBar(timeline_->Selected());
            }
            break;
        default:
            // The context menu's commands form the id range from kCmdStartRecordBefore to
            // kCmdDeleteLine, and run only when a macro editor exists.
            if (id >= kCmdStartRecordBefore && id <= kCmdDeleteLine && editor_) {
                const int position = ContextPosition();
                if (id == kCmdEditLine) {
                    if (editor_->RunContextCommand(id, position)) {
                        // Edit Line puts the list row under the menu into editing once the editor
                        // accepts the command.
                        eventList_->EditRow(position);
                    }
                } else if (id == kCmdStartRecordBefore || id == kCmdStartRecordAfter) {
                    if (editor_->RunContextCommand(id, position)) {
                        // Recording before or after a line starts recording with false, where the
                        // Record button passes true.
                        StartRecording(false);
                    }
                } else if (editor_->RunContextCommand(id, position)) {
                    ShowEvents();
                }
                // Runs after any context command, accepted or not, so that a pause limit the
                // editor reports is shown.
                ShowPauseLimit();
            }
            break;
    }
}

void MacroEditorDialog::OnOk() {
    if (setup_.mode == DialogMode::KeyEmulationMode) {
        // The recorder lets go before saving so that no key pressed while a message box is open
        // gets recorded; after a failed save it takes the keyboard again and the dialog stays
        // open.
        SetCapturing(false);
        if (!keyEmulation_->Ok()) {
            ShowSaveFailure();
            SetCapturing(true);
            return;
        }
        reservedName_ = keyEmulation_->Name();
        QDialog::accept();
        return;
    }
    if (editor_->Recording()) {
        // A recording still running is ended first, so that its keys are part of what OK saves.
        StopRecording();
    }
    // The macro chosen, by its place in the library whatever row shows it.
    results_[static_cast<std::size_t>(setup_.button)] = EntryOfRow(macroList_->Selected());
    if (!editor_->Ok()) {
        ShowSaveFailure();  // the edits stay, for another OK or CANCEL
        return;
    }
    QDialog::accept();
}

// Builds a message from the library's save failures: the first failure in full, then a count of
// the others.
void MacroEditorDialog::ShowSaveFailure() {
    const auto& failures = library_.SaveFailures();
    QString text;
    if (failures.empty()) {
        text = i18n::Tr("MacroEditor", "The macro library could not be changed.");
    } else {
        // The reason, and the file where it does not name it; a path said
        // once, so that the message fits the box.
        const MacroSaveFailure& first = failures.front();
        const QString file = QString::fromStdString(first.file.string());
        QString reason = i18n::Tr(first.reason);
        // The file is added only when the reason does not already contain it, and just its name
        // when the reason already names its folder: with file dir/m and a reason that mentions
        // dir, " (m)" is added. With three failures the message ends "2 more were not saved
        // either."
        if (!reason.contains(file)) {
            reason += QStringLiteral(" (%1)").arg(
                reason.contains(QString::fromStdString(first.file.parent_path().string()))
                    ? QString::fromStdString(first.file.filename().string())
                    : file);
        }
        text = i18n::Tr("MacroEditor", "\"%1\" was not saved: %2.")
                   .arg(QString::fromStdU16String(first.macro), reason);
        if (failures.size() > 1) {
            text +=
                i18n::Tr("MacroEditor", " %1 more were not saved either.").arg(failures.size() - 1);
        }
    }
    text += i18n::Tr("MacroEditor", " Your edits are kept.");
    Refuse(text, i18n::Tr("MacroEditor", "Macro not saved"));
}

void MacroEditorDialog::ShowPauseLimit() {
    if (!editor_) {
        return;
    }
    // The editor reports how the last edit met the 65.535 sec limit of a macro; kNone shows
    // nothing.
    switch (editor_->TakePauseLimit()) {
        case PauseLimit::kCut:
            Refuse(i18n::Tr("MacroEditor",
                            "A macro lasts at most 65.535 sec, so the pause was cut to "
                            "the time that was left. The list shows the pause as stored."),
                   i18n::Tr("MacroEditor", "Macro Edit"));
            break;
        case PauseLimit::kRefused:
            Refuse(i18n::Tr("MacroEditor",
                            "This macro's pauses already add up to 65.535 sec, the most a "
                            "macro can last. Shorten a pause to make room for another."),
                   i18n::Tr("MacroEditor", "Macro Edit"));
            break;
        case PauseLimit::kNone:
            break;
    }
}

void MacroEditorDialog::OnCancel() {
    SetCapturing(false);
    // Whichever editor this mode built is cancelled before the dialog closes.
    if (keyEmulation_) {
        keyEmulation_->Cancel();
    } else {
        editor_->Cancel();
    }
    QDialog::reject();
}

// Escape outside recording and the window's close come here too.
void MacroEditorDialog::reject() {
    // Routed through OnCancel so that every way of closing the dialog cancels the editor and
    // releases the keyboard.
    OnCancel();
}

void MacroEditorDialog::OnScanKeyDown(std::uint16_t keyFlags) {
    if ((keyFlags & skin::scan_flags::kScanCodeMask) == 0) {
        return;  // a key without a scan code cannot be stored
    }
    // In key emulation mode the field is rewritten only when the editor took the key.
    if (keyEmulation_) {
        if (keyEmulation_->OnScanKeyDown(keyFlags)) {
            keyField_->setText(QString::fromStdU16String(keyEmulation_->KeyField()));
        }
        return;
    }
    if (editor_->OnScanKeyDown(keyFlags)) {
        ShowEvents();
    }
    // Checked after each key, shown or not, and after each release below too.
    StopAtEventLimit();
}

void MacroEditorDialog::OnScanKeyUp(std::uint16_t keyFlags) {
    if ((keyFlags & skin::scan_flags::kScanCodeMask) == 0) {
        return;
    }
    if (keyEmulation_) {
        keyEmulation_->OnScanKeyUp(keyFlags);
        return;
    }
    if (editor_->OnScanKeyUp(keyFlags)) {
        ShowEvents();
    }
    StopAtEventLimit();
}

// The single place where the dialog's message boxes are run.
int MacroEditorDialog::RunBox(skin::SkinMessageBox& box) {
    return runMessage_(box);
}

bool MacroEditorDialog::AskDelete(const QString& text) {
    skin::SkinMessageBox box(this);
    box.SetBackground(skin::res::kMessageBoxBackground, &images_);
    box.SetCloseImagesCompressed(false);
    box.SetCaption(i18n::Tr("MacroEditor", "Macro List"));
    box.SetText(text);
    box.SetTextMargins(16, kMessageTextTop, 16, kMessageTextBottom);
    box.AddButton(i18n::Tr("MacroEditor", "Delete"), 191, 1, 27,
                  i18n::Tr("MacroEditor", "Deletes the macro; the buttons that play it lose it."));
    box.AddButton(i18n::Tr("MacroEditor", "Cancel"), 260, 2, 27,
                  i18n::Tr("MacroEditor", "Keeps the macro as it is."));
    lastMessage_ = text;
    // True only for result 1, the Delete button; Cancel returns 2, and any other result also keeps
    // the macro.
    return RunBox(box) == 1;
}

void MacroEditorDialog::Refuse(const QString& text, const QString& caption) {
    skin::SkinMessageBox box(this);
    box.SetBackground(skin::res::kMessageBoxBackground, &images_);
    box.SetCloseImagesCompressed(false);
    box.SetCaption(caption);
    box.SetText(text);
    // Every line between the caption's band and the button's: a reason with
    // a file's path takes four.
    box.SetTextMargins(16, kMessageTextTop, 16, kMessageTextBottom);
    box.AddButton(i18n::Tr("MacroEditor", "OK"), 155, 1, 30,
                  i18n::Tr("MacroEditor", "Closes this message and goes back to the editor."));
    // The text last shown is kept in lastMessage_, as AskDelete does too.
    lastMessage_ = text;
    // The box's result is not used: its only button is OK.
    RunBox(box);
}

void MacroEditorDialog::contextMenuEvent(QContextMenuEvent* event) {
    // The menu opens only over the event list, and only while that list is shown and enabled.
    if (eventList_ == nullptr || !eventList_->isVisible() || !eventList_->isEnabled()) {
        return;
    }
    const QPoint local = eventList_->mapFrom(this, event->pos());
    if (!eventList_->rect().contains(local)) {
        return;
    }
    // The row under the pointer and the global position of the click go to OpenContextMenu.
    OpenContextMenu(eventList_->RowAt(local), event->globalPos());
}

}  // namespace zul::app
