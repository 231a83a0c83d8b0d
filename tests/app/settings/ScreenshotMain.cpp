// Photographs the Hardware settings and Windows settings sections and the
// advice panel open on a topic, in the real main window over the virtual
// mouse, in a real X window:
//   settings_screenshots <output folder>
// Fails when a picture could not be taken or shows nothing of its controls.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <set>

#include "InWindowSupport.h"
#include "skin/SkinButton.h"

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
    QTest::qWait(300);  // the X server paints and sends the exposures
    const QImage image = window->grab().toImage();
    const bool saved = image.save(path);
    const int colours = image.isNull() ? 0 : Colours(image, mustShow);
    std::printf("%s: %dx%d, %d colours in the controls' area\n", qPrintable(path), image.width(),
                image.height(), colours);
    return saved && colours > 8;
}

void Press(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_screenshots <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    sim::MouseState state = sim::MouseState::Defaults();
    auto& block1 = state.blocks[0][0];
    block1[4] = 960 & 0xFF;  // report rate 960, frame bytes 10-11
    block1[5] = 960 >> 8;
    block1[10] = 1;    // acceleration on, frame byte 16
    block1[11] = 25;   // 25 %, frame byte 17
    block1[13] = 120;  // Glideline level 4, frame byte 19
    block1[14] = 130;  // Steadix level 6, frame byte 20
    zul::test::WindowRig rig(state);
    if (!rig.Start() || !QTest::qWaitFor([] { return Flags().initialLoadDone != 0; }, kReadyMs)) {
        std::fprintf(stderr, "the main window did not get ready\n");
        return 1;
    }
    QWidget* window = rig.window.get();
    const QRect sectionArea(2, 62, 638, 349);
    Press(rig.window->Button(kSectionHardware));
    bool ok = Photograph(window, out.filePath("settings-hardware.png"), sectionArea);
    Press(rig.window->Button(kSectionWindows));
    ok = Photograph(window, out.filePath("settings-windows.png"), sectionArea) && ok;
    Press(rig.window->Button(kIdAdviceOpen));
    auto* topic = ById<skin::SkinButton>(window, 1151);
    if (topic == nullptr) {
        return 1;
    }
    Press(topic);
    ok = Photograph(window, out.filePath("settings-advice.png"), QRect(643, 79, 173, 316)) && ok;
    return ok ? 0 : 1;
}
