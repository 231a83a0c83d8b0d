// SPDX-License-Identifier: GPL-2.0-or-later
// The main window against the virtual mouse: start-up and first load, APPLY,
// OK, CANCEL and Enter, the messages for faults, and the loss of the mouse.
#include <QDir>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "WindowFixture.h"
#include "app/buttons/ButtonsImages.h"
#include "app/buttons/ButtonsSection.h"
#include "app/main/OptionsSection.h"
#include "app/main/RenameEdit.h"
#include "app/wait/UpgradeDialog.h"
#include "device/ProfileSet.h"
#include "platform/PointerSettingsFile.h"
#include "sim/StateFile.h"
#include "skin/SkinButton.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinStyle.h"
#include "support/ForwardingBackend.h"
#include "support/FullDisk.h"
#include "support/PrivateHome.h"
#include "upgrade/UpgradeFlow.h"

namespace zul::test {

using Bytes = std::vector<std::uint8_t>;

namespace {

// Upper bound in milliseconds for the QTRY waits on loads, saves and closes; ten seconds leaves
// room for the virtual mouse's full load or save on a slow machine, while the upgrade tests pass
// their own larger limits.
constexpr int kReadyMs = 10000;

// Reads a file whole for byte comparison; when the file cannot be opened it returns a fixed marker
// instead of an empty array, so a failed QCOMPARE shows that the read failed rather than an empty
// file.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// The commands one full load sends, in the order the virtual mouse logs them: a version read, the
// active profile, 15 block reads, then 5 name reads. Start-up, upgrade and retry tests count
// CMD_READ_PROFILE_BLOCK against the same 15 to prove exactly one load ran.
Bytes LoadCommands() {
    Bytes expected{CMD_GET_FIRMWARE_VERSION, CMD_GET_ACTIVE_PROFILE};
    expected.insert(expected.end(), 15, CMD_READ_PROFILE_BLOCK);
    expected.insert(expected.end(), 5, CMD_READ_PROFILE_NAME);
    return expected;
}

// The save of a set without macros: names only where a profile has one.
Bytes SaveCommands(const DeviceProfileSet& set) {
    // The expected log of one save: a version check and save begin, then for each profile an
    // optional name write followed by three block writes, then the active profile and save end.
    // For five profiles that all have names this gives 2 + 5 × 4 + 2 = 24 commands; one empty name
    // makes it 23.
    Bytes expected{CMD_GET_FIRMWARE_VERSION, CMD_SAVE_BEGIN};
    for (const ProfileRecord& record : set.profiles) {
        // A profile whose name field reads empty gets no name write at all, only its three blocks.
        if (!FieldText(record.name).empty()) {
            expected.push_back(CMD_WRITE_PROFILE_NAME);
        }
        expected.insert(expected.end(), 3, CMD_WRITE_PROFILE_BLOCK);
    }
    expected.push_back(CMD_SET_ACTIVE_PROFILE);
    expected.push_back(CMD_SAVE_END);
    return expected;
}

// activeProfile counts from zero: the start-up test expects profile button index 2 checked and the
// editor's CurrentProfile() to be 3 for this state.
sim::MouseState ActiveGaming() {
    sim::MouseState state = sim::MouseState::Defaults();
    state.activeProfile = 2;  // "Gaming", CPI 1600 / 3200
    return state;
}

// Answers the upgrade window as a user would, from a timer that runs inside
// its modal loop, and moves the fake clock on so that the mouse's restart and
// the window's waits come round.
class UpgradeUser : public QObject {
  public:
    // The 5 ms timer starts at construction, before the rig starts, so it is already running when
    // the upgrade dialog opens; timers keep firing inside that dialog's nested modal loop, which
    // is the only way to answer it from the test.
    UpgradeUser(FakeClock& clock, bool accept) : clock_(clock), accept_(accept) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { Act(); });
        timer_.start();
    }
    // How many times the prompt was answered; both upgrade tests expect exactly one.
    int prompts = 0;
    // Copied from the flow once it reaches kFinished, just before OK is clicked.
    bool succeeded = false;

  private:
    // Runs on every tick, does nothing unless the active modal widget is an UpgradeDialog, and
    // picks one step from the flow's state: answer the prompt, close the finished dialog, or
    // advance the fake clock so restarts and waits elapse without real time passing.
    void Act() {
        auto* dialog = dynamic_cast<app::UpgradeDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        UpgradeFlow& flow = dialog->Flow();
        if (flow.State() == UpgradeState::kPrompt) {
            // After the accept click the flow stays in kPrompt until the device watcher is ready;
            // without this return each later tick would click again and raise prompts above one.
            if (dialog->AcceptWaiting()) {
                return;  // chosen; it begins once the device watcher is ready
            }
            ++prompts;
            // Button 0 accepts and button 1 declines, as accept_ chose at construction.
            Click(dialog->Button(accept_ ? 0 : 1));
        } else if (flow.State() == UpgradeState::kFinished) {
            succeeded = flow.Succeeded();
            Click(dialog->OkButton());
        } else {
            // Every state between prompt and finished only needs time to pass, so each tick moves
            // the fake clock on by 100.
            clock_.Advance(100);
        }
    }
    // Held by reference: the caller's clock must outlive this object, which the tests ensure by
    // declaring the rig before the user.
    FakeClock& clock_;
    bool accept_;
    QTimer timer_;
};

// The virtual mouse's backend, holding the given occurrence of one command
// until the test lets it go (a worker's: the GUI thread's requests pass).
class HeldCommandBackend final : public ForwardingBackend {
  public:
    // occurrence counts from 1 among matching writes made off the GUI thread: with 2, the second
    // such write of `command` blocks and every other write passes straight through.
    HeldCommandBackend(HidBackend& inner, std::uint8_t command, int occurrence)
        : ForwardingBackend(inner), command_(command), occurrence_(occurrence) {}

    // Sets the flag under the lock and wakes the blocked worker; released_ is never reset, so
    // calling this twice (the test and its scope guard both do) is harmless.
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // Polled from the GUI thread to learn that the worker is parked inside WriteFeature; holding_
    // is only set while the worker waits.
    bool Holding() {
        std::lock_guard lock(mutex_);
        return holding_;
    }

    // Byte 2 of the report is compared as the command, and size > 2 keeps that index in range.
    // Because && stops early, seen_ only grows for matching writes off the GUI thread, so GUI-side
    // requests never use up the occurrence. The held worker waits on the condition variable, which
    // drops the mutex so Holding() and Release() can take it, then forwards the write unchanged.
    int WriteFeature(HidHandle handle, const std::uint8_t* report, std::size_t size) override {
        if (size > 2 && report[2] == command_ && std::this_thread::get_id() != gui_ &&
            ++seen_ == occurrence_) {
            std::unique_lock lock(mutex_);
            holding_ = true;
            changed_.wait(lock, [this] { return released_; });
            holding_ = false;
        }
        return base_.WriteFeature(handle, report, size);
    }

