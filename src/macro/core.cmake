target_sources(zul_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/KeyEmulationEditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyTables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroEditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroTimeline.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RmaFile.cpp
)
