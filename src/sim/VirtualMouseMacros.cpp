#include "sim/VirtualMouse.h"

namespace zul::sim {

std::uint16_t VirtualMouse::ExecuteMacro(std::uint8_t /*command*/, const std::uint8_t* /*payload*/,
                                         std::uint8_t* /*reply*/) {
    return kDeviceUnknownCommand;
}

}  // namespace zul::sim
