// SPDX-License-Identifier: GPL-2.0-or-later
// The advice panel's contents: the list of topics, a topic's text with its
// title, the way back to the list, and folding with a topic open.
#include <QFontInfo>
#include <QScrollBar>
#include <QTest>
#include <set>

#include "TestSupport.h"
#include "app/settings/AdviceContents.h"
#include "app/settings/AdviceTexts.h"

namespace zul::app::test {

// Each slot builds its own Fixture, so no panel state carries from one test to the next.
class AdviceContentsTest : public QObject {
    Q_OBJECT

  private:
    // Puts the panel into a FakeHost and shows the host's window; a child's isVisible() is true
    // only when its ancestors are shown, so every visibility check below depends on that show().
    struct Fixture {
        FakeHost host;
        AdviceContents panel;
        Fixture() {
            host.AddPanel(panel);
            host.Window()->show();
        }
        // True only when each topic from AdviceTopics() has a visible button: one hidden button
        // returns false, and an empty topic list returns true.
        bool ListShown() const {
            for (const AdviceTopic& topic : AdviceTopics()) {
                if (!panel.TopicButton(topic.id)->isVisible()) {
                    return false;
                }
            }
            return true;
        }
    };

  private Q_SLOTS:
    // A fresh panel starts folded: no heading, no topic rows and no text box.
    void FoldedShowsNothing() {
        Fixture fx;
        QVERIFY(!fx.panel.IsOpen());
        QVERIFY(fx.panel.Heading().isEmpty());
        QVERIFY(!fx.panel.TopicButton(1150)->isVisible());
        QVERIFY(!fx.panel.TextBox()->isVisible());
        // A topic notification while folded changes nothing.
        Click(fx.panel.TopicButton(1150));
        QVERIFY(!fx.panel.TextShown());
    }

    void TopicsAtTheirRows() {
        Fixture fx;
        fx.panel.SetOpen(true);
        // Opening fills the heading, which folding empties again.
        QCOMPARE(fx.panel.Heading(), QStringLiteral("Quorvane Advice"));
        QVERIFY(fx.ListShown());
        // The rows reach to x 809, so that the longest caption fits in the list's font.
        QCOMPARE(fx.panel.TopicButton(1150)->geometry(), QRect(640, 109, 170, 16));
        QCOMPARE(fx.panel.TopicButton(1152)->geometry(), QRect(640, 155, 170, 14));
        QCOMPARE(fx.panel.TopicButton(1160)->geometry(), QRect(640, 335, 170, 16));
        // The bar sits at the text box's right edge: 643 + 173 = 816 = 799 + 17, and both are 293
        // high from y 102.
        QCOMPARE(fx.panel.TextBox()->geometry(), QRect(643, 102, 173, 293));
        QCOMPARE(fx.panel.TextBox()->Bar()->geometry(), QRect(799, 102, 17, 293));
    }

    // One row for each topic id from 1150 to 1160: the title the panel must show for it and a
    // phrase its text must contain.
    void TopicShowsTitleAndText_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("introduction") << 1150 << "ZUL INTRODUCTION"
                                      << "LCD menu";
        QTest::newRow("Sensora") << 1151 << "QUORVANE SENSORA"
                                 << "100 to 5,001 CPI";
        QTest::newRow("Pulsen") << 1152 << "QUORVANE PULSEN"
                                << "960 Hz";
        QTest::newRow("Glideline") << 1153 << "QUORVANE GLIDELINE"
                                   << "snaps";
        QTest::newRow("Steadix") << 1154 << "QUORVANE STEADIX"
                                 << "pure sensor data";
        QTest::newRow("LCD") << 1155 << "LCD SETTINGS"
                             << "contrast";
        QTest::newRow("swap") << 1156 << "LEFT/RIGHT MOUSE SWAP"
                              << "left-handed";
        QTest::newRow("wheel") << 1157 << "WINDOWS SCROLL WHEEL SPEED"
                               << "\"One Page\"";
        QTest::newRow("double click") << 1158 << "WINDOWS DOUBLE CLICK SPEED"
                                      << "not affect games";
        QTest::newRow("pointer") << 1159 << "WINDOWS POINTER SPEED"
                                 << "6th notch";
        QTest::newRow("acceleration") << 1160 << "HARDWARE ACCELERATION"
                                      << "low values";
    }
    // Opening a topic swaps the list for a read-only text under the topic's title; clicking the
    // title swaps back.
    void TopicShowsTitleAndText() {
        QFETCH(int, id);
        QFETCH(QString, title);
        QFETCH(QString, phrase);
        Fixture fx;
        fx.panel.SetOpen(true);
        Click(fx.panel.TopicButton(id));
        QVERIFY(fx.panel.TextShown());
        QCOMPARE(fx.panel.Topic(), id);
        QVERIFY(fx.panel.Title()->isVisible());
        QVERIFY(fx.panel.Title()->isEnabled());
        QCOMPARE(fx.panel.Title()->Caption(), title);
        QVERIFY(fx.panel.TextBox()->isVisible());
        QVERIFY(fx.panel.TextBox()->isReadOnly());
        QVERIFY(fx.panel.TextBox()->toPlainText().contains(phrase));
        // The chosen topic's own row is hidden while its text is shown.
        QVERIFY(!fx.panel.TopicButton(id)->isVisible());
        // The title leads back to the list.
        Click(fx.panel.Title());
        QVERIFY(!fx.panel.TextShown());
        QVERIFY(!fx.panel.TextBox()->isVisible());
        QVERIFY(!fx.panel.Title()->isVisible());
        // Back at the list the title is disabled as well as hidden, so it cannot take a click
        // until a topic is opened again.
        QVERIFY(!fx.panel.Title()->isEnabled());
        QVERIFY(fx.ListShown());
    }

