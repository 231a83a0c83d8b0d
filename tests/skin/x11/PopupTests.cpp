// SPDX-License-Identifier: GPL-2.0-or-later
// Popup menus and the combo's list on a real X server: submenus reached with
// the pointer, Escape and clicks outside, and a list that follows its window.
#include <QScreen>
#include <QWheelEvent>
#include <QtTest>
#include <memory>
#include <vector>

#include "SkinTestSupport.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinComboList.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinResourceIds.h"

namespace zul::skin::test {
namespace {

constexpr int kAssignFirst = 500;

// The button menu of the Button assignments section, shortened.
void FillButtonMenu(SkinPopupMenu& menu) {
    menu.AppendItem(1, QStringLiteral("Left Click"), true, SkinPopupMenu::Mark::Check);
    menu.AppendItem(2, QStringLiteral("Middle Click"));
    menu.AppendSeparator();
    SkinPopupMenu* assign = menu.AppendSubmenu(QStringLiteral("Assign Macro"));
    for (int i = 0; i < 4; ++i) {
        assign->AppendItem(kAssignFirst + i, QStringLiteral("Macro %1").arg(i + 1));
    }
    menu.AppendItem(3, QStringLiteral("Macro Manager"));
    menu.AppendItem(4, QStringLiteral("Disable"));
}

// Moves the real pointer (the X server sees it) to a point of `widget`.
void PointerTo(QWidget* widget, QPoint p) {
    QCursor::setPos(widget->mapToGlobal(p));
    QCoreApplication::processEvents();
}

struct Owner {
    QWidget window;
    Owner() {
        window.resize(400, 300);
        window.show();
        window.activateWindow();
    }
};

class PopupTests : public QObject {
    Q_OBJECT

  private slots:
    // The pointer rests on "Assign Macro", the submenu opens, and the pointer
    // travels down and right into it across "Macro Manager".
    void submenuIsReachedWithThePointer() {
        Owner owner;
        QVERIFY(QTest::qWaitForWindowActive(&owner.window));
        SkinPopupMenu menu;
        FillButtonMenu(menu);
        QSignalSpy triggered(&menu, &SkinPopupMenu::triggered);
        menu.Popup(owner.window.mapToGlobal(QPoint(40, 40)), &owner.window);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const int assign = 3;
        PointerTo(&menu, menu.ItemRect(assign).center());
        SkinPopupMenu* sub = menu.Submenu(assign);
        QTRY_VERIFY(sub->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(sub));
        // On the way: over the next item of the root menu, then into the submenu.
        PointerTo(&menu, menu.ItemRect(assign + 1).center() + QPoint(menu.width() / 3, 0));
        const QPoint target = sub->ItemRect(2).center();
        PointerTo(sub, target);
        QTRY_COMPARE(sub->Highlighted(), 2);
        QVERIFY(sub->isVisible());
        QTest::mouseClick(sub->windowHandle(), Qt::LeftButton, {}, target);
        QTRY_VERIFY(!menu.isVisible());
        QVERIFY(!sub->isVisible());
        // The top menu tells of the submenu's item.
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.at(0).at(0).toInt(), kAssignFirst + 2);
    }

    // Resting on another item closes an open submenu.
    void restingElsewhereClosesTheSubmenu() {
        Owner owner;
        QVERIFY(QTest::qWaitForWindowActive(&owner.window));
        SkinPopupMenu menu;
        FillButtonMenu(menu);
        menu.Popup(owner.window.mapToGlobal(QPoint(40, 40)), &owner.window);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        PointerTo(&menu, menu.ItemRect(3).center());
        QTRY_VERIFY(menu.Submenu(3)->isVisible());
        PointerTo(&menu, menu.ItemRect(0).center());
        QTRY_VERIFY(!menu.Submenu(3)->isVisible());
        QVERIFY(menu.isVisible());
        menu.CloseMenu(-1);
    }

