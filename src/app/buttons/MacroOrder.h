// SPDX-License-Identifier: GPL-2.0-or-later
// The order in which macros are offered (the macro editor's list, the
// "Assign Macro" submenu): by name without regard to case, then by the exact
// name, then by file name, so that the order is the same on every run
// whatever order the folder lists its files in.
#pragma once

#include <QString>
#include <vector>

namespace zul {
class MacroLibrary;
}

namespace zul::app {

struct MacroSortKey {
    QString name;
    QString file;
};

bool MacroOrderLess(const MacroSortKey& a, const MacroSortKey& b);

// The indexes of `keys` in that order.
std::vector<int> MacroOrder(const std::vector<MacroSortKey>& keys);

// The library's entries (set 0) in that order: their library indexes.
std::vector<int> LibraryOrder(MacroLibrary& library);

}  // namespace zul::app
