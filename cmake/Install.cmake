# Installing on Linux: the program in bin/, its desktop entry, AppStream metainfo and hicolor
# icons under share/, all named after PASSABANDA_APP_ID, its manual page, and the copyright,
# changelog and README under share/doc/passabanda; CPack makes a Debian package of the same
# install. Two tests install into scratch folders and check what lands there.

include(GNUInstallDirs)

# Folders the install makes get these modes whatever the umask of whoever builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS PassaBanda RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(desktop_folder "${PROJECT_BINARY_DIR}/resources/desktop")
set(desktop_file "${desktop_folder}/${PASSABANDA_APP_ID}.desktop")
set(metainfo_file "${desktop_folder}/${PASSABANDA_APP_ID}.metainfo.xml")
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/passabanda.desktop.in "${desktop_file}" @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/passabanda.metainfo.xml.in "${metainfo_file}"
    @ONLY)
install(FILES "${desktop_file}" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${metainfo_file}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The PNG icons that resources/ writes at build time (target icon_files_generated), one per
# size folder of the hicolor theme.
foreach(size IN LISTS PASSABANDA_ICON_SIZES)
    install(FILES "${PROJECT_BINARY_DIR}/resources/icons/passabanda-${size}.png"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${PASSABANDA_APP_ID}.png)
endforeach()

# Documentation, under the package's name as Debian wants it.
set(PASSABANDA_CONTACT "Passa Banda developers <passabanda@example.org>")
set(doc_folder ${CMAKE_INSTALL_DATAROOTDIR}/doc/passabanda)
set(doc_build "${PROJECT_BINARY_DIR}/resources/doc")

# The copyright file in Debian's machine-readable format, its holder and text from LICENSE:
# the lines after the copyright line, indented, blank lines as " .".
set(license_file "${PROJECT_SOURCE_DIR}/LICENSE")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${license_file}")
file(READ "${license_file}" license)
if(NOT license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.+[^\n])\n*$")
    message(FATAL_ERROR "LICENSE has no copyright line followed by the licence text")
endif()
set(PASSABANDA_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n\n" "\n.\n" PASSABANDA_LICENSE_TEXT "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " PASSABANDA_LICENSE_TEXT " ${PASSABANDA_LICENSE_TEXT}")
configure_file(${PROJECT_SOURCE_DIR}/resources/doc/copyright.in "${doc_build}/copyright" @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/doc/PassaBanda.1.in "${doc_build}/PassaBanda.1"
    @ONLY)

# The changelog and the manual page gzipped at build time, with -9n: the best compression and
# no name or time stamp, so that every build makes the same bytes.
find_program(PASSABANDA_GZIP gzip REQUIRED)
set(gzipped "")
foreach(pair IN ITEMS "${PROJECT_SOURCE_DIR}/resources/doc/changelog|changelog"
                      "${doc_build}/PassaBanda.1|PassaBanda.1")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 name)
    set(copy "${doc_build}/gz/${name}")
    add_custom_command(
        OUTPUT "${copy}.gz"
        COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${copy}"
        COMMAND "${PASSABANDA_GZIP}" -9nf "${copy}"
        DEPENDS "${source}"
        COMMENT "Compressing ${name}"
        VERBATIM)
    list(APPEND gzipped "${copy}.gz")
endforeach()
add_custom_target(doc_files_gzipped ALL DEPENDS ${gzipped})

# Building the program makes every file its install copies, so that the install works after
# building the program alone, as scripts/run.sh does.
add_dependencies(PassaBanda icon_files_generated doc_files_gzipped)

install(FILES "${doc_build}/copyright" "${PROJECT_SOURCE_DIR}/README.md"
              "${doc_build}/gz/changelog.gz"
        DESTINATION ${doc_folder})
install(FILES "${doc_build}/gz/PassaBanda.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian package: cpack -G DEB in the build folder.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME passabanda)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Passa Banda developers")
set(CPACK_PACKAGE_CONTACT "${PASSABANDA_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for a multiple-feedback band-pass filter")
# The long description in lines of at most 80 columns, as Debian wants it.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Passa Banda computes the three resistors of a second-order active band-pass\n"
    "filter of the multiple-feedback kind, one inverting operational amplifier with\n"
    "two capacitors and three resistors, from the gain at the centre frequency, the\n"
    "bandwidth, the centre frequency and the two capacitors. It also suggests the\n"
    "capacitors from the centre frequency. The window is in Italian.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps adds the libraries the program links (Qt, the C++ runtime); the font is the
# one the window asks for where "MS Sans Serif" is missing, and Qt's translations give the
# program qtbase_it.qm.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build/")
include(CPack)

if(BUILD_TESTING)
    find_program(PASSABANDA_DESKTOP_FILE_VALIDATE desktop-file-validate)
    find_program(PASSABANDA_APPSTREAMCLI appstreamcli)
    find_program(PASSABANDA_DPKG_DEB dpkg-deb)
    find_program(PASSABANDA_LINTIAN lintian)
    add_test(NAME desktop_files
        COMMAND ${CMAKE_COMMAND}
            -DBUILD_DIR=${PROJECT_BINARY_DIR}
            -DCONFIG=$<CONFIG>
            -DDESTDIR=${PROJECT_BINARY_DIR}/install-check
            -DAPP_ID=${PASSABANDA_APP_ID}
            -DDESKTOP_FILE_VALIDATE=${PASSABANDA_DESKTOP_FILE_VALIDATE}
            -DAPPSTREAMCLI=${PASSABANDA_APPSTREAMCLI}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_desktop_files.cmake)
    add_test(NAME debian_package
        COMMAND ${CMAKE_COMMAND}
            -DCPACK=${CMAKE_CPACK_COMMAND}
            -DCPACK_CONFIG=${PROJECT_BINARY_DIR}/CPackConfig.cmake
            -DCONFIG=$<CONFIG>
            -DWORK_DIR=${PROJECT_BINARY_DIR}/package-check
            -DAPP_ID=${PASSABANDA_APP_ID}
            -DVERSION=${PROJECT_VERSION}
            -DDPKG_DEB=${PASSABANDA_DPKG_DEB}
            -DLINTIAN=${PASSABANDA_LINTIAN}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_debian_package.cmake)
    # Both install the build folder, which writes its install manifest: one at a time.
    set_tests_properties(desktop_files PROPERTIES LABELS desktop RESOURCE_LOCK install_tree
        TIMEOUT 120)
    set_tests_properties(debian_package PROPERTIES LABELS package RESOURCE_LOCK install_tree
        TIMEOUT 600)
endif()
