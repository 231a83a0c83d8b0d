// SPDX-License-Identifier: GPL-2.0-or-later
// The main window at twice the scale (QT_SCALE_FACTOR=2) on a real X server
// (Xvfb): the screen shows the library's 2x pictures, so the captions drawn
// into them are sharp; the window keeps its logical size and shape, no key
// colour shows, and the X server's own clicks at the controls' logical places
// still reach them.
#include <QtTest>
#include <set>

#include "../WindowFixture.h"
#include "XPointer.h"
#include "device/CommandBytes.h"
#include "skin/SkinButton.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinSlider.h"
#include "support/PrivateHome.h"

namespace zul::test {

constexpr int kReadyMs = 10000;
constexpr qreal kRatio = 2.0;

class HiDpiX11Test : public QObject {
    Q_OBJECT

  private:
    static void StartReady(WindowRig& rig) {
        zul::test::StartReady(rig);
        rig.window->move(20, 20);
        QTRY_COMPARE(rig.window->pos(), QPoint(20, 20));
    }
    // What the screen shows of `area` (logical, in `widget`), at the screen's
    // own resolution.
    static QImage OnScreen(const QWidget* widget, const QRect& area) {
        const QPoint at = widget->mapToGlobal(area.topLeft());
        QImage pixels = QGuiApplication::primaryScreen()
                            ->grabWindow(0, at.x(), at.y(), area.width(), area.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
        pixels.setDevicePixelRatio(1.0);
        return pixels;
    }
    // The X server's pixel under the logical screen point `at`.
    static QPoint Native(QPoint at) { return (QPointF(at) * kRatio).toPoint(); }
    static bool MagentaIsh(QRgb p) { return qRed(p) - qGreen(p) > 90 && qBlue(p) - qGreen(p) > 90; }

  private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(qGuiApp->devicePixelRatio(), kRatio);
        QVERIFY2(QGuiApplication::primaryScreen()->geometry().contains(QRect(0, 0, 900, 560)),
                 "the screen must hold the open window at twice the scale (Xvfb 1920x1600)");
    }

    // The logo's letters are drawn into the background: on screen they are
    // the 2x picture itself, not the 1x one enlarged, which would make every
    // 2 x 2 block of screen pixels one colour.
    void theCaptionInThePictureIsSharp() {
        WindowRig rig;
        StartReady(rig);
        QCOMPARE(rig.window->size(), QSize(app::kFoldedWidth, app::kWindowHeight));
        const QRect logo(36, 6, 150, 14);
        const QImage screen = OnScreen(rig.window.get(), logo);
        QCOMPARE(screen.size(), logo.size() * 2);
        const QImage picture = rig.library.Bitmap2x(skin::res::kBackgroundButtons);
        QCOMPARE(picture.size(), rig.library.Bitmap(skin::res::kBackgroundButtons).size() * 2);
        QTRY_COMPARE(OnScreen(rig.window.get(), logo),
                     picture.copy(QRect(logo.topLeft() * 2, logo.size() * 2))
                         .convertToFormat(QImage::Format_RGB32));

        int mixedBlocks = 0;
        for (int y = 0; y + 1 < screen.height(); y += 2) {
            for (int x = 0; x + 1 < screen.width(); x += 2) {
                const QRgb p = screen.pixel(x, y);
                mixedBlocks += screen.pixel(x + 1, y) != p || screen.pixel(x, y + 1) != p ||
                               screen.pixel(x + 1, y + 1) != p;
            }
        }
        QVERIFY2(mixedBlocks > 100, qPrintable(QString::number(mixedBlocks)));
        // Smoothed letters: along a row through them, many shades between the
        // strip and the ink.
        std::set<QRgb> shades;
        const int row = screen.height() / 2;
        for (int x = 0; x < screen.width(); ++x) {
            shades.insert(screen.pixel(x, row));
        }
        QVERIFY2(shades.size() > 12, qPrintable(QString::number(shades.size())));
    }

