// SPDX-License-Identifier: GPL-2.0-or-later
// A new owner's first hour, on a real X server: from an empty home (no folder
// of ours made by anybody but the program), a macro recorded with keys the X
// server makes, a key emulation typed, both put on buttons, a profile file
// saved, APPLY; then the program starts again over what it left and finds
// everything as it was.
#include <sys/stat.h>

#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "../WindowFixture.h"
#include "app/buttons/ButtonsSection.h"
#include "app/buttons/MacroEditorDialog.h"
#include "app/buttons/ProfileFiles.h"
#include "config/ProFile.h"
#include "macro/RmaFile.h"
#include "platform/Paths.h"
#include "platform/PointerSettingsFile.h"
#include "platform/PosixFileSystem.h"
#include "sim/StateFile.h"
#include "skin/KeyNameEdit.h"
#include "skin/SkinButton.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinList.h"
#include "skin/SkinPopupMenu.h"
#include "x11/XKeyboard.h"

namespace zul::test {

namespace {

namespace fs = std::filesystem;
using app::test::XKeyboard;

// X key codes (evdev + 8).
constexpr unsigned kXA = 38, kXB = 56, kXC = 54;
constexpr int kReadyMs = 20000;

void Tap(XKeyboard& keyboard, unsigned key) {
    keyboard.Key(key, true);
    QTest::qWait(30);
    keyboard.Key(key, false);
    QTest::qWait(30);
}

bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void ClickId(app::MacroEditorDialog& dialog, int id) {
    QTest::mouseClick(dialog.ButtonById(id), Qt::LeftButton, {}, QPoint(5, 5));
}

fs::path Home() {
    return fs::path(qEnvironmentVariable("HOME").toStdString());
}

// The program as it runs for its owner: its own macro folder and settings
// file under the home, the virtual mouse kept in a state file; one run is one
// Session, and a new Session over the same files is the program started again.
struct Session {
    explicit Session(const std::string& stateFile) {
        Flags().Reset();
        std::string error;
        if (fs::exists(stateFile) && !sim::LoadStateFile(stateFile, state, error)) {
            qWarning("%s", error.c_str());
        }
        mouse = std::make_unique<sim::VirtualMouse>(state);
        sim::KeepStateFile(*mouse, stateFile, [](const std::string& why) {
            qWarning("cannot keep the mouse: %s", why.c_str());
        });
        backend = std::make_unique<sim::VirtualBackend>(*mouse);
        window = std::make_unique<app::MainWindow>(
            app::MainWindowParts{*backend, clock, pointer, macros, transfer, services, library,
                                 app::MakeMainWindowSections});
    }
    ~Session() {
        window.reset();
        Flags().Reset();
    }
    app::ButtonsSection* Buttons() const {
        return dynamic_cast<app::ButtonsSection*>(window->SectionById(app::kSectionButtons));
    }

