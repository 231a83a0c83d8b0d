// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse pulled out while a box or the macro editor is open, on a real X
// server (Xvfb), the boxes answered by a reader clicking their OK through the
// X test extension: "No Quorvane Zul detected!" comes above what is open, and
// its OK ends the program with every window of it, the macro editor keeping
// nothing.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>

#include "XWindows.h"
#include "app/buttons/ButtonsSection.h"
#include "app/main/MainWindow.h"
#include "app/main/WindowServices.h"
#include "app/shell/WindowSections.h"
#include "config/PointerSettings.h"
#include "device/Clock.h"
#include "device/ProcessFlags.h"
#include "macro/MacroLibrary.h"
#include "main/x11/XPointer.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"
#include "skin/SkinButton.h"
#include "skin/SkinMessageBox.h"
#include "support/PrivateHome.h"
#include "upgrade/FirmwareTransfer.h"

namespace zul::test {

namespace {

// What a reader takes to read a box before pressing its OK.
constexpr int kReadingMs = 3000;

// The window's end may wait on a silent poll's worker no more than this. A
// ThreadSanitizer build runs everything several times slower: it gets a wider
// bound, still far under the 2 s the end once waited.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZUL_UNDER_TSAN 1
#endif
#endif
#ifdef ZUL_UNDER_TSAN
constexpr qint64 kEndWaitMs = 400;
#else
constexpr qint64 kEndWaitMs = 100;
#endif

// The window as the program builds it, with the real message boxes.
struct Program {
    Program() { Flags().Reset(); }
    ~Program() {
        window.reset();
        Flags().Reset();
    }

    QTemporaryDir data;
    sim::VirtualMouse mouse;
    sim::VirtualBackend backend{mouse};
    FakeClock clock;
    MemoryPointerSettings pointer;
    MacroLibrary macros{data.filePath(QStringLiteral("MacroSet")).toStdString()};
    FirmwareTransfer transfer{clock};
    app::WindowServices services;
    app::DeviceLibrary library{QStringList{QStringLiteral(ZUL_TEST_LIBRARY_DIR)}};
    std::unique_ptr<app::MainWindow> window = std::make_unique<app::MainWindow>(
        app::MainWindowParts{backend, clock, pointer, macros, transfer, services, library,
                             app::MakeMainWindowSections});
};

// Reads every box that comes to the top and, once read, clicks its OK with
// the X server's pointer.
class Reader : public QObject {
  public:
    Reader() {
        look_.setInterval(50);
        connect(&look_, &QTimer::timeout, this, [this] { Look(); });
        look_.start();
    }
    QStringList seen;      // each box's text, as it came to the top first
    QStringList answered;  // the boxes whose OK was clicked, in order
    QElapsedTimer sinceLastAnswer;

  private:
    void Look() {
        auto* box = dynamic_cast<skin::SkinMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->Button(0) == nullptr) {
            return;
        }
        const QString text = box->TextLines().join(QLatin1Char(' '));
        if (box != top_) {
            top_ = box;
            read_.start();
            if (!seen.contains(text)) {
                seen << text;
            }
            return;
        }
        if (read_.elapsed() < kReadingMs) {
            return;
        }
        skin::SkinButton* ok = box->Button(0);
        pointer_.Click(ok->mapToGlobal(ok->rect().center()));
        answered << text;
        sinceLastAnswer.start();
        top_ = nullptr;
    }

    XPointer pointer_;
    QTimer look_;
    QPointer<skin::SkinMessageBox> top_;
    QElapsedTimer read_;
};

enum class Open { kLoadBox, kApplyBox, kMacroEditor };

// The main window's CANCEL, in the window's own coordinates (its skin's place).
constexpr QPoint kCancelInWindow{542, 487};

QList<QWidget*> ShownWindows() {
    QList<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !widget->windowFlags().testFlag(Qt::ToolTip)) {
            shown << widget;
        }
    }
    return shown;
}

}  // namespace