    // Folding while a text is shown, then opening again, shows the list.
    void ReopenShowsTheList() {
        Fixture fx;
        fx.panel.SetOpen(true);
        Click(fx.panel.TopicButton(1153));
        // Folds with topic 1153's text still shown: folding must hide text and title too, not only
        // the rows.
        fx.panel.SetOpen(false);
        QVERIFY(!fx.panel.TextBox()->isVisible());
        QVERIFY(!fx.panel.Title()->isVisible());
        QVERIFY(!fx.panel.TopicButton(1150)->isVisible());
        QVERIFY(fx.panel.Heading().isEmpty());
        // Reopening shows the list, not the topic that was open before folding.
        fx.panel.SetOpen(true);
        QVERIFY(fx.ListShown());
        QVERIFY(!fx.panel.TextShown());
        QVERIFY(!fx.panel.TextBox()->isVisible());
    }

    // The skinned bar scrolls the text and follows it.
    void ScrollBarScrollsTheText() {
        Fixture fx;
        fx.panel.SetOpen(true);
        Click(fx.panel.TopicButton(1151));
        AdviceTextBox* box = fx.panel.TextBox();
        QScrollBar* own = box->verticalScrollBar();
        // Precondition: with a maximum of 0 the arrow press below could not move anything and the
        // test would prove nothing.
        QVERIFY2(own->maximum() > 0, "the Sensora text is longer than the box");
        skin::SkinScrollBar* bar = box->Bar();
        QVERIFY(bar->isEnabled());
        QCOMPARE(bar->Pos(), 0);
        // Horizontally centred and 3 pixels above the bar's bottom; for a 17 by 293 bar that is
        // (8, 290).
        const QPoint downArrow(bar->width() / 2, bar->height() - 3);
        QTest::mousePress(bar, Qt::LeftButton, {}, downArrow);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, downArrow);
        QVERIFY(own->value() > 0);
        // The skinned bar's position mirrors the box's own scroll bar value.
        QCOMPARE(bar->Pos(), own->value());
        // A new topic starts at its top.
        Click(fx.panel.Title());
        Click(fx.panel.TopicButton(1160));
        // Both the box and the skinned bar are back at 0 for the new topic.
        QCOMPARE(own->value(), 0);
        QCOMPARE(bar->Pos(), 0);
    }

    // Every topic caption, and every title, is drawn whole, and in the same
    // font as the others of its kind.
    void CaptionsWholeAndAlike() {
        Fixture fx;
        fx.panel.SetOpen(true);
        std::set<int> topicPixels, titlePixels;
        // Room is the button's width less the caption's left offset; the font's pixel size is
        // recorded after FitCaption, and the check passes only when the fitted text is the whole
        // caption and its width fits the room.
        const auto drawnWhole = [](skin::SkinButton* button, int captionLeft,
                                   std::set<int>& pixels) {
            const int room = button->width() - captionLeft;
            QFont font = button->CaptionFont();
            const QString drawn = button->FitCaption(font, room);
            pixels.insert(QFontInfo(font).pixelSize());
            return drawn == button->Caption() &&
                   QFontMetrics(font).horizontalAdvance(drawn) <= room;
        };
        for (const AdviceTopic& topic : AdviceTopics()) {
            skin::SkinButton* button = fx.panel.TopicButton(topic.id);
            QVERIFY2(drawnWhole(button, AdviceContents::kTopicCaptionLeft, topicPixels),
                     topic.caption);
            // A topic's title is only shown with its text, so each topic is opened to check its
            // title, then closed by clicking the title.
            Click(button);
            QVERIFY2(drawnWhole(fx.panel.Title(), AdviceContents::kTitleCaptionLeft, titlePixels),
                     topic.title);
            Click(fx.panel.Title());
        }
        // A single pixel size in each set means all topic rows share one font size, and all titles
        // another.
        QCOMPARE(topicPixels.size(), std::size_t{1});
        QCOMPARE(titlePixels.size(), std::size_t{1});
    }

    // The back arrow at the title's left end stays clear of the title's first
    // letter: the columns the caption inks begin right of the arrow's.
    void TitleClearOfTheBackArrow() {
        Fixture fx;
        fx.panel.SetOpen(true);
        for (const AdviceTopic& topic : AdviceTopics()) {
            Click(fx.panel.TopicButton(topic.id));
            skin::SkinButton* title = fx.panel.Title();
            const QString caption = title->Caption();
            // Grabbing with an empty caption gives the plate alone, background and arrow; the
            // second grab with the caption restored differs from it only where text is drawn.
            title->SetCaption(QString());
            const QImage plate = title->grab().toImage();
            title->SetCaption(caption);
            const QImage drawn = title->grab().toImage();
            // The plate is even along its rows but for the arrow.
            const int plain = plate.width() / 2;
            int arrowRight = -1;
            int textLeft = -1;
            for (int x = 0; x < plate.width(); ++x) {
                for (int y = 3; y < plate.height() - 3; ++y) {
                    // The arrow is sought only between x 4 and plain - 21, skipping 3 rows at top
                    // and bottom; arrowRight ends as the rightmost column there that differs from
                    // the reference.
                    if (x > 3 && x < plain - 20 && plate.pixel(x, y) != plate.pixel(plain, y)) {
                        arrowRight = x;
                    }
                    // Columns are scanned left to right, so the first difference found is the
                    // text's leftmost column.
                    if (textLeft < 0 && drawn.pixel(x, y) != plate.pixel(x, y)) {
                        textLeft = x;
                    }
                }
            }
            QVERIFY2(arrowRight > 0, "the title shows its back arrow");
            // At least two clear columns are required: an arrow ending at x 12 needs text starting
            // at x 15 or beyond.
            QVERIFY2(textLeft > arrowRight + 2,
                     qPrintable(QStringLiteral("%1: arrow to x %2, text from x %3")
                                    .arg(caption)
                                    .arg(arrowRight)
                                    .arg(textLeft)));
            Click(title);
        }
    }

    // The scroll bar shows only beside a text longer than the box.
    void ScrollBarOnlyWhenTheTextOverflows() {
        Fixture fx;
        fx.panel.SetOpen(true);
        int fitting = 0;
        int overflowing = 0;
        for (const AdviceTopic& topic : AdviceTopics()) {
            Click(fx.panel.TopicButton(topic.id));
            // Overflow is judged by the box's own scroll bar: a maximum above 0 means the text is
            // taller than the box.
            const bool overflows = fx.panel.TextBox()->verticalScrollBar()->maximum() > 0;
            QVERIFY2(fx.panel.TextBox()->Bar()->isVisible() == overflows, topic.caption);
            ++(overflows ? overflowing : fitting);
            Click(fx.panel.Title());
            // Back at the list the bar hides whatever the last topic needed.
            QVERIFY(!fx.panel.TextBox()->Bar()->isVisible());
        }
        // Both kinds must occur so that the shown and the hidden case are each exercised.
        QVERIFY(fitting > 0);
        QVERIFY(overflowing > 0);
    }
};

// Runs every slot of the class; the result is 0 when all pass and non-zero when any fails.
int RunAdviceContentsTests(int argc, char** argv) {
    AdviceContentsTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace zul::app::test

#include "AdviceContentsTest.moc"