    // Opened near the screen's right edge, a submenu goes left of its menu
    // rather than over it; a 100-line submenu is as tall as the screen's
    // free area and scrolls by its strips, the wheel and the keys.
    void submenusStayOnTheScreenBesideTheirMenu() {
        Owner owner;
        QVERIFY(QTest::qWaitForWindowActive(&owner.window));
        const QRect area = owner.window.screen()->availableGeometry();
        SkinPopupMenu menu;
        menu.AppendItem(1, QStringLiteral("Left Click"));
        SkinPopupMenu* wide = menu.AppendSubmenu(QStringLiteral("Assign Macro"));
        wide->AppendItem(kAssignFirst, QString(120, QLatin1Char('W')));
        SkinPopupMenu* tall = menu.AppendSubmenu(QStringLiteral("Many"));
        for (int i = 0; i < 100; ++i) {
            tall->AppendItem(kAssignFirst + 1 + i, QStringLiteral("Macro %1").arg(i + 1, 3));
        }
        QSignalSpy triggered(&menu, &SkinPopupMenu::triggered);
        menu.Popup(QPoint(area.right() - menu.MenuSize().width() - 20, area.top() + 300),
                   &owner.window);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::keyClick(&menu, Qt::Key_Down);
        for (SkinPopupMenu* sub : {wide, tall}) {
            QTest::keyClick(&menu, Qt::Key_Down);
            QTest::keyClick(&menu, Qt::Key_Right);
            QTRY_VERIFY(sub->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(sub));
            QVERIFY2(area.contains(sub->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(sub->x())
                                                                    .arg(sub->y())
                                                                    .arg(sub->width())
                                                                    .arg(sub->height())));
            QVERIFY(!sub->geometry().intersects(menu.geometry()));
            if (sub == wide) {
                QTest::keyClick(sub, Qt::Key_Left);
                QTRY_VERIFY(!sub->isVisible());
            }
        }
        QVERIFY(tall->Scrollable());
        QCOMPARE(tall->height(), area.height());
        QCOMPARE(tall->ScrollOffset(), 0);
        QCOMPARE(tall->Highlighted(), 0);
        // Down to the last line: it comes into view.
        for (int i = 0; i < 99; ++i) {
            QTest::keyClick(tall, Qt::Key_Down);
        }
        QCOMPARE(tall->Highlighted(), 99);
        QVERIFY(tall->ScrollOffset() > 0);
        QVERIFY(tall->rect()
                    .adjusted(0, SkinPopupMenu::kScrollArrowHeight, 0,
                              -SkinPopupMenu::kScrollArrowHeight)
                    .contains(tall->ItemRect(99)));
        const int bottom = tall->ScrollOffset();
        // The pointer on a line, away from the strips, where resting would scroll.
        const QPoint middle(tall->width() / 2, tall->height() / 2);
        PointerTo(tall, middle);
        // A click on the upper strip scrolls a line back, the wheel three.
        QTest::mouseClick(tall->windowHandle(), Qt::LeftButton, {}, tall->ScrollUpArea().center());
        QTRY_COMPARE(tall->ScrollOffset(), bottom - SkinPopupMenu::kItemHeight);
        QWheelEvent wheel(QPointF(20, 200), QPointF(tall->mapToGlobal(QPoint(20, 200))), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(tall, &wheel);
        QCOMPARE(tall->ScrollOffset(), bottom - 4 * SkinPopupMenu::kItemHeight);
        // A click chooses the line shown under the pointer.
        const int line = tall->ItemAt(middle);
        QVERIFY(line > 0);
        QTest::mouseClick(tall->windowHandle(), Qt::LeftButton, {}, middle);
        QTRY_VERIFY(!menu.isVisible());
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.at(0).at(0).toInt(), kAssignFirst + 1 + line);
    }

