# cpack -G DEB builds the package; it unpacks into a scratch root, depends on
# the libraries its binaries link, and the zulctl in it runs.
# -DBUILD_DIR -DWORK -DWITH_PROGRAM -DDPKG_DEB [-DLINTIAN -DNOTES]
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${rc}):\n${out}${err}")
    endif()
    set(run_output "${out}${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
run(cpack -G DEB -B ${WORK} --config ${BUILD_DIR}/CPackConfig.cmake)
file(GLOB debs ${WORK}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages: ${debs}\n${run_output}")
endif()

# Dependencies come from dpkg-shlibdeps: the libraries zulctl links.
run(${DPKG_DEB} --field ${debs} Depends)
set(depends "${run_output}")
foreach(library libc6 libhidapi-hidraw0 libglib2.0-0 libudev1)
    if(NOT depends MATCHES "${library} \\(>= ")
        message(FATAL_ERROR "the package does not depend on ${library}: ${depends}")
    endif()
endforeach()

# A udev that applies the rule; for the window, Qt's Wayland platform.
run(${DPKG_DEB} --field ${debs} Recommends)
set(recommends "${run_output}")
set(recommended udev)
if(WITH_PROGRAM)
    list(APPEND recommended qt6-wayland)
endif()
foreach(package IN LISTS recommended)
    if(NOT recommends MATCHES "(^|, )${package}(,|\n|$)")
        message(FATAL_ERROR "the package does not recommend ${package}: ${recommends}")
    endif()
endforeach()

run(${DPKG_DEB} --contents ${debs})
set(contents "${run_output}")
set(files ./usr/bin/zulctl ./usr/lib/udev/rules.d/70-quorvane-zul.rules
    ./usr/share/man/man1/zulctl.1.gz ./usr/lib/quorvane-zul/libzul-pointer-gio.so
    ./usr/share/doc/quorvane-zul/copyright ./usr/share/doc/quorvane-zul/changelog.gz
    ./usr/lib/systemd/user/quorvane-zul-watch.service)
if(WITH_PROGRAM)
    list(APPEND files "./usr/share/quorvane-zul/VID_1209&PID_3170&MI_02.dll")
endif()
foreach(file IN LISTS files)
    string(FIND "${contents}" " ${file}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package lacks ${file}:\n${contents}")
    endif()
endforeach()

# The maintainer scripts that apply the udev rule to a mouse already plugged
# in, and take it back when the package goes.
foreach(script postinst postrm)
    run(${DPKG_DEB} --info ${debs} ${script})
    if(NOT run_output MATCHES "udevadm control --reload-rules"
       OR NOT run_output MATCHES "udevadm trigger --subsystem-match=hidraw")
        message(FATAL_ERROR "the package's ${script} does not reload the udev rules:\n${run_output}")
    endif()
endforeach()

# What a distribution's checker says: no error and no warning. Informational
# notes are allowed where packaging/debian/lintian-notes says why.
if(LINTIAN)
    execute_process(COMMAND ${LINTIAN} --info --display-info --no-tag-display-limit ${debs}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" faults "${out}")
    if(faults)
        message(FATAL_ERROR "lintian finds errors or warnings in ${debs}:\n${out}${err}")
    endif()
    string(REGEX MATCHALL "(^|\n)I: [^ \n]+: [^ \n]+" notes "${out}")
    file(READ ${NOTES} allowed)
    foreach(note IN LISTS notes)
        string(REGEX REPLACE "^\n?I: [^ ]+: " "" tag "${note}")
        if(NOT allowed MATCHES "(^|\n)${tag}:")
            message(FATAL_ERROR "lintian's note ${tag} is not explained in ${NOTES}:\n${out}")
        endif()
    endforeach()
    message(STATUS "lintian:\n${out}${err}")
else()
    message(STATUS "lintian is not installed: its check is left out")
endif()

set(root ${WORK}/root)
run(${DPKG_DEB} -x ${debs} ${root})
execute_process(COMMAND ${root}/usr/bin/zulctl --version RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^zulctl [0-9]+\\.[0-9]+\\.[0-9]+")
    message(FATAL_ERROR "zulctl from the package did not print its version (${rc}):\n${out}${err}")
endif()
if(WITH_PROGRAM AND NOT EXISTS ${root}/usr/bin/zul-config)
    message(FATAL_ERROR "the package lacks zul-config")
endif()
message(STATUS "${debs}\nDepends: ${depends}Recommends: ${recommends}")
