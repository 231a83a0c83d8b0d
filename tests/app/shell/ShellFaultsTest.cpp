// SPDX-License-Identifier: GPL-2.0-or-later
// zul-config under the faults around its start and end, as processes: two
// copies started together, sockets that listen without answering, a client
// that floods the socket, the signals of a logout, an unreadable resource
// library, Qt's own options, and a state file another program holds.
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <cstring>

#include "app/main/MainWindow.h"
#include "app/main/WindowFixture.h"
#include "app/shell/SignalEnd.h"
#include "app/shell/StateLockWait.h"
#include "platform/FileLock.h"
#include "platform/InstanceSocket.h"
#include "skin/SkinButton.h"
#include "skin/SkinMessageBox.h"

namespace zul::test {

namespace {

using namespace std::chrono_literals;

const QString kProgram = QStringLiteral(ZUL_CONFIG);
const QString kLibraryName = QStringLiteral("VID_1209&PID_3170&MI_02.dll");

QString SocketName() {
    return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("QuorvaneZul_UI"));
}

// True when a copy with its main window answers on the socket.
bool WindowAnswers() {
    auto connection = platform::InstanceConnection::Connect(SocketName().toStdString(),
                                                            std::chrono::milliseconds{0});
    const auto answer = connection ? connection->Ask(app::kInstanceRequest, 2000ms) : std::nullopt;
    return answer && *answer == app::kInstanceAnswer;
}

// A socket that takes connections (the kernel queues them) and never answers.
class SilentListener {
  public:
    explicit SilentListener(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray bytes = QFile::encodeName(path);
        std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        QFile::remove(path);
        listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(fd_, 16) == 0;
    }
    ~SilentListener() { ::close(fd_); }
    bool Listening() const { return listening_; }

  private:
    int fd_;
    bool listening_ = false;
};

// Runs the program to its end; its standard error is kept in `error`.
int Run(const QStringList& args, QByteArray* output = nullptr, QByteArray* error = nullptr,
        const QString& program = kProgram) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output != nullptr) {
        *output = process.readAllStandardOutput();
    }
    if (error != nullptr) {
        *error = process.readAllStandardError();
    }
    return process.exitCode();
}

