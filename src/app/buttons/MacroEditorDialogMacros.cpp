// SPDX-License-Identifier: GPL-2.0-or-later
// The macro editor's half of the dialog: the two layouts, recording, the
// macro list, the event list with its context menu, and the timeline.
#include <QLabel>
#include <QTimer>
#include <climits>
#include <cmath>

#include "app/buttons/ButtonsImages.h"
#include "app/buttons/MacroEditorDialog.h"
#include "app/buttons/MacroOrder.h"
#include "i18n/Translations.h"
#include "macro/KeyTables.h"
#include "macro/MacroLibrary.h"
#include "macro/MacroTimeline.h"
#include "skin/SkinList.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinSliderList.h"
#include "skin/SkinStyle.h"

namespace zul::app {

namespace {

// A bar added by +ADD: 10 ms after the last bar, 100 ms long.
constexpr std::uint32_t kNewBarGapMs = 10;
// The timeline's constants are in milliseconds; MsToTimelineUnits turns each into units at the
// timeline's current scale before use, so the same bar spans fewer or more units as the scale
// changes.
constexpr std::uint32_t kNewBarMs = 100;
// The timeline shows at least 5 s, and 1 s beyond the last bar; grid lines
// stand a second apart (ten steps of 100 ms).
constexpr std::uint32_t kShortestTimelineMs = 5000;
constexpr std::uint32_t kTimelineTailMs = 1000;
constexpr std::uint32_t kGridStepMs = 100;
// Passed as the third argument of SetLimits both when the timeline is rebuilt and when +ADD
// lengthens it, so the two calls keep the same view.
constexpr int kVisibleBars = 12;

// The length is passed explicitly, so the view needs no terminating zero and may point into the
// middle of a longer string.
QString ToQ(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The timeline's length in units: 1 s beyond `lastEnd`, at least 5 s, and
// never past the longest macro, so that no bar can stand where no event can.
int TimelineLength(int lastEnd, float scale) {
    // Say the tail converts to 100 units and the 5 s minimum to 500: a last end at 700 gives
    // max(500, 800) = 800, one at 200 gives 500; a last end within the tail of INT_MAX takes
    // INT_MAX instead of overflowing, and the result is then cut to LastTimelineUnit.
    const int tail = MsToTimelineUnits(kTimelineTailMs, scale);
    const int length = std::max(MsToTimelineUnits(kShortestTimelineMs, scale),
                                lastEnd > INT_MAX - tail ? INT_MAX : lastEnd + tail);
    return std::min(length, LastTimelineUnit(scale));
}

}  // namespace

// Builds the list layout: the event list and the timeline share one rectangle with only one
// visible, Record and Stop Recording share another, and +ADD/-DEL sit over Record's place for the
// timeline layout that SetLayout switches to.
void MacroEditorDialog::BuildMacroManager() {
    editor_ = std::make_unique<MacroEditor>(library_, clock_);
    background_ = skin::LoadKeyedPixmap(img::kEditorListBackground, &images_);
    setFixedSize(skin::LogicalSize(background_));

    macroList_ = new skin::SkinList(this, dlg::kMacroList);
    macroList_->setGeometry(20, 74, 170, 276);
    // Both lists run their key prompts through RunBox, so a message runner set for tests answers
    // them as it answers the dialog's own boxes.
    macroList_->SetKeyPromptRunner([this](skin::SkinMessageBox& box) { return RunBox(box); });
    eventList_ = new skin::SkinList(this, dlg::kEventList);
    eventList_->setGeometry(210, 74, 330, 236);
    eventList_->SetColumns({170, 160});
    eventList_->SetKeyPromptRunner([this](skin::SkinMessageBox& box) { return RunBox(box); });
    // One icon per row type 0..3, the same range EventListEdited clamps an edited row's type to.
    for (int type = 0; type < 4; ++type) {
        eventList_->SetTypeIcon(type, skin::LoadKeyedPixmap(skin::res::kRowIcons + type, &images_));
    }
    // Hidden until SetLayout(true) swaps it in for the event list.
    timeline_ = new skin::SkinSliderList(this, dlg::kTimeline);
    timeline_->setGeometry(210, 74, 330, 236);
    timeline_->hide();

    MakeButton(dlg::kNew, i18n::Tr("MacroEditor", "New"), QRect(20, 358, 70, 24), false);
    MakeButton(dlg::kDelete, i18n::Tr("MacroEditor", "Delete"), QRect(100, 358, 70, 24), false);
    MakeButton(dlg::kRecord, i18n::Tr("MacroEditor", "RECORD"), QRect(210, 320, 120, 24), true);
    MakeButton(dlg::kStopRecording, i18n::Tr("MacroEditor", "STOP RECORDING"),
               QRect(210, 320, 120, 24), true)
        ->hide();
    MakeToggle(dlg::kRecordDelay, QPoint(342, 322));
    MakeButton(dlg::kAdd, i18n::Tr("MacroEditor", "+ADD"), QRect(210, 320, 70, 24), false)->hide();
    MakeButton(dlg::kDel, i18n::Tr("MacroEditor", "-DEL"), QRect(286, 320, 70, 24), false)->hide();
    MakeToggle(dlg::kDelayEditor, QPoint(210, 356));
    // Loop and Repeat exist but are never shown: nothing stores them.
    MakeToggle(dlg::kLoop, QPoint(20, 392))->hide();
    MakeToggle(dlg::kRepeat, QPoint(100, 392))->hide();
    MakeButton(dlg::kOk, i18n::Tr("MacroEditor", "OK"), QRect(314, 388, 70, 24), false);
    MakeButton(dlg::kCancel, i18n::Tr("MacroEditor", "CANCEL"), QRect(392, 388, 70, 24), false);
    MakeButton(dlg::kHelp, i18n::Tr("MacroEditor", "HELP"), QRect(470, 388, 70, 24), false);

    MakeCapture();

    // Right of the title row: how many events the macro holds, of how many.
    eventCount_ = new QLabel(this);
    eventCount_->setObjectName(QStringLiteral("eventCount"));
    eventCount_->setGeometry(380, 34, 160, 18);
    eventCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    eventCount_->setFont(skin::MakeFont(skin::kTextHeight));
    eventCount_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    titleText_ = i18n::Tr("MacroEditor", "Macro Edit");
    editor_->MacroNames();
    // A button outside 0..8 selects no macro (-1); otherwise the button's stored library index is
    // the macro shown first, e.g. button 3 selects macroIndexes[3].
    const int chosen = setup_.button >= 0 && setup_.button < kButtonCount
                           ? setup_.macroIndexes[static_cast<std::size_t>(setup_.button)]
                           : -1;
    editor_->SelectMacro(chosen);
    ShowMacroList();
    ShowEvents();
}

// filling_ stays set while the rows are rebuilt, so handlers that check it ignore the insertions
// and selection this causes.
void MacroEditorDialog::ShowMacroList() {
    filling_ = true;
    macroList_->ClearRows();
    const auto names = editor_->MacroNames();
    // rowEntries_ maps each row to a library index in LibraryOrder's order, while names is indexed
    // by library index: with rowEntries_ {2, 0, 1}, row 0 shows names[2].
    rowEntries_ = LibraryOrder(library_);
    for (std::size_t i = 0; i < rowEntries_.size(); ++i) {
        skin::ListRow row;
        row.type = skin::kRowTypeAdded;  // a name line, renamed in place
        row.text = ToQ(names[static_cast<std::size_t>(rowEntries_[i])]);
        macroList_->InsertRow(static_cast<int>(i), row);
    }
    // RowOfEntry gives -1 when no macro is current, which clears the list's selection.
    const int selected = RowOfEntry(editor_->CurrentMacro());
    macroList_->SetSelected(selected);
    macroList_->EnsureVisible(selected);
    filling_ = false;
}

// Rows are rebuilt wholly from the editor's lines; a line's code splits into its low byte as scan
// code and kExtendedBit as a flag, the reverse of what EventListEdited and AddTimelineBar
// assemble.
void MacroEditorDialog::ShowEvents() {
    eventList_->ClearRows();
    const auto& lines = editor_->Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        skin::ListRow row;
        row.type = static_cast<int>(lines[i].type);
        row.text = ToQ(lines[i].text);
        row.scanCode = static_cast<std::uint8_t>(lines[i].code & 0xFF);
        row.extended = (lines[i].code & kExtendedBit) != 0;
        eventList_->InsertRow(static_cast<int>(i), row);
    }
    eventList_->SetSelected(editor_->SelectedLine());
    eventList_->EnsureVisible(editor_->SelectedLine());
    // The count is refreshed on every rebuild, so each edit, recording step or timeline change
    // that calls ShowEvents updates it.
    eventCount_->setText(EventCountText());
}

// Empty while no MacroEditor exists, since only BuildMacroManager creates one.
QString MacroEditorDialog::EventCountText() const {
    return editor_ ? i18n::Tr("MacroEditor", "%1 / %2 events")
                         .arg(editor_->KeyCount())
                         .arg(kMaxMacroEvents)
                   : QString();
}

// Acts only while recording and once the key count reaches kMaxMacroEvents; recording stops before
// the message so the keyboard is released before the box runs.
void MacroEditorDialog::StopAtEventLimit() {
    if (!editor_->Recording() || editor_->KeyCount() < static_cast<int>(kMaxMacroEvents)) {
        return;
    }
    StopRecording();
    Refuse(i18n::Tr("MacroEditor",
                    "Recording stopped: a macro holds at most %1 events, and this one has "
                    "them all. Delete some lines to record more.")
               .arg(kMaxMacroEvents),
           i18n::Tr("MacroEditor", "Macro Edit"));
}

// Bars come from the macro the editor builds, converted at the timeline's scale; lastEnd is the
// furthest end of any bar, not the end of the last one, since an earlier bar can end later.
void MacroEditorDialog::ShowTimeline() {
    filling_ = true;
    timeline_->ClearBars();
    const float scale = timeline_->Scale();
    bars_ = MacroToBars(editor_->BuildMacro(), scale);
    int lastEnd = 0;
    for (const auto& bar : bars_) {
        lastEnd = std::max(lastEnd, bar.end);
    }
    // Limits are set before bars are added so every bar fits the timeline's length.
    timeline_->SetLimits(TimelineLength(lastEnd, scale), MsToTimelineUnits(kGridStepMs, scale),
                         kVisibleBars);
    for (const auto& bar : bars_) {
        timeline_->AddBar({ToQ(bar.name), bar.start, bar.end});
    }
    filling_ = false;
}

// Swaps views, background and the relevant buttons; reselecting the current macro makes the event
// list and the timeline both rebuild from the same data, and update() repaints the new background.
void MacroEditorDialog::SetLayout(bool timeline) {
    delayEditorShown_ = timeline;
    background_ = skin::LoadKeyedPixmap(
        timeline ? img::kEditorTimelineBackground : img::kEditorListBackground, &images_);
    eventList_->setVisible(!timeline);
    ButtonById(dlg::kRecord)->setVisible(!timeline);
    ButtonById(dlg::kRecordDelay)->setVisible(!timeline);
    timeline_->setVisible(timeline);
    ButtonById(dlg::kAdd)->setVisible(timeline);
    ButtonById(dlg::kDel)->setVisible(timeline);
    // The toggle follows the layout, so its check mark stays right when SetLayout is called from
    // elsewhere.
    ButtonById(dlg::kDelayEditor)->SetChecked(timeline);
    // Each switch shows the current macro in both views again.
    editor_->SelectMacro(editor_->CurrentMacro());
    ShowEvents();
    ShowTimeline();
    update();
}

// With replace false the editor is not asked to start; only the controls switch to the recording
// state.
void MacroEditorDialog::StartRecording(bool replace) {
    if (replace && !editor_->StartRecording()) {
        return;  // no macro selected
    }
    // Every button except Stop Recording is disabled, so nothing but stopping can interrupt the
    // recorder; the lists are disabled next for the same reason.
    for (auto* b : buttons_) {
        if (b->ControlId() != dlg::kStopRecording) {
            b->setEnabled(false);
        }
    }
    ButtonById(dlg::kRecord)->hide();
    ButtonById(dlg::kStopRecording)->show();
    ButtonById(dlg::kStopRecording)->setEnabled(true);
    macroList_->setEnabled(false);
    eventList_->setEnabled(false);
    titleText_ = i18n::Tr("MacroEditor", "Macro Edit Recording");
    ShowEvents();
    update();
    // The keyboard is grabbed last, once the controls already show the recording state.
    SetCapturing(true);
}

void MacroEditorDialog::StopRecording() {
    // The keyboard is released first, so no key pressed from here on reaches the recorder.
    SetCapturing(false);
    editor_->StopRecording();
    ButtonById(dlg::kStopRecording)->hide();
    ButtonById(dlg::kRecord)->show();
    // Every button is re-enabled, hidden ones included, so each reappears enabled when a layout
    // shows it.
    for (auto* b : buttons_) {
        b->setEnabled(true);
    }
    macroList_->setEnabled(true);
    eventList_->setEnabled(true);
    titleText_ = i18n::Tr("MacroEditor", "Macro Edit");
    ShowEvents();
    update();
    ShowPauseLimit();  // a recorded pause may have been cut
}

void MacroEditorDialog::OfferNewLine() {
    if (editor_->Recording()) {
        return;
    }
    // The library's fullness is checked before a new row is offered; NewMacro also reports
    // kLibraryFull for the case this misses.
    if (library_.EntryCount(0) >= kMaxLibraryEntries) {
        Refuse(i18n::Tr("MacroEditor", "The macro list is full: delete a macro first."));
        return;
    }
    // The list is rebuilt first so a line left from an earlier attempt is gone before the new one
    // opens.
    ShowMacroList();
    macroList_->BeginNewRow();
}

// On success the macro list, the event list and the timeline are all rebuilt for the new macro;
// any refusal removes the typed line and explains why, the last message covering kLibraryFull and
// any other result.
void MacroEditorDialog::NewLineNamed(int row, const QString& name) {
    const NewMacroResult result = editor_->NewMacro(name.toStdU16String());
    if (result == NewMacroResult::kAdded) {
        ShowMacroList();
        ShowEvents();
        ShowTimeline();
        return;
    }
    macroList_->RemoveRow(row);  // the refused line goes
    Refuse(result == NewMacroResult::kNameTaken
               ? i18n::Tr("MacroEditor", "A macro with this name already exists.")
           : result == NewMacroResult::kNameInvalid
               ? i18n::Tr("MacroEditor", "This name cannot be used as a file name.")
           : result == NewMacroResult::kNameTooLong
               ? NameTooLongText()
               : i18n::Tr("MacroEditor", "The macro list is full: delete a macro first."));
    // A full library is not offered a new line again, since the same refusal would follow.
    if (result != NewMacroResult::kLibraryFull) {
        offerNewLineTimer_.start();
    }
}

// Key emulation entries and a selection outside the list are left alone.
void MacroEditorDialog::DeleteSelectedMacro() {
    const int selected = macroList_->Selected();
    if (selected < 0 || selected >= static_cast<int>(macroList_->Rows().size()) ||
        IsKeyEmulationName(
            macroList_->Rows()[static_cast<std::size_t>(selected)].text.toStdU16String())) {
        return;
    }
    const std::u16string name =
        macroList_->Rows()[static_cast<std::size_t>(selected)].text.toStdU16String();
    // A macro that buttons play is deleted only when the owner says so, and
    // those buttons go back to their own functions.
    const QStringList users = setup_.macroUsers ? setup_.macroUsers(name) : QStringList();
    if (!users.isEmpty() &&
        !AskDelete(i18n::Tr("MacroEditor",
                            "\"%1\" is played by %2.\nDelete it? These buttons go back to "
                            "their own functions.")
                       .arg(ToQ(name), users.join(QStringLiteral("; "))))) {
        return;
    }
    macroList_->DeleteRow(selected);  // the list's deletion notice deletes the entry
    // Checking that the name is gone makes macroDeleted run only when the list's deletion notice
    // really removed the entry.
    if (library_.FindEntry(name) < 0 && setup_.macroDeleted) {
        setup_.macroDeleted(name);
    }
}

// Turns the edited row back into an editor line and lets the editor decide what it becomes;
// ShowEvents then shows the editor's version, not the typed text.
void MacroEditorDialog::EventListEdited(int row) {
    const auto& rows = eventList_->Rows();
    if (row < 0 || row >= static_cast<int>(rows.size())) {
        return;
    }
    const skin::ListRow& r = rows[static_cast<std::size_t>(row)];
    EditorLine line;
    line.type = static_cast<ItemType>(std::clamp(r.type, 0, 3));
    line.text = r.text.toStdU16String();
    if (line.type == ItemType::kPause) {
        // A number typed alone is seconds, as the pause editor takes them.
        double seconds = 0;
        // For example "2.5" becomes 2500 ms and "70" is capped at 65535 ms; text that does not
        // parse as seconds is passed on as typed.
        if (skin::SkinList::ParsePauseSeconds(r.text, seconds)) {
            line.text = PauseText(
                static_cast<std::uint32_t>(std::min(std::round(seconds * 1000.0), 65535.0)));
        }
    } else if (line.type != ItemType::kMouseEvent) {
        // Mouse events keep the default code; keys take their code from the row's scan code and
        // extended flag.
        line.code = static_cast<MacroEvent>(r.scanCode | (r.extended ? kExtendedBit : 0));
    }
    editor_->ReplaceLine(row, line);
    ShowEvents();
    ShowPauseLimit();
}

// When the timeline holds fewer bars than bars_, the removed one is erased at its index so the
// rest keep their codes: with three bars and index 1 removed, bars 0 and 2 remain and take the
// shown positions.
void MacroEditorDialog::TimelineChanged(int index) {
    if (filling_) {
        return;
    }
    const auto& shown = timeline_->Bars();
    if (shown.size() < bars_.size() && index < static_cast<int>(bars_.size())) {
        bars_.erase(bars_.begin() + index);
    }
    // Any other difference in count is settled from the end by resize before names and positions
    // are copied from the shown bars.
    bars_.resize(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        bars_[i].name = shown[i].name.toStdU16String();
        bars_[i].start = shown[i].start;
        bars_[i].end = shown[i].end;
    }
    // Only the macro and the event list are rebuilt, not the timeline, so the bars the user is
    // moving are not reset.
    editor_->SetMacro(BarsToMacro(bars_, timeline_->Scale()));
    ShowEvents();
}

void MacroEditorDialog::AddTimelineBar() {
    if (editor_->CurrentMacro() < 0) {
        return;
    }
    skin::SkinMessageBox box(this);
    box.SetBackground(skin::res::kMessageBoxBackground, &images_);
    box.SetUpKeyEditor(i18n::Tr("MacroEditor", "Adds a bar for the key shown in the field."),
                       i18n::Tr("MacroEditor", "Adds no bar and closes this window."));
    // A bar is added only when the prompt returns 1 and a key was captured.
    if (RunBox(box) != 1 || !box.Captured().valid) {
        return;
    }
    const auto code = static_cast<MacroEvent>(box.Captured().scanCode |
                                              (box.Captured().extended ? kExtendedBit : 0));
    const float scale = timeline_->Scale();
    int start = 0;
    // The new bar starts 10 ms after the latest end of any bar, or at 0 on an empty timeline, and
    // lasts 100 ms.
    for (const auto& bar : timeline_->Bars()) {
        start = std::max(start, bar.end + MsToTimelineUnits(kNewBarGapMs, scale));
    }
    const int end = start + MsToTimelineUnits(kNewBarMs, scale);
    // The timeline is lengthened before the bar is added so the new bar fits its limits.
    timeline_->SetLimits(TimelineLength(end, scale), MsToTimelineUnits(kGridStepMs, scale),
                         kVisibleBars);
    TimelineBar bar;
    bar.name = std::u16string(KeyCodeToName(code).text);
    bar.code = code;
    // bars_ grows before AddBar, so if the timeline reports the new bar, TimelineChanged finds as
    // many entries as bars and keeps this bar's code.
    bars_.push_back(bar);
    timeline_->AddBar({ToQ(bar.name), start, end});
}

// The event list's selection is the position the context menu's commands act on.
int MacroEditorDialog::ContextPosition() const {
    return eventList_->Selected();
}

// Selects the row in both the list and the editor so the chosen command acts on it; assigning
// contextMenu_ destroys any earlier menu.
void MacroEditorDialog::OpenContextMenu(int row, QPoint globalPos) {
    eventList_->SetSelected(row);
    editor_->SetSelectedLine(row);
    contextMenu_ = std::make_unique<skin::SkinPopupMenu>();
    skin::SkinPopupMenu& menu = *contextMenu_;
    menu.AppendItem(kCmdStartRecordBefore, i18n::Tr("MacroEditor", "Start Record before"));
    menu.AppendItem(kCmdStartRecordAfter, i18n::Tr("MacroEditor", "Start Record after"));
    menu.AppendItem(kCmdInsertDelay, i18n::Tr("MacroEditor", "Insert Delay"));
    skin::SkinPopupMenu* mouse = menu.AppendSubmenu(i18n::Tr("MacroEditor", "Insert Mouse Event"));
    for (int button = 1; button <= 5; ++button) {
        skin::SkinPopupMenu* sub = mouse->AppendSubmenu(ToQ(MouseButtonNames[button]));
        // Three ids per mouse button: for button 3 the first is kCmdFirstMouseEvent + 6, so Down,
        // Up and Click take +6, +7 and +8.
        const int first = kCmdFirstMouseEvent + 3 * (button - 1);
        sub->AppendItem(first, i18n::Tr("MacroEditor", "Down"));
        sub->AppendItem(first + 1, i18n::Tr("MacroEditor", "Up"));
        sub->AppendItem(first + 2, i18n::Tr("MacroEditor", "Click"));
    }
    const bool onPause = row >= 0 && row < static_cast<int>(editor_->Lines().size()) &&
                         editor_->Lines()[static_cast<std::size_t>(row)].type == ItemType::kPause;
    // Edit is enabled only on a pause line, Delete only when a row is given.
    menu.AppendItem(kCmdEditLine, i18n::Tr("MacroEditor", "Edit"), onPause);
    menu.AppendItem(kCmdDeleteLine, i18n::Tr("MacroEditor", "Delete"), row >= 0);
    connect(&menu, &skin::SkinPopupMenu::triggered, this, [this](int id) { Command(id); });
    menu.Popup(globalPos, this);
}

}  // namespace zul::app