    sim::MouseState state = sim::MouseState::Defaults();
    std::unique_ptr<sim::VirtualMouse> mouse;
    std::unique_ptr<sim::VirtualBackend> backend;
    FakeClock clock;
    platform::FilePointerSettings pointer{platform::DefaultPointerSettingsFile()};
    MacroLibrary macros{platform::UserDataFolder() / "MacroSet"};
    FirmwareTransfer transfer{clock};
    RecordingServices services;
    app::DeviceLibrary library{QStringList{QStringLiteral(ZUL_TEST_LIBRARY_DIR)}};
    std::unique_ptr<app::MainWindow> window;
};

bool StartReady(Session& session) {
    if (!session.window->OnInitDialog()) {
        return false;
    }
    session.window->show();
    return QTest::qWaitFor(
        [&] { return Flags().initialLoadDone != 0 && session.window->isEnabled(); }, kReadyMs);
}

// Chooses line `item` of button `button`'s menu, as a click on it does.
void ChooseFromMenu(app::ButtonsSection& buttons, int button, int item) {
    buttons.OpenButtonMenu(button);
    QVERIFY(buttons.OpenMenu() != nullptr);
    buttons.OpenMenu()->CloseMenu(app::kMenuIdBase + 256 * button + item);
}

}  // namespace

class FreshAccountX11Test : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void firstHourOnAFreshAccount() {
        XKeyboard keyboard;
        QVERIFY(keyboard.Ok());
        // Nothing of ours is there before the program runs.
        QVERIFY(fs::is_empty(Home()));
        const QTemporaryDir elsewhere;  // the virtual mouse's own place, outside the home
        const std::string stateFile =
            elsewhere.filePath(QStringLiteral("mouse.json")).toStdString();
        const fs::path macroFolder = platform::UserDataFolder() / "MacroSet";
        const fs::path proFile = Home() / "first.pro";
        std::u16string emulation;
        {
            Session first(stateFile);
            QVERIFY(StartReady(first));
            // The program made its folders at start, for its owner alone.
            struct stat info {};
            QVERIFY(::stat(macroFolder.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
            QCOMPARE(info.st_mode & 0777, 0700u);
            app::ButtonsSection* buttons = first.Buttons();
            QVERIFY(buttons != nullptr);
            buttons->SetClock(first.clock);

            // Macro Manager from Button 4's menu: New "Burst", RECORD, A and B
            // typed, STOP, OK.
            bool recorded = false;
            std::function<int(app::MacroEditorDialog&)> recordBurst =
                [&](app::MacroEditorDialog& dialog) {
                    if (!ShowActive(dialog)) {
                        qWarning("the Macro Manager did not become active");
                        return 0;
                    }
                    ClickId(dialog, app::dlg::kNew);
                    auto* field = dialog.MacroList()->findChild<QLineEdit*>();
                    if (field == nullptr) {
                        qWarning("no name field after New");
                        return 0;
                    }
                    field->setText(QStringLiteral("Burst"));
                    Q_EMIT field->editingFinished();
                    ClickId(dialog, app::dlg::kRecord);
                    if (!QTest::qWaitFor([&] {
                            return QWidget::keyboardGrabber() ==
                                   static_cast<QWidget*>(dialog.Capture());
                        })) {
                        qWarning("RECORD did not take the keyboard");
                        return 0;
                    }
                    Tap(keyboard, kXA);
                    Tap(keyboard, kXB);
                    recorded =
                        QTest::qWaitFor([&] { return dialog.EventList()->Rows().size() == 4; });
                    ClickId(dialog, app::dlg::kStopRecording);
                    ClickId(dialog, app::dlg::kOk);
                    return dialog.result();
                };
            bool managerDone = false;
            buttons->SetDialogRunner(
                [&, record = std::move(recordBurst)](app::MacroEditorDialog& dialog) {
                    const int result = record(dialog);
                    managerDone = true;
                    return result;
                });
            // The menu's choice runs the dialog once the menu has closed.
            ChooseFromMenu(*buttons, 3, app::kMenuMacroManager);
            QTRY_VERIFY_WITH_TIMEOUT(managerDone, kReadyMs);
            QVERIFY(recorded);
            QVERIFY2(first.services.messages.isEmpty(),
                     qPrintable(first.services.messages.join(QLatin1Char('\n'))));
            QVERIFY(fs::is_regular_file(macroFolder / "Burst.rma"));
            buttons->OpenButtonMenu(3);
            const auto& offered = buttons->MenuMacros();
            const auto place =
                std::find(offered.begin(), offered.end(), u"Burst") - offered.begin();
            QVERIFY(place < static_cast<long>(offered.size()));
            buttons->OpenMenu()->CloseMenu(app::kMenuIdBase + 256 * 3 + app::kMenuMacro +
                                           static_cast<int>(place));
            QTRY_COMPARE(buttons->Combo(3)->SelectedText(), QStringLiteral("Burst"));

            // Key Emulation from Button 5's menu: C typed, OK.
            bool emulationDone = false;
            buttons->SetDialogRunner([&](app::MacroEditorDialog& dialog) {
                emulationDone = true;
                if (!ShowActive(dialog) || !QTest::qWaitFor([&] {
                        return QWidget::keyboardGrabber() ==
                               static_cast<QWidget*>(dialog.Capture());
                    })) {
                    return 0;
                }
                Tap(keyboard, kXC);
                if (!QTest::qWaitFor([&] { return dialog.KeyField()->text().contains('C'); })) {
                    return 0;
                }
                emulation = dialog.ReservedName();
                ClickId(dialog, app::dlg::kOk);
                return dialog.result();
            });
            ChooseFromMenu(*buttons, 4, app::kMenuKeyEmulation);
            QTRY_VERIFY_WITH_TIMEOUT(emulationDone, kReadyMs);
            QTRY_VERIFY(!emulation.empty());
            QVERIFY2(first.services.messages.isEmpty(),
                     qPrintable(first.services.messages.join(QLatin1Char('\n'))));
            // The drop-down shows the keys typed; the profile keeps the library's name.
            QTRY_COMPARE(buttons->Combo(4)->SelectedText(), QStringLiteral("C"));
            QCOMPARE(first.window->Editor().Button(4).text, emulation);

            // SAVE into the home, then APPLY.
            app::SetFileDialogRunner(
                [&](QWidget*, bool) { return QString::fromStdString(proFile.string()); });
            first.window->Button(app::kIdSave)->Click();
            app::SetFileDialogRunner({});
            QVERIFY(fs::is_regular_file(proFile));
            first.window->Apply();
            QTRY_VERIFY_WITH_TIMEOUT(Flags().saveInProgress == 0 && first.window->isEnabled(),
                                     kReadyMs);
            QVERIFY2(first.services.messages.isEmpty(),
                     qPrintable(first.services.messages.join(QLatin1Char('\n'))));
            // The desktop's part went to the settings file, in a folder the program made.
            QVERIFY(fs::is_regular_file(platform::DefaultPointerSettingsFile()));
            first.window->done(0);
        }

        // The program again, over what the first run left.
        Session again(stateFile);
        QVERIFY(StartReady(again));
        app::ButtonsSection* buttons = again.Buttons();
        QVERIFY(buttons != nullptr);
        QCOMPARE(buttons->Combo(3)->SelectedText(), QStringLiteral("Burst"));
        QCOMPARE(buttons->Combo(4)->SelectedText(), QStringLiteral("C"));
        QCOMPARE(again.window->Editor().Button(4).text, emulation);
        const int burst = [&] {
            again.macros.EntryCount(0);
            return again.macros.FindEntry(u"Burst");
        }();
        QVERIFY(burst >= 0);
        MacroEntry entry;
        QVERIFY(again.macros.GetEntry(0, static_cast<std::size_t>(burst), entry));
        QCOMPARE(int(entry.eventCount), 4);
        const MacroEvent typed[] = {0x1E, 0x801E, 0x30, 0x8030};  // A, B
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(entry.events[static_cast<std::size_t>(i)], typed[i]);
        }
        // The profile file loads into another profile with both buttons.
        again.window->Button(app::kIdProfile1 + 1)->Click();
        QTRY_COMPARE(again.window->Editor().CurrentProfile(), 2);
        app::SetFileDialogRunner(
            [&](QWidget*, bool) { return QString::fromStdString(proFile.string()); });
        again.window->Button(app::kIdLoad)->Click();
        app::SetFileDialogRunner({});
        QTRY_COMPARE(buttons->Combo(3)->SelectedText(), QStringLiteral("Burst"));
        QCOMPARE(buttons->Combo(4)->SelectedText(), QStringLiteral("C"));
        QCOMPARE(again.window->Editor().Button(4).text, emulation);
        QVERIFY2(again.services.messages.isEmpty(),
                 qPrintable(again.services.messages.join(QLatin1Char('\n'))));
        // Profile 2 took the file's name too (the caption profile 1 had when saved).
        QCOMPARE(again.window->Editor().CurrentProfile(), 2);
        QCOMPARE(again.window->Button(app::kIdProfile1 + 1)->Caption(),
                 again.window->Button(app::kIdProfile1)->Caption());
        QDir(QStringLiteral(ZUL_SCREENSHOT_DIR)).mkpath(QStringLiteral("."));
        QTest::qWait(300);  // the screen as the window has painted it
        const QRect shot = again.window->frameGeometry();
        QVERIFY(QGuiApplication::primaryScreen()
                    ->grabWindow(0, shot.x(), shot.y(), shot.width(), shot.height())
                    .save(QStringLiteral(ZUL_SCREENSHOT_DIR "/fresh-account-again.png")));
        again.window->done(0);
    }
};

}  // namespace zul::test

int main(int argc, char** argv) {
    // An account that has never run the program: a home with nothing in it
    // and the base folders left to their defaults under it. GLib reads them
    // once per process, so before anything else.
    const QByteArray base = qgetenv("TMPDIR").isEmpty() ? QByteArray("/tmp") : qgetenv("TMPDIR");
    QByteArray home = base + "/fresh-home-XXXXXX";
    if (::mkdtemp(home.data()) == nullptr) {
        return 1;
    }
    qputenv("HOME", home);
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    zul::platform::InstallFileSystem();
    QApplication app(argc, argv);
    zul::test::FreshAccountX11Test test;
    const int status = QTest::qExec(&test, argc, argv);
    std::error_code ignored;
    std::filesystem::remove_all(home.constData(), ignored);
    return status;
}

#include "FreshAccountX11Test.moc"