// Profile 1's name area with erased flash behind the name: an APPLY writes
// the name's bytes over it, so the state file shows whether an APPLY was kept.
bool EraseBehindFirstName(const QString& stateFile) {
    QFile file(stateFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray profiles = root.value(QStringLiteral("profiles")).toArray();
    QJsonObject first = profiles.at(0).toObject();
    QString name = first.value(QStringLiteral("name")).toString();
    qsizetype end = 0;  // the name's zero byte, in hex digits
    while (end + 2 <= name.size() && name.mid(end, 2) != QStringLiteral("00")) {
        end += 2;
    }
    if (end == 0 || end + 2 > name.size()) {
        return false;
    }
    for (qsizetype i = end + 2; i < name.size(); ++i) {
        name[i] = QLatin1Char('f');
    }
    first.insert(QStringLiteral("name"), name);
    profiles.replace(0, first);
    root.insert(QStringLiteral("profiles"), profiles);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(QJsonDocument(root).toJson()) > 0;
}

// Counts the attempts to close a window.
struct CloseCounter final : QObject {
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        count += event->type() == QEvent::Close ? 1 : 0;
        return false;
    }
    int count = 0;
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ShellFaultsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() { QFile::remove(SocketName()); }

    // Both start at once; one ends and the other shows its window, every time.
    void twoCopiesStartedTogetherGiveOneWindow() {
        constexpr int kTrials = 20;
        int oneWindow = 0;
        QStringList trials;
        for (int trial = 0; trial < kTrials; ++trial) {
            QProcess a;
            QProcess b;
            a.start(kProgram, {QStringLiteral("--simulate")});
            b.start(kProgram, {QStringLiteral("--simulate")});
            const auto oneEndedOneAnswers = [&] {
                const bool aRuns = a.state() != QProcess::NotRunning;
                const bool bRuns = b.state() != QProcess::NotRunning;
                return aRuns != bRuns && WindowAnswers();
            };
            const bool one = QTest::qWaitFor(oneEndedOneAnswers, 20000);
            QProcess& ended = a.state() == QProcess::NotRunning ? a : b;
            if (one && ended.exitStatus() == QProcess::NormalExit && ended.exitCode() == 0) {
                ++oneWindow;
            } else {
                trials << QStringLiteral("trial %1: a %2, b %3")
                              .arg(trial)
                              .arg(a.state() == QProcess::NotRunning ? "ended" : "runs")
                              .arg(b.state() == QProcess::NotRunning ? "ended" : "runs");
            }
            for (QProcess* copy : {&a, &b}) {
                copy->kill();
                copy->waitForFinished(10000);
            }
        }
        QVERIFY2(oneWindow == kTrials, qPrintable(trials.join(QStringLiteral("; "))));
    }

    // Something listens but does not answer: with the lock free, and with the
    // lock held by a process that is no running copy. The program starts.
    void aSocketThatDoesNotAnswerDoesNotEndTheProgram_data() {
        QTest::addColumn<bool>("lockHeld");
        QTest::addColumn<QString>("said");
        QTest::newRow("lock free") << false << QStringLiteral("did not answer as a running copy");
        QTest::newRow("lock held") << true << QStringLiteral("nothing answered");
    }
    void aSocketThatDoesNotAnswerDoesNotEndTheProgram() {
        QFETCH(bool, lockHeld);
        QFETCH(QString, said);
        SilentListener silent(SocketName());
        QVERIFY(silent.Listening());
        std::string error;
        std::unique_ptr<platform::FileLock> lock;
        if (lockHeld) {
            lock = platform::FileLock::Acquire(SocketName().toStdString(), error);
            QVERIFY2(lock, error.c_str());
        }
        QByteArray output, errors;
        QCOMPARE(
            Run({QStringLiteral("--simulate"), QStringLiteral("--bench=ready")}, &output, &errors),
            0);
        QVERIFY2(output.startsWith("ready_ms="), errors.constData());
        QVERIFY2(errors.contains(said.toUtf8()), errors.constData());
    }

    // A client that asks without ever reading the answers is dropped; the
    // program goes on answering others.
    void aClientThatFloodsTheSocketIsDropped() {
        QProcess program;
        program.start(kProgram, {QStringLiteral("--simulate")});
        QVERIFY(QTest::qWaitFor(WindowAnswers, 20000));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(SocketName());
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        QCOMPARE(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        std::vector<quint32> requests(1024, qToLittleEndian(app::kInstanceRequest));
        constexpr qint64 kFloodLimit = qint64{64} << 20;
        qint64 sent = 0;
        bool dropped = false;
        while (!dropped && sent < kFloodLimit) {
            const ssize_t n = ::send(fd, requests.data(), requests.size() * 4, MSG_NOSIGNAL);
            if (n > 0) {
                sent += n;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                // Waits for room: the program reads, or hangs up.
                pollfd polled{fd, POLLOUT, 0};
                if (::poll(&polled, 1, 10000) <= 0) {
                    break;
                }
                dropped = (polled.revents & (POLLHUP | POLLERR)) != 0;
            } else {
                dropped = true;  // EPIPE or ECONNRESET: the program hung up
            }
        }
        ::close(fd);
        QVERIFY2(dropped, qPrintable(QStringLiteral("%1 bytes sent, still connected").arg(sent)));
        QVERIFY(WindowAnswers());
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished(10000);
    }

    // A logout's SIGTERM (and Ctrl+C's SIGINT, a closed terminal's SIGHUP)
    // after an APPLY, or during its save: the program ends as CANCEL does
    // (once the save has ended), the virtual mouse keeps the APPLY and the
    // socket is gone.
    void aSignalKeepsTheApply_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QByteArray>("moment");
        QTest::addColumn<QByteArray>("said");
        const QByteArray after = "apply_ms=";
        const QByteArray during = "applying";
        const QByteArray closing = "closing as CANCEL does";
        QTest::newRow("SIGTERM after") << int{SIGTERM} << after << closing;
        QTest::newRow("SIGINT after") << int{SIGINT} << after << closing;
        QTest::newRow("SIGHUP after") << int{SIGHUP} << after << closing;
        QTest::newRow("SIGTERM during the save")
            << int{SIGTERM} << during
            << QByteArray("the program ends when the save to the mouse has ended");
    }
    void aSignalKeepsTheApply() {
        QFETCH(int, signal);
        QFETCH(QByteArray, moment);
        QFETCH(QByteArray, said);
        QTemporaryDir folder;
        const QString start = folder.filePath(QStringLiteral("start.json"));
        const QString expected = folder.filePath(QStringLiteral("expected.json"));
        const QString state = folder.filePath(QStringLiteral("mouse.json"));
        QCOMPARE(Run({QStringLiteral("--simulate=") + start, QStringLiteral("--bench=ready")}), 0);
        QVERIFY(EraseBehindFirstName(start));
        // What an APPLY leaves when the program ends through OK's path.
        QVERIFY(QFile::copy(start, expected));
        QCOMPARE(Run({QStringLiteral("--simulate=") + expected, QStringLiteral("--bench=apply")}),
                 0);
        QVERIFY(Contents(expected) != Contents(start));

        QVERIFY(QFile::copy(start, state));
        QProcess program;
        program.start(kProgram, {QStringLiteral("--simulate=") + state,
                                 QStringLiteral("--bench=apply-stay")});
        QByteArray output;
        QVERIFY(QTest::qWaitFor(
            [&] { return (output += program.readAllStandardOutput()).contains(moment); }, 30000));
        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished(20000));
        const QByteArray errors = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(errors.contains(said), errors.constData());
        QCOMPARE(Contents(state), Contents(expected));
        QVERIFY(!QFileInfo::exists(SocketName()));
    }

    // A window above the main one that refuses to close (the upgrade window
    // while it flashes) is waited for; the main window closes after it.
    void aSignalWaitsForAWindowThatRefusesToClose() {
        const auto pipe = app::CatchEndSignals();
        QVERIFY(pipe);
        QDialog main;
        main.show();
        const app::SignalEnd end(main, *pipe);
        skin::SkinMessageBox box(&main);
        box.SetBusy(true);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        CloseCounter closes;
        box.installEventFilter(&closes);
        QCOMPARE(::raise(SIGTERM), 0);
        QTRY_VERIFY(closes.count >= 3);
        QVERIFY(box.isVisible());
        QVERIFY(main.isVisible());
        box.SetBusy(false);
        QTRY_VERIFY(!box.isVisible());
        QTRY_VERIFY(!main.isVisible());
    }

    // SIGTERM over a window with a change the mouse does not have ends the
    // program without asking; one that comes while the question is open
    // closes the question (as "Back") and then the window.
    void aSignalNeverWaitsForTheQuestionAboutChanges_data() {
        QTest::addColumn<bool>("whileAsking");
        QTest::newRow("no question open") << false;
        QTest::newRow("the question open") << true;
    }
    void aSignalNeverWaitsForTheQuestionAboutChanges() {
        QFETCH(bool, whileAsking);
        const auto pipe = app::CatchEndSignals();
        QVERIFY(pipe);
        test::WindowRig rig;
        test::StartReady(rig);
        const app::SignalEnd end(*rig.window, *pipe);
        rig.window->Editor().SetSlider(Slider::kCpi1, 1234);
        bool closedByTheSignal = false;
        rig.services.onQuestion = [&](skin::SkinMessageBox& box) {
            box.open();
            if (::raise(SIGTERM) != 0) {
                return int(app::kAnswerDiscard);
            }
            closedByTheSignal = QTest::qWaitFor([&box] { return !box.isVisible(); }, 20000);
            return box.result();
        };
        rig.mouse.ClearLog();
        if (whileAsking) {
            QTest::keyClick(rig.window.get(), Qt::Key_Escape);
            QVERIFY(closedByTheSignal);
            QCOMPARE(rig.services.questions.size(), 1);
        } else {
            QCOMPARE(::raise(SIGTERM), 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), 20000);
        QCOMPARE(rig.services.questions.size(), whileAsking ? 1 : 0);
        QVERIFY(rig.Commands().empty());
        QCOMPARE(rig.window->ExitStatus(), 0);
    }

    // A library that cannot be read is said to be so, and the next folder's
    // is taken. Root reads every file, so the program runs without the rights
    // that let it (the bounding set is kept through exec).
    void anUnreadableResourceLibrary_data() {
        QTest::addColumn<bool>("readableCopy");
        QTest::addColumn<int>("status");
        QTest::newRow("a readable copy in the next folder") << true << 0;
        QTest::newRow("no other copy") << false << 1;
    }
    void anUnreadableResourceLibrary() {
        QFETCH(bool, readableCopy);
        QFETCH(int, status);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("lib/quorvane-zul")));
        const QString program = root.filePath(QStringLiteral("bin/zul-config"));
        const QString built = QFileInfo(kProgram).dir().filePath(kLibraryName);
        const QString unreadable = root.filePath(QStringLiteral("bin/") + kLibraryName);
        QVERIFY(QFile::copy(kProgram, program));
        QVERIFY(QFile::copy(built, unreadable));
        QVERIFY(QFile::setPermissions(unreadable, QFileDevice::Permissions()));
        if (readableCopy) {
            QVERIFY(QFile::copy(built,
                                root.filePath(QStringLiteral("lib/quorvane-zul/") + kLibraryName)));
        }
        QProcess process;
        process.setChildProcessModifier([] {
            if (::geteuid() == 0) {
                ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
                ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
            }
        });
        process.start(program, {QStringLiteral("--simulate"), QStringLiteral("--bench=ready")});
        QVERIFY(process.waitForFinished(30000));
        const QByteArray errors = process.readAllStandardError();
        QCOMPARE(process.exitCode(), status);
        QVERIFY2(errors.contains(QFile::encodeName(unreadable) + ": Permission denied"),
                 errors.constData());
        QVERIFY2(!errors.contains("not a resource library"), errors.constData());
        if (status == 0) {
            QVERIFY(process.readAllStandardOutput().startsWith("ready_ms="));
        } else {
            QVERIFY2(
                errors.contains("Failed opening DLL : " + kLibraryName.toLatin1() + "\r\nError: "),
                errors.constData());
        }
    }

    // -platform reaches Qt: with a platform that does not exist in the
    // environment, the option's one is the one used.
    void qtsOwnOptionsReachQt() {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        process.setProcessEnvironment(environment);
        process.start(kProgram, {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                 QStringLiteral("--simulate"), QStringLiteral("--bench=ready")});
        QVERIFY(process.waitForFinished(30000));
        const QByteArray errors = process.readAllStandardError();
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(process.readAllStandardOutput().startsWith("ready_ms="), errors.constData());
    }

    // Another program holds the virtual mouse's state file: the skinned box
    // says so until the file is free, or until Quit.
    void theStateLockIsShownInAWindow_data() {
        QTest::addColumn<bool>("quit");
        QTest::newRow("the other program ends") << false;
        QTest::newRow("Quit") << true;
    }
    void theStateLockIsShownInAWindow() {
        QFETCH(bool, quit);
        QTemporaryDir folder;
        const QString state = folder.filePath(QStringLiteral("mouse.json"));
        std::string error;
        auto held = platform::FileLock::Acquire(state.toStdString(), error);
        QVERIFY2(held, error.c_str());
        QString shown;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* box = dynamic_cast<skin::SkinMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            look.stop();
            shown = box->TextLines().join(QLatin1Char('\n'));
            box->grab().save(QStringLiteral("/tmp/statebox.png"));
            if (quit) {
                box->Button(0)->Click();
            } else {
                held.reset();
            }
        });
        look.start(10);
        bool quitWaiting = false;
        const auto lock = app::WaitForStateLock(state.toStdString(), error, quitWaiting);
        // All of it, down to its last line.
        QVERIFY2(shown.startsWith(QStringLiteral("Another program is using")) &&
                     shown.endsWith(QStringLiteral("The start goes on when it ends.")),
                 qPrintable(shown));
        QCOMPARE(quitWaiting, quit);
        QCOMPARE(lock != nullptr, !quit);
    }
};

int RunShellFaultsTest(int argc, char** argv) {
    ShellFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace zul::test

#include "ShellFaultsTest.moc"
