// SPDX-License-Identifier: GPL-2.0-or-later
// Skinned buttons: looks, clicks, toggling with a mask, sizes, hover help.
#include <QtTest>
#include <algorithm>

#include "SkinTestSupport.h"
#include "skin/SkinButton.h"
#include "skin/SkinImageButton.h"
#include "skin/SkinResourceIds.h"

namespace zul::skin::test {
namespace {

// Ids of the images in the test ImageModule; LoadImages takes -1 (and in one data row 0) for
// images that are not given.
constexpr int kNormal = 1, kPressed = 2, kHover = 3, kDisabled = 4, kMask = 5;

// A 60 x 20 button; its mask is green on the left half only.
ImageModule ButtonImages() {
    ImageModule module;
    module.AddSolid(kNormal, {60, 20}, Qt::gray);
    module.AddSolid(kPressed, {60, 20}, Qt::red);
    module.AddSolid(kHover, {60, 20}, Qt::blue);
    module.AddSolid(kDisabled, {60, 20}, Qt::darkGray);
    // Left half (x < 30) pure green, right half black; the mask tests press at x = 10 and x = 45
    // to land on either side.
    QImage mask(60, 20, QImage::Format_RGB32);
    mask.fill(Qt::black);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            mask.setPixel(x, y, qRgb(0, 255, 0));
        }
    }
    module.bitmaps[kMask] = mask;
    return module;
}

class ButtonTests : public QObject {
    Q_OBJECT

  private slots:
    // Dragged off while held, the button looks normal again and gives no click;
    // dragged back on, it looks pressed and clicks.
    void pressedLookFollowsThePointer() {
        const ImageModule module = ButtonImages();
        QWidget owner;
        // Owned by owner through the Qt parent, so it is deleted with owner at the end of the
        // slot.
        auto* button = new SkinButton(&owner, 12);
        button->LoadImages(kNormal, kPressed, kHover, -1, -1, -1, -1, &module);
        QSignalSpy clicks(button, &SkinButton::clicked);
        Press(button, {5, 5});
        QCOMPARE(button->CurrentLook(), SkinButton::Look::Pressed);
        // x = 100 lies outside the 60-pixel-wide button.
        Drag(button, {100, 5});
        QVERIFY(button->CurrentLook() != SkinButton::Look::Pressed);
        Release(button, {100, 5});
        QCOMPARE(clicks.count(), 0);
        Press(button, {5, 5});
        Drag(button, {100, 5});
        // Moving back inside while still held brings the pressed look back, so the release at (6,
        // 6) counts as a click.
        Drag(button, {6, 6});
        QCOMPARE(button->CurrentLook(), SkinButton::Look::Pressed);
        Release(button, {6, 6});
        QCOMPARE(clicks.count(), 1);
    }

