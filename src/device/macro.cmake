target_sources(zul_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/MacroTransfer.cpp
)
