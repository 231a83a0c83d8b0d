// SPDX-License-Identifier: GPL-2.0-or-later
// The GNOME pointer-settings module: org.gnome.desktop.peripherals.mouse
// through GIO, behind the plain table of platform/PointerModuleAbi.h. Only the
// entry is exported; the programs link no GIO themselves.
#include <gio/gio.h>

#include <cstring>

#include "platform/PointerModuleAbi.h"

namespace {

constexpr char kMouseSchema[] = "org.gnome.desktop.peripherals.mouse";

GSettings* Settings(ZulPointerGnome* gnome) {
    // The opaque handle handed to callers is the GSettings object itself.
    return reinterpret_cast<GSettings*>(gnome);
}

// The schema and its three keys are checked first because GIO aborts the process when
// g_settings_new names a missing schema or a read names a missing key. Null means the module
// cannot serve this desktop.
ZulPointerGnome* Open() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr) {
        return nullptr;
    }
    // TRUE searches the parent schema sources as well.
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, kMouseSchema, TRUE);
    if (schema == nullptr) {
        return nullptr;
    }
    const bool complete = g_settings_schema_has_key(schema, "speed") &&
                          g_settings_schema_has_key(schema, "double-click") &&
                          g_settings_schema_has_key(schema, "accel-profile");
    // The schema reference is released whichever way the key check went.
    g_settings_schema_unref(schema);
    if (!complete) {
        return nullptr;
    }
    return reinterpret_cast<ZulPointerGnome*>(g_settings_new(kMouseSchema));
}

void Close(ZulPointerGnome* gnome) {
    // Pending writes are flushed before the object is released.
    g_settings_sync();
    g_object_unref(Settings(gnome));
}

double Speed(ZulPointerGnome* gnome) {
    return g_settings_get_double(Settings(gnome), "speed");
}

int DoubleClickMs(ZulPointerGnome* gnome) {
    return g_settings_get_int(Settings(gnome), "double-click");
}

// Any profile other than "flat" reads as 0, including "default".
int Flat(ZulPointerGnome* gnome) {
    gchar* profile = g_settings_get_string(Settings(gnome), "accel-profile");
    const bool flat = profile != nullptr && std::strcmp(profile, "flat") == 0;
    g_free(profile);
    return flat ? 1 : 0;
}

// Each write reaches the store at once: zulctl ends right after it.
int SetSpeed(ZulPointerGnome* gnome, double speed) {
    // g_settings_set_double returns false when the key cannot be written, for example when it is
    // locked.
    const bool ok = g_settings_set_double(Settings(gnome), "speed", speed);
    g_settings_sync();
    return ok ? 1 : 0;
}

int SetDoubleClickMs(ZulPointerGnome* gnome, int ms) {
    const bool ok = g_settings_set_int(Settings(gnome), "double-click", ms);
    g_settings_sync();
    return ok ? 1 : 0;
}

int SetFlat(ZulPointerGnome* gnome, int flat) {
    // Clearing flat always writes "adaptive", never "default".
    const bool ok =
        g_settings_set_string(Settings(gnome), "accel-profile", flat != 0 ? "flat" : "adaptive");
    g_settings_sync();
    return ok ? 1 : 0;
}

// The version and the table's own size come first, then the functions in the order of the table.
constexpr ZulPointerModule kModule = {
    ZUL_POINTER_MODULE_VERSION,
    sizeof(ZulPointerModule),
    Open,
    Close,
    Speed,
    DoubleClickMs,
    Flat,
    SetSpeed,
    SetDoubleClickMs,
    SetFlat,
};

}  // namespace

// This is the only exported symbol. It returns a static table that lives as long as the module
// stays loaded.
extern "C" __attribute__((visibility("default"))) const ZulPointerModule* zul_pointer_module_v1(
    void) {
    return &kModule;
}
