// SPDX-License-Identifier: GPL-2.0-or-later
// What a control did reaches whoever connected to it, wherever the control
// sits, and hover help comes from the control that has it.
#include <QtTest>

#include "SkinTestSupport.h"
#include "skin/SkinButton.h"
#include "skin/SkinEdit.h"

namespace zul::skin::test {
namespace {

constexpr int kNormal = 1, kPressed = 2;

class DeliveryTests : public QObject {
    Q_OBJECT

  private slots:
    // A section groups its controls in plain containers; the window that
    // listens to a button hears its help text and its click, in that order.
    void ownerHearsAControlDeepInContainers() {
        ImageModule module;
        module.AddSolid(kNormal, {40, 20}, Qt::gray);
        module.AddSolid(kPressed, {40, 20}, Qt::red);
        QWidget window;
        auto* group = new QWidget(&window);
        auto* inner = new QWidget(group);
        auto* button = new SkinButton(inner, 31);
        button->LoadImages(kNormal, kPressed, kPressed, -1, -1, -1, -1, &module);
        button->SetDescription(QStringLiteral("Sensitivity"));
        Heard heard;
        heard.Listen(button, &SkinButton::hoverHelp, QStringLiteral("hoverHelp"));
        heard.Listen(button, &SkinButton::clicked, QStringLiteral("clicked"));
        Enter(button);
        Click(button, {5, 5});
        QCOMPARE(heard.log,
                 (QStringList{QStringLiteral("hoverHelp Sensitivity"), QStringLiteral("clicked")}));
    }

    // Buttons and help fields tell their help text; a plain value field and a
    // control without a description say nothing.
    void hoverHelpComesFromTheControlThatHasIt_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("button") << "button"
                                << "Report rate" << QStringList{"hoverHelp Report rate"};
        QTest::newRow("button without help") << "button"
                                             << "" << QStringList{};
        QTest::newRow("help field") << "help field"
                                    << "Speed" << QStringList{"hoverHelp Speed"};
        QTest::newRow("value field") << "value field"
                                     << "Speed" << QStringList{};
    }
    void hoverHelpComesFromTheControlThatHasIt() {
        QFETCH(QString, control);
        QFETCH(QString, description);
        QFETCH(QStringList, heard);
        QWidget window;
        Heard owner;
        QWidget* widget = nullptr;
        if (control == QLatin1String("button")) {
            auto* button = new SkinButton(&window, 5);
            button->SetDescription(description);
            owner.Listen(button, &SkinButton::hoverHelp, QStringLiteral("hoverHelp"));
            widget = button;
        } else {
            SkinEdit* field = control == QLatin1String("help field") ? new SkinHelpEdit(&window, 6)
                                                                     : new SkinEdit(&window, 6);
            field->SetDescription(description);
            owner.Listen(field, &SkinEdit::hoverHelp, QStringLiteral("hoverHelp"));
            widget = field;
        }
        Enter(widget);
        Leave(widget);
        QCOMPARE(owner.log, heard);
    }

    // Most owners take the second click of a double click as another click.
    void connectClicksTakesADoubleClickAsAClick() {
        ImageModule module;
        module.AddSolid(kNormal, {40, 20}, Qt::gray);
        module.AddSolid(kPressed, {40, 20}, Qt::red);
        QWidget window;
        auto* button = new SkinButton(&window, 7);
        button->LoadImages(kNormal, kPressed, kPressed, -1, -1, -1, -1, &module);
        int clicks = 0;
        ConnectClicks(button, &window, [&clicks] { ++clicks; });
        Click(button, {5, 5});
        QCOMPARE(clicks, 1);
        SendMouse(button, QEvent::MouseButtonDblClick, {5, 5});
        Release(button, {5, 5});
        QCOMPARE(clicks, 2);
    }
};

}  // namespace

int RunDeliveryTests(int argc, char** argv) {
    DeliveryTests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zul::skin::test

#include "DeliveryTests.moc"
