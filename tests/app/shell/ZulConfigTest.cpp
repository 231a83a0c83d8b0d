// SPDX-License-Identifier: GPL-2.0-or-later
// zul-config end to end, and its single instance: one running copy per user;
// a second copy is answered and brings the first forward; a socket left by a
// crashed copy does not stop a start (in process against the real main window,
// and with zul-config itself).
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QProcess>
#include <QtTest>
#include <atomic>
#include <thread>

#include "../main/WindowFixture.h"
#include "app/shell/SingleInstance.h"
#include "platform/FileLock.h"
#include "platform/InstanceSocket.h"
#include "support/PrivateHome.h"

namespace zul::test {

namespace {

using Outcome = app::SingleInstance::Outcome;

// A socket file that nobody listens on, as a crashed copy leaves it.
bool MakeStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

// Whether a copy listens on the socket: a connection is taken.
bool Listening(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const bool connected =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

// A second copy's start, from another thread while this one answers.
struct SecondCopy {
    explicit SecondCopy(const QString& name) {
        thread = std::thread([this, name] {
            app::SingleInstance instance(name);
            outcome = instance.Start();
            done = true;
        });
    }
    ~SecondCopy() { thread.join(); }
    std::atomic<bool> done{false};
    std::atomic<app::SingleInstance::Outcome> outcome{app::SingleInstance::Outcome::kFirst};
    std::thread thread;
};

}  // namespace

class ZulConfigTest : public QObject {
    Q_OBJECT

  private:
    QString Name() const {
        return QDir(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")))
            .filePath(QStringLiteral("QuorvaneZul_UI"));
    }

  private Q_SLOTS:
    void cleanup() { QFile::remove(Name()); }

    void theSocketIsPerUser() { QCOMPARE(app::InstanceSocketName(), Name()); }

    void aSecondCopyIsAnsweredAndBringsTheFirstForward() {
        WindowRig rig;
        QVERIFY(rig.Start());
        app::SingleInstance first(Name());
        QCOMPARE(first.Start(), Outcome::kFirst);
        first.SetHandlers([&](quint32 request) { return rig.window->OnInstanceRequest(request); },
                          [&] { rig.window->BringToFront(); });
        rig.window->showMinimized();
        QVERIFY(rig.window->isMinimized());
        SecondCopy second(Name());
        QTRY_VERIFY(second.done);
        QCOMPARE(second.outcome.load(), Outcome::kRaised);
        QTRY_VERIFY(!rig.window->isMinimized());
    }

    // On Wayland the copy the user started holds the activation token; the
    // running copy must come to the front with it, as Qt reads it from
    // XDG_ACTIVATION_TOKEN when the window asks to be activated.
    void theSecondCopysActivationTokenReachesTheFirst() {
        qunsetenv("XDG_ACTIVATION_TOKEN");
        app::SingleInstance first(Name());
        QCOMPARE(first.Start(), Outcome::kFirst);
        QByteArray seen = "(not raised)";
        first.SetHandlers(
            [](quint32 request) {
                return request == app::kInstanceRequest ? app::kInstanceAnswer : quint32{0};
            },
            [&] { seen = qgetenv("XDG_ACTIVATION_TOKEN"); });
        // A link left in the token's place is replaced, never written through.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        QVERIFY(QFile::link(target, Name() + QStringLiteral(".activation")));
        for (const QByteArray& token : {QByteArray("token-from-the-launcher"), QByteArray()}) {
            seen = "(not raised)";
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(token));
            QProcess second;
            second.setProcessEnvironment(env);
            second.setProcessChannelMode(QProcess::ForwardedChannels);
            second.start(QStringLiteral(ZUL_CONFIG), {QStringLiteral("--simulate")});
            QVERIFY(second.waitForFinished(10000));
            QCOMPARE(second.exitCode(), 0);
            QTRY_VERIFY(seen != "(not raised)");
            QCOMPARE(seen, token);
            qunsetenv("XDG_ACTIVATION_TOKEN");
        }
        QVERIFY(!QFileInfo::exists(Name() + QStringLiteral(".activation")));
        QVERIFY(!QFileInfo::exists(target));
    }

    void aCopyWithoutItsWindowYetEndsTheSecondWithoutEffect() {
        app::SingleInstance first(Name());
        QCOMPARE(first.Start(), Outcome::kFirst);
        int raised = 0;
        first.SetHandlers([](quint32) { return quint32{0}; }, [&] { ++raised; });
        SecondCopy second(Name());
        QTRY_VERIFY(second.done);
        QCOMPARE(second.outcome.load(), Outcome::kStarting);
        QCoreApplication::processEvents();
        QCOMPARE(raised, 0);
    }

