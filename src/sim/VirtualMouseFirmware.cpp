#include "sim/VirtualMouse.h"

namespace zul::sim {

std::uint16_t VirtualMouse::ExecuteFirmware(std::uint8_t /*command*/,
                                            const std::uint8_t* /*payload*/) {
    return kDeviceUnknownCommand;
}

}  // namespace zul::sim
