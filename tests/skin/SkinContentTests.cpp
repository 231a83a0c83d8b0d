// SPDX-License-Identifier: GPL-2.0-or-later
// The skin the generator draws: every image the windows load, at the size
// their layout needs, and the colour strings in their two forms.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <span>

#include "skin/SkinImages.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinSlider.h"

namespace zul::skin::test {
namespace {

// The file-backed memory this process holds, in kB.
long ResidentFileKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("RssFile:")) {
            return line.mid(8).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

class SkinContentTests : public QObject {
    Q_OBJECT

  private slots:
    void imagesHaveTheirSizes_data() {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QSize>("size");
        QTest::newRow("folded backgrounds") << QList<int>{242, 279, 281, 283} << QSize(641, 512);
        QTest::newRow("advice backgrounds") << QList<int>{243, 280, 282, 284} << QSize(841, 512);
        QTest::newRow("close and minimise")
            << QList<int>{148, 149, 164, 150, 151, 152} << QSize(23, 16);
        QTest::newRow("OK, CANCEL, APPLY") << QList<int>{153, 154, 155} << QSize(49, 24);
        QTest::newRow("handedness") << QList<int>{156, 157, 158, 159} << QSize(80, 26);
        QTest::newRow("check boxes") << QList<int>{160, 161, 162} << QSize(18, 18);
        QTest::newRow("section tabs") << QList<int>{163, 208} << QSize(158, 24);
        QTest::newRow("get more profiles") << QList<int>{196, 238, 239} << QSize(112, 24);
        QTest::newRow("profiles") << QList<int>{198, 199, 200} << QSize(91, 21);
        QTest::newRow("load and save") << QList<int>{201, 202, 203} << QSize(53, 23);
        QTest::newRow("left slider tracks") << QList<int>{193, 194} << QSize(189, 34);
        QTest::newRow("right slider tracks") << QList<int>{169, 170} << QSize(278, 34);
        QTest::newRow("slider thumbs, held thumb and hit mask")
            << QList<int>{171, 172, 173, 176, 195} << QSize(15, 26);
        QTest::newRow("Steadix previews") << QList<int>{220, 221, 222} << QSize(190, 46);
        QTest::newRow("Glideline previews")
            << QList<int>{223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233} << QSize(206, 23);
        QTest::newRow("advice strips")
            << QList<int>{285, 286, 287, 288, 289, 290} << QSize(24, 341);
        QTest::newRow("advice topics") << QList<int>{291, 292, 296} << QSize(170, 16);
        QTest::newRow("advice title") << QList<int>{297, 298, 299} << QSize(176, 21);
        QTest::newRow("left-handed picture") << QList<int>{305} << QSize(273, 349);
        QTest::newRow("message-box buttons")
            << QList<int>{658, 659, 660, 661, 662, 663} << QSize(49, 24);
    }
    void imagesHaveTheirSizes() {
        QFETCH(QList<int>, ids);
        QFETCH(QSize, size);
        for (int id : ids) {
            QCOMPARE(LoadBitmap(id).size(), size);
        }
    }

    // A press takes the thumb exactly where the thumb is drawn: the hit mask
    // is green on every pixel of the thumb's outline (both thumbs, and the
    // held one) and nowhere else.
    void thumbMaskCoversTheDrawnThumb() {
        const QImage mask = LoadBitmap(SkinSlider::kThumbMask);
        QVERIFY(!mask.isNull());
        int hits = 0;
        for (int id : {res::kSliderLeftThumb, res::kSliderRightThumb, SkinSlider::kThumbImage2}) {
            const QImage thumb = LoadBitmap(id);
            QCOMPARE(thumb.size(), mask.size());
            for (int y = 0; y < thumb.height(); ++y) {
                for (int x = 0; x < thumb.width(); ++x) {
                    const bool drawn = qAlpha(thumb.pixel(x, y)) != 0;
                    QVERIFY2(IsHitPixel(mask, {x, y}) == drawn,
                             qPrintable(QStringLiteral("thumb %1 at %2,%3").arg(id).arg(x).arg(y)));
                    hits += drawn ? 1 : 0;
                }
            }
        }
        QVERIFY(hits > 3 * 15 * 20);
    }

    // The windows' icon comes at the desktop's sizes, small and large, and is
    // drawn (not a blank square) at each.
    void programIconHasTheDesktopSizes() {
        const QIcon icon = ProgramIcon();
        QVERIFY(!icon.isNull());
        for (const int size : {16, 32, 48, 256}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                     qPrintable(QString::number(size)));
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(qAlpha(image.pixel(size / 2, size / 2)) > 0);
        }
    }

    // The six stand-ins for the product's colours, read as the main window reads them.
    void colourStringsComeInTheirForms_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("padded");
        for (int id : {140, 141, 146}) {
            QTest::newRow(qPrintable(QString::number(id))) << id << true;
        }
        for (int id : {142, 143, 144, 145}) {
            QTest::newRow(qPrintable(QString::number(id))) << id << false;
        }
    }
    void colourStringsComeInTheirForms() {
        QFETCH(int, id);
        QFETCH(bool, padded);
        const QString text = ProgramModule().String(id);
        const QRegularExpression form(
            padded ? QStringLiteral("^RGB\\(\\d{3},\\d{3},\\d{3}\\)$")
                   : QStringLiteral("^RGB\\((0|[1-9]\\d*),(0|[1-9]\\d*),(0|[1-9]\\d*)\\)$"));
        QVERIFY2(form.match(text).hasMatch(), qPrintable(text));
        QVERIFY(LoadColor(id, QColor()).isValid());
    }