class ProgramEndX11Test : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void theLostMouseEndsEveryWindow_data() {
        QTest::addColumn<Open>("open");
        QTest::addColumn<QString>("firstBox");
        QTest::addRow("the load's box") << Open::kLoadBox << QStringLiteral("Restart the program");
        QTest::addRow("APPLY's box")
            << Open::kApplyBox << QStringLiteral("press APPLY to try again");
        QTest::addRow("the macro editor") << Open::kMacroEditor << QString();
    }
    void theLostMouseEndsEveryWindow() {
        QFETCH(Open, open);
        QFETCH(QString, firstBox);
        Program program;
        app::MainWindow& window = *program.window;
        if (open == Open::kLoadBox) {
            // The greeting and the version read, then the load is cut off.
            program.mouse.UnplugAfterCommands(10);
        }
        QVERIFY(window.OnInitDialog());
        Reader reader;
        bool editorShown = false;
        // The owner's doing once the window is ready.
        QTimer owner;
        owner.setInterval(100);
        connect(&owner, &QTimer::timeout, &window, [&] {
            if (Flags().initialLoadDone == 0 || !window.isEnabled()) {
                return;
            }
            owner.stop();
            if (open == Open::kApplyBox) {
                // The mouse goes during the save, after its first commands.
                program.mouse.UnplugAfterCommands(12);
                skin::SkinButton* apply = window.Button(app::kIdApply);
                XPointer().Click(apply->mapToGlobal(apply->rect().center()));
            } else if (open == Open::kMacroEditor) {
                auto* buttons =
                    dynamic_cast<app::ButtonsSection*>(window.SectionById(app::kSectionButtons));
                QVERIFY(buttons != nullptr);
                QTimer::singleShot(500, &window, [&] {
                    editorShown = QApplication::activeModalWidget() != &window;
                    program.mouse.Unplug();
                });
                buttons->OpenMacroManager(3);
            }
        });
        owner.start();
        // A window left open after the end is closed at last, so that the
        // test fails instead of waiting for ever.
        QTimer rescue;
        connect(&rescue, &QTimer::timeout, &window, [&] {
            if (reader.sinceLastAnswer.isValid() && reader.sinceLastAnswer.elapsed() > 5000) {
                for (QWidget* shown : ShownWindows()) {
                    shown->close();
                }
            }
        });
        rescue.start(200);
        QTimer::singleShot(0, &window, [&] { window.show(); });
        window.exec();
        const qint64 afterOk =
            reader.sinceLastAnswer.isValid() ? reader.sinceLastAnswer.elapsed() : -1;
        // The program's end: its modal run has returned and nothing of it shows.
        QCOMPARE(window.ExitStatus(), 1);
        QVERIFY2(ShownWindows().isEmpty(), qPrintable(reader.seen.join(QStringLiteral(" / "))));
        // The reader answered only "No Quorvane Zul detected!"; what was open
        // under it ended with it, at once.
        QCOMPARE(reader.answered, QStringList{QStringLiteral("No Quorvane Zul detected!")});
        QVERIFY2(afterOk >= 0 && afterOk < 1000, qPrintable(QString::number(afterOk)));
        if (!firstBox.isEmpty()) {
            QVERIFY2(reader.seen.size() == 2 && reader.seen.first().contains(firstBox),
                     qPrintable(reader.seen.join(QStringLiteral(" / "))));
        } else {
            QVERIFY(editorShown);
            // Closed as its CANCEL does: no macro written.
            QVERIFY(QDir(program.data.filePath(QStringLiteral("MacroSet")))
                        .entryList(QDir::Files)
                        .isEmpty());
        }
    }

    // A mouse that stops answering after the window is ready: CANCEL ends
    // the program at once, whether a call of it takes 5 ms (the presence
    // poll then runs 2,100 of them: 10 s) or ten seconds.
    void cancelEndsTheProgramWhateverTheMouseDoes_data() {
        QTest::addColumn<QString>("callMs");
        QTest::addColumn<QString>("silentAfter");
        QTest::addColumn<bool>("duringTheLoad");
        // A fresh mouse's start takes 24 commands: the first presence poll
        // meets silence; after 10, the load does, and its window's close
        // button is what there is to press.
        QTest::addRow("CANCEL, 5 ms a call")
            << QStringLiteral("5") << QStringLiteral("24") << false;
        QTest::addRow("CANCEL, 10 s a call")
            << QStringLiteral("10000") << QStringLiteral("24") << false;
        QTest::addRow("the load's close button, 10 s a call")
            << QStringLiteral("10000") << QStringLiteral("10") << true;
    }
    void cancelEndsTheProgramWhateverTheMouseDoes() {
        QFETCH(QString, callMs);
        QFETCH(QString, silentAfter);
        QFETCH(bool, duringTheLoad);
        QTemporaryDir folder;
        const QString state = folder.filePath(QStringLiteral("mouse.json"));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZUL_SIM_SILENT_AFTER"), silentAfter);
        environment.insert(QStringLiteral("ZUL_SIM_SILENT_CALL_MS"), callMs);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZUL_CONFIG), {QStringLiteral("--simulate=") + state});
        std::optional<QRect> at;
        QTRY_VERIFY_WITH_TIMEOUT((at = WindowOf(process.processId(), "Quorvane Zul")), 20000);
        // Ready, and the poll under way in silence.
        QTest::qWait(3000);
        QCOMPARE(process.state(), QProcess::Running);
        QDir().mkpath(QStringLiteral(ZUL_SCREENSHOT_DIR));
        QVERIFY(QGuiApplication::primaryScreen()
                    ->grabWindow(0, at->x(), at->y(), at->width(), at->height())
                    .save(QDir(QStringLiteral(ZUL_SCREENSHOT_DIR))
                              .filePath(QStringLiteral("silent-mouse-%1.png")
                                            .arg(duringTheLoad ? "loading" : "ready"))));
        QPoint press = at->topLeft() + kCancelInWindow;
        if (duringTheLoad) {
            // The waiting window's close button, at its top right.
            const std::optional<QRect> loading =
                WindowOf(process.processId(), "Quorvane Zul", true);
            QVERIFY(loading);
            press = loading->topLeft() + QPoint(loading->width() - 17, 11);
        }
        QElapsedTimer ending;
        XPointer().Click(press);
        ending.start();
        QVERIFY(process.waitForFinished(10000));
        const qint64 took = ending.elapsed();
        const QByteArray errors = process.readAllStandardError();
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(took < 1000, qPrintable(QStringLiteral("%1 ms; %2").arg(took).arg(errors)));
        // The virtual mouse's state was kept, and the socket is gone.
        QVERIFY(QFileInfo::exists(state));
        QVERIFY(!QFileInfo::exists(QDir(qEnvironmentVariable("XDG_RUNTIME_DIR"))
                                       .filePath(QStringLiteral("QuorvaneZul_UI"))));
    }

    // A start that fails where no terminal shows standard error (a start
    // from the desktop's menu) says why in a box too; OK ends the program,
    // with status 1.
    void aStartFailureIsShownInABox_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QByteArray>("said");
        QTest::addRow("a damaged state file")
            << QStringLiteral("state") << QByteArray("cannot load the virtual mouse");
        QTest::addRow("no resource library")
            << QStringLiteral("library") << QByteArray("Failed opening DLL");
        QTest::addRow("a refused screenshot path")
            << QStringLiteral("screenshot") << QByteArray("cannot write");
    }
    void aStartFailureIsShownInABox() {
        QFETCH(QString, failure);
        QFETCH(QByteArray, said);
        QTemporaryDir folder;
        QString program = QStringLiteral(ZUL_CONFIG);
        QStringList args{QStringLiteral("--simulate")};
        if (failure == QLatin1String("state")) {
            const QString state = folder.filePath(QStringLiteral("mouse.json"));
            QFile file(state);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"profiles\": [1, 2");
            file.close();
            args = {QStringLiteral("--simulate=") + state};
        } else if (failure == QLatin1String("library")) {
            program = folder.filePath(QStringLiteral("zul-config"));
            QVERIFY(QFile::copy(QStringLiteral(ZUL_CONFIG), program));
        } else {
            // A folder where the file should go.
            const QString taken = folder.filePath(QStringLiteral("main.png"));
            QVERIFY(QDir().mkpath(taken));
            args << QStringLiteral("--screenshot=") + taken;
        }
        QProcess process;  // its standard error is a pipe, not a terminal
        process.start(program, args);
        // Said first, then shown.
        QByteArray errors;
        QTRY_VERIFY_WITH_TIMEOUT((errors += process.readAllStandardError()).contains(said), 20000);
        std::optional<QRect> box;
        QTRY_VERIFY_WITH_TIMEOUT((box = WindowOf(process.processId(), "Quorvane Zul", true)),
                                 20000);
        QTest::qWait(500);  // painted
        const QString picture = QDir(QStringLiteral(ZUL_SCREENSHOT_DIR))
                                    .filePath(QStringLiteral("start-failure-%1.png").arg(failure));
        QDir().mkpath(QStringLiteral(ZUL_SCREENSHOT_DIR));
        QVERIFY(QGuiApplication::primaryScreen()
                    ->grabWindow(0, box->x(), box->y(), box->width(), box->height())
                    .save(picture));
        QCOMPARE(process.state(), QProcess::Running);
        // The box's OK: centred, 30 above its bottom edge.
        XPointer().Click(box->topLeft() + QPoint(box->width() / 2, box->height() - 22));
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 1);
    }

    // In the window itself: CANCEL during a silent poll leaves the window's
    // end no wait on the poll's worker worth the name.
    void cancelDoesNotWaitForASilentPoll() {
        Program program;
        app::MainWindow& window = *program.window;
        QVERIFY(window.OnInitDialog());
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0 && window.isEnabled(), 10000);
        program.mouse.SilentAfterCommands(0, std::chrono::milliseconds(1));
        // The next poll starts within a second and lasts seconds.
        const long calls = program.mouse.HidCalls();
        QTRY_VERIFY_WITH_TIMEOUT(program.mouse.HidCalls() > calls + 20, 3000);
        skin::SkinButton* cancel = window.Button(app::kIdCancel);
        XPointer().Click(cancel->mapToGlobal(cancel->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 1000);
        QElapsedTimer ending;
        ending.start();
        program.window.reset();
        const qint64 took = ending.elapsed();
        QVERIFY2(took < kEndWaitMs, qPrintable(QStringLiteral("%1 ms").arg(took)));
    }
};

}  // namespace zul::test

int main(int argc, char** argv) {
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    zul::test::ProgramEndX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "ProgramEndX11Test.moc"
