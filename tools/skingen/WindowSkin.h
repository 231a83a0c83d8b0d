// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's skin: section backgrounds, its buttons, slider pieces,
// previews, the advice panel and the mouse pictures; and its colour strings.
#pragma once

#include <QImage>
#include <QString>
#include <map>

namespace skingen {

void DrawWindowImages(std::map<int, QImage>& images);
// The title strip's close and minimise buttons, which the message boxes
// take from the program's own images too.
bool IsTitleButton(int id);
void WriteWindowStrings(std::map<int, QString>& strings);

}  // namespace skingen