    // A client that floods the socket with raise requests: one raise for it,
    // then it is dropped; the window's thread is not held up by it and the
    // copy goes on answering.
    void aRaiseFloodIsBounded() {
        app::SingleInstance first(Name());
        QCOMPARE(first.Start(), Outcome::kFirst);
        QWidget window;
        window.show();
        int raised = 0;
        first.SetHandlers(
            [](quint32 request) {
                return request == app::kInstanceRequest ? app::kInstanceAnswer : quint32{0};
            },
            [&] {
                ++raised;
                window.raise();
                window.activateWindow();
            });
        // The longest time the window's thread went without a tick.
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout,
                [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        std::atomic<bool> flooded{false};
        std::atomic<qint64> sent{0};
        const QByteArray socket = QFile::encodeName(Name());
        std::thread flood([&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, socket.constData(),
                        static_cast<std::size_t>(socket.size()));
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                std::vector<quint32> raises(4096, qToLittleEndian(app::kRaiseRequest));
                constexpr qint64 kFlood = qint64{4} << 20;
                while (sent < kFlood) {
                    const ssize_t n = ::send(fd, raises.data(), raises.size() * 4, MSG_NOSIGNAL);
                    if (n <= 0) {
                        break;  // hung up on
                    }
                    sent += n;
                }
            }
            ::close(fd);
            flooded = true;
        });
        sinceTick.start();
        tick.start(10);
        QTRY_VERIFY_WITH_TIMEOUT(flooded.load(), 30000);
        QTest::qWait(300);  // what was queued has run
        tick.stop();
        flood.join();
        QVERIFY2(longestGap < 100, qPrintable(QStringLiteral("%1 ms").arg(longestGap)));
        QCOMPARE(raised, 1);
        QVERIFY2(sent < (qint64{4} << 20), qPrintable(QString::number(sent.load())));
        // Still answering, at once.
        QElapsedTimer asked;
        asked.start();
        auto connection = platform::InstanceConnection::Connect(socket.toStdString(),
                                                                std::chrono::milliseconds{0});
        QVERIFY(connection);
        QCOMPARE(connection->Ask(app::kInstanceRequest, std::chrono::milliseconds{100}),
                 std::optional<std::uint32_t>(app::kInstanceAnswer));
        QVERIFY(asked.elapsed() < 100);
    }

