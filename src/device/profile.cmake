target_sources(zul_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ProfileBlocks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileSequences.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ActiveProfileWatch.cpp
)
