# Every C and C++ source file of the repository says its licence on its first
# line (scripts/add-spdx puts it there). -DSOURCE_DIR
set(line "// SPDX-License-Identifier: GPL-2.0-or-later")
file(GLOB_RECURSE files LIST_DIRECTORIES false
     ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
     ${SOURCE_DIR}/tools/*.cpp ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/bench/*.cpp
     ${SOURCE_DIR}/fuzz/*.cpp ${SOURCE_DIR}/fuzz/*.h)
set(missing)
foreach(file IN LISTS files)
    file(STRINGS ${file} first LIMIT_COUNT 1)
    if(NOT first STREQUAL line)
        list(APPEND missing ${file})
    endif()
endforeach()
list(LENGTH files count)
if(count LESS 100)
    message(FATAL_ERROR "only ${count} source files under ${SOURCE_DIR}")
endif()
if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "no licence line (run scripts/add-spdx):\n  ${missing}")
endif()
if(NOT EXISTS ${SOURCE_DIR}/LICENSE)
    message(FATAL_ERROR "no LICENSE at the top of ${SOURCE_DIR}")
endif()
