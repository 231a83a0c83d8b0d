target_sources(zul_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Clock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Commands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Connection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Cp1252.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeviceError.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FrameCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HidInterface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProcessFlags.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SendCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StandardFileSystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TraceBackend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UiText.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/macro.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/profile.cmake)
