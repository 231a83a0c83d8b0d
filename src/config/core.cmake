target_sources(zul_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Archive.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ButtonRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LanguageChoice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileCompare.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileEditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileEditorFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileEditorRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsConversions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UnappliedChanges.cpp
)
