#include "sim/VirtualMouse.h"

namespace zul::sim {

// Macro and firmware commands; the mouse refuses what it does not know.
std::uint16_t VirtualMouse::ExecuteMacro(std::uint8_t /*command*/, const std::uint8_t* /*payload*/,
                                         std::uint8_t* /*reply*/) {
    return kDeviceUnknownCommand;
}

}  // namespace zul::sim