    void colourStringsParse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("padded") << "RGB(236,115,035)" << QColor(236, 115, 35);
        QTest::newRow("plain") << "RGB(7,80,255)" << QColor(7, 80, 255);
        QTest::newRow("above 255") << "RGB(256,0,0)" << QColor();
        QTest::newRow("two values") << "RGB(1,2)" << QColor();
        QTest::newRow("spaces inside") << "RGB(1, 2, 3)" << QColor();
        QTest::newRow("empty") << "" << QColor();
    }
    void colourStringsParse() {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QCOMPARE(ParseColorString(text), color);
    }

    void absentStringsAndColoursFallBack() {
        QVERIFY(ProgramModule().String(999).isEmpty());
        QCOMPARE(LoadColor(999, Qt::red), QColor(Qt::red));
    }

    // A window's shape holds exactly the drawn pixels: magenta ones (drawn
    // images) and fully transparent ones (keyed images) are left out, in
    // runs of any length on any row.
    void imageShapeHoldsTheDrawnPixels() {
        QImage image(7, 4, QImage::Format_ARGB32_Premultiplied);
        const char* rows[] = {"..x.xx.", "xxxxxxx", "m.mxm.x", "......."};
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 7; ++x) {
                const char c = rows[y][x];
                image.setPixel(x, y,
                               c == 'x'   ? qRgb(10, 20, 30)
                               : c == 'm' ? qRgb(255, 0, 255)
                                          : 0);
            }
        }
        const QRegion shape = ImageShape(image);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 7; ++x) {
                QVERIFY2(shape.contains(QPoint(x, y)) == (rows[y][x] == 'x'),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
        QCOMPARE(shape.boundingRect(), QRect(0, 0, 7, 3));
    }

    // A pack file is read where it lies: a bitmap is a view of the mapping,
    // and the memory its drawing took in is given back when asked, while the
    // view still shows the same pixels.
    void packFileBitmapsAreViewsWhoseMemoryCanBeGivenBack() {
        constexpr int kSide = 512;  // 1 MB of pixels: 256 pages
        pack::Item item{pack::kBitmapTag, 42, kSide, kSide, {}};
        item.data.resize(std::size_t{kSide} * kSide * 4);
        for (std::size_t i = 0; i < item.data.size(); ++i) {
            item.data[i] = static_cast<std::byte>(i % 4 == 3 ? 0xFF : i % 251);
        }
        std::string buildError;
        const std::vector<std::byte> bytes = pack::Build({item}, buildError);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("skin.pack"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        file.close();

        QString error;
        const auto module = SkinPackModule::Open(path, error);
        QVERIFY2(module, qPrintable(error));
        const QImage image = module->Bitmap(42);
        QCOMPARE(image.size(), QSize(kSide, kSide));
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        const QImage first = image.copy();  // reads every page
        const long before = ResidentFileKb();
        module->DropBitmapPages(42);
        const long after = ResidentFileKb();
        QVERIFY2(before - after >= 900,
                 qPrintable(QStringLiteral("%1 kB -> %2 kB").arg(before).arg(after)));
        QCOMPARE(image, first);
        QCOMPARE(module->Bitmap(42), first);
    }

    // Every image of the resource library but the hit masks has its 2x
    // image: twice as wide and high, see-through wherever the 1x image is,
    // and with no pixel of the key colour blended into an edge.
    void doubleImagesAreTwiceTheirImagesAndKeyed() {
        QFile file(QStringLiteral(ZUL_LIBRARY_PACK));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        std::string why;
        const auto index =
            pack::Index::Parse(std::span(reinterpret_cast<const std::byte*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size())),
                               why);
        QVERIFY2(index, why.c_str());
        QString error;
        const auto module = SkinPackModule::FromBytes(
            std::span(reinterpret_cast<const std::byte*>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size())),
            error);
        QVERIFY2(module, qPrintable(error));
        int checked = 0;
        for (const pack::Entry& entry : index->Entries()) {
            if (entry.tag != pack::kBitmapTag) {
                continue;
            }
            const QImage single = module->Bitmap(entry.id);
            const QImage doubled = module->Bitmap2x(entry.id);
            if (entry.id == res::kSliderThumbMask || entry.id == res::kToggle + 4) {
                QVERIFY2(doubled.isNull(), "a hit mask is never drawn");
                continue;
            }
            QVERIFY2(!doubled.isNull(), qPrintable(QString::number(entry.id)));
            QCOMPARE(doubled.size(), single.size() * 2);
            for (int y = 0; y < doubled.height(); ++y) {
                for (int x = 0; x < doubled.width(); ++x) {
                    const QRgb p = doubled.pixel(x, y);
                    if (qAlpha(single.pixel(x / 2, y / 2)) == 0 && qAlpha(p) != 0) {
                        QFAIL(qPrintable(QStringLiteral("image %1 (%2, %3) shows where its 1x "
                                                        "image is see-through")
                                             .arg(entry.id)
                                             .arg(x)
                                             .arg(y)));
                    }
                    if (qAlpha(p) != 0 && qRed(p) - qGreen(p) > 90 && qBlue(p) - qGreen(p) > 90) {
                        QFAIL(qPrintable(QStringLiteral("image %1 (%2, %3) is magenta-ish: %4")
                                             .arg(entry.id)
                                             .arg(x)
                                             .arg(y)
                                             .arg(p, 8, 16)));
                    }
                }
            }
            ++checked;
        }
        QVERIFY(checked > 100);
        // The program carries the 2x images of the toolkit and the small
        // pieces itself; the main window's large pictures only come from the
        // mapped library.
        QVERIFY(!ProgramModule().Bitmap2x(res::kMessageBoxBackground).isNull());
        QVERIFY(!ProgramModule().Bitmap2x(res::kScrollThumb).isNull());
        QVERIFY(!ProgramModule().Bitmap2x(res::kCloseNormal).isNull());
        QVERIFY(ProgramModule().Bitmap2x(res::kBackgroundButtons).isNull());
        QVERIFY(!module->Bitmap2x(res::kBackgroundButtons).isNull());
    }

    // What is drawn at each device pixel ratio: the 1x image at 1, the 2x
    // image as it lies at 2, the 2x image smoothly resized at 1.5, always
    // covering the 1x image's logical size; an older pack without 2x images
    // gives its 1x image at every ratio.
    void theImageForTheRatioKeepsItsLogicalSize_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("withDoubles");
        QTest::addColumn<qreal>("drawnRatio");
        QTest::newRow("1x screen") << 1.0 << true << 1.0;
        QTest::newRow("2x screen") << 2.0 << true << 2.0;
        QTest::newRow("1.5x screen") << 1.5 << true << 1.5;
        QTest::newRow("1.25x screen") << 1.25 << true << 1.25;
        QTest::newRow("2x screen, older pack") << 2.0 << false << 1.0;
    }
    void theImageForTheRatioKeepsItsLogicalSize() {
        QFETCH(qreal, ratio);
        QFETCH(bool, withDoubles);
        QFETCH(qreal, drawnRatio);
        const int id = res::kMessageBoxBackground;
        const QImage single = ProgramModule().Bitmap(id);
        QVERIFY(!single.isNull());
        // The same images in a pack with or without the 2x one (an older pack).
        std::vector<pack::Item> items;
        const auto item = [](std::uint32_t tag, const QImage& image) {
            pack::Item it{tag,
                          res::kMessageBoxBackground,
                          static_cast<std::uint32_t>(image.width()),
                          static_cast<std::uint32_t>(image.height()),
                          {}};
            it.data.resize(static_cast<std::size_t>(image.sizeInBytes()));
            std::memcpy(it.data.data(), image.constBits(), it.data.size());
            return it;
        };
        items.push_back(item(pack::kBitmapTag, single));
        if (withDoubles) {
            items.push_back(item(pack::kBitmap2xTag, ProgramModule().Bitmap2x(id)));
        }
        std::string buildError;
        const std::vector<std::byte> bytes = pack::Build(std::move(items), buildError);
        QString error;
        const auto module = SkinPackModule::FromBytes(bytes, error);
        QVERIFY2(module, qPrintable(error));

        const QImage drawn = ImageForRatio(id, *module, module->Bitmap(id), ratio);
        QCOMPARE(drawn.devicePixelRatio(), drawnRatio);
        QCOMPARE(drawn.deviceIndependentSize().toSize(), single.size());
        // The rounded corners stay see-through, and no edge turns magenta.
        QCOMPARE(qAlpha(drawn.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(drawn.pixel(drawn.width() - 1, drawn.height() - 1)), 0);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb p = drawn.pixel(x, y);
                QVERIFY(!(qAlpha(p) != 0 && qRed(p) - qGreen(p) > 90 && qBlue(p) - qGreen(p) > 90));
            }
        }
        const QPixmap pixmap = QPixmap::fromImage(drawn);
        QCOMPARE(LogicalSize(pixmap), single.size());
    }
};

}  // namespace

int RunSkinContentTests(int argc, char** argv) {
    SkinContentTests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zul::skin::test

#include "SkinContentTests.moc"
