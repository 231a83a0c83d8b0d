target_sources(zul_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/KeyTables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RmaFile.cpp
)
