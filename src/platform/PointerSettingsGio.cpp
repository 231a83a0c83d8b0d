#include "platform/PointerSettingsGio.h"

#include <gio/gio.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace zul::platform {

namespace {

constexpr char kMouseSchema[] = "org.gnome.desktop.peripherals.mouse";

GSettings* AsSettings(void* settings) {
    return static_cast<GSettings*>(settings);
}

}  // namespace

double GnomeSpeedFromMouseSpeed(int speed) {
    speed = std::clamp(speed, kMouseSpeedRange.minimum, kMouseSpeedRange.maximum);
    return speed >= 10 ? (speed - 10) / 10.0 : (speed - 10) / 9.0;
}

int MouseSpeedFromGnomeSpeed(double speed) {
    if (!std::isfinite(speed)) {
        return 10;
    }
    speed = std::clamp(speed, -1.0, 1.0);
    const double scaled = speed >= 0 ? 10 + 10 * speed : 10 + 9 * speed;
    return std::clamp(static_cast<int>(std::lround(scaled)), kMouseSpeedRange.minimum,
                      kMouseSpeedRange.maximum);
}

std::unique_ptr<GioPointerSettings> GioPointerSettings::Create(FilePointerSettings wheelFile) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr) {
        return nullptr;
    }
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, kMouseSchema, TRUE);
    if (schema == nullptr) {
        return nullptr;
    }
    const bool complete = g_settings_schema_has_key(schema, "speed") &&
                          g_settings_schema_has_key(schema, "double-click") &&
                          g_settings_schema_has_key(schema, "accel-profile");
    g_settings_schema_unref(schema);
    if (!complete) {
        return nullptr;
    }
    return std::unique_ptr<GioPointerSettings>(
        new GioPointerSettings(g_settings_new(kMouseSchema), std::move(wheelFile)));
}

GioPointerSettings::GioPointerSettings(void* settings, FilePointerSettings wheelFile)
    : settings_(settings), wheelFile_(std::move(wheelFile)) {}

GioPointerSettings::~GioPointerSettings() {
    g_settings_sync();
    g_object_unref(AsSettings(settings_));
}

int GioPointerSettings::MouseSpeed() {
    return MouseSpeedFromGnomeSpeed(g_settings_get_double(AsSettings(settings_), "speed"));
}

int GioPointerSettings::DoubleClickTimeMs() {
    return g_settings_get_int(AsSettings(settings_), "double-click");
}

MouseParameters GioPointerSettings::GetMouseParameters() {
    gchar* profile = g_settings_get_string(AsSettings(settings_), "accel-profile");
    const bool flat = profile != nullptr && std::string(profile) == "flat";
    g_free(profile);
    return flat ? kNoPrecision : kEnhancedPrecision;
}

bool GioPointerSettings::SetMouseSpeed(int speed) {
    if (!kMouseSpeedRange.Contains(speed)) {
        return false;
    }
    const bool ok =
        g_settings_set_double(AsSettings(settings_), "speed", GnomeSpeedFromMouseSpeed(speed));
    g_settings_sync();
    return ok;
}

bool GioPointerSettings::SetDoubleClickTimeMs(int ms) {
    if (ms <= 0) {
        return false;
    }
    const bool ok = g_settings_set_int(AsSettings(settings_), "double-click", ms);
    g_settings_sync();
    return ok;
}

bool GioPointerSettings::SetMouseParameters(const MouseParameters& parameters) {
    const char* profile = parameters.acceleration != 0 ? "adaptive" : "flat";
    const bool ok = g_settings_set_string(AsSettings(settings_), "accel-profile", profile);
    g_settings_sync();
    return ok;
}

std::unique_ptr<PointerSettings> CreateDesktopPointerSettings() {
    FilePointerSettings file(DefaultPointerSettingsFile());
    const char* choice = std::getenv("ZUL_POINTER_SETTINGS");
    if (choice == nullptr || std::string(choice) != "file") {
        if (auto gio = GioPointerSettings::Create(file)) {
            return gio;
        }
    }
    return std::make_unique<FilePointerSettings>(std::move(file));
}

}  // namespace zul::platform
