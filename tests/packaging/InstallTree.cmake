# cmake --install into a scratch prefix: every file a desktop user expects is
# in place, and the desktop entry, the metadata, the manual pages and the
# completions pass their checkers.
# -DBUILD_DIR -DPREFIX -DAPP_ID -DWITH_PROGRAM -DSOURCE_DIR -DDESKTOP_FILE_VALIDATE -DAPPSTREAMCLI
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${rc}):\n${out}${err}")
    endif()
    set(run_output "${out}${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

set(expected
    bin/zulctl
    share/man/man1/zulctl.1.gz
    share/bash-completion/completions/zulctl
    share/zsh/vendor-completions/_zulctl
    share/fish/vendor_completions.d/zulctl.fish
    lib/udev/rules.d/70-quorvane-zul.rules
    lib/quorvane-zul/libzul-pointer-gio.so
    share/quorvane-zul/translations/zul_de.qm
    lib/systemd/user/quorvane-zul-watch.service
    share/doc/quorvane-zul/zulctl-json.schema.json
    share/doc/quorvane-zul/copyright
    share/doc/quorvane-zul/changelog.gz)
if(WITH_PROGRAM)
    list(APPEND expected
         bin/zul-config
         share/man/man1/zul-config.1.gz
         share/applications/${APP_ID}.desktop
         share/metainfo/${APP_ID}.metainfo.xml
         "share/quorvane-zul/VID_1209&PID_3170&MI_02.dll")
    foreach(size 16 22 24 32 48 64 128 256)
        list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    endforeach()
endif()
foreach(file IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "cmake --install did not put ${file} in place")
    endif()
endforeach()
run(test -x ${PREFIX}/bin/zulctl)

# GIO is the module's alone: the programs open it at the first use of the
# pointer settings, never at their start. The module exports its entry only.
set(programs ${PREFIX}/bin/zulctl)
if(WITH_PROGRAM)
    list(APPEND programs ${PREFIX}/bin/zul-config)
endif()
foreach(program IN LISTS programs)
    run(readelf -d ${program})
    if(run_output MATCHES "lib(gio|gobject)-2\\.0")
        message(FATAL_ERROR "${program} links GIO itself:\n${run_output}")
    endif()
endforeach()
set(module ${PREFIX}/lib/quorvane-zul/libzul-pointer-gio.so)
run(readelf -d ${module})
if(NOT run_output MATCHES "libgio-2\\.0")
    message(FATAL_ERROR "${module} does not link GIO:\n${run_output}")
endif()
run(sh -c "nm -D --defined-only '${module}' | grep -v ' _init$' | grep -v ' _fini$'")
string(STRIP "${run_output}" exported)
if(NOT exported MATCHES "^[0-9a-f]+ T zul_pointer_module_v1$")
    message(FATAL_ERROR "${module} exports more than its entry:\n${run_output}")
endif()

# Without the program, its desktop files are checked as they would be installed.
if(WITH_PROGRAM)
    set(desktop ${PREFIX}/share/applications/${APP_ID}.desktop)
    set(metainfo ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
else()
    set(desktop ${SOURCE_DIR}/packaging/${APP_ID}.desktop)
    set(metainfo ${BUILD_DIR}/packaging/${APP_ID}.metainfo.xml)
endif()
run(${DESKTOP_FILE_VALIDATE} ${desktop})
if(NOT run_output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${desktop}:\n${run_output}")
endif()
run(${APPSTREAMCLI} validate --pedantic --no-net --no-color ${metainfo})
# The release entry carries the day of the build, not a date of the template,
# and each screenshot is a picture of the repository (published under the
# same path on the homepage).
file(READ ${metainfo} metainfo_text)
file(READ ${SOURCE_DIR}/packaging/${APP_ID}.metainfo.xml.in template_text)
if(NOT metainfo_text MATCHES "<release version=\"[0-9.]+\" date=\"[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\""
   OR NOT template_text MATCHES "<release version=\"@PROJECT_VERSION@\" date=\"@ZUL_RELEASE_DATE@\"")
    message(FATAL_ERROR "the release entry of ${metainfo} is not dated by the build")
endif()
string(REGEX MATCHALL "<image type=\"source\">[^<]*</image>" images "${metainfo_text}")
if(NOT images)
    message(FATAL_ERROR "${metainfo} has no screenshots")
endif()
foreach(image IN LISTS images)
    string(REGEX REPLACE "<image type=\"source\">https://www.quorvane.example/zul/(.*)</image>"
           "\\1" picture "${image}")
    if(picture STREQUAL image OR NOT EXISTS ${SOURCE_DIR}/${picture})
        message(FATAL_ERROR "the screenshot ${image} is not a picture of the repository")
    endif()
endforeach()
# The desktop entry lets a user without the mouse try the program.
file(READ ${desktop} desktop_text)
if(NOT desktop_text MATCHES "\n\\[Desktop Action simulate\\]\nName=Try without a mouse\nExec=zul-config --simulate\n")
    message(FATAL_ERROR "${desktop} has no action to try the program without a mouse")
endif()

# Each icon is as large as its folder says (the theme and the software
# centres reject others): the PNG header's width and height.
if(WITH_PROGRAM)
    set(icons ${PREFIX}/share/icons)
else()
    set(icons ${BUILD_DIR}/icons)
endif()
foreach(size 16 22 24 32 48 64 128 256)
    set(icon ${icons}/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(NOT EXISTS ${icon})
        message(FATAL_ERROR "no icon ${icon}")
    endif()
    file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
    math(EXPR width "0x${header}" OUTPUT_FORMAT DECIMAL)  # both, as one number
    math(EXPR want "(${size} << 32) | ${size}")
    if(NOT width EQUAL want)
        message(FATAL_ERROR "${icon} is not ${size}x${size} (header ${header})")
    endif()
endforeach()

# The manual pages (compressed, as installed) format without a warning.
foreach(page zulctl.1 zul-config.1)
    set(file ${PREFIX}/share/man/man1/${page}.gz)
    if(NOT EXISTS ${file})
        set(file ${BUILD_DIR}/man/${page}.gz)
    endif()
    run(sh -c "gzip -dc '${file}' | groff -man -ww -z")
    if(NOT run_output STREQUAL "")
        message(FATAL_ERROR "groff warns about ${page}:\n${run_output}")
    endif()
endforeach()
# bash-completion finds the completion where it was installed, by the command's name
# (lines, not semicolons: a semicolon would split the argument into a list).
run(env XDG_DATA_DIRS=${PREFIX}/share bash -c
    "source /usr/share/bash-completion/bash_completion\n_completion_loader zulctl\ncomplete -p zulctl")
if(NOT run_output MATCHES "-F _zulctl zulctl")
    message(FATAL_ERROR "bash-completion does not load the installed completion:\n${run_output}")
endif()
# Every command zulctl offers is in its manual page and in both completions.
run(${PREFIX}/bin/zulctl --help)
string(REGEX REPLACE ".*\nSubcommands:\n" "" commands "${run_output}")
string(REGEX MATCHALL "\n?  [a-z][a-z-]*  " commands "${commands}")
list(LENGTH commands count)
if(count LESS 10)
    message(FATAL_ERROR "zulctl --help lists only ${count} commands:\n${run_output}")
endif()
file(READ ${SOURCE_DIR}/packaging/man/zulctl.1 man_page)
file(READ ${PREFIX}/share/bash-completion/completions/zulctl bash_completion)
file(READ ${PREFIX}/share/zsh/vendor-completions/_zulctl zsh_completion)
string(REGEX MATCH "local commands=\"[^\"]*\"" bash_commands "${bash_completion}")
foreach(command IN LISTS commands)
    string(STRIP "${command}" command)
    if(NOT man_page MATCHES "\n\\.B[IR]? \"?${command}[ \"\n]")
        message(FATAL_ERROR "the manual page does not describe 'zulctl ${command}'")
    endif()
    if(NOT bash_commands MATCHES "[\" ]${command}[\" ]")
        message(FATAL_ERROR "the bash completion does not offer '${command}'")
    endif()
    if(NOT zsh_completion MATCHES "'${command}:")
        message(FATAL_ERROR "the zsh completion does not offer '${command}'")
    endif()
endforeach()

message(STATUS "installed and checked: ${expected}")
