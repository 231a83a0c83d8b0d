// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's commands on the profiles: switching and renaming them,
// APPLY with its end on the follow-up timer, OK and CANCEL.
#include <QApplication>

#include <algorithm>

#include "app/main/MainWindow.h"
#include "app/main/RenameEdit.h"
#include "app/wait/SkinSetup.h"
#include "device/Cp1252.h"
#include "device/ProcessFlags.h"
#include "i18n/Translations.h"
#include "skin/SkinButton.h"
#include "skin/SkinEdit.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinResourceIds.h"

namespace zul::app {

namespace {

// Shown by FinishApply when the save never started or its waiting window was never shown. In that
// case the baseline is not taken and the window is not closed, so the promise that the screen kept
// the settings holds.
const char* const kNothingSaved =
    QT_TRANSLATE_NOOP("MainWindow",
                      "Your Zul Mouse did not answer, so nothing was saved to it.\n"
                      "The settings on screen were kept: press APPLY to try again.");
// Shown when the save ran but ProfilesSaved reported an error code. FinishApply appends
// kPointerFollowed or kPointerLeft after it.
const char* const kNotAllSaved = QT_TRANSLATE_NOOP(
    "MainWindow",
    "Not every setting reached your Zul Mouse: some profiles, names or macros were not "
    "saved.\nThe settings on screen were kept: press APPLY to try again.");
// Used when the save succeeded but ApplyPointerSettings found the desktop refusing. A translated
// refusal reason may follow on a new line.
const char* const kPointerRefused = QT_TRANSLATE_NOOP(
    "MainWindow",
    "The profiles were saved to your Zul Mouse, but the desktop did not accept the "
    "pointer settings of the active profile.");
const char* const kUnappliedCaption = QT_TRANSLATE_NOOP("MainWindow", "Unapplied changes");
// %1 receives the comma-joined profile names built in AskUnapplied, such as "Profile 1, Profile 3
// (Work)".
const char* const kUnappliedText =
    QT_TRANSLATE_NOOP("MainWindow",
                      "Your Zul Mouse does not have these changes yet: %1.\n"
                      "Apply them, discard them and close, or go back to the window?");
// This line and kPointerLeft are chosen only on the partial-save path. "Followed" needs
// pointerApplied_ set and pointerRefused_ clear; any other case gives kPointerLeft.
const char* const kPointerFollowed = QT_TRANSLATE_NOOP(
    "MainWindow", "The pointer settings of the active profile were applied to the desktop.");
const char* const kPointerLeft =
    QT_TRANSLATE_NOOP("MainWindow", "The desktop's pointer settings were left as they were.");

}  // namespace

// Selecting a profile changes what every built section shows, so the whole profile row and the
// sections are redrawn.
void MainWindow::OnProfileButton(int profile) {
    editor_.SelectProfile(profile);
    ShowProfiles();
}

// Example: profile 3 with an empty caption, or one equal to DefaultCaption(2) (the index is
// zero-based), shows the translated "Profile Name 3". Any other caption is shown as stored.
QString MainWindow::ProfileCaption(int profile) const {
    // An unnamed profile's placeholder is the program's own words, in the
    // user's language; the files keep it in English.
    const std::u16string& caption = editor_.Caption(profile);
    if (caption.empty() || caption == DefaultCaption(static_cast<std::size_t>(profile - 1))) {
        return i18n::Tr("MainWindow", "Profile Name %1").arg(profile);
    }
    return QString::fromStdU16String(caption);
}

void MainWindow::ShowProfiles() {
    // Profiles are numbered 1 to 5 and map to the button ids kIdProfile1 to kIdProfile1 + 4. The
    // checked look follows the highlighted profile, not the current one.
    for (int p = 1; p <= 5; ++p) {
        auto* button = Button(kIdProfile1 + p - 1);
        button->SetCaption(ProfileCaption(p));
        button->SetChecked(p == editor_.HighlightedProfile());
    }
    // Only sections already built are refreshed; the others pick up the profile when they are
    // built.
    for (auto& section : sections_) {
        if (IsBuilt(*section)) {
            section->Refresh();
        }
    }
    update();
}

void MainWindow::StartRename(int profile) {
    // Only one rename runs at a time, only on the current profile, and not while the window is
    // disabled (during a load or save).
    if (renaming_ != 0 || profile != editor_.CurrentProfile() || !isEnabled()) {
        return;
    }
    renaming_ = profile;
    // Kept so that EndRename can put the old name back if the box is left empty.
    nameBeforeRename_ = editor_.CurrentName();
    RenameEdit* edit = RenameBox(profile);
    // The box starts with the caption the button shows, which may be the translated placeholder,
    // cut to kRenameLength characters.
    edit->setText(Button(kIdProfile1 + profile - 1)->Caption().left(kRenameLength));
    Button(kIdProfile1 + profile - 1)->hide();
    edit->show();
    edit->setFocus();
    edit->selectAll();
    // Locking keeps LOAD, SAVE, APPLY, CANCEL and the other profiles from acting on a half-typed
    // name.
    SetRenameLocks(true);
}

void MainWindow::OnRenameEdited() {
    // Runs on each edit while renaming_ names the profile being renamed.
    RenameEdit* box = RenameBox(renaming_);
    const QString typed = box->text();
    // The mouse keeps names in Windows-1252: what that lacks is taken out as
    // it is typed, and the owner is told.
    QString kept;
    QString dropped;
    // Control characters below 0x20 and anything Cp1252Holds rejects go to dropped; the rest stays
    // in order in kept.
    for (const QChar c : typed) {
        (c.unicode() >= 0x20 && Cp1252Holds(c.unicode()) ? kept : dropped) += c;
    }
    if (!dropped.isEmpty()) {
        // The cursor moves back by the number of dropped characters. For example, a cursor at 5
        // after pasting two unsupported characters lands at 3. It is clamped at 0.
        const int cursor = box->cursorPosition() - static_cast<int>(dropped.size());
        box->setText(kept);
        box->setCursorPosition(std::max(0, cursor));
        ShowMessage(QString(),
                    i18n::Tr("MainWindow",
                             "The mouse keeps profile names in the Windows-1252 character "
                             "set, which has no \"%1\": it was left out.")
                        .arg(dropped));
        // Focus returns to the box after the message so typing can go on.
        box->setFocus();
    }
    // An empty box changes nothing yet: the rename ends with a name or the
    // old one comes back.
    if (!kept.isEmpty() && editor_.Rename(kept.toStdU16String()).empty()) {
        Button(kIdProfile1 + renaming_ - 1)->SetCaption(kept);
        update();
    }
}

void MainWindow::EndRename() {
    if (renaming_ == 0) {
        return;
    }
    // An empty box means no name was given: the old one is restored and the whole profile row is
    // redrawn.
    if (RenameBox(renaming_)->text().isEmpty()) {
        editor_.RestoreName(nameBeforeRename_);
        ShowProfiles();
        ShowMessage(QString(),
                    i18n::Tr("MainWindow", "A profile needs a name, so it keeps its old one."));
    }
    // The box is hidden and the button shown before renaming_ is cleared, because both lookups use
    // renaming_.
    RenameBox(renaming_)->hide();
    Button(kIdProfile1 + renaming_ - 1)->show();
    SetRenameLocks(false);
    renaming_ = 0;
    setFocus();
}

// While locked, only the current section's button and the highlighted profile's button stay usable
// among those listed. OK is not in the list, so it can still end the rename.
void MainWindow::SetRenameLocks(bool locked) {
    for (int id : {static_cast<int>(kIdLoad), static_cast<int>(kIdSave), static_cast<int>(kIdApply),
                   static_cast<int>(kIdCancel)}) {
        Button(id)->setEnabled(!locked);
    }
    // The section button ids are taken as contiguous from kSectionButtons to kSectionOptions.
    for (int id = kSectionButtons; id <= kSectionOptions; ++id) {
        Button(id)->setEnabled(!locked || id == currentSection_);
    }
    for (int p = 1; p <= 5; ++p) {
        Button(kIdProfile1 + p - 1)->setEnabled(!locked || p == editor_.HighlightedProfile());
    }
}

void MainWindow::OnOk() {
    // During a rename, OK only ends it and saves nothing.
    if (renaming_ != 0) {
        EndRename();
        return;
    }
    if (enterHeld_) {
        return;
    }
    // APPLY starts only when none is running. closeAfterApply_ makes FinishApply close the window
    // after a complete save.
    if (waiting_ == nullptr) {
        closeAfterApply_ = true;
        Apply();
    }
}

void MainWindow::OnCancel() {
    if (renaming_ != 0) {
        EndRename();
        return;
    }
    // MayClose may start APPLY itself and return false; the window then stays open until
    // FinishApply decides.
    if (!MayClose()) {
        return;
    }
    // Nothing is saved or sent on close.
    EndProgram(0);
}

// Commits text still being typed in a focused SkinEdit of this window, so that the save and the
// unapplied comparison see it.
void MainWindow::CommitTyping() {
    auto* box = qobject_cast<skin::SkinEdit*>(QApplication::focusWidget());
    if (box != nullptr && box->IsTyping() && isAncestorOf(box)) {
        box->CommitTyped();
    }
}

// Returns true when the window may close now.
bool MainWindow::MayClose() {
    // Without profiles from the mouse, during a load or a save, and with the
    // mouse gone there is nothing to ask about (or nothing APPLY could do).
    if (ending_ || waiting_ != nullptr || !isEnabled() || connection_.Link().open == 0 ||
        connection_.Link().flags.deviceLost != 0) {
        return true;
    }
    CommitTyping();
    // Compares the editor with what unapplied_ last took, either at the first load or after a
    // complete save.
    const std::vector<int> profiles = unapplied_.Profiles(editor_);
    if (profiles.empty()) {
        return true;
    }
    const UnappliedAnswer answer = AskUnapplied(profiles);
    // The program may have ended meanwhile (the mouse lost while asking).
    if (ending_) {
        return false;
    }
    switch (answer) {
        case kAnswerDiscard:
            return true;
        case kAnswerApply:
            // As OK: the window closes when the mouse has taken them all.
            closeAfterApply_ = true;
            Apply();
            return false;
        case kAnswerBack:
        case kAnswerClosed:
            return false;
    }
    // Reached only for a value outside the enum.
    return false;
}

// Names each profile, for example "Profile 2 (Work)" for a custom caption or "Profile 2" for the
// placeholder.
UnappliedAnswer MainWindow::AskUnapplied(const std::vector<int>& profiles) {
    QStringList names;
    for (const int profile : profiles) {
        const std::u16string& caption = editor_.Caption(profile);
        const bool named =
            !caption.empty() && caption != DefaultCaption(static_cast<std::size_t>(profile - 1));
        names << (named ? i18n::Tr("MainWindow", "Profile %1 (%2)")
                              .arg(profile)
                              .arg(QString::fromStdU16String(caption))
                        : i18n::Tr("MainWindow", "Profile %1").arg(profile));
    }
    skin::SkinMessageBox box(this);
    box.SetBackground(skin::res::kMessageBoxBackground);
    box.SetImages(StandardMessageBoxImages());
    box.SetCloseImagesCompressed(false);
    box.SetCaption(i18n::Tr("MainWindow", kUnappliedCaption));
    box.SetText(i18n::Tr("MainWindow", kUnappliedText).arg(names.join(QStringLiteral(", "))));
    box.SetTextMargins(16, 38, 16, 44);
    // Three buttons of 49 on the 358-wide background, centred.
    box.AddButton(
        i18n::Tr("MainWindow", "Apply"), 85, kAnswerApply, 30,
        i18n::Tr("MainWindow", "Saves the changes to your Zul Mouse, then closes the window."));
    // Left edges step by 70 (85, 155, 225), so the row spans 85 to 274 and centres on 179 of the
    // 358 width.
    box.AddButton(i18n::Tr("MainWindow", "Discard"), 155, kAnswerDiscard, 30,
                  i18n::Tr("MainWindow", "Closes the window; your Zul Mouse keeps what it has."));
    box.AddButton(i18n::Tr("MainWindow", "Back"), 225, kAnswerBack, 30,
                  i18n::Tr("MainWindow", "Goes back to the window with your changes."));
    // question_ points at this stack box only while RunQuestion runs. It is null again before the
    // box is destroyed.
    question_ = &box;
    const int answer = services_.RunQuestion(box);
    question_ = nullptr;
    // Any other result, such as the box being closed, counts as kAnswerClosed.
    switch (answer) {
        case kAnswerApply:
        case kAnswerDiscard:
        case kAnswerBack:
            return static_cast<UnappliedAnswer>(answer);
        default:
            return kAnswerClosed;
    }
}

void MainWindow::Apply() {
    // A second APPLY while one is running is ignored.
    if (waiting_ != nullptr) {
        return;
    }
    CommitTyping();
    // The wait cursor and the disabled APPLY button last until FinishApply and the follow-up
    // re-enable them.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Button(kIdApply)->setEnabled(false);
    waiting_ = std::make_unique<WaitingDialog>(
        this, i18n::Tr("Waiting", kSavingTitle), i18n::Tr("Waiting", kSavingText), 0,
        kWaitingRangeMax, WaitMode::kSave, connection_, transfer_, versions_, *this);
    // PrepareApply runs before the refresh and before SetProfiles, so both the controls and the
    // save see the prepared set.
    editor_.PrepareApply();
    // The left-click guard may have changed "Button 1": the controls show it.
    for (auto& section : sections_) {
        if (IsBuilt(*section)) {
            section->Refresh();
        }
    }
    waiting_->SetProfiles(editor_.Set());
    // Per-save results are reset here; ProfilesSaved and ApplyPointerSettings fill them while the
    // save runs.
    saveResult_.clear();
    pointerRefused_ = false;
    pointerApplied_ = false;
    pointerRefusal_ = {};
    saveStarted_ = false;
    // While the link worker is busy, savePending_ makes LinkJobDone call StartSave once its job
    // ends.
    if (linkWorker_->Busy()) {
        // The presence poll has the link: the save starts once it has ended.
        setEnabled(false);
        Flags().saveInProgress = 1;
        savePending_ = true;
    } else {
        StartSave();
    }
    // The follow-up is armed whether or not the save started, and PerformFollowUp polls it to its
    // end.
    followUp_.Arm(kActionApplyFinished);
    followUpTimer_.start();
}

void MainWindow::StartSave() {
    // Cleared first so the pending state ends even when no dialog is left. Without links,
    // saveStarted_ stays false and FinishApply reports that nothing was saved.
    savePending_ = false;
    if (waiting_ == nullptr) {
        return;
    }
    if (waiting_->HasLinks()) {
        setEnabled(false);
        Flags().saveInProgress = 1;
        saveStarted_ = true;
        waiting_->StartWaitingWorkers();
    }
}

void MainWindow::ArmSliderFollowUp(int pendingAction, double sliderValue) {
    // The end of APPLY is not overwritten.
    if (followUp_.Action() == kActionApplyFinished) {
        return;
    }
    if (followUp_.ArmSlider(gate_, pendingAction, sliderValue)) {
        followUpTimer_.start();
    }
}

void MainWindow::StartFollowUp(int pendingAction) {
    // The same priority applies here: the end of APPLY is never replaced by another follow-up.
    if (followUp_.Action() == kActionApplyFinished) {
        return;
    }
    followUp_.Arm(pendingAction);
    followUpTimer_.start();
}

void MainWindow::PerformFollowUp() {
    // The timer is stopped first; only the APPLY branch starts it again, to poll.
    followUpTimer_.stop();
    const int action = followUp_.Action();
    switch (KindOf(action)) {
        case FollowUpKind::kNone:
            break;
        case FollowUpKind::kSliderNumber:
            for (auto& section : sections_) {
                // The first section that handles the action ends the search.
                if (IsBuilt(*section) && section->PerformFollowUp(action, followUp_.Value())) {
                    break;
                }
            }
            break;
        case FollowUpKind::kClearPressedLook:
            // A null button means the pressed control belongs to a section, such as the options'
            // update or link buttons, so the sections are asked instead.
            if (auto* button = Button(PressedButtonOf(action))) {
                button->SetPressed(false);
                button->clearFocus();
            } else {
                for (auto& section : sections_) {
                    if (IsBuilt(*section) && section->PerformFollowUp(action, 0)) {
                        break;
                    }
                }
            }
            break;
        case FollowUpKind::kApplyFinished:
            // APPLY is re-enabled on each poll while the window itself stays disabled through the
            // save.
            Button(kIdApply)->setEnabled(true);
            Button(kIdOk)->SetPressed(false);
            // Polling continues while the save waits for the link, or has started and not
            // finished. The follow-up is cleared before FinishApply so later follow-ups can be
            // armed.
            if (waiting_ && (savePending_ || (saveStarted_ && !waiting_->Finished()))) {
                followUpTimer_.start();
                return;
            }
            followUp_.Clear();
            FinishApply();
            return;
    }
    followUp_.Clear();
}

void MainWindow::FinishApply() {
    // If the waiting window's modal run must end first, WaitingWindowEnded schedules this method
    // again and it returns.
    if (waiting_ && !WaitingWindowEnded([this] { FinishApply(); })) {
        return;
    }
    // Read before the dialog is reset, because the result decides which message is shown.
    const bool shown = waiting_ && waiting_->WasShown();
    if (waiting_) {
        waiting_->StopWaitingWorkers(0);
        waiting_.reset();
    }
    Flags().saveInProgress = 0;
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    BringToFront();
    setFocus(Qt::OtherFocusReason);
    // When the program is quitting, no messages are shown and nothing is closed here.
    if (quitRequested_) {
        return;
    }
    // The save counts as complete only if it started, its window was shown, and no error code came
    // back.
    const bool saved = saveStarted_ && shown && !saveResult_;
    if (!saveStarted_ || !shown) {
        ShowMessage(i18n::Tr("Waiting", kSavingTitle), i18n::Tr("MainWindow", kNothingSaved));
    } else if (saveResult_) {
        // Whether the desktop changed all the same (the save sequence decides).
        const char* desktop = pointerApplied_ && !pointerRefused_ ? kPointerFollowed : kPointerLeft;
        ShowMessage(i18n::Tr("Waiting", kSavingTitle), i18n::Tr("MainWindow", kNotAllSaved) +
                                                           QLatin1Char('\n') +
                                                           i18n::Tr("MainWindow", desktop));
    } else if (pointerRefused_) {
        QString text = i18n::Tr("MainWindow", kPointerRefused);
        if (!pointerRefusal_.empty()) {
            text += QLatin1Char('\n') + i18n::Tr(pointerRefusal_);
        }
        ShowMessage(i18n::Tr("Waiting", kSavingTitle), text);
    }
    // What APPLY changed on its own (the left-click guard, a macro that could
    // not stay) is said once the save is over.
    ShowNotices();
    // What the mouse took whole is what closing compares with from now on.
    if (saved) {
        // The saved state becomes the new baseline for the unapplied-changes question.
        unapplied_.Take(editor_);
    }
    // A save that did not reach the mouse keeps the window open, so that the
    // settings on screen are not lost.
    if (closeAfterApply_) {
        // The flag is cleared in every case, so a failed OK does not close the window on a later
        // APPLY.
        closeAfterApply_ = false;
        if (saved) {
            EndProgram(0);
        }
    }
}

}  // namespace zul::app