    void captionsFitTheirButtons_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("whole");
        QTest::newRow("CANCEL on a command button") << "CANCEL" << 49 << true;
        QTest::newRow("GET MORE PROFILES") << "GET MORE PROFILES" << 112 << true;
        QTest::newRow("a long topic") << "Windows Double Click Speed" << 130 << true;
        // Sixty W's cannot fit into 49 pixels even at the smallest size, so the drawn text must
        // differ from the caption.
        QTest::newRow("far too long") << QString(60, QLatin1Char('W')) << 49 << false;
    }
    void captionsFitTheirButtons() {
        QFETCH(QString, caption);
        QFETCH(int, room);
        QFETCH(bool, whole);
        SkinButton button;
        button.SetCaption(caption);
        QFont font = button.CaptionFont();
        // FitCaption may shrink the font it is given as well as the text; the checks require the
        // result to fit into room, to be the whole caption exactly when whole is set, and the font
        // to keep a pixel size of at least 9.
        const QString drawn = button.FitCaption(font, room);
        QVERIFY(QFontMetrics(font).horizontalAdvance(drawn) <= room);
        QCOMPARE(drawn == caption, whole);
        QVERIFY(font.pixelSize() >= 9);
    }

    void buttonWithOnlyNormalImageIsInert_data() {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("hover");
        QTest::addColumn<bool>("reacts");
        // Ids of 0 for the pressed and hover images leave the button with its normal image alone.
        QTest::newRow("only a normal image") << 0 << 0 << false;
        QTest::newRow("all images") << kPressed << kHover << true;
    }
    void buttonWithOnlyNormalImageIsInert() {
        QFETCH(int, pressed);
        QFETCH(int, hover);
        QFETCH(bool, reacts);
        const ImageModule module = ButtonImages();
        QWidget owner;
        auto* button = new SkinButton(&owner, 77);
        button->LoadImages(kNormal, pressed, hover, -1, -1, -1, -1, &module);
        button->SetToggle(true);
        Heard heard;
        heard.Listen(button, &SkinButton::toggled, QStringLiteral("toggled"));
        heard.Listen(button, &SkinButton::clicked, QStringLiteral("clicked"));

        Enter(button);
        QCOMPARE(button->CurrentLook() == SkinButton::Look::Hover, reacts);
        Press(button, {5, 5});
        Release(button, {5, 5});
        QCOMPARE(button->IsChecked(), reacts);
        // With no pressed or hover images, the button shows no hover look, stays unchecked and
        // emits nothing; with all images it toggles on and reports it.
        QCOMPARE(button->CurrentLook() == SkinButton::Look::Normal, !reacts);
        // The new state first, then the click.
        QCOMPARE(heard.log, (reacts ? QStringList{"toggled true", "clicked"} : QStringList{}));
    }

    void pressedLookOnlyWhilePressed() {
        const ImageModule module = ButtonImages();
        QWidget owner;
        auto* button = new SkinButton(&owner, 5);
        button->LoadImages(kNormal, kPressed, kHover, kDisabled, -1, -1, -1, &module);
        QSignalSpy clicks(button, &SkinButton::clicked);
        Press(button, {5, 5});
        QCOMPARE(button->CurrentLook(), SkinButton::Look::Pressed);
        // Released outside: no click reaches the owner.
        Release(button, {100, 5});
        QCOMPARE(button->CurrentLook(), SkinButton::Look::Normal);
        QCOMPARE(clicks.count(), 0);
        button->setEnabled(false);
        QCOMPARE(button->CurrentLook(), SkinButton::Look::Disabled);
    }

    void maskDecidesToggle_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("green mask pixel") << QPoint(10, 10) << true;
        // The green left half of the mask allows a toggle at (10, 10); the black right half at
        // (45, 10) does not.
        QTest::newRow("black mask pixel") << QPoint(45, 10) << false;
    }
    void maskDecidesToggle() {
        QFETCH(QPoint, point);
        QFETCH(bool, toggles);
        const ImageModule module = ButtonImages();
        QWidget owner;
        auto* button = new SkinButton(&owner, 9);
        button->LoadImages(kNormal, kPressed, kHover, -1, kMask, -1, -1, &module);
        button->SetToggle(true);
        Heard heard;
        heard.Listen(button, &SkinButton::toggled, QStringLiteral("toggled"));
        Click(button, point);
        QCOMPARE(button->IsChecked(), toggles);
        // The owner hears of the (possibly unchanged) state either way.
        QCOMPARE(heard.log, QStringList{toggles ? "toggled true" : "toggled false"});
    }

    void lockedToggleKeepsItsState() {
        const ImageModule module = ButtonImages();
        QWidget owner;
        auto* button = new SkinButton(&owner, 9);
        button->LoadImages(kNormal, kPressed, kHover, -1, -1, -1, -1, &module);
        button->SetToggle(true);
        button->SetToggleLocked(true);
        QSignalSpy toggled(button, &SkinButton::toggled);
        QSignalSpy clicks(button, &SkinButton::clicked);
        Click(button, {5, 5});
        // The lock keeps the button unchecked even though the click was taken.
        QVERIFY(!button->IsChecked());
        // Still a click, but no toggle to tell of.
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(clicks.count(), 1);
    }

    // A check box whose disabled looks are its enabled images is drawn
    // dimmed while disabled, checked or not, and as before once enabled.
    void checkBoxWithoutDisabledImagesIsDimmedWhileDisabled() {
        QWidget owner;
        auto* box = new SkinButton(&owner, 1);
        // No image module is passed, so the ids name the program's own check-box images; the
        // disabled looks reuse the enabled ones, which is what calls for the dimming.
        box->LoadImages(res::kCheckNormal, res::kCheckChecked, res::kCheckHover, res::kCheckNormal,
                        -1, res::kCheckChecked, res::kCheckChecked);
        box->SetToggle(true);
        box->SetDimmedWhenDisabled(true);
        for (const bool checked : {false, true}) {
            box->SetChecked(checked);
            box->setEnabled(true);
            const QImage usable = box->grab().toImage();
            box->setEnabled(false);
            const QImage disabled = box->grab().toImage();
            box->setEnabled(true);
            // Enabling again draws exactly what was drawn before disabling, so dimming leaves
            // nothing behind.
            QCOMPARE(box->grab().toImage(), usable);
            QVERIFY(disabled != usable);
            // Half strength over the same background: half the contrast.
            const auto contrast = [](const QImage& image) {
                int low = 255;
                int high = 0;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        low = std::min(low, qGray(image.pixel(x, y)));
                        high = std::max(high, qGray(image.pixel(x, y)));
                    }
                }
                return high - low;
            };
            // Asks for disabled contrast below two thirds of usable contrast. With usable 120 and
            // disabled 60 (exactly half): 180 < 240, which passes.
            QVERIFY2(
                contrast(disabled) * 3 < contrast(usable) * 2,
                qPrintable(
                    QStringLiteral("%1 against %2").arg(contrast(disabled)).arg(contrast(usable))));
        }
    }

    void buttonTakesItsImageSize() {
        QWidget owner;
        auto* button = new SkinButton(&owner, 1);
        button->setGeometry(30, 40, 10, 10);
        button->LoadImages(res::kButtonANormal, res::kButtonAPressed, res::kButtonAHover, -1);
        // The image size (49 x 24) replaces the 10 x 10 set before, while the position stays at
        // (30, 40).
        QCOMPARE(button->geometry(), QRect(30, 40, 49, 24));
        // A fixed size then overrides the image size, again at the same position.
        button->SetFixedButtonSize({70, 30});
        QCOMPARE(button->geometry(), QRect(30, 40, 70, 30));
    }

    void programImagesHaveTheirSizes_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QSize>("size");
        for (int id : {148, 149, 164}) {
            // Each row pairs a resource id with the size LoadBitmap must return for it.
            QTest::addRow("close %d", id) << id << QSize(23, 16);
        }
        QTest::newRow("bar piece") << 646 << QSize(31, 19);
        QTest::newRow("bar track") << 647 << QSize(291, 21);
        QTest::newRow("message box") << 648 << QSize(358, 143);
        for (int id = 658; id <= 663; ++id) {
            QTest::addRow("button %d", id) << id << QSize(49, 24);
        }
    }
    void programImagesHaveTheirSizes() {
        QFETCH(int, id);
        QFETCH(QSize, size);
        QCOMPARE(LoadBitmap(id).size(), size);
    }

    void magentaIsTransparentAfterLoading() {
        ImageModule module;
        QImage image(4, 1, QImage::Format_RGB32);
        // Everything but pixel (0, 0) is pure magenta, which must come out fully transparent; the
        // one other colour stays opaque.
        image.fill(qRgb(255, 0, 255));
        image.setPixel(0, 0, qRgb(10, 20, 30));
        module.bitmaps[1] = image;
        const QImage keyed = LoadKeyedPixmap(1, &module).toImage();
        QCOMPARE(qAlpha(keyed.pixel(0, 0)), 255);
        QCOMPARE(qAlpha(keyed.pixel(1, 0)), 0);
    }

    void helpNotificationOncePerEntry() {
        const ImageModule module = ButtonImages();
        QWidget owner;
        auto* button = new SkinButton(&owner, 3);
        button->LoadImages(kNormal, kPressed, kHover, -1, -1, -1, -1, &module);
        button->SetDescription(QStringLiteral("Switches the profile"));
        QSignalSpy help(button, &SkinButton::hoverHelp);
        Enter(button);
        // Moves within the button after entering give no further help signal: one per entry.
        for (int x = 1; x < 20; x += 3) {
            Move(button, {x, 5});
        }
        QCOMPARE(help.count(), 1);
        Leave(button);
        // A second Leave without an Enter in between must not count as a new entry.
        Leave(button);
        Enter(button);
        QCOMPARE(help.count(), 2);
        QCOMPARE(help.at(1).at(0).toString(), QStringLiteral("Switches the profile"));

        // With an empty description, entering again sends no help at all.
        button->SetDescription({});
        Leave(button);
        Enter(button);
        QCOMPARE(help.count(), 2);
    }

    void compressedImagesNeedAllFour() {
        ImageModule module;
        module.AddPng(11, {30, 12}, Qt::green);
        module.AddPng(12, {30, 12}, Qt::red);
        SkinButton button;
        // Fails because id 13 is not in the module; with 0 in that place the same call succeeds,
        // and the button takes the 30 x 12 image size.
        QVERIFY(!button.LoadCompressedImages(11, 12, 13, 0, &module));
        QVERIFY(button.LoadCompressedImages(11, 12, 0, 0, &module));
        QCOMPARE(button.size(), QSize(30, 12));
        // The program's own resources carry no compressed images.
        QVERIFY(!button.LoadCompressedImages(148, 164, 149, 0));
    }

    void bitmapButtonSwitchesImages() {
        ImageModule module;
        module.AddSolid(1, {24, 24}, Qt::gray);
        module.AddSolid(2, {24, 24}, Qt::red);
        QWidget owner;
        auto* button = new SkinImageButton(&owner, 8);
        QVERIFY(button->LoadImages(1, 2, &module));
        QCOMPARE(button->size(), QSize(24, 24));
        // With two images loaded, selecting 2 sticks, while selecting 7 leaves image 1 selected.
        button->SelectImage(2);
        QCOMPARE(button->SelectedImage(), 2);
        button->SelectImage(7);
        QCOMPARE(button->SelectedImage(), 1);
    }
};

}  // namespace

// Runs every private slot of ButtonTests with the given command line and returns QTest::qExec's
// result, nonzero when a test failed.
int RunButtonTests(int argc, char** argv) {
    ButtonTests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zul::skin::test

#include "ButtonTests.moc"