    // APPLY clicked by the X server at the device pixel under its logical
    // centre: the mouse receives the save, with the value set before.
    void applyAtItsLogicalPlaceApplies() {
        XPointer pointer;
        QVERIFY(pointer.Ok());
        WindowRig rig;
        StartReady(rig);
        rig.mouse.ClearLog();
        rig.window->Editor().SetSlider(Slider::kCpi1, 1234);
        skin::SkinButton* apply = rig.window->Button(app::kIdApply);
        pointer.Click(Native(apply->mapToGlobal(apply->rect().center())));
        QTRY_VERIFY_WITH_TIMEOUT(Flags().saveInProgress != 0 || !rig.Commands().empty(), kReadyMs);
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->isEnabled() && rig.window->Waiting() == nullptr,
                                 kReadyMs);
        const std::vector<std::uint8_t> commands = rig.Commands();
        QVERIFY(std::find(commands.begin(), commands.end(), CMD_SAVE_BEGIN) != commands.end());
        QCOMPARE(commands.back(), std::uint8_t{CMD_SAVE_END});
        QCOMPARE(rig.mouse.State().blocks[0][1][1] | (rig.mouse.State().blocks[0][1][2] << 8),
                 1234);
    }

    // The slider thumb's hit mask is read in logical pixels: a press at the
    // thumb's middle takes it, a press on the track beside it walks.
    void theThumbsMaskHoldsInLogicalPixels() {
        XPointer pointer;
        QVERIFY(pointer.Ok());
        WindowRig rig;
        StartReady(rig);
        QTest::mouseClick(rig.window->Button(app::kSectionHardware), Qt::LeftButton, {},
                          QPoint(5, 5));
        auto* slider = ById<skin::SkinSlider>(rig.window.get(), 1047);
        QVERIFY(slider != nullptr);
        QTRY_VERIFY(slider->isVisible());
        pointer.MoveTo(Native(slider->mapToGlobal(slider->ThumbRect().center())));
        QTRY_VERIFY(slider->underMouse());
        pointer.Left(true);
        QTRY_VERIFY(slider->IsDragging());
        pointer.Left(false);
        QTRY_VERIFY(!slider->IsDragging());
        const QPoint beside(slider->ThumbRect().right() + 40, slider->height() / 2);
        pointer.MoveTo(Native(slider->mapToGlobal(beside)));
        pointer.Left(true);
        QTRY_VERIFY(slider->WalkTimer().isActive());
        QVERIFY(!slider->IsDragging());
        pointer.Left(false);
        QTRY_VERIFY(!slider->WalkTimer().isActive());
    }

    // Every section, folded and open, photographed at twice the scale: the
    // window keeps its logical size, and no pixel of the key colour shows.
    void everySectionAtTwiceTheScale() {
        WindowRig rig;
        StartReady(rig);
        QDir(QStringLiteral(ZUL_SCREENSHOT_DIR)).mkpath(QStringLiteral("."));
        const struct {
            int id;
            const char* name;
        } sections[] = {{app::kSectionButtons, "buttons"},
                        {app::kSectionWindows, "windows"},
                        {app::kSectionHardware, "hardware"},
                        {app::kSectionOptions, "options"}};
        for (const bool open : {false, true}) {
            if (open) {
                QTest::mouseClick(rig.window->Button(app::kIdAdviceOpen), Qt::LeftButton, {},
                                  QPoint(10, 100));
                QTRY_VERIFY(rig.window->AdviceOpen());
            }
            for (const auto& section : sections) {
                QTest::mouseClick(rig.window->Button(section.id), Qt::LeftButton, {}, QPoint(5, 5));
                QTRY_COMPARE(rig.window->width(), open ? app::kOpenWidth : app::kFoldedWidth);
                QCOMPARE(rig.window->height(), app::kWindowHeight);
                QTest::qWait(200);
                const QImage shot = OnScreen(rig.window.get(), rig.window->rect());
                QCOMPARE(shot.size(), rig.window->size() * 2);
                int magenta = 0;
                for (int y = 0; y < shot.height(); ++y) {
                    for (int x = 0; x < shot.width(); ++x) {
                        magenta += MagentaIsh(shot.pixel(x, y));
                    }
                }
                QVERIFY2(
                    magenta == 0,
                    qPrintable(
                        QStringLiteral("%1 magenta pixels in %2").arg(magenta).arg(section.name)));
                QVERIFY(
                    shot.save(QStringLiteral(ZUL_SCREENSHOT_DIR "/scale2-%1-%2.png")
                                  .arg(QString::fromLatin1(section.name),
                                       open ? QStringLiteral("open") : QStringLiteral("folded"))));
            }
        }
    }
};

}  // namespace zul::test

int main(int argc, char** argv) {
    // Every run has its own home, runtime, data and config folders.
    const zul::test::PrivateHome home;
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    zul::test::HiDpiX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "HiDpiX11Test.moc"
