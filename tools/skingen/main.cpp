// Draws the program's skin into a folder, bitmaps as BITMAP/<id>.bmp and
// strings as STRING/<id>.txt (UTF-8), the program's icon as ICON/<size>.png,
// and writes the resource list that packs them: zul-skingen <output folder>.
// zul-skingen --icons <folder> <name> draws the desktop icons instead.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "IconPainter.h"
#include "Painters.h"

namespace {

bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(text.toUtf8()) >= 0;
}

}  // namespace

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
    // The drawings use fonts, which need a GUI application; no display is involved.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const char* folder : {"BITMAP", "STRING", "ICON"}) {
        if (!out.mkpath(QString::fromLatin1(folder))) {
            std::fprintf(stderr, "zul-skingen: cannot create %s/%s\n", argv[1], folder);
            return 1;
        }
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
    for (const auto& [id, text] : skingen::AllStrings()) {
        const QString name = QStringLiteral("STRING/%1.txt").arg(id);
        if (!WriteText(out.filePath(name), text)) {
            std::fprintf(stderr, "zul-skingen: cannot write %s\n", qPrintable(name));
            return 1;
        }
        list << "  <file>" << name << "</file>\n";
    }
    // The windows' icon: the desktop icon, at every size the theme ships.
    for (const int size : skingen::kIconSizes) {
        const QString name = QStringLiteral("ICON/%1.png").arg(size);
        if (!skingen::DrawAppIcon(size).save(out.filePath(name), "PNG")) {
            std::fprintf(stderr, "zul-skingen: cannot write %s\n", qPrintable(name));
            return 1;
        }
        list << "  <file>" << name << "</file>\n";
    }
    list << "</qresource>\n</RCC>\n";
    return 0;
}
