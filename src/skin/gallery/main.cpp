// zul-skin-gallery: one window with every skinned control in every state.
//   zul-skin-gallery                      shows the window
//   zul-skin-gallery --render FILE        paints the window off screen into FILE
//   zul-skin-gallery --screenshot FILE    shows the window and photographs the screen
//   zul-skin-gallery --compare A B [DIFF] compares two pictures of the window
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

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