  private:
    // Command byte to hold, compared against report[2].
    const std::uint8_t command_;
    // Which matching worker write to hold, counted from 1.
    const int occurrence_;
    // Atomic because more than one worker thread may write at once; each match takes a distinct
    // count.
    std::atomic<int> seen_{0};
    // Captured when the object is built, so it must be constructed on the GUI thread for the GUI's
    // writes to be told apart.
    const std::thread::id gui_ = std::this_thread::get_id();
    // Guards holding_ and released_; seen_ needs no lock.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = false;
    bool released_ = false;
};

// Notes a waiting window shown after `armed` is set, and ends it, so that a
// run nobody would end cannot hold the test.
class LateWaitingWindow : public QObject {
  public:
    // Installed on the application, so Show events of every widget in the program reach this
    // filter, not only those of one window.
    LateWaitingWindow() { qApp->installEventFilter(this); }
    bool armed = false;
    bool shown = false;

  protected:
    // Only counts a WaitingDialog shown after armed is set; earlier ones pass unnoticed. The
    // dialog is ended from a zero timer so its Show event finishes first, and because the timer's
    // context is the dialog it is dropped if the dialog is destroyed before it fires. Returning
    // false lets every event go on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<app::WaitingDialog*>(watched);
        if (armed && dialog != nullptr && event->type() == QEvent::Show) {
            shown = true;
            QTimer::singleShot(0, dialog, [dialog] { dialog->EndDialog(0); });
        }
        return false;
    }
};

// Default state with only the firmware version replaced; the upgrade tests pass 1.4.1 and expect
// the mouse to report 1.4.2 after a successful upgrade.
sim::MouseState AtFirmware(FirmwareVersion version) {
    sim::MouseState state = sim::MouseState::Defaults();
    state.firmware = version;
    return state;
}

}  // namespace

