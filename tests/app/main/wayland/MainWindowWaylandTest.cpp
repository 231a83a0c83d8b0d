// SPDX-License-Identifier: GPL-2.0-or-later
// The main window on a real Wayland compositor (a private headless weston):
// the start with the waiting window over the main window, a drop-down list
// closed by Escape and by a click outside, the title strip's drag, minimising,
// the upgrade prompt over the main window, and closing. Pictures of each
// section and of the upgrade prompt go to the screenshots folder.
#include <QtTest>

#include "../WindowFixture.h"
#include "app/buttons/ButtonsSection.h"
#include "app/main/OptionsSection.h"
#include "app/main/Section.h"
#include "app/wait/UpgradeDialog.h"
#include "app/wait/WaitingDialog.h"
#include "skin/SkinButton.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinComboList.h"
#include "skin/SkinPopupMenu.h"
#include "support/PrivateHome.h"
#include "upgrade/UpgradeFlow.h"

namespace zul::test {

namespace {

void Save(QWidget& widget, const QString& name) {
    const QDir folder(QStringLiteral(ZUL_SCREENSHOT_DIR));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QVERIFY(widget.grab().save(folder.filePath(name)));
}

// A modal window stays over its owner: its native window has the owner's as
// transient parent (the compositor keeps it above and ties it to it).
bool OverItsOwner(const QWidget& box, const QWidget& owner) {
    return box.windowHandle() != nullptr && owner.windowHandle() != nullptr &&
           box.windowHandle()->transientParent() == owner.windowHandle() && box.isModal();
}

sim::MouseState AtFirmware(FirmwareVersion version) {
    sim::MouseState state = sim::MouseState::Defaults();
    state.firmware = version;
    return state;
}

// Looks at the modal windows from inside their own modal loops (where a test
// cannot wait), as a user would see them, and answers the upgrade prompt.
class ModalWatcher : public QObject {
  public:
    ModalWatcher(WindowRig& rig, bool declineUpgrade) : rig_(rig), decline_(declineUpgrade) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
        timer_.start();
    }
    bool waitingSeen = false;
    bool waitingOver = false;
    bool upgradeSeen = false;
    bool upgradeOver = false;

  private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (rig_.window == nullptr || modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (auto* waiting = dynamic_cast<app::WaitingDialog*>(modal)) {
            waitingOver = waitingOver || OverItsOwner(*waiting, *rig_.window);
            waitingSeen = true;
        } else if (auto* upgrade = dynamic_cast<app::UpgradeDialog*>(modal)) {
            if (upgrade->Flow().State() != UpgradeState::kPrompt || upgradeSeen) {
                return;
            }
            upgradeSeen = true;
            upgradeOver = OverItsOwner(*upgrade, *rig_.window);
            Save(*upgrade, QStringLiteral("wayland-upgrade-prompt.png"));
            if (decline_) {
                Click(upgrade->Button(1));
            }
        }
    }
    WindowRig& rig_;
    bool decline_;
    QTimer timer_;
};

}  // namespace

class MainWindowWaylandTest : public QObject {
    Q_OBJECT

  private:
    static void StartReady(WindowRig& rig) {
        zul::test::StartReady(rig);
        QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    }

  private Q_SLOTS:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

    // The waiting window stands over the main window while the profiles
    // load; then every section shows, and the close button ends the window.
    void startsLoadsShowsEverySectionAndCloses() {
        WindowRig rig;
        rig.mouse.SetLatency(std::chrono::milliseconds(5));
        ModalWatcher watcher(rig, false);
        StartReady(rig);
        QVERIFY(watcher.waitingSeen);
        QVERIFY(watcher.waitingOver);
        QVERIFY(rig.window->isEnabled());
        const std::pair<int, const char*> sections[] = {{app::kSectionButtons, "buttons"},
                                                        {app::kSectionHardware, "hardware"},
                                                        {app::kSectionWindows, "windows"},
                                                        {app::kSectionOptions, "options"}};
        for (const auto& [id, name] : sections) {
            Click(rig.window->Button(id));
            QCOMPARE(rig.window->CurrentSection(), id);
            Save(*rig.window, QStringLiteral("wayland-section-%1.png").arg(QLatin1String(name)));
        }
        Click(rig.window->Button(app::kIdClose));
        QTRY_VERIFY(!rig.window->isVisible());
        QCOMPARE(rig.window->ExitStatus(), 0);
    }

