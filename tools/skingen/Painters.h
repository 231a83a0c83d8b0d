// SPDX-License-Identifier: GPL-2.0-or-later
// The drawings of the skin images, one function per image family.
#pragma once

#include <QImage>
#include <QString>
#include <map>

namespace skingen {

// Every image the program carries, by resource number.
std::map<int, QImage> DrawAllImages();
// Every string the skin carries (the colours), by resource number.
std::map<int, QString> AllStrings();

}  // namespace skingen