// Each private slot is one test run by QTest in declaration order, each `_data` slot supplies rows
// for the test of the same name, and each test builds its own WindowRig, so no window or virtual
// mouse carries over between tests.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    // Starts the window and waits for the ready state.
    static void StartReady(WindowRig& rig) {
        // A QVERIFY failing here returns only from this helper; QTest still records the failure
        // for the calling test.
        zul::test::StartReady(rig);
        QVERIFY(rig.window->isEnabled());
    }

  private Q_SLOTS:
    // The program's notice box shows a long reason whole: the box grows
    // taller, the text stays above the separator (43 pixels above the
    // bottom), the OK button below it; a short notice keeps the 358 x 143 box.
    void noticeBoxShowsALongTextWhole_data() {
        // The text handed to the message box, possibly with a line break of its own.
        QTest::addColumn<QString>("text");
        // Whether the box must end up taller than its standard 143-pixel height.
        QTest::addColumn<bool>("grows");
        QTest::newRow("short") << QStringLiteral("The profile was saved.") << false;
        // The long row includes an explicit line break, which the box must keep as a break while
        // still wrapping the rest at word boundaries.
        QTest::newRow("long")
            << QStringLiteral(
                   "This file is not a valid profile file.\nThe file ends early "
                   "at byte 5120. Choose another profile file, or save the "
                   "profile again from a program that has it, and load that "
                   "file instead. The profile on the mouse was left as it was, and "
                   "so were the profiles in this window: nothing was changed.")
            << true;
    }
    // The checks run from a zero timer posted before ShowMessage, so they execute inside the box's
    // modal loop. done(1) ends that loop first and the geometry is read after, which still holds.
    // A failed QVERIFY or QCOMPARE inside the lambda returns from the lambda only, so `checked`
    // stays false and the final QVERIFY reports it.
    void noticeBoxShowsALongTextWhole() {
        QFETCH(QString, text);
        QFETCH(bool, grows);
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<skin::SkinMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            box->done(1);
            QCOMPARE(box->width(), 358);
            QCOMPARE(box->height() > 143, grows);
            QString flat = text;
            // TextLines are joined with spaces, so the break is flattened the same way: "A.\nB"
            // must come back as "A. B".
            flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
            QCOMPARE(box->TextLines().join(QLatin1Char(' ')), flat);
            // The separator line sits 43 pixels above the bottom: the text must end above it and
            // the OK button must lie wholly between it and the box's bottom edge.
            const int separator = box->height() - 43;
            QVERIFY(box->TextRect().bottom() < separator);
            QVERIFY(box->Button(0)->y() > separator);
            QVERIFY(box->Button(0)->geometry().bottom() < box->height());
            checked = true;
        });
        app::WindowServices services;
        // Called directly on a fresh WindowServices rather than through a rig.
        services.ShowMessage(nullptr, nullptr, QStringLiteral("LOAD"), text);
        QVERIFY(checked);
    }

    // While the window loads (disabled), the five profile buttons show their
    // whole image with captions of one size, and GET MORE PROFILES keeps light
    // words on its orange image.
    void loadingWindowKeepsItsCaptions() {
        // Start without waiting for ready, so the checks see the window still disabled during the
        // first load.
        WindowRig rig(ActiveGaming());
        QVERIFY(rig.Start());
        QVERIFY(!rig.window->isEnabled());
        QSet<int> sizes;
        // Fitting a caption at the full 91-pixel width must give back the caption itself; `sizes`
        // gathers each button's caption-font pixel size, and a single distinct entry means all
        // five are drawn at one size.
        for (int p = 0; p < 5; ++p) {
            skin::SkinButton* button = rig.window->Button(app::kIdProfile1 + p);
            QCOMPARE(button->width(), 91);
            QFont font = button->CaptionFont();
            QCOMPARE(button->FitCaption(font, button->width()), button->Caption());
            sizes.insert(font.pixelSize());
        }
        QCOMPARE(sizes.size(), 1);
        skin::SkinButton* more = rig.window->Button(app::kIdMoreProfiles);
        // The grab is converted to RGB32 so pixel() returns plain colours for qGray.
        const QImage shown = more->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Light pixels are the words' (the image itself has none beyond a few).
        int light = 0;
        // Counts pixels with grey above 200; more than 150 of them means light words were drawn
        // over the orange picture.
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                light += qGray(shown.pixel(x, y)) > 200 ? 1 : 0;
            }
        }
        QVERIFY2(light > 150, qPrintable(QString::number(light)));
        // Screenshots go to a folder named at build time; mkpath creates it if needed.
        const QDir folder(QStringLiteral(ZUL_SCREENSHOT_DIR));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        QVERIFY(rig.window->grab().save(folder.filePath(QStringLiteral("window-loading.png"))));
        // Lets the first load end before the rig is destroyed, so no load is still running when
        // the test returns.
        QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, kReadyMs);
    }

    // The window starts disabled at its folded width, shows a waiting window in load mode, and
    // only becomes enabled with the waiting window gone once the first load completes.
    void startUpLoadsBehindTheWaitingWindow() {
        WindowRig rig(ActiveGaming());
        QVERIFY(rig.Start());
        QVERIFY(!rig.window->isEnabled());
        QCOMPARE(rig.window->width(), app::kFoldedWidth);
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("Quorvane Zul"));
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->Waiting() != nullptr, kReadyMs);
        QCOMPARE(rig.window->Waiting()->Mode(), app::WaitMode::kLoad);
        QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, kReadyMs);
        QVERIFY(rig.window->isEnabled());
        QVERIFY(rig.window->Waiting() == nullptr);

        // A greeting and version read come first, then the full load, which reads the version
        // again, so the log holds two version reads.
        Bytes expected{CMD_HANDSHAKE, CMD_GET_FIRMWARE_VERSION};
        const Bytes load = LoadCommands();
        expected.insert(expected.end(), load.begin(), load.end());
        QCOMPARE(rig.Commands(), expected);

        // The names and values read from the mouse are what the window shows.
        QCOMPARE(rig.window->Button(app::kIdProfile1 + 1)->Caption(), QStringLiteral("Precision"));
        QCOMPARE(rig.window->Button(app::kIdProfile1 + 4)->Caption(),
                 QStringLiteral("Profile Name 5"));
        // Button index 2 checked and CurrentProfile() 3 both follow from activeProfile = 2.
        QVERIFY(rig.window->Button(app::kIdProfile1 + 2)->IsChecked());
        QCOMPARE(rig.window->Editor().CurrentProfile(), 3);
        QCOMPARE(rig.window->Editor().SliderValue(Slider::kCpi1), 1600.0);
        QVERIFY(rig.services.messages.isEmpty());
    }

    void applySavesEveryProfileBehindTheWaitingWindow() {
        WindowRig rig;
        StartReady(rig);
        // Clearing the log makes Commands() show only the save started below.
        rig.mouse.ClearLog();
        rig.window->Editor().SetSlider(Slider::kCpi1, 1234);
        Click(rig.window->Button(app::kIdApply));
        QVERIFY(!rig.window->isEnabled());
        QVERIFY(Flags().saveInProgress != 0);
        // A fast save may finish before the waiting window is ever shown, so either none exists
        // any more or the existing one has been shown.
        QTRY_VERIFY(rig.window->Waiting() == nullptr || rig.window->Waiting()->WasShown());
        if (auto* waiting = rig.window->Waiting()) {
            QCOMPARE(waiting->Mode(), app::WaitMode::kSave);
            auto* close = waiting->CloseButtonWidget();
            // A save cannot be cancelled from the waiting window: its close button is absent or
            // hidden.
            QVERIFY(close == nullptr || !close->isVisible());
        }
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->isEnabled() && rig.window->Waiting() == nullptr,
                                 kReadyMs);
        QCOMPARE(Flags().saveInProgress.load(), std::uint8_t{0});
        QCOMPARE(rig.Commands(), SaveCommands(rig.window->Editor().Set()));
        // The first profile's CPI 1 is read from block 1, bytes 1 and 2, low byte first: 1234 is
        // stored as 0xD2 then 0x04.
        QCOMPARE(rig.mouse.State().blocks[0][1][1] | (rig.mouse.State().blocks[0][1][2] << 8),
                 1234);
        QVERIFY(rig.window->isVisible());
        QVERIFY(rig.services.messages.isEmpty());
    }

    void okAppliesAndThenCloses() {
        WindowRig rig;
        StartReady(rig);
        rig.mouse.ClearLog();
        // OK runs the same save as APPLY and then hides the window with exit status 0.
        Click(rig.window->Button(app::kIdOk));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), kReadyMs);
        QCOMPARE(rig.window->ExitStatus(), 0);
        QCOMPARE(rig.Commands(), SaveCommands(rig.window->Editor().Set()));
    }

    void cancelAndTheCloseButtonSendNothing() {
        // One fresh rig per way out; both close at once, without a wait, and send nothing to the
        // mouse.
        for (int id : {static_cast<int>(app::kIdCancel), static_cast<int>(app::kIdClose)}) {
            WindowRig rig;
            StartReady(rig);
            rig.mouse.ClearLog();
            Click(rig.window->Button(id));
            QVERIFY(!rig.window->isVisible());
            QCOMPARE(rig.window->ExitStatus(), 0);
            QVERIFY(rig.Commands().empty());
        }
    }

    // With a change the mouse does not have, Escape, CANCEL and the close
    // button ask first, naming the profile; each answer does what it says.
    void closingWithUnappliedChangesAsks_data() {
        // 0 means the test presses Escape; any other value is the id of the button it clicks.
        QTest::addColumn<int>("how");  // 0 for Escape, else the button's id
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("applied");
        // `closes` says whether the window must end, `applied` whether the change must reach the
        // mouse; Back and a closed box keep the window open with the change.
        QTest::newRow("Escape, Apply") << 0 << int(app::kAnswerApply) << true << true;
        QTest::newRow("Escape, Discard") << 0 << int(app::kAnswerDiscard) << true << false;
        QTest::newRow("Escape, Back") << 0 << int(app::kAnswerBack) << false << false;
        QTest::newRow("Escape, box closed") << 0 << int(app::kAnswerClosed) << false << false;
        QTest::newRow("CANCEL, Discard")
            << int(app::kIdCancel) << int(app::kAnswerDiscard) << true << false;
        QTest::newRow("CANCEL, Apply")
            << int(app::kIdCancel) << int(app::kAnswerApply) << true << true;
        QTest::newRow("close button, Back")
            << int(app::kIdClose) << int(app::kAnswerBack) << false << false;
    }
    void closingWithUnappliedChangesAsks() {
        QFETCH(int, how);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, applied);
        WindowRig rig;
        StartReady(rig);
        // CurrentProfile() counts from 1, hence the profile - 1 index into the mouse's blocks; CPI
        // 1 is the little-endian value in bytes 1 and 2 of block 1.
        const int profile = rig.window->Editor().CurrentProfile();
        const auto cpiOnMouse = [&rig, profile] {
            const auto& block = rig.mouse.State().blocks[static_cast<std::size_t>(profile - 1)][1];
            return block[1] | (block[2] << 8);
        };
        const int before = cpiOnMouse();
        // Guards against a default CPI of 1234, which would make the change invisible to the
        // checks below.
        QVERIFY(before != 1234);
        rig.window->Editor().SetSlider(Slider::kCpi1, 1234);
        rig.mouse.ClearLog();
        // The fake services give this answer to whatever question the window asks.
        rig.services.answer = answer;
        if (how == 0) {
            QTest::keyClick(rig.window.get(), Qt::Key_Escape);
        } else {
            Click(rig.window->Button(how));
        }
        // Exactly one question, naming the current profile and ending with the three choices the
        // window offers.
        QCOMPARE(rig.services.questions.size(), 1);
        const QString question = rig.services.questions[0];
        QVERIFY2(question.contains(QStringLiteral("Profile %1").arg(profile)),
                 qPrintable(question));
        QVERIFY2(question.endsWith(QStringLiteral(" | Apply, Discard, Back")),
                 qPrintable(question));
        if (closes) {
            QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), kReadyMs);
            QCOMPARE(rig.window->ExitStatus(), 0);
        } else {
            // When the window must stay, a short wait gives any delayed close the chance to happen
            // before the checks.
            QTest::qWait(100);
            QVERIFY(rig.window->isVisible());
            QCOMPARE(rig.window->Editor().SliderValue(Slider::kCpi1), 1234.0);
        }
        // The mouse keeps its old value unless Apply was chosen, and the log is empty exactly when
        // nothing was applied; the last count proves closing after Apply did not ask again.
        QCOMPARE(cpiOnMouse(), applied ? 1234 : before);
        QCOMPARE(rig.Commands().empty(), !applied);
        QCOMPARE(rig.services.questions.size(), 1);
    }

    // Closing asks nothing when the mouse has what the window shows (nothing
    // changed, a profile only looked at, a change applied), nor when no one
    // may be there to answer (the desktop's close, a logout, the end
    // signals) or the mouse is gone.
    void closingAsksNothingWhenNothingWouldBeLost_data() {
        QTest::addColumn<QString>("step");
        QTest::newRow("nothing changed") << "none";
        QTest::newRow("another profile looked at") << "look";
        QTest::newRow("a change applied") << "apply";
        QTest::newRow("the desktop's close") << "desktop";
        QTest::newRow("the mouse lost") << "lost";
    }
    void closingAsksNothingWhenNothingWouldBeLost() {
        QFETCH(QString, step);
        WindowRig rig;
        StartReady(rig);
        app::MainWindow& window = *rig.window;
        const int profile = window.Editor().CurrentProfile();
        // profile % 5 + 1 is the next profile, wrapping 5 to 1: from profile 3 the test clicks the
        // fourth button, sees profile 4, then clicks the third button to go back.
        if (step == QStringLiteral("look")) {
            Click(window.Button(app::kIdProfile1 + profile % 5));
            QCOMPARE(window.Editor().CurrentProfile(), profile % 5 + 1);
            Click(window.Button(app::kIdProfile1 + profile - 1));
        } else if (step != QStringLiteral("none")) {
            window.Editor().SetSlider(Slider::kCpi1, 1234);
        }
        if (step == QStringLiteral("apply")) {
            Click(window.Button(app::kIdApply));
            QTRY_VERIFY_WITH_TIMEOUT(window.isEnabled() && window.Waiting() == nullptr, kReadyMs);
        }
        // Back would keep the window open, so any question asked here would stop the close as well
        // as show in the list.
        rig.services.answer = app::kAnswerBack;
        if (step == QStringLiteral("desktop")) {
            // close() is the route the desktop's own close takes, as opposed to the window's close
            // button.
            QVERIFY(window.close());
        } else {
            if (step == QStringLiteral("lost")) {
                // Marks the link as lost directly, without waiting for the presence poll to find
                // it.
                window.Connection().Link().flags.deviceLost = 1;
            }
            QTest::keyClick(&window, Qt::Key_Escape);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), kReadyMs);
        QVERIFY2(rig.services.questions.isEmpty(), qPrintable(rig.services.questions.join('\n')));
    }

    // Enter only acts during a rename; here it must start no save, show no waiting window and
    // leave the window open.
    void enterOutsideARenameDoesNothing() {
        WindowRig rig;
        StartReady(rig);
        rig.mouse.ClearLog();
        QTest::keyClick(rig.window.get(), Qt::Key_Return);
        QVERIFY(rig.window->Waiting() == nullptr);
        QVERIFY(rig.window->isVisible());
        QVERIFY(rig.Commands().empty());
    }

    // The Profiles caption shows the name being typed whole, even eleven of
    // the widest letters, on the panel's title band (rows 420-433).
    void profilesCaptionShowsALongNameWhole() {
        // The double-click at (5, 5) on profile button 1 opens its rename box, RenameBox(1).
        WindowRig rig;
        StartReady(rig);
        QTest::mouseDClick(rig.window->Button(app::kIdProfile1), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(rig.window->Renaming());
        auto* edit = rig.window->RenameBox(1);
        edit->clear();
        // Eleven W, among the widest letters, is the longest name a rename keeps.
        const QString name = QStringLiteral("WWWWWWWWWWW");
        QTest::keyClicks(edit, name);
        QCOMPARE(QString::fromStdU16String(rig.window->Editor().ProfileNameText()), name);
        const QImage shown = rig.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int rightmost = 0;
        // Scans the title band, rows 420 to 433 and columns 16 to 399, for the rightmost light
        // pixel of the drawn name.
        for (int y = 420; y < 434; ++y) {
            for (int x = 16; x < 400; ++x) {
                if (qGray(shown.pixel(x, y)) > 200) {
                    rightmost = std::max(rightmost, x);
                }
            }
        }
        // The name starts at x = 16, so its last light pixel must reach about 16 + advance; the
        // 4-pixel allowance covers the last glyph's side bearing. With an advance of 150,
        // rightmost must be at least 162.
        const int advance = QFontMetrics(skin::MakeFont(skin::kTextHeight)).horizontalAdvance(name);
        QVERIFY2(rightmost >= 16 + advance - 4,
                 qPrintable(QStringLiteral("%1 < %2").arg(rightmost).arg(16 + advance - 4)));
        const QDir folder(QStringLiteral(ZUL_SCREENSHOT_DIR));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        QVERIFY(shown.save(folder.filePath(QStringLiteral("window-renaming.png"))));
        // Escape ends the rename without further effect.
        QTest::keyClick(edit, Qt::Key_Escape);
    }

    // Enter and Escape in the box are the window's OK and CANCEL, which end
    // the rename and nothing else.
    void renameTakesElevenCharactersAndEnterOrEscapeEndsIt_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    // During a rename APPLY, the other profile buttons and the Options section are disabled while
    // the Buttons section stays enabled; only the first 11 of the 17 typed characters are kept, in
    // both the caption and the set's name.
    void renameTakesElevenCharactersAndEnterOrEscapeEndsIt() {
        QFETCH(int, key);
        WindowRig rig;
        StartReady(rig);
        auto* button = rig.window->Button(app::kIdProfile1);
        QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(rig.window->Renaming());
        auto* edit = rig.window->RenameBox(1);
        QVERIFY(edit->isVisible());
        QVERIFY(!rig.window->Button(app::kIdApply)->isEnabled());
        QVERIFY(!rig.window->Button(app::kIdProfile1 + 1)->isEnabled());
        QVERIFY(!rig.window->Button(app::kSectionOptions)->isEnabled());
        QVERIFY(rig.window->Button(app::kSectionButtons)->isEnabled());
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("Sniper Rifle Long"));
        QCOMPARE(button->Caption(), QStringLiteral("Sniper Rifl"));
        QCOMPARE(QString::fromStdU16String(
                     std::u16string(FieldText(rig.window->Editor().Set().profiles[0].name))),
                 QStringLiteral("Sniper Rifl"));
        rig.mouse.ClearLog();
        // Either key ends the rename, sends nothing to the mouse, keeps the new name and enables
        // the disabled controls again.
        QTest::keyClick(edit, static_cast<Qt::Key>(key));
        QVERIFY(!rig.window->Renaming());
        QVERIFY(!edit->isVisible());
        QCOMPARE(button->Caption(), QStringLiteral("Sniper Rifl"));
        QVERIFY(rig.Commands().empty());
        QVERIFY(rig.window->Button(app::kIdApply)->isEnabled());
        QVERIFY(rig.window->Button(app::kIdProfile1 + 1)->isEnabled());
        QVERIFY(rig.window->isVisible());
        QVERIFY(rig.window->Waiting() == nullptr);
    }

    void renameLeavesOutWhatTheMouseCannotKeepAndNeverEndsEmpty() {
        WindowRig rig;
        StartReady(rig);
        auto* button = rig.window->Button(app::kIdProfile1);
        QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        auto* edit = rig.window->RenameBox(1);
        edit->clear();
        // "Ω" has no place in Windows-1252: it is left out, and said.
        // Typed as a keyboard layout gives them: one key event per character.
        for (const QString& typed :
             {QStringLiteral("C"), QStringLiteral("a"), QStringLiteral("f"),
              QStringLiteral("\u00e9"), QStringLiteral("\u03a9"), QStringLiteral("!")}) {
            // Qt::Key_unknown with the character as text makes the edit treat each event as typed
            // text; "Ω" is dropped and the services record a message quoting it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(edit, &press);
        }
        QCOMPARE(edit->text(), QStringLiteral("Caf\u00e9!"));
        QCOMPARE(button->Caption(), QStringLiteral("Caf\u00e9!"));
        QVERIFY(rig.services.Said(QStringLiteral("\"\u03a9\"")));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(QString::fromStdU16String(
                     std::u16string(FieldText(rig.window->Editor().Set().profiles[0].name))),
                 QStringLiteral("Caf\u00e9!"));

        // A rename that ends empty keeps the name the profile had.
        rig.services.messages.clear();
        // No clear here: "Zoom" is added to the current text, then select-all and Backspace empty
        // the box before Enter.
        QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClicks(edit, QStringLiteral("Zoom"));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!rig.window->Renaming());
        QCOMPARE(button->Caption(), QStringLiteral("Caf\u00e9!"));
        QCOMPARE(QString::fromStdU16String(
                     std::u16string(FieldText(rig.window->Editor().Set().profiles[0].name))),
                 QStringLiteral("Caf\u00e9!"));
        QVERIFY(rig.services.Said(QStringLiteral("keeps its old one")));
    }

    // Choosing kItemDisable for button 0 takes away the left click; after the save the window puts
    // "Left Click" back on that button and says so.
    void theLeftClickGuardSaysWhatItChanged() {
        WindowRig rig;
        StartReady(rig);
        rig.window->Editor().ChooseFunction(0, kItemDisable);
        Click(rig.window->Button(app::kIdApply));
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->isEnabled() && rig.window->Waiting() == nullptr,
                                 kReadyMs);
        QVERIFY(rig.services.Said(QStringLiteral("\"Left Click\" again")));
        QCOMPARE(rig.window->Editor().Button(0).text, std::u16string(u"Left Click"));
    }

    // The virtual mouse's state on a full disk: the mouse cannot keep what
    // APPLY sent, and the window says the save failed (and that the desktop
    // was left alone) instead of showing success; the file keeps the old state.
    void applyOnAFullDiskSaysItFailed() {
        // The state file is written once before start so its bytes can be compared after the
        // failed save; the callback collects the reasons the state-file keeper reports.
        WindowRig rig;
        const std::string stateFile = rig.data.filePath(QStringLiteral("mouse.json")).toStdString();
        std::string error;
        QVERIFY(sim::SaveStateFile(stateFile, rig.mouse.StoredState(), error));
        const QByteArray before = ReadAll(QString::fromStdString(stateFile));
        QStringList said;
        sim::KeepStateFile(rig.mouse, stateFile, [&said](const std::string& why) {
            said << QString::fromStdString(why);
        });
        StartReady(rig);
        // The disk is filled only after the first load, so just the save meets the full disk.
        const test::FullDisk full(rig.data.path().toStdString());
        rig.window->Editor().SetSlider(Slider::kCpi1, 1234);
        Click(rig.window->Button(app::kIdApply));
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->isEnabled() && rig.window->Waiting() == nullptr,
                                 kReadyMs);
        QVERIFY2(rig.services.Said(QStringLiteral("Not every setting reached your Zul Mouse")),
                 qPrintable(rig.services.messages.join(QLatin1Char('\n'))));
        // When the mouse cannot keep the save, the desktop's pointer settings are not written
        // either, which the zero writes count confirms.
        QVERIFY(rig.services.Said(QStringLiteral("pointer settings were left as they were")));
        QVERIFY(!said.isEmpty());
        QVERIFY2(said.front().contains(QStringLiteral("No space left on device")),
                 qPrintable(said.front()));
        // The failed write leaves the earlier state file untouched, byte for byte.
        QCOMPARE(ReadAll(QString::fromStdString(stateFile)), before);
        QCOMPARE(rig.pointer.writes, 0);
    }

    // A settings file that is there but damaged is not rewritten by APPLY:
    // the window says the desktop did not take the pointer settings, and why.
    void applyLeavesADamagedSettingsFileAsItWas() {
        // Every section and key is well formed except the last line, which has no '='.
        WindowRig rig;
        const QString path = rig.data.filePath(QStringLiteral("pointer.conf"));
        const QByteArray damaged =
            "[Program]\nlanguage=de\n[Pointer]\ndouble-click-ms=550\nthis line is no key\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        // The rig uses this file-backed pointer settings instead of its fake, so APPLY meets the
        // damaged file.
        platform::FilePointerSettings settings(path.toStdString());
        rig.pointerOverride = &settings;
        StartReady(rig);
        Click(rig.window->Button(app::kIdApply));
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->isEnabled() && rig.window->Waiting() == nullptr,
                                 kReadyMs);
        QVERIFY2(rig.services.Said(QStringLiteral("the desktop did not accept")),
                 qPrintable(rig.services.messages.join(QLatin1Char('\n'))));
        QVERIFY(rig.services.Said(QStringLiteral("is damaged")));
        // APPLY reports the damage and leaves the file's bytes exactly as written.
        QCOMPARE(ReadAll(path), damaged);
    }

    // The Options section builds its language drop-down only when first shown. The advice panel
    // widens the window to kOpenWidth and stays open across a section switch, which hides the
    // Options controls, until its close button folds the window again.
    void sectionsSwitchBackgroundsAndTheAdvicePanel() {
        WindowRig rig;
        StartReady(rig);
        auto* options =
            dynamic_cast<app::OptionsSection*>(rig.window->SectionById(app::kSectionOptions));
        QVERIFY(options != nullptr);
        QVERIFY2(options->Language() == nullptr, "built only when first shown");
        Click(rig.window->Button(app::kSectionOptions));
        QCOMPARE(rig.window->CurrentSection(), app::kSectionOptions);
        QVERIFY(rig.window->Button(app::kSectionOptions)->IsChecked());
        QVERIFY(!rig.window->Button(app::kSectionButtons)->IsChecked());
        QVERIFY(options->Language()->isVisible());
        QCOMPARE(options->Language()->SelectedText(), QStringLiteral("English"));
        QCOMPARE(options->SoftwareText(), QStringLiteral("1.4.2"));
        QCOMPARE(options->FirmwareText(), QStringLiteral(" 1.4.2"));

        Click(rig.window->Button(app::kIdAdviceOpen));
        QVERIFY(rig.window->AdviceOpen());
        QCOMPARE(rig.window->width(), app::kOpenWidth);
        Click(rig.window->Button(app::kSectionHardware));
        QCOMPARE(rig.window->width(), app::kOpenWidth);
        QVERIFY(!options->Language()->isVisible());
        Click(rig.window->Button(app::kIdAdviceClose));
        QCOMPARE(rig.window->width(), app::kFoldedWidth);
    }

    // Every control a user can reach on each page of the window says what it
    // does, and tells of it on hover through its `hoverHelp` signal.
    void everyControlHasAHelpSentence_data() {
        // Each row opens one section, optionally with the advice panel open, and checks the
        // controls shown there.
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("adviceOpen");
        QTest::newRow("Button assignments") << app::kSectionButtons << false;
        QTest::newRow("Hardware settings") << app::kSectionHardware << false;
        QTest::newRow("Windows settings") << app::kSectionWindows << false;
        QTest::newRow("Options") << app::kSectionOptions << false;
        QTest::newRow("Options, advice open") << app::kSectionOptions << true;
    }
    void everyControlHasAHelpSentence() {
        QFETCH(int, section);
        QFETCH(bool, adviceOpen);
        WindowRig rig;
        StartReady(rig);
        Click(rig.window->Button(section));
        if (adviceOpen) {
            Click(rig.window->Button(app::kIdAdviceOpen));
        }
        // Besides the hoverHelp signal and tab focus, a widget counts as a control when it
        // inherits any of these classes.
        static const char* const kControlClasses[] = {
            "zul::skin::SkinButton",   "zul::skin::SkinSlider",  "zul::skin::SkinEdit",
            "zul::skin::SkinComboBox", "zul::app::SkinCheckBox", "zul::app::DoubleClickTest",
            "zul::app::LinkButton"};
        QStringList silent;
        int controls = 0;
        // Only the window's direct children are inspected; controls nested deeper inside them are
        // not counted.
        for (QWidget* child : rig.window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible()) {
                continue;
            }
            const bool tells = child->metaObject()->indexOfSignal("hoverHelp(QString)") >= 0;
            bool control = tells || (child->focusPolicy() & Qt::TabFocus) != 0;
            for (const char* name : kControlClasses) {
                control = control || child->inherits(name);
            }
            if (!control) {
                continue;
            }
            ++controls;
            const QString text = child->accessibleDescription();
            // A control fails when it lacks the hoverHelp signal or its description is empty or
            // does not end in a full stop.
            if (!tells || text.isEmpty() || !text.endsWith(QLatin1Char('.'))) {
                silent << QStringLiteral("%1 at (%2, %3)")
                              .arg(QString::fromLatin1(child->metaObject()->className()))
                              .arg(child->x())
                              .arg(child->y());
            }
        }
        // More than ten controls guards against a page where the loop found nothing; comparing the
        // joined list with an empty string prints the silent ones on failure.
        QVERIFY(controls > 10);
        QCOMPARE(silent.join(QStringLiteral("; ")), QString());
    }

    // The three clicks must open three pages in click order through the services.
    void linksOpenTheirPagesAndClearTheirLook() {
        WindowRig rig;
        StartReady(rig);
        app::OptionsSection* options = ShowOptions(rig);
        QVERIFY(options != nullptr);
        Click(options->Update(app::kIdUpdateFirmware));
        Click(options->Link(app::kIdSupport));
        Click(rig.window->Button(app::kIdMoreProfiles));
        QCOMPARE(rig.services.urls.size(), 3);
        QCOMPARE(rig.services.urls[0].toString(),
                 QStringLiteral("https://www.quorvane.example/zul/downloads/"));
        QCOMPARE(rig.services.urls[1].toString(),
                 QStringLiteral("https://www.quorvane.example/support/"));
        QCOMPARE(rig.services.urls[2].toString(),
                 QStringLiteral("https://www.quorvane.example/zul/profiles/"));
        // The support link keeps its pressed look after the click, and the window's follow-up
        // action returns to none.
        QVERIFY(options->Link(app::kIdSupport)->IsPressed());
        QTRY_VERIFY(rig.window->FollowUp().Action() == app::kActionNone);
    }

    void aFailedSaveIsReportedAndTheWindowStays() {
        WindowRig rig;
        StartReady(rig);
        // A write fault is injected on the block writes, so OK's save fails while the window stays
        // open.
        rig.mouse.InjectFault(sim::FaultKind::kFailWrite, 1000000, CMD_WRITE_PROFILE_BLOCK);
        Click(rig.window->Button(app::kIdOk));
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->isEnabled() && rig.window->Waiting() == nullptr,
                                 kReadyMs);
        QVERIFY(rig.services.Said(QStringLiteral("Not every setting reached your Zul Mouse")));
        QVERIFY(rig.window->isVisible());
        // The save went on past the failures, to its end.
        QCOMPARE(rig.Commands().back(), CMD_SAVE_END);
    }

    void aFailedFirstLoadIsReported() {
        WindowRig rig;
        // Name reads fail, yet the window still reaches ready and reports the incomplete read.
        rig.mouse.InjectFault(sim::FaultKind::kFailRead, 1000000, CMD_READ_PROFILE_NAME);
        StartReady(rig);
        QVERIFY(rig.services.Said(QStringLiteral("could not all be read")));
    }

    void aMouseThatMayNotBeOpenedNamesTheUdevRule() {
        WindowRig rig;
        // Denied access makes the device notice name the udev rule file while the window stays
        // disabled.
        rig.backend.DenyAccess(true);
        QVERIFY(rig.Start());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->DeviceNotice().isEmpty(), kReadyMs);
        QVERIFY(rig.window->DeviceNotice().contains(QStringLiteral("70-quorvane-zul.rules")));
        QVERIFY(!rig.window->isEnabled());
        // Once the rule is in place, the next connect tick goes on.
        rig.backend.DenyAccess(false);
        // Lifting the denial lets a later connect tick load the profiles and clears the notice.
        QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, kReadyMs);
        QVERIFY(rig.window->DeviceNotice().isEmpty());
    }

    void aMouseThatDoesNotAnswerTheGreetingIsSaidSo() {
        WindowRig rig;
        // Silence to the greeting gives the "does not answer" notice; clearing the fault lets the
        // load finish.
        rig.mouse.InjectFault(sim::FaultKind::kSilence, 1000000, CMD_HANDSHAKE);
        QVERIFY(rig.Start());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->DeviceNotice().isEmpty(), kReadyMs);
        QVERIFY(rig.window->DeviceNotice().contains(QStringLiteral("does not answer")));
        QVERIFY(!rig.window->isEnabled());
        rig.mouse.ClearFaults();
        QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, kReadyMs);
    }

    // The greeting passes but every version read fails: the window says so,
    // the connect tick keeps greeting the mouse, and once the reads pass the
    // first load ends in the ready state.
    void aFailedVersionCheckAtTheFirstLoadIsRetriedUntilReady() {
        WindowRig rig;
        rig.mouse.InjectFault(sim::FaultKind::kFailRead, 1000000, CMD_GET_FIRMWARE_VERSION);
        QVERIFY(rig.Start());
        QTRY_VERIFY_WITH_TIMEOUT(
            rig.window->DeviceNotice().contains(QStringLiteral("does not answer")), kReadyMs);
        // Counts greetings in the log; three or more show the connect tick keeps retrying while
        // version reads fail.
        const auto greetings = [&rig] {
            const Bytes commands = rig.Commands();
            return std::count(commands.begin(), commands.end(), CMD_HANDSHAKE);
        };
        QTRY_VERIFY_WITH_TIMEOUT(greetings() >= 3, kReadyMs);
        QVERIFY(!rig.window->isEnabled());
        QVERIFY(rig.window->DeviceNotice().contains(QStringLiteral("does not answer")));
        rig.mouse.ClearFaults();
        QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, kReadyMs);
        QVERIFY(rig.window->isEnabled());
        QVERIFY(rig.window->DeviceNotice().isEmpty());
        const Bytes commands = rig.Commands();
        // Exactly 15 block reads after the retries means only one full load ran once the reads
        // passed.
        QCOMPARE(std::count(commands.begin(), commands.end(), CMD_READ_PROFILE_BLOCK), 15);
        QVERIFY(rig.services.messages.isEmpty());
    }

    // Whatever became of an APPLY, the presence poll watches the mouse again
    // afterwards: pulled out, it is reported and the program ends.
    void aMousePulledAfterAnyApplyEndsTheProgram() {
        // failingCommand -1 injects no fault, and a null `said` means no message may appear after
        // APPLY.
        const struct {
            const char* name;
            int failingCommand;  // -1: the save passes
            const char* said;
        } rows[] = {
            {"the version check fails", CMD_GET_FIRMWARE_VERSION, "nothing was saved"},
            {"a block write fails", CMD_WRITE_PROFILE_BLOCK, "Not every setting"},
            {"the save passes", -1, nullptr},
        };
        for (const auto& row : rows) {
            WindowRig rig;
            StartReady(rig);
            if (row.failingCommand >= 0) {
                rig.mouse.InjectFault(sim::FaultKind::kFailWrite, 1000000, row.failingCommand);
            }
            Click(rig.window->Button(app::kIdApply));
            QTRY_VERIFY_WITH_TIMEOUT(rig.window->isEnabled() && rig.window->Waiting() == nullptr,
                                     kReadyMs);
            QVERIFY2(row.said == nullptr ? rig.services.messages.isEmpty()
                                         : rig.services.Said(QString::fromLatin1(row.said)),
                     row.name);
            // Messages and faults are cleared so the only message left after the unplug is the
            // lost-mouse error.
            rig.services.messages.clear();
            rig.mouse.ClearFaults();
            rig.mouse.Unplug();
            QTRY_VERIFY2_WITH_TIMEOUT(!rig.window->isVisible(), row.name, kReadyMs);
            QCOMPARE(rig.services.messages,
                     QStringList{QStringLiteral("Error | No Quorvane Zul detected!")});
            // Losing the mouse ends the program with exit status 1, unlike OK or CANCEL.
            QCOMPARE(rig.window->ExitStatus(), 1);
        }
    }

    void unpluggingAfterReadyEndsTheProgram() {
        WindowRig rig;
        StartReady(rig);
        rig.mouse.Unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), kReadyMs);
        QCOMPARE(rig.services.messages,
                 QStringList{QStringLiteral("Error | No Quorvane Zul detected!")});
        QCOMPARE(rig.window->ExitStatus(), 1);
    }

    void noMouseAtStartEndsTheProgram() {
        WindowRig rig;
        rig.mouse.Unplug();
        QVERIFY(rig.Start());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), kReadyMs);
        // With no mouse at start the services record two messages, the first with an empty title,
        // before the window closes with status 1.
        QCOMPARE(rig.services.messages,
                 (QStringList{QStringLiteral(" | Unable to find any device"),
                              QStringLiteral("Error | No Quorvane Zul detected!")}));
        QCOMPARE(rig.window->ExitStatus(), 1);
    }

    void olderFirmwareIsUpgradedAndThenLoaded() {
        // The mouse shares the rig's fake clock, which UpgradeUser advances, and the user is
        // created before Start so its timer already runs when the upgrade window opens.
        WindowRig rig(AtFirmware({1, 4, 1}));
        rig.mouse.SetClock(rig.clock);
        UpgradeUser user(rig.clock, true);
        QVERIFY(rig.Start());
        // Sixty seconds because the upgrade, the restart and the full load must all happen before
        // ready.
        QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, 60000);
        QCOMPARE(user.prompts, 1);
        QVERIFY(user.succeeded);
        QCOMPARE(rig.mouse.State().firmware, (FirmwareVersion{1, 4, 2}));
        QVERIFY(rig.window->isEnabled());
        // The version before the upgrade is kept for the window.
        QCOMPARE(rig.window->Versions().preUpgrade, (FirmwareVersion{1, 4, 1}));
        QCOMPARE(rig.window->Button(app::kIdProfile1 + 1)->Caption(), QStringLiteral("Precision"));
        const Bytes commands = rig.Commands();
        QVERIFY(std::count(commands.begin(), commands.end(), CMD_READ_PROFILE_BLOCK) == 15);
    }

    void decliningTheUpgradeEndsTheProgram() {
        WindowRig rig(AtFirmware({1, 4, 1}));
        rig.mouse.SetClock(rig.clock);
        UpgradeUser user(rig.clock, false);
        QVERIFY(rig.Start());
        // Declining closes the window with status 0 before any load or firmware start is sent.
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), 20000);
        QCOMPARE(user.prompts, 1);
        QCOMPARE(rig.window->ExitStatus(), 0);
        QCOMPARE(Flags().initialLoadDone.load(), std::uint8_t{0});
        const Bytes commands = rig.Commands();
        QVERIFY(std::count(commands.begin(), commands.end(), CMD_READ_PROFILE_BLOCK) == 0);
        QVERIFY(std::count(commands.begin(), commands.end(), CMD_FIRMWARE_START) == 0);
    }

    // The window closed while the version check is still under way: the
    // waiting window's run that the check then asks for does not start, so
    // nothing is left running behind the closed window and nothing is loaded.
    void closingBeforeTheWaitingWindowShowsEndsTheProgram() {
        WindowRig rig;
        // The greeting reads the version first, the waiting window's check second.
        HeldCommandBackend held(rig.backend, CMD_GET_FIRMWARE_VERSION, 2);
        rig.backendOverride = &held;
        // The window and its workers go before the backend they call.
        const auto windowFirst = qScopeGuard([&rig, &held] {
            held.Release();
            rig.window.reset();
        });
        // Armed only after the window is closed, so the waiting window shown during start-up is
        // not counted.
        LateWaitingWindow late;
        QVERIFY(rig.Start());
        QTRY_VERIFY_WITH_TIMEOUT(held.Holding(), kReadyMs);
        QVERIFY(rig.window->Waiting() != nullptr);
        QVERIFY(rig.window->close());
        QVERIFY(!rig.window->isVisible());
        late.armed = true;
        held.Release();
        // Either the waiting window is gone or its version worker has finished, so no run starts
        // after the close and no block is read.
        QTRY_VERIFY_WITH_TIMEOUT(
            rig.window->Waiting() == nullptr || rig.window->Waiting()->VersionWorkerDone(),
            kReadyMs);
        QVERIFY(!late.shown);
        QCOMPARE(rig.window->ExitStatus(), 0);
        const Bytes commands = rig.Commands();
        QCOMPARE(std::count(commands.begin(), commands.end(), CMD_READ_PROFILE_BLOCK), 0);
    }

    void withoutTheResourceLibraryTheStartFails() {
        WindowRig rig;
        // The library is rebuilt in place to search only the rig's data folder, which holds no
        // library file here, so Start must fail with status 1.
        rig.library.~DeviceLibrary();
        new (&rig.library) app::DeviceLibrary(QStringList{rig.data.path()});
        QVERIFY(!rig.Start());
        QCOMPARE(rig.window->ExitStatus(), 1);
    }

    // Every picture the window asks the library for is in it: each section
    // folded and open, the advice panel on a topic, the Macro Manager. Only
    // the macro editor's own pictures, which the program draws, are not.
    void everyPictureTheWindowAsksForIsInTheLibrary() {
        WindowRig rig;
        StartReady(rig);
        // Each section is grabbed with the advice panel open and closed, so every picture the
        // window paints is asked of the library.
        for (int section : {app::kSectionHardware, app::kSectionWindows, app::kSectionOptions,
                            app::kSectionButtons}) {
            Click(rig.window->Button(section));
            Click(rig.window->Button(app::kIdAdviceOpen));
            rig.window->grab();
            Click(rig.window->Button(app::kIdAdviceClose));
            rig.window->grab();
        }
        auto* buttons =
            dynamic_cast<app::ButtonsSection*>(rig.window->SectionById(app::kSectionButtons));
        QVERIFY(buttons != nullptr);
        // OpenMacroManager blocks in its modal loop, so a timer grabs the manager to paint it and
        // then closes it.
        QTimer::singleShot(200, [] {
            if (QWidget* manager = QApplication::activeModalWidget()) {
                manager->grab();
                manager->close();
            }
        });
        buttons->OpenMacroManager(3);
        QStringList missing;
        for (const int id : rig.library.MissingBitmaps()) {
            // Ids from kEditorListBackground to kButton + 2 are the macro editor's own pictures
            // and are excused; any other missing id fails.
            if (id < app::img::kEditorListBackground || id > app::img::kButton + 2) {
                missing << QString::number(id);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    }

    // A damaged library is refused before any of it is drawn, saying what
    // is wrong and what to do; the start fails as without one.
    void aDamagedResourceLibraryIsRefused_data() {
        // Rows combine a length to keep and a byte to alter with the words LastError must contain.
        QTest::addColumn<int>("keep");    // bytes kept from the start (-1: all)
        QTest::addColumn<int>("flipAt");  // a byte overwritten (-1: none)
        QTest::addColumn<QString>("said");
        QTest::newRow("cut short") << 100000 << -1 << QStringLiteral("cut short");
        QTest::newRow("empty") << 0 << -1 << QStringLiteral("shorter than its header");
        QTest::newRow("not a pack") << -1 << 0 << QStringLiteral("not a skin pack");
        // XOR with 0x7f always changes the chosen byte.
        QTest::newRow("entry outside") << -1 << 24 + 23 << QStringLiteral("outside the file");
    }
    void aDamagedResourceLibraryIsRefused() {
        QFETCH(int, keep);
        QFETCH(int, flipAt);
        QFETCH(QString, said);
        // The library file is read whole from the test library folder, then damaged as the row
        // says and written into the rig's data folder.
        const QString name = QStringLiteral("VID_1209&PID_3170&MI_02.dll");
        QFile whole(QDir(QStringLiteral(ZUL_TEST_LIBRARY_DIR)).filePath(name));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QByteArray bytes = whole.readAll();
        if (keep >= 0) {
            bytes.truncate(keep);
        }
        if (flipAt >= 0) {
            bytes[flipAt] = static_cast<char>(bytes[flipAt] ^ 0x7f);
        }
        WindowRig rig;
        QFile damaged(QDir(rig.data.path()).filePath(name));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        QCOMPARE(damaged.write(bytes), bytes.size());
        damaged.close();
        rig.library.~DeviceLibrary();
        new (&rig.library) app::DeviceLibrary(QStringList{rig.data.path()});
        // Load refuses the damaged file and LastError says what is wrong and asks to reinstall;
        // Start then fails as with no library.
        QVERIFY(!rig.library.Load(name.toStdString()));
        QVERIFY2(rig.library.LastError().contains(said), qPrintable(rig.library.LastError()));
        QVERIFY(rig.library.LastError().contains(QStringLiteral("reinstall")));
        QVERIFY(!rig.Start());
        QCOMPARE(rig.window->ExitStatus(), 1);
    }
};

}  // namespace zul::test

// The private home is created before QApplication, so it outlives the application and every test.
int main(int argc, char** argv) {
    // Every run has its own home, runtime, data and config folders.
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    zul::test::MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
