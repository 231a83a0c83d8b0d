// The drawings of the skin images, one function per image family.
#pragma once

#include <QImage>
#include <map>

namespace skingen {

// Every image the program carries, by resource number.
std::map<int, QImage> DrawAllImages();

}  // namespace skingen
