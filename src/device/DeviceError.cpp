// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/DeviceError.h"

#include <cerrno>

#include "device/UiText.h"

namespace zul {

namespace {

// Gives DeviceErrc values their category name and their messages. DeviceCategory holds the single
// instance of it.
class DeviceErrorCategory final : public std::error_category {
  public:
    const char* name() const noexcept override { return "zul-device"; }

    std::string message(int value) const override;
};

const char* DeviceErrcText(DeviceErrc error) {
    // The switch covers every enumerator. An int cast into DeviceErrc that matches none of them
    // falls through to the unknown-error text.
    switch (error) {
        case DeviceErrc::kLinkNotOpen:
            return ZUL_TEXT("core", "the mouse's link is not open");
        case DeviceErrc::kCommandRefused:
            return ZUL_TEXT("core", "the command is not one the mouse takes");
        case DeviceErrc::kNoAnswer:
            return ZUL_TEXT("core", "the mouse did not answer");
        case DeviceErrc::kBadCheckValue:
            return ZUL_TEXT("core", "the mouse's reply had a wrong check value");
        case DeviceErrc::kWrongSequence:
            return ZUL_TEXT("core", "the mouse's reply had a wrong sequence number");
        case DeviceErrc::kDeviceRefused:
            return ZUL_TEXT("core", "the mouse refused the command");
        case DeviceErrc::kValueOutOfRange:
            return ZUL_TEXT("core", "the mouse reported a value that does not exist");
    }
    return ZUL_TEXT("core", "unknown device error");
}

std::string DeviceErrorCategory::message(int value) const {
    // Any int is cast back here, so a value that no enumerator holds still gets a message.
    return DeviceErrcText(static_cast<DeviceErrc>(value));
}

}  // namespace

const char* DeviceErrorText(const std::error_code& error) {
    // This check comes first, so an ENODEV or ENXIO from the HID layer reads as "the mouse went
    // away" instead of returning null.
    if (IsDeviceGone(error)) {
        return ZUL_TEXT("core", "the mouse went away");
    }
    if (error.category() == DeviceCategory()) {
        return DeviceErrcText(static_cast<DeviceErrc>(error.value()));
    }
    return nullptr;
}

const std::error_category& DeviceCategory() {
    // A function-local static built on first use. std::error_category compares by address, so
    // every code must point at this one object.
    static const DeviceErrorCategory category;
    return category;
}

std::error_code make_error_code(DeviceErrc error) {
    return {static_cast<int>(error), DeviceCategory()};
}

std::error_code SystemError(int error) {
    // A zero errno gives an empty code, which is success.
    return error == 0 ? std::error_code() : std::error_code(error, std::generic_category());
}

int ShownErrorNumber(const std::error_code& error) {
    if (!error) {
        return 0;
    }
    if (error.category() != DeviceCategory()) {
        return error.value();
    }
    // For example, kNoAnswer shows as 1 and kValueOutOfRange shows as ERANGE. The comparison works
    // through the is_error_code_enum specialisation.
    return error == DeviceErrc::kValueOutOfRange ? ERANGE : 1;
}

bool IsDeviceGone(const std::error_code& error) {
    // default_error_condition maps system_category errnos onto generic_category, so codes from
    // either category are checked against the same errno values.
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() != std::generic_category()) {
        return false;
    }
    switch (condition.value()) {
        case ENODEV:
        case ENXIO:
#ifdef ESHUTDOWN
        case ESHUTDOWN:
#endif
            return true;
        default:
            return false;
    }
}

}  // namespace zul
