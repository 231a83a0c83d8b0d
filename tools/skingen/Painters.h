// SPDX-License-Identifier: GPL-2.0-or-later
// The drawings of the skin images, one function per image family.
#pragma once

#include <QImage>
#include <QString>
#include <map>

namespace skingen {

// Every image the program carries, by resource number: the main window's
// (DrawWindowImages) and the toolkit's.
std::map<int, QImage> DrawAllImages();
// The toolkit's own images: message boxes, scroll bars, lists and the other
// controls.
std::map<int, QImage> DrawToolkitImages();
// Every string the skin carries (the colours), by resource number.
std::map<int, QString> AllStrings();

}  // namespace skingen