    // Another user's program at the socket's place answers as a running copy
    // would: it is not trusted, with the lock free (its place is taken) and
    // with the lock held (this copy starts anyway).
    void anotherUsersListenerIsNotTrusted_data() {
        QTest::addColumn<bool>("lockHeld");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("lock free") << false << Outcome::kFirst;
        QTest::newRow("lock held") << true << Outcome::kNotAnswering;
    }
    void anotherUsersListenerIsNotTrusted() {
        QFETCH(bool, lockHeld);
        QFETCH(Outcome, outcome);
        if (::geteuid() != 0) {
            QSKIP("only root can run a listener as another user");
        }
        // A folder the other user may reach and write to, as a shared one would be.
        QTemporaryDir folder(QStringLiteral("/tmp/zul-shared-XXXXXX"));
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777)));
        const QString socket = folder.filePath(QStringLiteral("QuorvaneZul_UI"));
        const QByteArray path = QFile::encodeName(socket);
        const QByteArray lockPath = path + ".lock";
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            // Only system calls from here: the other user's listener, which
            // answers every request as a running copy does.
            ::close(ready[0]);
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
                ::_exit(2);
            }
            if (lockHeld) {
                const int lock = ::open(lockPath.constData(), O_RDWR | O_CREAT, 0666);
                if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
                    ::_exit(3);
                }
            }
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
            if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                ::chmod(path.constData(), 0777) != 0 || ::listen(fd, 8) != 0) {
                ::_exit(4);
            }
            (void)!::write(ready[1], "1", 1);
            for (;;) {
                const int client = ::accept(fd, nullptr, nullptr);
                if (client < 0) {
                    continue;
                }
                unsigned char word[4];
                while (::recv(client, word, 4, MSG_WAITALL) == 4) {
                    const std::uint32_t answer = qToLittleEndian(app::kInstanceAnswer);
                    (void)!::send(client, &answer, 4, MSG_NOSIGNAL);
                }
                ::close(client);
            }
        }
        ::close(ready[1]);
        char started = 0;
        const bool listening = ::read(ready[0], &started, 1) == 1;
        ::close(ready[0]);
        app::SingleInstance instance(socket);
        const Outcome got = listening ? instance.Start() : Outcome::kRaised;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        QVERIFY(listening);
        QCOMPARE(got, outcome);
        QVERIFY2(instance.Note().contains(QStringLiteral("user 65534")),
                 qPrintable(instance.Note()));
    }

    void aStaleSocketDoesNotStopAStart() {
        QVERIFY(MakeStaleSocket(Name()));
        app::SingleInstance instance(Name());
        QCOMPARE(instance.Start(), Outcome::kFirst);
        QVERIFY(instance.Note().isEmpty());
        SecondCopy second(Name());
        QTRY_VERIFY(second.done);
        QCOMPARE(second.outcome.load(), Outcome::kStarting);
    }

    void zulConfigEndToEnd() {
        // The first copy starts over a stale socket and stays until it is ended.
        QVERIFY(MakeStaleSocket(Name()));
        QProcess first;
        first.setProcessChannelMode(QProcess::ForwardedChannels);
        first.start(QStringLiteral(ZUL_CONFIG), {QStringLiteral("--simulate")});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(Listening(Name()), 10000);

        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(QStringLiteral(ZUL_CONFIG), {QStringLiteral("--simulate")});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        QVERIFY(first.waitForFinished(10000));
    }

    void withoutTheResourceLibraryTheProgramEndsWithStatusOne() {
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("zul-config"));
        QVERIFY(QFile::copy(QStringLiteral(ZUL_CONFIG), copy));
        QProcess program;
        program.start(copy, {QStringLiteral("--simulate")});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 1);
        const QByteArray error = program.readAllStandardError();
        QVERIFY2(error.contains("Failed opening DLL : VID_1209&PID_3170&MI_02.dll\r\nError: "),
                 error.constData());
    }

    void commandLine() {
        QProcess program;
        program.start(QStringLiteral(ZUL_CONFIG), {QStringLiteral("--version")});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardOutput(), QByteArray("zul-config 1.4.2\n"));
        program.start(QStringLiteral(ZUL_CONFIG), {QStringLiteral("--simulate-latency=x")});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(program.readAllStandardError().contains("Usage: zul-config"));
        // In the user's language, the complaint as the usage.
        QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
        german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        program.setProcessEnvironment(german);
        program.start(QStringLiteral(ZUL_CONFIG), {QStringLiteral("--bogus")});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 2);
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(said.startsWith(
                     QStringLiteral("zul-config: unbekannte Option „--bogus“\nAufruf: zul-config")),
                 qPrintable(said));
    }

    void traceAndTheVirtualMousesStateFile() {
        QTemporaryDir folder;
        const QString state = folder.filePath(QStringLiteral("mouse.json"));
        QProcess program;
        program.start(QStringLiteral(ZUL_CONFIG),
                      {QStringLiteral("--simulate=") + state, QStringLiteral("--trace"),
                       QStringLiteral("--bench=ready")});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardOutput().startsWith("ready_ms="));
        QList<QByteArray> lines;
        for (const QByteArray& line : program.readAllStandardError().split('\n')) {
            if (line.startsWith("set ") || line.startsWith("get ")) {
                lines << line;
            }
        }
        // The handshake goes first: command 0x13 in the third byte of its report.
        QVERIFY(lines.size() > 40);
        QVERIFY2(lines[0].startsWith("set 000013"), lines[0].constData());
        QCOMPARE(lines[0].size(), 4 + 130);
        QVERIFY(lines[1].startsWith("get "));
        // The virtual mouse's state was kept for the next run.
        QVERIFY(QFileInfo(state).size() > 0);
    }

    // The state file is held from load to save, as zulctl holds it: while
    // another program holds it, zul-config says so and waits.
    void theStateFileIsTakenInTurn() {
        QTemporaryDir folder;
        const QString state = folder.filePath(QStringLiteral("mouse.json"));
        std::string error;
        auto held = platform::FileLock::Acquire(state.toStdString(), error);
        QVERIFY2(held, error.c_str());
        QProcess program;
        program.start(QStringLiteral(ZUL_CONFIG),
                      {QStringLiteral("--simulate=") + state, QStringLiteral("--bench=ready")});
        QVERIFY(program.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT(
            (said += program.readAllStandardError())
                .contains("waiting for another program that uses the same state file"),
            10000);
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(!QFileInfo::exists(state));
        held.reset();
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QFileInfo(state).size() > 0);
    }
};

}  // namespace zul::test

namespace zul::test {
int RunShellFaultsTest(int argc, char** argv);
}

int main(int argc, char** argv) {
    // Every run has its own home, runtime, data and config folders.
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    zul::test::ZulConfigTest test;
    const int status = QTest::qExec(&test, argc, argv);
    return zul::test::RunShellFaultsTest(argc, argv) | status;
}

#include "ZulConfigTest.moc"
