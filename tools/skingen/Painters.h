// The drawings of the skin images, one function per image family.
#pragma once

#include <QImage>
#include <QString>
#include <map>

namespace skingen {

// Every image the program carries, by resource number, drawn at Scale().
std::map<int, QImage> DrawAllImages();
// The toolkit's own images among them (message boxes, scroll bars, lists and
// the other controls), without the main window's.
std::map<int, QImage> DrawToolkitImages();
// Every string the skin carries (the colours), by resource number.
std::map<int, QString> AllStrings();

}  // namespace skingen