    // The language list opens under its box, in the main window's place, and
    // closes on Escape and on a click outside it.
    void theDropDownListClosesOnEscapeAndOnAClickOutside_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("click outside") << false;
    }
    void theDropDownListClosesOnEscapeAndOnAClickOutside() {
        QFETCH(bool, escape);
        WindowRig rig;
        StartReady(rig);
        app::OptionsSection* options = ShowOptions(rig);
        QVERIFY(options != nullptr && options->Language() != nullptr);
        skin::SkinComboBox* combo = options->Language();
        QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
        skin::SkinComboList* list = combo->List();
        QTRY_VERIFY(list->IsOpen());
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QCOMPARE(list->windowHandle()->transientParent(), rig.window->windowHandle());
        QCOMPARE(list->pos(), combo->mapToGlobal(QPoint(0, combo->height() - 1)));
        if (escape) {
            QTest::keyClick(rig.window->windowHandle(), Qt::Key_Escape);
        } else {
            // Left of the mouse's picture: the window's bare background.
            QTest::mouseClick(rig.window->windowHandle(), Qt::LeftButton, {}, QPoint(8, 300));
        }
        QTRY_VERIFY(!list->IsOpen());
        QVERIFY(!list->isVisible());
        // The list went; the window is still there and the Escape did not end it.
        QVERIFY(rig.window->isVisible());
    }

    // A button's drop-down opens its menu under it as often as it is
    // clicked, the same menu each time: closed by Escape, opened again, and
    // a line chosen with the pointer.
    void aButtonMenuOpensAgainAfterItClosed() {
        WindowRig rig;
        StartReady(rig);
        auto* buttons =
            dynamic_cast<app::ButtonsSection*>(rig.window->SectionById(app::kSectionButtons));
        QVERIFY(buttons != nullptr);
        skin::SkinComboBox* combo = buttons->Combo(3);
        skin::SkinPopupMenu* first = nullptr;
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
            QTRY_VERIFY(buttons->OpenMenu() != nullptr && buttons->OpenMenu()->isVisible());
            skin::SkinPopupMenu* menu = buttons->OpenMenu();
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QCOMPARE(menu->windowHandle()->transientParent(), rig.window->windowHandle());
            QVERIFY(combo->IsPressed());
            first = first == nullptr ? menu : first;
            QCOMPARE(menu, first);
            if (round == 0) {
                QTest::keyClick(rig.window->windowHandle(), Qt::Key_Escape);
                QTRY_VERIFY(!menu->isVisible());
                QVERIFY(!combo->IsPressed());
            }
        }
        skin::SkinPopupMenu* menu = buttons->OpenMenu();
        const int line = 5;  // "Tilt Left"
        QCOMPARE(menu->IndexText(line), QStringLiteral("Tilt Left"));
        QTest::mouseMove(menu->windowHandle(), menu->ItemRect(line).center());
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->ItemRect(line).center());
        QTRY_VERIFY(!menu->isVisible());
        QTRY_COMPARE(combo->SelectedText(), QStringLiteral("Tilt Left"));
        QVERIFY(!combo->IsPressed());
        Save(*rig.window, QStringLiteral("wayland-button-menu-chosen.png"));
    }

    // A press on the title strip hands the move to the compositor, or, where
    // it refuses (headless weston has no pointer of its own to move the
    // window with), the window follows the pointer itself. Below the strip
    // nothing moves. The minimise button minimises.
    void theTitleStripMovesTheWindowAndMinimiseWorks() {
        WindowRig rig;
        StartReady(rig);
        const QPoint before = rig.window->pos();
        QTest::mousePress(rig.window.get(), Qt::LeftButton, {}, QPoint(300, 12));
        const bool system = rig.window->LastDragWasSystemMove();
        QVERIFY(system != rig.window->Dragging());
        qInfo("the title strip's drag: %s",
              system ? "the compositor moves the window" : "the window moves itself");
        QTest::mouseMove(rig.window.get(), QPoint(360, 52));
        QTest::mouseRelease(rig.window.get(), Qt::LeftButton, {}, QPoint(360, 52));
        QVERIFY(!rig.window->Dragging());
        if (!system) {
            QTRY_COMPARE(rig.window->pos(), before + QPoint(60, 40));
        }
        QTest::mousePress(rig.window.get(), Qt::LeftButton, {}, QPoint(300, 300));
        QVERIFY(!rig.window->Dragging());
        QVERIFY(!rig.window->LastDragWasSystemMove());
        QTest::mouseRelease(rig.window.get(), Qt::LeftButton, {}, QPoint(300, 300));

        Click(rig.window->Button(app::kIdMinimise));
        QTRY_VERIFY(rig.window->isMinimized());
        rig.window->BringToFront();
        QTRY_VERIFY(!rig.window->isMinimized());
    }

    // A mouse at 1.4.1: the upgrade prompt comes up over the main window,
    // modal; declining it ends the program.
    void theUpgradePromptStandsOverTheMainWindow() {
        WindowRig rig(AtFirmware({1, 4, 1}));
        rig.mouse.SetClock(rig.clock);
        ModalWatcher watcher(rig, true);
        QVERIFY(rig.Start());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), 20000);
        QVERIFY(watcher.upgradeSeen);
        QVERIFY(watcher.upgradeOver);
        QCOMPARE(rig.window->ExitStatus(), 0);
    }
};

}  // namespace zul::test

int main(int argc, char** argv) {
    // Every run has its own home, runtime, data and config folders.
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    zul::test::MainWindowWaylandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowWaylandTest.moc"
