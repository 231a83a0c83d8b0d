// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/wait/SkinSetup.h"

#include "skin/SkinResourceIds.h"

namespace zul::app {

// The 9 sets of 3 images fill 27 slots, and set r takes ids[3r] to ids[3r+2]. For example, return
// code 3 gets slots 9 to 11, which hold button A's normal, pressed and hover images. Set 5 stays
// all zero.
std::array<int, 27> StandardMessageBoxImages() {
    using namespace skin::res;
    constexpr std::array<int, 3> kClose = {kCloseNormal, kClosePressed, kCloseHover};
    constexpr std::array<int, 3> kSetA = {kButtonANormal, kButtonAPressed, kButtonAHover};
    constexpr std::array<int, 3> kSetB = {kButtonBNormal, kButtonBPressed, kButtonBHover};
    constexpr std::array<int, 3> kUnused = {0, 0, 0};
    // Sets 1 and 3 are A; 2, 4, 6, 7 and 8 are B; 5 is not used.
    const std::array<std::array<int, 3>, 9> sets = {kClose,  kSetA, kSetB, kSetA, kSetB,
                                                    kUnused, kSetB, kSetB, kSetB};
    std::array<int, 27> ids{};
    for (std::size_t set = 0; set < sets.size(); ++set) {
        for (std::size_t k = 0; k < 3; ++k) {
            ids[3 * set + k] = sets[set][k];
        }
    }
    return ids;
}

}  // namespace zul::app
