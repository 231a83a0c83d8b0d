// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/buttons/MacroOrder.h"

#include <algorithm>
#include <numeric>

#include "macro/MacroLibrary.h"

namespace zul::app {

// Case-folded names decide first, so "alpha" comes before "Beta". Only names that are equal when
// folded, such as "Run" and "run", reach the exact comparison. Only identical names fall back to
// the file name.
bool MacroOrderLess(const MacroSortKey& a, const MacroSortKey& b) {
    // Qt's case folding is the Unicode one, the same in every locale.
    if (const int folded = QString::compare(a.name, b.name, Qt::CaseInsensitive); folded != 0) {
        return folded < 0;
    }
    if (const int exact = QString::compare(a.name, b.name, Qt::CaseSensitive); exact != 0) {
        return exact < 0;
    }
    return QString::compare(a.file, b.file, Qt::CaseSensitive) < 0;
}

// Sorts indexes rather than the keys, so the caller can map each position back to its own entry.
// The sort is stable, so keys equal in name and file keep their input order.
std::vector<int> MacroOrder(const std::vector<MacroSortKey>& keys) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        return MacroOrderLess(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)]);
    });
    return order;
}

// Reads set 0 only. The file key is the macro file's name without its folder.
std::vector<int> LibraryOrder(MacroLibrary& library) {
    std::vector<MacroSortKey> keys;
    const std::size_t count = library.EntryCount(0);
    for (std::size_t i = 0; i < count; ++i) {
        MacroEntry entry;
        library.GetEntry(0, i, entry);
        keys.push_back({QString::fromStdU16String(entry.name),
                        QString::fromStdString(library.MacroFilePath(0, i).filename().string())});
    }
    return MacroOrder(keys);
}

}  // namespace zul::app
