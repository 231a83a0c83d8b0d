# What `cmake --install` puts in place, and the Debian package built from it
# (`cpack -G DEB`). Included last, when every target is known: the program
# and its device resource library are installed once their targets exist.
include(GNUInstallDirs)

# Relative to the prefix: udev reads <prefix>/lib/udev/rules.d for /usr and /usr/local.
set(ZUL_UDEV_RULES_DIR "lib/udev/rules.d" CACHE STRING "Where the udev rule goes")
# The device resource library is a data file, the same on every architecture;
# the pointer module beside the programs is a shared object, built per architecture.
set(ZUL_RESOURCE_DATA_DIR "${CMAKE_INSTALL_DATADIR}/quorvane-zul" CACHE STRING
    "Where the device resource library goes, relative to the prefix")
set(ZUL_MODULE_DIR "lib/quorvane-zul" CACHE STRING
    "Where the pointer settings module goes, relative to the prefix")
set(ZUL_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/quorvane-zul")
set(ZUL_RESOURCE_LIBRARY_NAME "VID_1209&PID_3170&MI_02.dll")
set(ZUL_SYSTEMD_USER_UNIT_DIR "lib/systemd/user" CACHE STRING
    "Where the systemd user unit of zulctl watch goes")
set(ZUL_BASH_COMPLETION_DIR "${CMAKE_INSTALL_DATADIR}/bash-completion/completions" CACHE STRING
    "Where the bash completion goes")
set(ZUL_ZSH_COMPLETION_DIR "${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions" CACHE STRING
    "Where the zsh completion goes")
set(ZUL_FISH_COMPLETION_DIR "${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d" CACHE STRING
    "Where the fish completion goes")

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
# The release entry of the metadata carries the day of the build
# ($SOURCE_DATE_EPOCH when set, for reproducible builds).
string(TIMESTAMP ZUL_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(${packaging}/${ZUL_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${ZUL_APP_ID}.metainfo.xml @ONLY)

# Manual pages go out compressed, as Debian's policy asks (gzip -9n: no name
# or time stamp, so that builds are reproducible). zulctl's page and its
# completions are written from their templates by the target zulctl-doc
# (src/cli), which puts the settings table into them.
set(man_dir ${CMAKE_BINARY_DIR}/man)
set(man_pages)
set(zulctl_generated ${CMAKE_BINARY_DIR}/packaging)
foreach(page zulctl.1 zul-config.1)
    set(page_source ${packaging}/man/${page})
    set(page_target)
    if(page STREQUAL "zulctl.1")
        if(NOT TARGET zulctl-doc)
            continue()
        endif()
        set(page_source ${zulctl_generated}/man/${page})
        set(page_target zulctl-doc)
    endif()
    add_custom_command(
        OUTPUT ${man_dir}/${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
        COMMAND sh -c "gzip -9n -c '${page_source}' > '${man_dir}/${page}.gz'"
        DEPENDS ${page_source} ${page_target}
        VERBATIM)
    list(APPEND man_pages ${man_dir}/${page}.gz)
endforeach()
add_custom_target(zul-man-pages ALL DEPENDS ${man_pages})

# The licence in the form Debian reads, and the changelog, compressed as the
# manual pages are.
add_custom_command(
    OUTPUT ${man_dir}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
    COMMAND sh -c "gzip -9n -c '${packaging}/debian/changelog' > '${man_dir}/changelog.gz'"
    DEPENDS ${packaging}/debian/changelog
    VERBATIM)
add_custom_target(zul-changelog ALL DEPENDS ${man_dir}/changelog.gz)
install(FILES ${packaging}/debian/copyright ${man_dir}/changelog.gz DESTINATION ${ZUL_DOC_DIR})

if(TARGET zulctl)
    install(TARGETS zulctl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${man_dir}/zulctl.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${zulctl_generated}/completion/zulctl.bash
            DESTINATION ${ZUL_BASH_COMPLETION_DIR} RENAME zulctl)
    install(FILES ${zulctl_generated}/completion/_zulctl DESTINATION ${ZUL_ZSH_COMPLETION_DIR})
    install(FILES ${zulctl_generated}/completion/zulctl.fish DESTINATION ${ZUL_FISH_COMPLETION_DIR})
    install(FILES ${packaging}/70-quorvane-zul.rules DESTINATION ${ZUL_UDEV_RULES_DIR})
    install(FILES ${PROJECT_SOURCE_DIR}/docs/zulctl-json.schema.json DESTINATION ${ZUL_DOC_DIR})
    install(FILES ${packaging}/systemd/quorvane-zul-watch.service
            DESTINATION ${ZUL_SYSTEMD_USER_UNIT_DIR})
endif()

# The desktop program, its resource library, and what the desktop needs to
# show it: the launcher entry, the icons, the software-centre metadata.
if(TARGET zul-config)
    install(TARGETS zul-config RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${man_dir}/zul-config.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${packaging}/${ZUL_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_BINARY_DIR}/packaging/${ZUL_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # The device resource library is built beside the program, where the
    # program finds it in the build folder too (platform/ResourceLibrary.h).
    install(FILES "$<TARGET_FILE_DIR:zul-config>/${ZUL_RESOURCE_LIBRARY_NAME}"
            DESTINATION ${ZUL_RESOURCE_DATA_DIR})
endif()
if(ZUL_QM_FILES)
    # Both programs carry their translations; the installed copies are the
    # ones they read when run from where they were installed.
    install(FILES ${ZUL_QM_FILES} DESTINATION ${ZUL_TRANSLATIONS_DIR})
endif()
if(TARGET zul-pointer-gio)
    # GNOME's pointer settings, which both programs open (dlopen) from their
    # library folder at the first use: a private module, no soname.
    install(TARGETS zul-pointer-gio LIBRARY DESTINATION ${ZUL_MODULE_DIR})
endif()
if(TARGET zul_platform)
    target_compile_definitions(zul_platform PRIVATE
        ZUL_INSTALLED_RESOURCE_DIR="${CMAKE_INSTALL_PREFIX}/${ZUL_RESOURCE_DATA_DIR}"
        ZUL_INSTALLED_MODULE_DIR="${CMAKE_INSTALL_PREFIX}/${ZUL_MODULE_DIR}"
        ZUL_SOURCE_UDEV_RULE="${packaging}/70-quorvane-zul.rules")
endif()
# The icons are drawn whenever the skin generator is built, and installed
# with the program.
if(TARGET zul-skingen)
    set(icon_dir ${CMAKE_BINARY_DIR}/icons)
    set(icon_files)
    foreach(size 16 22 24 32 48 64 128 256)
        list(APPEND icon_files ${icon_dir}/hicolor/${size}x${size}/apps/${ZUL_APP_ID}.png)
    endforeach()
    add_custom_command(
        OUTPUT ${icon_files}
        COMMAND zul-skingen --icons ${icon_dir} ${ZUL_APP_ID}
        DEPENDS zul-skingen
        COMMENT "Drawing the desktop icons")
    add_custom_target(zul-icons ALL DEPENDS ${icon_files})
    if(TARGET zul-config)
        install(DIRECTORY ${icon_dir}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
    endif()
endif()

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "quorvane-zul")
set(CPACK_PACKAGE_VENDOR "Quorvane")
set(CPACK_PACKAGE_CONTACT "Quorvane support <support@quorvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration program for the Quorvane Zul gaming mouse")
# Lines of at most 80 characters, as dpkg shows them.
set(CPACK_PACKAGE_DESCRIPTION
    "Sets up the Quorvane Zul USB gaming mouse: its five profiles, sensitivity,
report rate, acceleration, angle snapping, jitter correction, LCD, button
functions and macros, and upgrades its firmware. Includes zulctl, the
command-line tool, and the udev rule that lets the user at the seat open the
mouse.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.quorvane.example/zul/")
# The libraries the binaries link come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window draws itself on a Wayland desktop through Qt's Wayland platform,
# which Debian ships apart from Qt's widgets.
if(TARGET zul-config)
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "udev, qt6-wayland")
else()
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "udev")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${packaging}/debian/postinst ${packaging}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# A stripped install (cpack, cmake --install --strip) also drops the sections
# no program reads at run time: the compiler's note and comment.
install(CODE [[
if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE zul_installed LIST_DIRECTORIES false "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*")
    foreach(zul_file IN LISTS zul_installed)
        file(READ "${zul_file}" zul_magic LIMIT 4 HEX)
        if(zul_magic STREQUAL "7f454c46" AND NOT IS_SYMLINK "${zul_file}")
            execute_process(COMMAND objcopy --remove-section=.comment --remove-section=.note
                                    "${zul_file}" COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endforeach()
endif()
]])

# The tests of the install tree and the package need every target above.
if(BUILD_TESTING)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/packaging ${CMAKE_BINARY_DIR}/tests/packaging)
endif()
