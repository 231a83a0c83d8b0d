// Notifications find their owner through plain containers, and a lost one is
// loud.
#include <QtTest>
#include <atomic>
#include <thread>

#include "SkinTestSupport.h"
#include "skin/SkinButton.h"

namespace zul::skin::test {
namespace {

constexpr int kNormal = 1, kPressed = 2;

std::vector<std::uint32_t> undelivered;
void RecordUndelivered(const QObject*, const SkinMessage& message) {
    undelivered.push_back(message.message);
}

class DeliveryTests : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        undelivered.clear();
        previous_ = SetUndeliveredMessageHandler(&RecordUndelivered);
    }
    void cleanup() { SetUndeliveredMessageHandler(previous_); }

    // A section groups its controls in plain containers; their clicks and
    // help texts still reach the window.
    void notificationsClimbToTheNearestTarget() {
        ImageModule module;
        module.AddSolid(kNormal, {40, 20}, Qt::gray);
        module.AddSolid(kPressed, {40, 20}, Qt::red);
        RecordingWindow window;
        auto* group = new QWidget(&window);
        auto* inner = new QWidget(group);
        auto* button = new SkinButton(inner, 31);
        button->LoadImages(kNormal, kPressed, kPressed, -1, -1, -1, -1, &module);
        button->SetDescription(QStringLiteral("Sensitivity"));
        Enter(button);
        Click(button, {5, 5});
        QCOMPARE(window.Of(kMsgHoverHelp).size(), std::size_t{1});
        QCOMPARE(window.Of(kMsgHoverHelp)[0].text, QStringLiteral("Sensitivity"));
        QCOMPARE(window.Of(kMsgCommand).size(), std::size_t{1});
        QCOMPARE(LowWord(window.Of(kMsgCommand)[0].first), 31);
        QVERIFY(undelivered.empty());
    }

    // Help goes where the control's notifications go, not to its parent.
    void hoverHelpFollowsTheNotifyTarget() {
        RecordingWindow parent, elsewhere;
        auto* button = new SkinButton(&parent, 5);
        button->SetDescription(QStringLiteral("Report rate"));
        button->SetNotifyTarget(&elsewhere);
        Enter(button);
        QCOMPARE(elsewhere.Of(kMsgHoverHelp).size(), std::size_t{1});
        QVERIFY(parent.Of(kMsgHoverHelp).empty());
    }

    void aNotificationNobodyTakesIsReported() {
        QWidget plain;
        auto* button = new SkinButton(&plain, 9);
        button->SendCommand();
        QCOMPARE(undelivered, std::vector<std::uint32_t>{kMsgCommand});
        // A control without any owner has nobody to tell: nothing is reported.
        SkinButton alone(nullptr, 10);
        alone.SendCommand();
        QCOMPARE(undelivered.size(), std::size_t{1});
    }

  private:
    UndeliveredMessageHandler previous_ = nullptr;
};

}  // namespace

int RunDeliveryTests(int argc, char** argv) {
    DeliveryTests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zul::skin::test

#include "DeliveryTests.moc"
