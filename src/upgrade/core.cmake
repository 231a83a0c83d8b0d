# The firmware this build carries, compiled in as resource 3000 of type "HEX".
set(ZUL_FIRMWARE_HEX ${PROJECT_SOURCE_DIR}/res/firmware/zul-${PROJECT_VERSION}.hex)
set(ZUL_FIRMWARE_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/FirmwareHex3000.cpp)
add_custom_command(
    OUTPUT ${ZUL_FIRMWARE_SOURCE}
    COMMAND ${CMAKE_COMMAND} -DIN=${ZUL_FIRMWARE_HEX} -DOUT=${ZUL_FIRMWARE_SOURCE}
            -DSYMBOL=kFirmwareHex3000 -P ${CMAKE_CURRENT_LIST_DIR}/EmbedResource.cmake
    DEPENDS ${ZUL_FIRMWARE_HEX} ${CMAKE_CURRENT_LIST_DIR}/EmbedResource.cmake
    COMMENT "Embedding the firmware HEX as resource 3000"
    VERBATIM)

target_sources(zul_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DeviceWatch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FirmwareImage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FirmwareResource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FirmwareTransfer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IntelHex.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradeFlow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VersionCheck.cpp
    ${ZUL_FIRMWARE_SOURCE}
)
