// SPDX-License-Identifier: GPL-2.0-or-later
// zul-skin-gallery: one window with every skinned control in every state.
//   zul-skin-gallery                      shows the window
//   zul-skin-gallery --render FILE        paints the window off screen into FILE
//   zul-skin-gallery --screenshot FILE    shows the window and photographs the screen
//   zul-skin-gallery --compare A B [DIFF] compares two pictures of the window
//   zul-skin-gallery --idle SECONDS       shows the window, leaves it alone and
//                                         reports its paints and CPU time
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

#include "GalleryWindow.h"
#include "ImageCompare.h"

namespace {

// Every wait of the screenshot is bounded.
constexpr int kExposeTimeoutMs = 10000;
constexpr int kSettleMs = 500;

int Fail(const QString& message) {
    std::fprintf(stderr, "zul-skin-gallery: %s\n", qPrintable(message));
    return 1;
}

int Render(const QString& file) {
    zul::skin::GalleryWindow window;
    window.ensurePolished();
    if (!window.grab().save(file)) {
        return Fail(QStringLiteral("cannot write %1").arg(file));
    }
    return 0;
}

int Screenshot(QApplication& app, const QString& file) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return Fail(QStringLiteral("no screen: is a display running?"));
    }
    // The pointer stays clear of the window so that nothing shows a hover look by chance.
    QCursor::setPos(screen, screen->geometry().bottomRight());
    zul::skin::GalleryWindow window;
    window.setWindowFlag(Qt::FramelessWindowHint, true);
    window.move(0, 0);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) {
        if (waited.elapsed() > kExposeTimeoutMs) {
            return Fail(
                QStringLiteral("the window was not shown within %1 ms").arg(kExposeTimeoutMs));
        }
        app.processEvents(QEventLoop::AllEvents, 50);
    }
    QTimer settle;
    settle.setSingleShot(true);
    settle.start(kSettleMs);
    while (settle.isActive()) {
        app.processEvents(QEventLoop::AllEvents, 50);
    }
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const QPixmap shot =
        screen->grabWindow(0, origin.x(), origin.y(), window.width(), window.height());
    if (shot.isNull() || !shot.save(file)) {
        return Fail(QStringLiteral("cannot take or write the screenshot %1").arg(file));
    }
    return 0;
}

// Counts the paints of every widget of the application.
class PaintCounter : public QObject {
  public:
    long long paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for `ms`, sleeping while nothing happens.
void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Idle must mean no paints and no CPU: after the window has settled, nothing
// may paint and the process may use no more than a sliver of a core.
int Idle(QApplication& app, int seconds) {
    zul::skin::GalleryWindow window;
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) {
        if (waited.elapsed() > kExposeTimeoutMs) {
            return Fail(QStringLiteral("the window was not shown"));
        }
        app.processEvents(QEventLoop::AllEvents, 50);
    }
    RunFor(kSettleMs);
    PaintCounter counter;
    app.installEventFilter(&counter);
    const double cpuBefore = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    RunFor(seconds * 1000);
    const double cpu = CpuSeconds() - cpuBefore;
    const double share = 100.0 * cpu / (static_cast<double>(wall.elapsed()) / 1000.0);
    std::printf("idle %d s: %lld paints, %.3f s CPU (%.2f %% of a core)\n", seconds, counter.paints,
                cpu, share);
    return counter.paints == 0 && share < 1.0 ? 0 : 1;
}

int Compare(const QString& a, const QString& b, const QString& diffFile) {
    QImage diff;
    const zul::skin::CompareResult result = zul::skin::ComparePictures(QImage(a), QImage(b), &diff);
    if (!diffFile.isEmpty() && !diff.isNull()) {
        diff.save(diffFile);
    }
    std::printf("%lld of %lld pixels differ\n", static_cast<long long>(result.differingPixels),
                static_cast<long long>(result.totalPixels));
    if (!result.same) {
        return Fail(QStringLiteral("%1 and %2 do not match: %3").arg(a, b, result.reason));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // One style everywhere, whatever the desktop's theme, so that pictures compare.
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QStringList args = QApplication::arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--render")) {
        return Render(args[2]);
    }
    if (args.size() >= 3 && args[1] == QLatin1String("--screenshot")) {
        return Screenshot(app, args[2]);
    }
    if (args.size() >= 3 && args[1] == QLatin1String("--idle")) {
        return Idle(app, std::max(1, args[2].toInt()));
    }
    if (args.size() >= 4 && args[1] == QLatin1String("--compare")) {
        return Compare(args[2], args[3], args.size() >= 5 ? args[4] : QString());
    }
    if (args.size() > 1) {
        return Fail(QStringLiteral("unknown arguments; see the head of main.cpp"));
    }
    zul::skin::GalleryWindow window;
    window.show();
    return QApplication::exec();
}
