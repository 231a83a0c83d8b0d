// SPDX-License-Identifier: GPL-2.0-or-later
// Photographs the Hardware settings, Windows settings (with each line of where
// its values go) and Options sections, and the advice panel with its list,
// the keyboard on a topic, and each topic open, in the real main window over
// the virtual mouse, in a real X window:
//   settings_screenshots <output folder>
// Fails when a picture could not be taken or shows nothing of its controls.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <set>

#include "InWindowSupport.h"
#include "app/settings/AdviceContents.h"
#include "app/settings/AdviceTexts.h"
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

// The mouse's state for the pictures: a few values away from the defaults.
sim::MouseState PictureState() {
    sim::MouseState state = sim::MouseState::Defaults();
    auto& block1 = state.blocks[0][0];
    block1[4] = 960 & 0xFF;  // report rate 960, frame bytes 10-11
    block1[5] = 960 >> 8;
    block1[10] = 1;    // acceleration on, frame byte 16
    block1[11] = 25;   // 25 %, frame byte 17
    block1[13] = 120;  // Glideline level 4, frame byte 19
    block1[14] = 130;  // Steadix level 6, frame byte 20
    return state;
}

bool Ready(bool started) {
    if (!started || !QTest::qWaitFor([] { return Flags().initialLoadDone != 0; }, kReadyMs)) {
        std::fprintf(stderr, "the main window did not get ready\n");
        return false;
    }
    return true;
}

// "WINDOWS POINTER SPEED" -> "windows-pointer-speed".
QString FileWord(const char* title) {
    QString word = QString::fromLatin1(title).toLower();
    word.replace(QLatin1Char(' '), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('-'));
    return word;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_screenshots <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QRect sectionArea(2, 62, 638, 349);
    const QRect panelArea(643, 79, 173, 316);
    bool ok = true;
    {
        zul::test::WindowRig rig(PictureState());
        if (!Ready(rig.Start())) {
            return 1;
        }
        QWidget* window = rig.window.get();
        Press(rig.window->Button(kSectionHardware));
        ok = Photograph(window, out.filePath("settings-hardware.png"), sectionArea) && ok;
        Press(rig.window->Button(kSectionWindows));
        ok = Photograph(window, out.filePath("settings-windows.png"), sectionArea) && ok;
        Press(rig.window->Button(kSectionOptions));
        ok = Photograph(window, out.filePath("settings-options.png"), sectionArea) && ok;
        // The keyboard on the open strip, and then on a topic, shows its mark.
        window->activateWindow();
        if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, kReadyMs)) {
            std::fprintf(stderr, "the main window did not get the keyboard\n");
            return 1;
        }
        rig.window->Button(kIdAdviceOpen)->setFocus(Qt::TabFocusReason);
        ok = Photograph(window, out.filePath("settings-advice-strip-keyboard.png"), sectionArea) &&
             ok;
        window->setFocus(Qt::OtherFocusReason);
        Press(rig.window->Button(kIdAdviceOpen));
        ok = Photograph(window, out.filePath("settings-advice-list.png"), panelArea) && ok;
        auto* longest = ById<skin::SkinButton>(window, 1157);
        if (longest == nullptr) {
            return 1;
        }
        longest->setFocus(Qt::TabFocusReason);
        ok = Photograph(window, out.filePath("settings-advice-keyboard.png"), panelArea) && ok;
        window->setFocus(Qt::OtherFocusReason);
        for (const AdviceTopic& topic : AdviceTopics()) {
            auto* button = ById<skin::SkinButton>(window, topic.id);
            auto* title = ById<skin::SkinButton>(window, AdviceContents::kTitleId);
            if (button == nullptr || title == nullptr) {
                return 1;
            }
            Press(button);
            ok =
                Photograph(window,
                           out.filePath(
                               QStringLiteral("settings-advice-%1.png").arg(FileWord(topic.title))),
                           panelArea) &&
                ok;
            Press(title);
        }
        // The keyboard on the back arrow of a topic's title.
        Press(ById<skin::SkinButton>(window, 1151));
        ById<skin::SkinButton>(window, AdviceContents::kTitleId)->setFocus(Qt::TabFocusReason);
        ok =
            Photograph(window, out.filePath("settings-advice-title-keyboard.png"), panelArea) && ok;
    }
    {
        // Where GNOME's settings are used: the wheel goes to the program's file.
        zul::test::WindowRig rig(PictureState());
        if (!Ready(StartWithPlace(rig, PointerPlace::kGnome))) {
            return 1;
        }
        Press(rig.window->Button(kSectionWindows));
        ok =
            Photograph(rig.window.get(), out.filePath("settings-windows-gnome.png"), sectionArea) &&
            ok;
    }
    return ok ? 0 : 1;
}
