// SPDX-License-Identifier: GPL-2.0-or-later
// The message box: layout of its buttons, the ninth button, return codes, key
// capture with Set-1 scan codes.
#include <QDir>
#include <QtTest>

#include "SkinTestSupport.h"
#include "platform/ScanCodes.h"
#include "skin/HoverHelp.h"
#include "skin/SkinButton.h"
#include "skin/SkinEdit.h"
#include "skin/SkinImages.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"
#include "skin/SkinTimings.h"

namespace zul::skin::test {
namespace {

// The image as the screen shows it in a window shaped by `shape` (by its own
// see-through pixels when empty): what lies outside all alike.
QImage Opaque(const QImage& image, const QRegion& shape = {}) {
    // Converting to ARGB32 first lets every scan line be read as 32-bit QRgb words, whatever
    // format the source image has.
    QImage opaque = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < opaque.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x) {
            // With no shape, a pixel counts as outside when it is fully transparent or when its
            // colour, with alpha forced opaque, equals kTransparentColor. With a shape, any pixel
            // the region does not contain is outside. Either way it is painted kTransparentColor,
            // so two images compare equal whatever lay under their cut-out parts.
            const bool outside = shape.isEmpty() ? qAlpha(line[x]) == 0 ||
                                                       (line[x] | 0xFF000000u) == kTransparentColor
                                                 : !shape.contains(QPoint(x, y));
            if (outside) {
                line[x] = kTransparentColor;
            }
        }
    }
    // RGB32 drops the alpha channel, so later comparisons look only at colour.
    return opaque.convertToFormat(QImage::Format_RGB32);
}

// The pictures go to the build tree's screenshots folder, to be looked at.
void SavePicture(const QImage& image, const char* name) {
    // ZUL_SCREENSHOT_DIR comes from the build; mkpath(".") creates the folder when it is missing.
    // A failing QVERIFY here returns only from this helper, not from the calling test.
    const QDir folder(QStringLiteral(ZUL_SCREENSHOT_DIR));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QVERIFY(image.save(folder.filePath(QString::fromLatin1(name))));
}

// Adds two buttons with empty captions at x 120 and 190, returning 3 and 4, each 30 pixels above
// the bottom edge; the other tests rely on these values.
void UpgradeLayout(SkinMessageBox& box) {
    box.SetBackground(res::kMessageBoxBackground);
    box.AddButton({}, 120, 3, 30);
    box.AddButton({}, 190, 4, 30);
}

class MessageBoxTests : public QObject {
    Q_OBJECT

  private slots:
    // The box takes the background's 358x143 size. The buttons sit at y 113, which is 143 minus
    // the 30 given to AddButton, and are 49x24 each.
    void twoButtonsSitSideBySide() {
        SkinMessageBox box;
        UpgradeLayout(box);
        box.InitDialog();
        QCOMPARE(box.size(), QSize(358, 143));
        QCOMPARE(box.Button(0)->geometry(), QRect(120, 113, 49, 24));
        QCOMPARE(box.Button(1)->geometry(), QRect(190, 113, 49, 24));
        // Control ids run on from kIdMessageBoxFirstButton in the order the buttons were added.
        QCOMPARE(box.Button(0)->ControlId(), kIdMessageBoxFirstButton);
        QCOMPARE(box.Button(1)->ControlId(), kIdMessageBoxFirstButton + 1);
        QVERIFY(box.Button(2) == nullptr);
        // Magenta corners of the background are cut out of the window.
        QVERIFY(!box.mask().contains(QPoint(0, 0)));
        // (179, 71) is the middle of the 358x143 background, so it must stay inside the window's
        // shape.
        QVERIFY(box.mask().contains(QPoint(179, 71)));
    }

