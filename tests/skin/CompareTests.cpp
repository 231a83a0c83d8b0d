// SPDX-License-Identifier: GPL-2.0-or-later
// The picture comparison behind the screenshot check: it forgives stray
// anti-aliased pixels and catches shapes that changed.
#include <QPainter>
#include <QtTest>

#include "gallery/ImageCompare.h"

namespace zul::skin::test {
namespace {

// Reference picture for every case: a 200x100 dark grey field with one orange rectangle covering x
// 20..68 and y 20..43. Each row compares a fresh copy of it against a variant.
QImage Picture() {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(QColor(32, 32, 32));
    QPainter p(&image);
    p.fillRect(QRect(20, 20, 49, 24), QColor(236, 115, 35));
    return image;
}

class CompareTests : public QObject {
    Q_OBJECT

  private slots:
    void comparesPictures_data() {
        QTest::addColumn<QImage>("other");
        QTest::addColumn<bool>("same");
        // Expected verdicts: the first three variants must count as the same picture, and the last
        // three as different.
        QTest::newRow("identical") << Picture() << true;
        QImage edges = Picture();
        // Lightens every second pixel of row 19, just above the rectangle's top edge: 25 scattered
        // pixels (x = 20, 22, …, 68) that the comparison must forgive.
        for (int x = 20; x < 69; x += 2) {
            edges.setPixel(x, 19, qRgb(200, 200, 200));  // a softened edge
        }
        QTest::newRow("anti-aliased edge") << edges << true;
        QImage faint = Picture();
        // Background moves from 32 to 40 in each channel, and the rectangle is painted again
        // unchanged, so only the shade differs.
        faint.fill(QColor(40, 40, 40));
        QPainter(&faint).fillRect(QRect(20, 20, 49, 24), QColor(236, 115, 35));
        QTest::newRow("slightly different shade") << faint << true;
        QImage missing = Picture();
        // Painting the rectangle in the background colour removes the whole shape.
        QPainter(&missing).fillRect(QRect(20, 20, 49, 24), QColor(32, 32, 32));
        QTest::newRow("a button missing") << missing << false;
        QImage small = Picture();
        // A solid 4x4 white block: 16 touching pixels, fewer than the 25 scattered ones above, yet
        // it must still be caught.
        QPainter(&small).fillRect(QRect(100, 50, 4, 4), Qt::white);
        QTest::newRow("a small shape") << small << false;
        // One column narrower (199 wide instead of 200), so the sizes differ.
        QTest::newRow("another size") << Picture().copy(0, 0, 199, 100) << false;
    }
    void comparesPictures() {
        QFETCH(QImage, other);
        QFETCH(bool, same);
        QImage diff;
        const CompareResult result = ComparePictures(Picture(), other, &diff);
        // The comparison's reason is printed when the verdict does not match; the diff image is
        // produced but not checked here.
        QVERIFY2(result.same == same, qPrintable(result.reason));
    }
};

}  // namespace

int RunCompareTests(int argc, char** argv) {
    CompareTests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zul::skin::test

#include "CompareTests.moc"
