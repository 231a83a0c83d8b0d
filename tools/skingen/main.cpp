// SPDX-License-Identifier: GPL-2.0-or-later
// Draws the program's skin into skin packs:
// zul-skingen <library pack> <program pack> <source> writes the library pack
// (every image keyed and premultiplied at 1x and at 2x, the skin's strings,
// the program's icon at every size), the program's pack (the same without
// the main window's 2x images, which the resource library carries) and a C++
// source that carries the program's pack in its read-only data, page-aligned.
// zul-skingen --icons <folder> <name> draws the desktop icons instead.
#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "IconPainter.h"
#include "Kit.h"
#include "Painters.h"
#include "WindowSkin.h"
#include "skin/SkinPack.h"
#include "skin/SkinResourceIds.h"

namespace {

namespace pack = zul::skin::pack;

constexpr QRgb kMagenta = 0xFFFF00FF;

// Magenta pixels become transparent; the rest premultiplied, as the program
// draws them. Pixels are stored as little-endian 32-bit words 0xAARRGGBB.
pack::Item KeyedItem(std::uint32_t tag, int id, const QImage& drawn) {
    QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] | 0xFF000000u) == kMagenta) {
                line[x] = 0;
            }
        }
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    pack::Item item;
    item.tag = tag;
    item.id = id;
    item.width = static_cast<std::uint32_t>(image.width());
    item.height = static_cast<std::uint32_t>(image.height());
    item.data.reserve(std::size_t{item.width} * item.height * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            for (int b = 0; b < 4; ++b) {
                item.data.push_back(static_cast<std::byte>(line[x] >> (8 * b)));
            }
        }
    }
    return item;
}

// Hit masks are read, never drawn: they have no 2x image.
bool IsMask(int id) {
    return id == zul::skin::res::kSliderThumbMask || id == zul::skin::res::kToggle + 4;
}

// A premultiplied pixel of the key colour's hue: an edge smoothed into magenta.
bool MagentaIsh(const std::byte* pixel) {
    const int b = static_cast<int>(pixel[0]), g = static_cast<int>(pixel[1]),
              r = static_cast<int>(pixel[2]);
    return r - g > 90 && b - g > 90;
}

