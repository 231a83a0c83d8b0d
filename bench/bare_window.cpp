// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick of zul-config's start: a bare Qt 6 window of the main
// window's size, built with the same flags. --bench=mapped prints the
// milliseconds to its first mapped window and ends; --bench=idle prints its
// resident memory (kB) after 3 s shown and ends.
#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

class MappedProbe final : public QObject {
  public:
    explicit MappedProbe(Clock::time_point start) : start_(start) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            std::printf("mapped_ms=%.1f\n",
                        std::chrono::duration<double, std::milli>(Clock::now() - start_).count());
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }

  private:
    Clock::time_point start_;
};

}  // namespace

int main(int argc, char** argv) {
    const auto start = Clock::now();
    const bool idle = argc > 1 && std::strcmp(argv[1], "--bench=idle") == 0;
    QApplication app(argc, argv);
    QDialog window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setWindowFlag(Qt::FramelessWindowHint, true);
    window.setFixedSize(641, 512);
    MappedProbe probe(start);
    if (!idle) {
        app.installEventFilter(&probe);
    } else {
        QTimer::singleShot(3000, &window, [&window] {
            std::printf("rss_kb=%ld\n", ResidentKb());
            window.done(0);
        });
    }
    window.exec();
    return 0;
}
