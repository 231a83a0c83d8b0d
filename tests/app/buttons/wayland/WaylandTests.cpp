// SPDX-License-Identifier: GPL-2.0-or-later
// The recorder on Wayland (a private headless weston). Wayland gives keys
// only to the window that has the keyboard focus, never to a program that
// asks for all of them; the recorder needs no more, as it records while its
// own window has the focus. Keys as the Wayland platform hands them to the
// dialog's window (native code: evdev code + 8, as on X11) reach the recorder
// under its grab and are recorded with their scan codes. (Headless weston has
// no keyboard of its own, so the keys start at the dialog's window.)
#include <QtTest>

#include "ButtonsTestSupport.h"
#include "app/buttons/MacroEditorDialog.h"
#include "skin/SkinList.h"

namespace zul::app::test {
namespace {

void Tap(QWindow* window, quint32 nativeCode, Qt::Key key) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, nativeCode, 0, 0);
        QCoreApplication::sendEvent(window, &event);
    }
}

class WaylandTests : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

    void recordsTheKeysOfItsOwnWindow() {
        FakeHost host;
        host.PutMacro(u"Fire", {});
        ButtonsImages images(&host.Skin());
        MacroEditorDialog::Setup setup;
        setup.button = 3;
        setup.macroIndexes[3] = host.IndexOf(u"Fire");
        MacroEditorDialog dialog(host.Window(), host.Library(), host.clock, images, setup);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.ButtonById(dlg::kRecord), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(dialog.Capturing());
        QTRY_COMPARE(QWidget::keyboardGrabber(), static_cast<QWidget*>(dialog.Capture()));
        const std::pair<quint32, Qt::Key> keys[] = {{native::kA, Qt::Key_A},
                                                    {native::kTab, Qt::Key_Tab},
                                                    {native::kEnter, Qt::Key_Return},
                                                    {native::kEscape, Qt::Key_Escape},
                                                    {native::kF13, Qt::Key_F13}};
        for (const auto& [code, key] : keys) {
            Tap(dialog.windowHandle(), code, key);
        }
        QTRY_COMPARE(dialog.EventList()->Rows().size(), std::size_t(10));
        // Neither Enter nor Escape ended the dialog while recording.
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.ButtonById(dlg::kStopRecording), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(QWidget::keyboardGrabber() == nullptr);
        QStringList rows;
        for (const auto& row : dialog.EventList()->Rows()) {
            rows << row.text;
        }
        QCOMPARE(rows, (QStringList{"A", "A", "Tab", "Tab", "Enter", "Enter", "Esc", "Esc", "F13",
                                    "F13"}));
        MacroEntry entry;
        host.Library().GetEntry(0, static_cast<std::size_t>(host.IndexOf(u"Fire")), entry);
        QCOMPARE(entry.events[0], MacroEvent(0x1E));
        QCOMPARE(entry.events[1], MacroEvent(0x801E));
        QCOMPARE(entry.events[4], MacroEvent(0x1C));
        QCOMPARE(entry.events[5], MacroEvent(0x801C));
        dialog.reject();
    }
};

}  // namespace
}  // namespace zul::app::test

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zul::app::test::WaylandTests test;
    return QTest::qExec(&test, argc, argv);
}

#include "WaylandTests.moc"
