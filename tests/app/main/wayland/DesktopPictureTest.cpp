// SPDX-License-Identifier: GPL-2.0-or-later
// Our windows as a Wayland desktop shows them, judged from the compositor's
// own picture of its output (weston, run with a plain desktop of the colour
// in ZUL_WESTON_DESKTOP; CTest runs this on a light and on a dark one): a
// shaped window shows the desktop through its cut corners and beside its
// advice strip, and exactly its own pixels inside its shape; a drop-down
// (list or menu) opened without an input event stands under its box, and
// the help panel under its control.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtTest>
#include <functional>

#include "../WindowFixture.h"
#include "app/buttons/ButtonsSection.h"
#include "app/main/OptionsSection.h"
#include "skin/HoverHelp.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinComboList.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinResourceIds.h"
#include "support/CompositorPicture.h"
#include "support/PrivateHome.h"

namespace zul::test {

namespace {

void SavePicture(const QImage& picture, const QString& name) {
    const QDir folder(QStringLiteral(ZUL_SCREENSHOT_DIR));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QVERIFY(picture.save(folder.filePath(name)));
}

QString DesktopName() {
    return QColor(DesktopColour()).lightness() > 127 ? QStringLiteral("light")
                                                     : QStringLiteral("dark");
}

// Waits until the desktop shows `window` alone as AsOnDesktop says it
// should; where it shows it. Saves the last picture as `name`.
QPoint ShownAsItself(QWidget& window, const QString& name) {
    const QColor desktop = DesktopColour();
    QImage expected;
    QPoint place;
    int different = -1;
    QString error;
    const QImage picture = PictureWhen(
        [&](const QImage& shown) {
            // Taken again each time: the window's look changes when the
            // compositor activates it (the focus frame).
            expected = AsOnDesktop(window, desktop);
            place = PlaceOnDesktop(shown, expected, desktop);
            different = Differences(shown, expected, place);
            return different == 0;
        },
        error);
    if (picture.isNull()) {
        qWarning("%s", qPrintable(error));
        return {-1, -1};
    }
    SavePicture(picture, QStringLiteral("%1-%2.png").arg(name, DesktopName()));
    if (different != 0) {
        qWarning("%d of the %d pixels of %s differ on the desktop (at %d,%d)", different,
                 int(expected.width() * expected.height()), qPrintable(name), place.x(), place.y());
        return {-1, -1};
    }
    return place;
}

}  // namespace

class DesktopPictureTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY2(DesktopColour().isValid(), "ZUL_WESTON_DESKTOP gives the desktop's colour");
    }

    // The main window at rest, folded (its open strip stands beyond the
    // background, the desktop above and below it) and with the advice panel open.
    void theMainWindowShowsTheDesktopOutsideItsShape_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("adviceOpen");
        QTest::newRow("Button assignments, folded") << app::kSectionButtons << false;
        QTest::newRow("Options, advice open") << app::kSectionOptions << true;
    }
    void theMainWindowShowsTheDesktopOutsideItsShape() {
        QFETCH(int, section);
        QFETCH(bool, adviceOpen);
        WindowRig rig;
        StartReady(rig);
        QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
        Click(rig.window->Button(section));
        if (adviceOpen) {
            Click(rig.window->Button(app::kIdAdviceOpen));
            QTRY_VERIFY(rig.window->AdviceOpen());
        }
        QVERIFY(!rig.window->mask().isEmpty());
        QVERIFY(rig.window->mask() != QRegion(rig.window->rect()));
        const QPoint place = ShownAsItself(
            *rig.window,
            QStringLiteral("desktop-main-window-%1").arg(adviceOpen ? "open" : "folded"));
        QVERIFY(place.x() >= 0);
    }

    // A skinned message box (the waiting and upgrade windows are ones too):
    // its rounded corners show the desktop.
    void aMessageBoxShowsTheDesktopOutsideItsShape() {
        skin::SkinMessageBox box(nullptr);
        box.SetBackground(skin::res::kMessageBoxBackground);
        box.SetCaption(QStringLiteral("Quorvane Zul"));
        box.SetText(QStringLiteral("The mouse is ready."));
        box.AddButton(QStringLiteral("OK"), 120, 1, 30);
        box.AddButton(QStringLiteral("Cancel"), 190, 2, 30);
        box.SetButtonsToCreate(2);
        // No button takes the focus, so no help panel shows beside the box.
        box.SetDefaultButton(-1);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(!box.mask().isEmpty());
        QVERIFY(box.mask() != QRegion(box.rect()));
        QVERIFY(ShownAsItself(box, QStringLiteral("desktop-message-box")).x() >= 0);
    }

    // The help panel that the keyboard's focus brings up stands under its
    // control, in the box's place, not where the compositor would put a
    // window of its own.
    void theHelpPanelStandsUnderItsControl() {
        skin::SkinMessageBox box(nullptr);
        box.SetBackground(skin::res::kMessageBoxBackground);
        box.SetText(QStringLiteral("The mouse is ready."));
        box.AddButton(QStringLiteral("OK"), 120, 1, 30);
        box.AddButton(QStringLiteral("Cancel"), 190, 2, 30);
        box.SetButtonsToCreate(2);
        box.SetDefaultButton(-1);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QPoint place = ShownAsItself(box, QStringLiteral("desktop-help-box"));
        QVERIFY(place.x() >= 0);

        // Tab brings OK the focus (as the desktop tells it: headless weston
        // activates no window, so the focus event is sent as it would come).
        QWidget* ok = box.Button(0);
        QVERIFY(ok != nullptr);
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(ok, &focus);
        QVERIFY(box.Help() != nullptr);
        QTRY_VERIFY(box.Help()->Shown());
        skin::HelpTip* tip = box.Help()->Tip();
        QVERIFY(QTest::qWaitForWindowExposed(tip));
        const QPoint at = place + tip->pos() - box.mapToGlobal(QPoint(0, 0));
        QImage expected;
        int different = -1;
        QString error;
        const QImage picture = PictureWhen(
            [&](const QImage& shown) {
                expected = AsOnDesktop(*tip, DesktopColour());
                different = Differences(shown, expected, at);
                return different == 0;
            },
            error);
        QVERIFY2(!picture.isNull(), qPrintable(error));
        SavePicture(picture, QStringLiteral("desktop-help-%1.png").arg(DesktopName()));
        QVERIFY2(different == 0, qPrintable(QStringLiteral("%1 of the help panel's %2 pixels are "
                                                           "not at %3,%4")
                                                .arg(different)
                                                .arg(expected.width() * expected.height())
                                                .arg(at.x())
                                                .arg(at.y())));
    }

    // A drop-down opened with no input event behind it (the language list
    // by a screen reader's action, a button's menu by the program) shows
    // right under its box, in the window's place; the keys typed in the
    // window go to it, and Escape closes it, not the window.
    void aDropDownOpenedWithoutInputStandsUnderItsBox_data() {
        QTest::addColumn<bool>("languageList");
        QTest::newRow("language list") << true;
        QTest::newRow("Button 1's menu") << false;
    }
    void aDropDownOpenedWithoutInputStandsUnderItsBox() {
        QFETCH(bool, languageList);
        WindowRig rig;
        StartReady(rig);
        QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
        skin::SkinComboBox* combo = nullptr;
        app::ButtonsSection* buttons = nullptr;
        if (languageList) {
            app::OptionsSection* options = ShowOptions(rig);
            QVERIFY(options != nullptr);
            combo = options->Language();
        } else {
            buttons =
                dynamic_cast<app::ButtonsSection*>(rig.window->SectionById(app::kSectionButtons));
            QVERIFY(buttons != nullptr);
            combo = buttons->Combo(0);
        }
        QVERIFY(combo != nullptr);
        const QPoint window = ShownAsItself(
            *rig.window, QStringLiteral("desktop-%1").arg(languageList ? "options" : "buttons"));
        QVERIFY(window.x() >= 0);

        QWidget* popup = nullptr;
        QPoint under;
        std::function<int()> highlighted;
        if (languageList) {
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(combo);
            QVERIFY(reader != nullptr && reader->actionInterface() != nullptr);
            reader->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
            skin::SkinComboList* list = combo->List();
            popup = list;
            under = combo->mapTo(rig.window.get(), QPoint(0, combo->height() - 1));
            highlighted = [list] { return list->Highlighted(); };
        } else {
            buttons->OpenButtonMenu(0);
            skin::SkinPopupMenu* menu = buttons->OpenMenu();
            popup = menu;
            under = combo->mapTo(rig.window.get(), QPoint(0, combo->height()));
            highlighted = [menu] { return menu->Highlighted(); };
        }
        QVERIFY(popup != nullptr);
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(popup));

        QImage expected;
        under += window;
        int different = -1;
        QString error;
        const QImage picture = PictureWhen(
            [&](const QImage& shown) {
                expected = AsOnDesktop(*popup, DesktopColour());
                different = Differences(shown, expected, under);
                return different == 0;
            },
            error);
        QVERIFY2(!picture.isNull(), qPrintable(error));
        SavePicture(picture, QStringLiteral("desktop-drop-down-%1-%2.png")
                                 .arg(languageList ? "list" : "menu", DesktopName()));
        QVERIFY2(different == 0,
                 qPrintable(QStringLiteral("%1 of the drop-down's %2 pixels are not under its "
                                           "box at %3,%4")
                                .arg(different)
                                .arg(expected.width() * expected.height())
                                .arg(under.x())
                                .arg(under.y())));

        // The window keeps the keyboard; what is typed there is the drop-down's.
        const int before = highlighted();
        QTest::keyClick(rig.window->windowHandle(), Qt::Key_Down);
        QCOMPARE_NE(highlighted(), before);
        QTest::keyClick(rig.window->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(rig.window->isVisible());
    }
};

}  // namespace zul::test

int main(int argc, char** argv) {
    // Every run has its own home, runtime, data and config folders.
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    zul::test::DesktopPictureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesktopPictureTest.moc"