    void escapeAndClicksOutsideCloseTheMenu_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("click outside") << false;
    }
    void escapeAndClicksOutsideCloseTheMenu() {
        QFETCH(bool, escape);
        Owner owner;
        QVERIFY(QTest::qWaitForWindowActive(&owner.window));
        SkinPopupMenu menu;
        FillButtonMenu(menu);
        QSignalSpy triggered(&menu, &SkinPopupMenu::triggered);
        menu.Popup(owner.window.mapToGlobal(QPoint(40, 40)), &owner.window);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Keys and clicks arrive at the owner's window, as the X server sends them.
        if (escape) {
            QTest::keyClick(owner.window.windowHandle(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(owner.window.windowHandle(), Qt::LeftButton, {}, QPoint(380, 280));
        }
        QTRY_VERIFY(!menu.isVisible());
        QCOMPARE(triggered.count(), 0);
    }

    // Home, End, Page Up and Page Down reach the first and last lines that
    // can be chosen (separators and disabled lines passed over), and every
    // move of the highlight by the keyboard is told to a screen reader.
    void menuKeysReachTheEndsAndAreTold_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("lines");
        // Lines: 0 disabled, 1 "Left Click", 2 separator, 3 "Middle Click",
        // 4..15 items, 16 separator, 17 "Last", 18 disabled.
        QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << QList<int>{17, 1};
        QTest::newRow("Page Down from nothing, Page Up")
            << QList<int>{Qt::Key_PageDown, Qt::Key_PageUp} << QList<int>{17, 1};
        QTest::newRow("Down, Down, End, Up")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Up}
            << QList<int>{1, 3, 17, 15};
    }
    void menuKeysReachTheEndsAndAreTold() {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, lines);
        Owner owner;
        QVERIFY(QTest::qWaitForWindowActive(&owner.window));
        SkinPopupMenu menu;
        menu.AppendItem(1, QStringLiteral("Not now"), false);
        menu.AppendItem(2, QStringLiteral("Left Click"));
        menu.AppendSeparator();
        menu.AppendItem(3, QStringLiteral("Middle Click"));
        for (int i = 0; i < 12; ++i) {
            menu.AppendItem(10 + i, QStringLiteral("Item %1").arg(i));
        }
        menu.AppendSeparator();
        menu.AppendItem(4, QStringLiteral("Last"));
        menu.AppendItem(5, QStringLiteral("Not either"), false);
        QList<int> told;
        ObserveAccessibleEvents([&](QAccessibleEvent& event) {
            if (event.type() == QAccessible::Focus && event.object() == &menu) {
                told << event.child();
            }
        });
        menu.Popup(owner.window.mapToGlobal(QPoint(40, 40)), &owner.window);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QList<int> reached;
        for (const int key : keys) {
            QTest::keyClick(owner.window.windowHandle(), static_cast<Qt::Key>(key));
            QCoreApplication::processEvents();
            reached << menu.Highlighted();
        }
        ObserveAccessibleEvents({});
        QCOMPARE(reached, lines);
        QCOMPARE(told, lines);
        menu.CloseMenu(-1);
    }

    // A drop-down whose owner opens a menu for it looks pressed while the
    // menu is open and neither pressed nor lit once it has closed, when the
    // pointer is elsewhere: after three menus, no drop-down is left lit and
    // only the keyboard's stands out.
    void dropDownsKeepNoLitFrameAfterTheirMenus() {
        Owner owner;
        std::vector<SkinComboBox*> combos;
        std::unique_ptr<SkinPopupMenu> menu;
        for (int i = 0; i < 3; ++i) {
            auto* combo = new SkinComboBox(&owner.window, 1068 + i);
            combo->LoadImages(res::kCombo, res::kCombo + 1, res::kCombo + 2, res::kCombo + 3);
            combo->AddEntry(QStringLiteral("Left Click"));
            combo->SelectEntry(0, false);
            combo->move(20, 20 + 30 * i);
            combo->show();
            connect(combo, &SkinComboBox::clicked, &owner.window, [combo, &menu] {
                menu = std::make_unique<SkinPopupMenu>();
                FillButtonMenu(*menu);
                combo->MenuOpened(menu.get());
                menu->Popup(combo->mapToGlobal(QPoint(0, combo->height())), combo);
            });
            combos.push_back(combo);
        }
        QVERIFY(QTest::qWaitForWindowActive(&owner.window));
        for (SkinComboBox* combo : combos) {
            PointerTo(combo, combo->rect().center());
            QTRY_VERIFY(combo->IsHovering());
            QTest::mouseClick(owner.window.windowHandle(), Qt::LeftButton, {},
                              combo->geometry().center());
            QTRY_VERIFY(menu && menu->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
            QVERIFY(combo->IsPressed());
            // "Middle Click", chosen with the pointer.
            const QPoint line = menu->ItemRect(1).center();
            PointerTo(menu.get(), line);
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, line);
            QTRY_VERIFY(!menu->isVisible());
            QTRY_VERIFY(!combo->IsPressed());
            QCoreApplication::processEvents();
        }
        // The pointer rests on the last menu's place, over none of them.
        for (SkinComboBox* combo : combos) {
            QVERIFY2(!combo->IsHovering(), qPrintable(QString::number(combo->ControlId())));
            QVERIFY(!combo->IsPressed());
        }
        if (const QByteArray dir = qgetenv("ZUL_SHOT_DIR"); !dir.isEmpty()) {
            owner.window.grab().save(QString::fromLocal8Bit(dir) + "/dropdowns-after-menus.png");
        }
    }

    // Tab to the combo, open it with Space, pick the next entry with Down and Enter.
    void comboIsDrivenByTheKeyboard() {
        Owner owner;
        auto* combo = new SkinComboBox(&owner.window, 1126);
        combo->SetDropDown(true);
        const int listImages[9] = {res::kArrowUp,     res::kArrowUp + 1,     res::kArrowUp + 2,
                                   res::kArrowDown,   res::kArrowDown + 1,   res::kArrowDown + 2,
                                   res::kScrollThumb, res::kScrollThumb + 1, res::kScrollThumb + 2};
        combo->SetListImages(listImages);
        combo->LoadImages(res::kCombo, res::kCombo + 1, res::kCombo + 2, res::kCombo + 3);
        for (const char* entry : {"English", "Deutsch", "Fran\u00e7ais"}) {
            combo->AddEntry(QString::fromUtf8(entry));
        }
        combo->SelectEntry(0, false);
        combo->move(20, 20);
        combo->show();
        QVERIFY(QTest::qWaitForWindowActive(&owner.window));
        Heard heard;
        heard.Listen(combo, &SkinComboBox::entryChosen, QStringLiteral("entryChosen"));
        heard.Listen(combo, &SkinComboBox::selected, QStringLiteral("selected"));
        QTest::keyClick(owner.window.windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY(combo->hasFocus());
        QTest::keyClick(owner.window.windowHandle(), Qt::Key_Space);
        QTRY_VERIFY(combo->List()->IsOpen());
        QVERIFY(QTest::qWaitForWindowExposed(combo->List()));
        // The entry the keyboard moves to is told to a screen reader.
        QList<int> told;
        ObserveAccessibleEvents([&](QAccessibleEvent& event) {
            if (event.type() == QAccessible::Focus && event.object() == combo->List()) {
                told << event.child();
            }
        });
        QTest::keyClick(owner.window.windowHandle(), Qt::Key_Down);
        ObserveAccessibleEvents({});
        QCOMPARE(told, QList<int>{1});
        QTest::keyClick(owner.window.windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!combo->List()->IsOpen());
        QCOMPARE(combo->Selected(), 1);
        QCOMPARE(heard.log, (QStringList{"entryChosen 1", "selected 1"}));
    }

    void comboListClosesOnEscapeAndFollowsItsWindow() {
        Owner owner;
        auto* combo = new SkinComboBox(&owner.window, 1126);
        combo->SetDropDown(true);
        const int listImages[9] = {res::kArrowUp,     res::kArrowUp + 1,     res::kArrowUp + 2,
                                   res::kArrowDown,   res::kArrowDown + 1,   res::kArrowDown + 2,
                                   res::kScrollThumb, res::kScrollThumb + 1, res::kScrollThumb + 2};
        combo->SetListImages(listImages);
        combo->LoadImages(res::kCombo, res::kCombo + 1, res::kCombo + 2, res::kCombo + 3);
        combo->AddEntry(QStringLiteral("English"));
        combo->AddEntry(QStringLiteral("Deutsch"));
        combo->move(20, 20);
        combo->show();
        QVERIFY(QTest::qWaitForWindowActive(&owner.window));
        QTest::mouseClick(owner.window.windowHandle(), Qt::LeftButton, {},
                          combo->geometry().center());
        SkinComboList* list = combo->List();
        QTRY_VERIFY(list->IsOpen());
        QVERIFY(QTest::qWaitForWindowExposed(list));
        const QPoint under = combo->mapToGlobal(QPoint(0, combo->height() - 1));
        QCOMPARE(list->pos(), under);
        owner.window.move(owner.window.pos() + QPoint(60, 40));
        QTRY_COMPARE(list->pos(), combo->mapToGlobal(QPoint(0, combo->height() - 1)));
        QTest::keyClick(owner.window.windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!list->IsOpen());
        // Clicking the combo again opens it; clicking it while open closes it.
        QTest::mouseClick(owner.window.windowHandle(), Qt::LeftButton, {},
                          combo->geometry().center());
        QTRY_VERIFY(list->IsOpen());
        QTest::mouseClick(owner.window.windowHandle(), Qt::LeftButton, {},
                          combo->geometry().center());
        QTRY_VERIFY(!list->IsOpen());
        QTest::qWait(50);
        QVERIFY(!list->IsOpen());
    }
};

}  // namespace

int RunPopupTests(int argc, char** argv) {
    PopupTests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zul::skin::test

#include "PopupTests.moc"
