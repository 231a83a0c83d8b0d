// SPDX-License-Identifier: GPL-2.0-or-later
/* The table of the GNOME pointer-settings module (libzul-pointer-gio.so), which
 * the programs open only when they first read or write the desktop's pointer
 * settings, so that GIO stays out of their start. Plain C: the module is built
 * apart from the programs, and a module of another table version is refused
 * rather than called. A new table gets a new entry name and version. */
#ifndef ZUL_PLATFORM_POINTER_MODULE_ABI_H
#define ZUL_PLATFORM_POINTER_MODULE_ABI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZUL_POINTER_MODULE_FILE "libzul-pointer-gio.so"
#define ZUL_POINTER_MODULE_ENTRY "zul_pointer_module_v1"
#define ZUL_POINTER_MODULE_VERSION 1u

/* GNOME's mouse settings, opened by the module. */
typedef struct ZulPointerGnome ZulPointerGnome;

typedef struct ZulPointerModule {
    uint32_t version; /* ZUL_POINTER_MODULE_VERSION */
    uint32_t size;    /* sizeof(ZulPointerModule) */
    /* Null when GNOME's mouse schema (or one of its keys) is not installed. */
    ZulPointerGnome* (*open)(void);
    /* Writes what is pending, then lets go. */
    void (*close)(ZulPointerGnome* gnome);
    /* speed from -1 to 1; double-click in ms; accel-profile "flat" or not. */
    double (*speed)(ZulPointerGnome* gnome);
    int (*double_click_ms)(ZulPointerGnome* gnome);
    int (*flat)(ZulPointerGnome* gnome);
    /* Nonzero when GNOME took the value (and it reached the settings store). */
    int (*set_speed)(ZulPointerGnome* gnome, double speed);
    int (*set_double_click_ms)(ZulPointerGnome* gnome, int ms);
    int (*set_flat)(ZulPointerGnome* gnome, int flat);
} ZulPointerModule;

typedef const ZulPointerModule* (*ZulPointerModuleEntry)(void);

#ifdef __cplusplus
}
#endif

#endif
