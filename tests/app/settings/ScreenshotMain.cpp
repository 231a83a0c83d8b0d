// Photographs the Hardware settings and Windows settings sections and the
// advice panel open on a topic, in a real X window, on the stand-in window:
//   settings_screenshots <output folder>
// Fails when a picture could not be taken or shows nothing of its controls.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <set>

#include "TestSupport.h"
#include "app/settings/AdviceContents.h"
#include "app/settings/HardwareSection.h"
#include "app/settings/WindowsSection.h"

using namespace zul;
using namespace zul::app;
using namespace zul::app::test;

namespace {

// Distinct colours in `area`: a blank picture has one.
int Colours(const QImage& image, const QRect& area) {
    std::set<QRgb> seen;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            seen.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(seen.size());
}

bool Photograph(QWidget* window, const QString& path, const QRect& mustShow) {
    window->update();
    QTest::qWait(200);  // the X server paints and sends the exposures
    const QImage image = window->grab().toImage();
    const bool saved = image.save(path);
    const int colours = image.isNull() ? 0 : Colours(image, mustShow);
    std::printf("%s: %dx%d, %d colours in the controls' area\n", qPrintable(path), image.width(),
                image.height(), colours);
    return saved && colours > 8;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_screenshots <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    FakeHost host;
    LoadProfiles(host, [](ProfileRecord& r) {
        r.buttons.cpiLevels[0] = 1200;
        r.settings.reportRate = 960;
        r.settings.angleSnapping = 120;
        r.settings.jitterCorrection = 130;
        r.settings.accelerationEnabled = 1;
        r.settings.accelerationPercent = 25;
        r.settings.enhancePointerPrecision = 1;
    });
    HardwareSection hardware;
    WindowsSection windows(PointerPlace::kGnome);
    AdviceContents panel;
    host.Add(hardware);
    host.Add(windows);
    host.AddPanel(panel);
    windows.SetShown(false);
    QWidget* window = host.Window();
    window->setFixedSize(641, 512);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    const QRect sectionArea(2, 62, 638, 349);
    bool ok = Photograph(window, out.filePath("settings-hardware.png"), sectionArea);

    hardware.SetShown(false);
    windows.SetShown(true);
    ok = Photograph(window, out.filePath("settings-windows.png"), sectionArea) && ok;

    window->setFixedSize(841, 512);
    panel.SetOpen(true);
    QTest::mouseClick(panel.TopicButton(1151), Qt::LeftButton, {}, QPoint(20, 8));
    ok = panel.TextShown() && ok;
    ok = Photograph(window, out.filePath("settings-advice.png"), QRect(643, 79, 173, 316)) && ok;
    return ok ? 0 : 1;
}