// The 2x image of `single` (already keyed), with the 1x image's shape: every
// pixel whose 1x pixel is see-through is cleared, so that no smoothed edge
// reaches where the 1x image is transparent; a pixel left empty where the 1x
// pixel is drawn (an edge that falls a little differently) takes the 1x
// pixel, so that a window shaped by the 1x image shows no hole.
pack::Item DoubleItem(int id, const QImage& drawn, const pack::Item& single) {
    pack::Item item = KeyedItem(pack::kBitmap2xTag, id, drawn);
    if (item.width != 2 * single.width || item.height != 2 * single.height) {
        std::fprintf(stderr, "zul-skingen: the 2x image %d is %ux%u, not twice %ux%u\n", id,
                     item.width, item.height, single.width, single.height);
        std::exit(1);
    }
    for (std::uint32_t y = 0; y < item.height; ++y) {
        for (std::uint32_t x = 0; x < item.width; ++x) {
            const std::size_t from = (std::size_t{y / 2} * single.width + x / 2) * 4;
            const std::size_t to = (std::size_t{y} * item.width + x) * 4;
            const auto at = item.data.begin() + static_cast<std::ptrdiff_t>(to);
            if (single.data[from + 3] == std::byte{0}) {
                std::fill_n(at, 4, std::byte{0});
            } else if (item.data[to + 3] == std::byte{0} && !MagentaIsh(&single.data[from])) {
                std::copy_n(single.data.begin() + static_cast<std::ptrdiff_t>(from), 4, at);
            }
        }
    }
    return item;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The pack of `items`; empty (with the reason on stderr) when it cannot be built.
QByteArray BuildPack(std::vector<pack::Item> items) {
    std::string error;
    const std::vector<std::byte> bytes = pack::Build(std::move(items), error);
    if (bytes.empty()) {
        std::fprintf(stderr, "zul-skingen: %s\n", error.c_str());
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// The pack's bytes in the program: the assembler includes the file; the
// pack's digest is part of the source, so that a compiler cache never hands
// out an object built from an older pack.
QByteArray EmbeddingSource(const QString& packPath, const QByteArray& packBytes) {
    QByteArray path = QFile::encodeName(packPath);
    path.replace("\\", "\\\\").replace("\"", "\\\"");
    const QByteArray digest =
        QCryptographicHash::hash(packBytes, QCryptographicHash::Sha256).toHex();
    return "// Generated by zul-skingen: the skin pack in read-only data.\n"
           "__asm__(\".pushsection .rodata.zul_skin_pack,\\\"a\\\"\\n\"\n"
           "        \".balign 4096\\n\"\n"
           "        \".globl zul_skin_pack_begin\\n\"\n"
           "        \".hidden zul_skin_pack_begin\\n\"\n"
           "        \"zul_skin_pack_begin:\\n\"\n"
           "        \".incbin \\\"" +
           path +
           "\\\"\\n\"\n"
           "        \".globl zul_skin_pack_end\\n\"\n"
           "        \".hidden zul_skin_pack_end\\n\"\n"
           "        \"zul_skin_pack_end:\\n\"\n"
           "        \".ascii \\\"sha256 " +
           digest +
           "\\\"\\n\"\n"
           "        \".popsection\\n\");\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && QByteArray(argv[1]) == "--icons") {
        return skingen::WriteAppIcons(QString::fromLocal8Bit(argv[2]),
                                      QString::fromLocal8Bit(argv[3]))
                   ? 0
                   : 1;
    }
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: zul-skingen <library pack> <program pack> <embedding source>\n");
        return 2;
    }
    // The drawings use fonts, which need a GUI application; no display is involved.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    std::vector<pack::Item> items;
    std::map<int, pack::Item> singles;
    for (const auto& [id, image] : skingen::DrawAllImages()) {
        singles[id] = KeyedItem(pack::kBitmapTag, id, image);
        items.push_back(singles[id]);
    }
    // The toolkit's 2x images go into both packs; the main window's (four
    // times the bytes of its large backgrounds) only into the library, which
    // is mapped, so that a page is read only when it is drawn; the title
    // buttons, which message boxes take from the program, into both.
    skingen::SetScale(2);
    const std::map<int, QImage> toolkit = skingen::DrawToolkitImages();
    std::vector<pack::Item> doubles;
    std::vector<pack::Item> windowDoubles;
    for (const auto& [id, image] : skingen::DrawAllImages()) {
        if (!IsMask(id)) {
            const bool shared = toolkit.count(id) != 0 || skingen::IsTitleButton(id);
            (shared ? doubles : windowDoubles).push_back(DoubleItem(id, image, singles[id]));
        }
    }
    skingen::SetScale(1);
    items.insert(items.end(), doubles.begin(), doubles.end());
    for (const auto& [id, text] : skingen::AllStrings()) {
        const QByteArray utf8 = text.toUtf8();
        pack::Item item;
        item.tag = pack::kStringTag;
        item.id = id;
        item.data.resize(static_cast<std::size_t>(utf8.size()));
        std::memcpy(item.data.data(), utf8.constData(), item.data.size());
        items.push_back(std::move(item));
    }
    // The windows' icon: the desktop icon, at every size the theme ships.
    for (const int size : skingen::kIconSizes) {
        items.push_back(KeyedItem(pack::kIconTag, size, skingen::DrawAppIcon(size)));
    }
    std::vector<pack::Item> libraryItems = items;
    libraryItems.insert(libraryItems.end(), windowDoubles.begin(), windowDoubles.end());
    const QByteArray libraryBytes = BuildPack(std::move(libraryItems));
    const QByteArray packBytes = BuildPack(std::move(items));
    if (libraryBytes.isEmpty() || packBytes.isEmpty()) {
        return 1;
    }
    const QString packPath = QString::fromLocal8Bit(argv[2]);
    const QString sourcePath = QString::fromLocal8Bit(argv[3]);
    if (!WriteFile(QString::fromLocal8Bit(argv[1]), libraryBytes)) {
        std::fprintf(stderr, "zul-skingen: cannot write %s\n", argv[1]);
        return 1;
    }
    if (!WriteFile(packPath, packBytes)) {
        std::fprintf(stderr, "zul-skingen: cannot write %s\n", argv[2]);
        return 1;
    }
    // The source is rewritten only when it changes, so that an unchanged
    // skin compiles nothing again.
    const QByteArray source = EmbeddingSource(packPath, packBytes);
    QFile old(sourcePath);
    if (!(old.open(QIODevice::ReadOnly) && old.readAll() == source) &&
        !WriteFile(sourcePath, source)) {
        std::fprintf(stderr, "zul-skingen: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
