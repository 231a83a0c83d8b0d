// SPDX-License-Identifier: GPL-2.0-or-later
// The program's icon for the desktop's icon theme: the mouse on a dark tile
// in the skin's colours, drawn at every size the theme asks for.
#pragma once

#include <QImage>
#include <QString>
#include <array>

namespace skingen {

// The sizes of the hicolor theme's application icons that the program ships.
inline constexpr std::array<int, 8> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon at size x size pixels, with an alpha channel.
QImage DrawAppIcon(int size);

// Writes <folder>/hicolor/<size>x<size>/apps/<name>.png for every size;
// false (with a message on stderr) when a file cannot be written.
bool WriteAppIcons(const QString& folder, const QString& name);

}  // namespace skingen