    // Every button tells what it does on hover: in its owner's words, or that
    // it answers the message; the box shows the sentence itself.
    void buttonsHaveHoverHelp() {
        SkinMessageBox box;
        box.SetBackground(res::kMessageBoxBackground);
        // Without this call the box has no close button (see compressedCloseImagesAreAbsent), and
        // the test needs one.
        box.SetCloseImagesCompressed(false);
        box.AddButton(QStringLiteral("Delete"), 120, 1, 30,
                      QStringLiteral("Deletes the macro for good."));
        box.AddButton(QStringLiteral("Cancel"), 190, 2, 30);
        box.InitDialog();
        // An explicit description is used as given; a button without one gets a sentence
        // containing its caption.
        QCOMPARE(box.Button(0)->Description(), QStringLiteral("Deletes the macro for good."));
        QVERIFY(box.Button(1)->Description().contains(QStringLiteral("Cancel")));
        QVERIFY(box.CloseButtonWidget() != nullptr);
        QVERIFY(!box.CloseButtonWidget()->Description().isEmpty());
        // A button added once the box is built is described and watched too.
        box.AddButton(QStringLiteral("OK"), 50, 1, 30);
        QVERIFY(box.Button(2)->Description().contains(QStringLiteral("OK")));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The help object is checked only once the box is shown and exposed.
        QVERIFY(box.Help() != nullptr);
        // Covers a button from InitDialog, the button added later and the close button.
        // QTRY_VERIFY polls until the tip appears, so a delayed show still passes.
        for (SkinButton* button : {box.Button(0), box.Button(2), box.CloseButtonWidget()}) {
            Q_EMIT button->hoverHelp(button->Description());
            QTRY_VERIFY(box.Help()->Shown());
            QCOMPARE(box.Help()->Tip()->Text(), button->Description());
            QTest::mouseClick(&box, Qt::RightButton, {}, QPoint(5, 60));  // any press hides it
            QVERIFY(!box.Help()->Shown());
        }
        box.hide();
    }

    // At most eight buttons are kept. The ninth AddButton returns false, leaves the count at 8 and
    // creates no widget at index 8.
    void ninthButtonIsIgnored() {
        SkinMessageBox box;
        for (int i = 0; i < 8; ++i) {
            QVERIFY(box.AddButton(QString::number(i), 10 + 40 * i, i + 1, 30));
        }
        QVERIFY(!box.AddButton(QStringLiteral("9"), 10, 9, 30));
        QCOMPARE(box.ButtonsDefined(), 8);
        box.InitDialog();
        QVERIFY(box.Button(7) != nullptr);
        QCOMPARE(box.Button(7)->Caption(), QStringLiteral("7"));
        QVERIFY(box.Button(8) == nullptr);
    }

