// Draws the program's skin images into a folder as bitmaps and writes the
// resource list that packs them: zul-skingen <output folder>.
// zul-skingen --icons <folder> <name> draws the desktop icons instead.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "IconPainter.h"
#include "Painters.h"

int main(int argc, char** argv) {
    if (argc == 4 && QByteArray(argv[1]) == "--icons") {
        return skingen::WriteAppIcons(QString::fromLocal8Bit(argv[2]),
                                      QString::fromLocal8Bit(argv[3]))
                   ? 0
                   : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: zul-skingen <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("BITMAP"))) {
        std::fprintf(stderr, "zul-skingen: cannot create %s/BITMAP\n", argv[1]);
        return 1;
    }
    QFile qrc(out.filePath(QStringLiteral("zul_skin.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "zul-skingen: cannot write %s\n", qPrintable(qrc.fileName()));
        return 1;
    }
    QTextStream list(&qrc);
    list << "<RCC>\n<qresource prefix=\"/skin\">\n";
    for (const auto& [id, image] : skingen::DrawAllImages()) {
        const QString name = QStringLiteral("BITMAP/%1.bmp").arg(id);
        if (!image.save(out.filePath(name), "BMP")) {
            std::fprintf(stderr, "zul-skingen: cannot write %s\n", qPrintable(name));
            return 1;
        }
        list << "  <file>" << name << "</file>\n";
    }
    list << "</qresource>\n</RCC>\n";
    return 0;
}
