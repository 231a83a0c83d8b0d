// SPDX-License-Identifier: GPL-2.0-or-later
// Linked by a fake module, and left where the loader does not look.
extern "C" int zul_fake_absent_library(void) {
    return 0;
}