    // which -1 selects the close button. The expected results come from UpgradeLayout's codes 3
    // and 4, and 0 for close.
    void buttonsReturnTheirCodesAndCloseReturnsZero_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("result");
        QTest::newRow("close button") << -1 << 0;
        QTest::newRow("first button") << 0 << 3;
        QTest::newRow("second button") << 1 << 4;
    }
    void buttonsReturnTheirCodesAndCloseReturnsZero() {
        QFETCH(int, which);
        QFETCH(int, result);
        SkinMessageBox box;
        UpgradeLayout(box);
        box.SetCloseImagesCompressed(false);
        // Starting from 99 proves that the click wrote the result, including the 0 from the close
        // button.
        box.setResult(99);
        box.show();
        SkinButton* close = box.CloseButtonWidget();
        QVERIFY(close != nullptr);
        // The close button is anchored to the right edge: x = 358 − 28 = 330, y 5, 23x16.
        QCOMPARE(close->geometry(), QRect(358 - 28, 5, 23, 16));
        SkinButton* button = which < 0 ? close : box.Button(which);
        Click(button, {5, 5});
        QCOMPARE(box.result(), result);
        // Any of these clicks also hides the box.
        QVERIFY(!box.isVisible());
    }

    void compressedCloseImagesAreAbsent() {
        SkinMessageBox box;
        UpgradeLayout(box);
        box.InitDialog();
        QVERIFY(box.CloseButtonWidget() == nullptr);
    }

    void firstButtonCopiesTheInput() {
        SkinMessageBox box;
        UpgradeLayout(box);
        QString typed;
        // The box writes into this local string through a pointer, so typed must outlive the
        // click.
        box.SetResultBuffer(&typed);
        box.SetInputField(QRect(100, 80, 150, 18), Qt::gray);
        box.InitDialog();
        // The field accepts up to 1024 characters, yet the first button copies only 260 of the 300
        // typed into the buffer.
        QCOMPARE(box.InputField()->maxLength(), 1024);
        box.InputField()->setText(QString(300, QLatin1Char('x')));
        Click(box.Button(0), {5, 5});
        QCOMPARE(typed.size(), 260);
    }

    void keyCaptureStoresTheSet1Code_data() {
        QTest::addColumn<int>("native");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<QString>("name");
        // native is passed as the event's native scan code. code and extended are the expected
        // Set-1 values, and name is the text the field then shows.
        QTest::newRow("A") << 38 << int(Qt::Key_A) << 0x1E << false << "A";
        QTest::newRow("Right Ctrl") << 105 << int(Qt::Key_Control) << 0x1D << true << "RCtrl";
        QTest::newRow("number-pad Enter") << 104 << int(Qt::Key_Enter) << 0x1C << true << "Enter";
        QTest::newRow("Tab") << 23 << int(Qt::Key_Tab) << 0x0F << false << "Tab";
    }
    void keyCaptureStoresTheSet1Code() {
        QFETCH(int, native);
        QFETCH(int, qtKey);
        QFETCH(int, code);
        QFETCH(bool, extended);
        QFETCH(QString, name);
        SkinMessageBox box;
        UpgradeLayout(box);
        box.SetInputField(QRect(100, 80, 150, 18), Qt::gray);
        box.SetKeyCapture(true);
        box.InitDialog();
        // Only the native scan code is set; the native virtual key and modifiers are 0, so capture
        // has to go by the scan code.
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, static_cast<quint32>(native), 0,
                        0);
        // The press goes to the input field. The capture records code, extended flag and a pressed
        // state, and replaces the field's text with the key's name.
        QCoreApplication::sendEvent(box.InputField(), &press);
        QVERIFY(box.Captured().valid);
        QCOMPARE(int(box.Captured().scanCode), code);
        QCOMPARE(box.Captured().extended, extended);
        QVERIFY(!box.Captured().released);
        QCOMPARE(box.InputField()->text(), name);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, static_cast<quint32>(native),
                          0, 0);
        // The release is sent to the box itself, not the field, and still marks the capture
        // released with the same code.
        QCoreApplication::sendEvent(&box, &release);
        QVERIFY(box.Captured().released);
        QCOMPARE(int(box.Captured().scanCode), code);
    }

    void nativeScanCodesMapToSet1_data() {
        QTest::addColumn<int>("native");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("extended");
        // Several rows share a Set-1 code and differ only by the extended flag: Return and
        // number-pad Enter (0x1C), number-pad Delete and Delete (0x53), Pause and Num Lock (0x45).
        QTest::newRow("A") << 38 << 0x1E << false;
        QTest::newRow("Return") << 36 << 0x1C << false;
        QTest::newRow("Escape") << 9 << 0x01 << false;
        QTest::newRow("F12") << 96 << 0x58 << false;
        QTest::newRow("number-pad Delete") << 91 << 0x53 << false;
        QTest::newRow("Right Ctrl") << 105 << 0x1D << true;
        QTest::newRow("number-pad Enter") << 104 << 0x1C << true;
        QTest::newRow("Delete") << 119 << 0x53 << true;
        QTest::newRow("Print") << 107 << 0x37 << true;
        QTest::newRow("Left Windows") << 133 << 0x5B << true;
        QTest::newRow("Menu") << 135 << 0x5D << true;
        QTest::newRow("Num Lock") << 77 << 0x45 << true;
        QTest::newRow("Pause") << 127 << 0x45 << false;
        QTest::newRow("Right Alt") << 108 << 0x38 << true;
        QTest::newRow("Up") << 111 << 0x48 << true;
    }
    void nativeScanCodesMapToSet1() {
        QFETCH(int, native);
        QFETCH(int, code);
        QFETCH(bool, extended);
        // NativeToSet1 returns an optional holding the Set-1 code and the extended flag.
        const auto set1 = platform::NativeToSet1(static_cast<std::uint32_t>(native));
        QVERIFY(set1.has_value());
        QCOMPARE(int(set1->code), code);
        QCOMPARE(set1->extended, extended);
    }

    void codesWithoutAKeyMapToNothing() {
        // None of these native values maps to a key, so each must give an empty optional; the
        // QVERIFY2 message names the value that failed.
        for (std::uint32_t native : {0u, 8u, 92u, 250u, 100000u}) {
            QVERIFY2(!platform::NativeToSet1(native).has_value(),
                     qPrintable(QString::number(native)));
        }
    }

    // The upgrade window's finish step adds its OK button to a running box.
    void buttonAddedAfterInitialisationIsCreated() {
        SkinMessageBox box;
        UpgradeLayout(box);
        // Two buttons are defined but none is created by InitDialog, so index 0 is still empty
        // afterwards.
        box.SetButtonsToCreate(0);
        box.InitDialog();
        QVERIFY(box.Button(0) == nullptr);
        // The late button is third in the list, so it takes index 2 and id
        // kIdMessageBoxFirstButton + 2, even though the first two were never created.
        QVERIFY(box.AddButton(QStringLiteral("OK"), 155, 1, 30));
        SkinButton* ok = box.Button(2);
        QVERIFY(ok != nullptr);
        // y 113 again equals 143 − 30; a late button gets the same 49x24 size.
        QCOMPARE(ok->geometry(), QRect(155, 113, 49, 24));
        QCOMPARE(ok->ControlId(), kIdMessageBoxFirstButton + 2);
        QCOMPARE(ok->Caption(), QStringLiteral("OK"));
        box.setResult(99);
        Click(ok, {5, 5});
        QCOMPARE(box.result(), 1);
    }

    // Texts wrap inside their margins. A text with more lines than the
    // background leaves room for makes the box taller, not wider, and is shown
    // whole: the caption band stays on top, the separator (row 100 of the
    // plain 143) and the buttons move down below the text.
    void textWrapsAndALongTextGrowsTheBox_data() {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("grows");
        const QString sentence =
            QStringLiteral("Please do not unplug the mouse while its firmware is being upgraded.");
        // top and bottom are the text margins. grows says whether the text needs more height than
        // the 143-pixel background leaves.
        QTest::newRow("upgrade margins, fits") << 30 << 35 << sentence << false;
        QTest::newRow("waiting margins, fits")
            << 60 << 50 << QStringLiteral("Loading Profiles") << false;
        QTest::newRow("upgrade margins, long")
            << 30 << 35 << (sentence + QLatin1Char(' ')).repeated(6).trimmed() << true;
        QTest::newRow("notice margins, long")
            << 38 << 44 << (sentence + QLatin1Char(' ')).repeated(4).trimmed() << true;
        QTest::newRow("explicit line breaks")
            << 30 << 35 << QStringLiteral("Version 1.4.2\nof the firmware") << false;
    }
    void textWrapsAndALongTextGrowsTheBox() {
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(QString, text);
        QFETCH(bool, grows);
        SkinMessageBox box;
        UpgradeLayout(box);
        box.SetTextMargins(top, bottom);
        box.SetText(text);
        box.InitDialog();
        // Width never changes; only the height grows.
        QCOMPARE(box.width(), 358);
        QCOMPARE(box.height() > 143, grows);
        // The text area has fixed 20-pixel side margins, so it is 318 wide. With margins 30 and 35
        // on the plain box it is 143 − 65 = 78 tall.
        QCOMPARE(box.TextRect(), QRect(20, top, 358 - 40, box.height() - top - bottom));
        const QStringList lines = box.TextLines();
        const QFontMetrics metrics(MakeFont(kTextHeight));
        // The lines fit the area: their count times the line spacing, and each line's width, stay
        // within the rectangle.
        QVERIFY(lines.size() * metrics.lineSpacing() <= box.TextRect().height());
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= box.TextRect().width(), qPrintable(line));
        }
        // Joining the lines with spaces must give back the text with its newlines turned into
        // spaces, so wrapping loses no words and adds nothing.
        QString flat = text;
        flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
        QCOMPARE(lines.join(QLatin1Char(' ')), flat);  // whole, no "…"
        // The buttons keep their distance from the bottom, below the text.
        QCOMPARE(box.Button(0)->geometry(), QRect(120, box.height() - 30, 49, 24));
        QVERIFY(box.TextRect().bottom() < box.Button(0)->y());
        // The background keeps its look: the top band as it was, the bottom
        // band (separator included) moved down by the growth.
        // Only what lies inside the box's shape is ever seen.
        const QImage plain = Opaque(LoadBitmap(res::kMessageBoxBackground));
        // The text is cleared before the grab so no text covers the bands being compared.
        box.SetText({});
        // The grab is read through the box's mask, so only the part of the window that is seen
        // takes part in the comparison.
        const QImage shown = Opaque(box.grab().toImage(), box.mask());
        const int growth = box.height() - 143;
        QCOMPARE(shown.copy(0, 0, 358, top), plain.copy(0, 0, 358, top));
        // The separator and the band down to the buttons (at 30 above the bottom).
        QCOMPARE(shown.copy(0, 100 + growth, 358, 13), plain.copy(0, 100, 358, 13));
        // The bottom-left corner stays cut out at the new height.
        QCOMPARE(box.mask().contains(QPoint(0, box.height() - 1)), false);
        QVERIFY(box.mask().contains(QPoint(179, box.height() - 10)));
    }

    // A long text after the box is built: the box grows, and a short one
    // brings it back to the background's own size, pixel for pixel.
    void boxFollowsItsTextOnceBuilt() {
        SkinMessageBox box;
        UpgradeLayout(box);
        box.SetCaption(QStringLiteral("Notice"));
        box.SetTextMargins(38, 44);
        box.InitDialog();
        // Reference picture of the built box before any text is set.
        const QImage plain = box.grab().toImage();
        QCOMPARE(box.size(), QSize(358, 143));
        const QString sentence = QStringLiteral(
            "The macro file could not be read: the file ends early at byte 5120, so it was left "
            "as it was. Choose another file or record the macro again.");
        box.SetText((sentence + QLatin1Char(' ')).repeated(3).trimmed());
        QVERIFY(box.height() > 143);
        QCOMPARE(box.width(), 358);
        // QChar(0x2026) is the ellipsis "…"; a grown box shows the text whole, without one.
        QVERIFY(!box.TextLines().join(QString()).contains(QChar(0x2026)));
        // Saved for a person to look at; the checks do not depend on it.
        SavePicture(box.grab().toImage(), "message-box-long-text.png");
        box.SetText({});
        QCOMPARE(box.size(), QSize(358, 143));
        // After the text is cleared, the box is back to its size and its exact original pixels.
        QCOMPARE(box.grab().toImage(), plain);
    }

    void popupMenuMeasuresAndReportsTheChoice() {
        QWidget owner;
        SkinPopupMenu menu;
        QSignalSpy triggered(&menu, &SkinPopupMenu::triggered);
        menu.AppendItem(11, QStringLiteral("First"));
        menu.AppendSeparator();
        menu.AppendItem(12, QStringLiteral("Second"));
        const QSize size = menu.MenuSize();
        // Height is 3 padding above, 17 per item, 5 for the separator and 3 below: 45 pixels.
        QCOMPARE(size.height(), 3 + 17 + 5 + 17 + 3);
        // Width is the advance of the widest text, "Second", plus 42.
        QCOMPARE(size.width(),
                 QFontMetrics(menu.MenuFont()).horizontalAdvance(QStringLiteral("Second")) + 42);
        // A fixed width replaces the measured one.
        menu.SetFixedMenuWidth(150);
        QCOMPARE(menu.MenuSize().width(), 150);
        menu.Popup(QPoint(10, 10), &owner);
        // y = 3 + 17 + 5 + 8 = 33 lies inside the second item's rows 25 to 41. The release hides
        // the menu and emits triggered once, with id 12.
        Release(&menu, QPoint(10, 3 + 17 + 5 + 8));
        QVERIFY(!menu.isVisible());
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.at(0).at(0).toInt(), 12);
        // The separator counts as an item, so there are 3.
        QCOMPARE(menu.ItemCount(), 3);
    }
};

}  // namespace

// Runs every slot of MessageBoxTests; qExec returns 0 only when all of them pass.
int RunMessageBoxTests(int argc, char** argv) {
    MessageBoxTests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zul::skin::test

#include "MessageBoxTests.moc"
