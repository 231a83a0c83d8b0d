# zul_add_fuzz(NAME SOURCES src... CORPUS dir LIBS lib... [MAX_LEN bytes])
# The target's source defines LLVMFuzzerTestOneInput. With clang and
# ZUL_FUZZ=ON it links libFuzzer (a real fuzzer, run by hand); otherwise it
# links a small driver that feeds every file of the corpus once, and CTest
# replays the corpus on every `make test`.
option(ZUL_FUZZ "Build fuzz targets with libFuzzer (needs clang)" OFF)

if(ZUL_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # The code under test needs the coverage instrumentation too, or the
    # fuzzer sees only its own entry point.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

function(zul_add_fuzz name)
    cmake_parse_arguments(ARG "" "CORPUS;MAX_LEN" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    if(ZUL_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    else()
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    endif()
    add_test(NAME ${name}_corpus COMMAND ${name} ${ARG_CORPUS})
    # scripts/run-fuzz (make fuzz) runs every target listed here.
    if(NOT ARG_MAX_LEN)
        set(ARG_MAX_LEN 0)
    endif()
    set_property(GLOBAL APPEND PROPERTY ZUL_FUZZ_TARGETS
                 "${name} $<TARGET_FILE:${name}> ${ARG_CORPUS} ${ARG_MAX_LEN}")
    if(NOT TARGET zul_fuzz_targets)
        add_custom_target(zul_fuzz_targets)
    endif()
    add_dependencies(zul_fuzz_targets ${name})
    set_tests_properties(${name}_corpus PROPERTIES LABELS "core;fuzz")
endfunction()
