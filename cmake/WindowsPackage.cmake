# Windows packages, made by CPack on the windows preset: a zip with PassaBanda.exe, README.md and
# LICENSE, and an NSIS installer into Program Files\Passa Banda with a Start-menu entry and an
# uninstaller. The test windows_package makes both and runs the installer and the uninstaller
# under Wine (cmake/check_windows_package.sh).

install(TARGETS PassaBanda RUNTIME DESTINATION .)
install(FILES README.md DESTINATION .)
set(license_file "${PROJECT_SOURCE_DIR}/LICENSE")
if(EXISTS "${license_file}")
    install(FILES "${license_file}" DESTINATION .)
    set(CPACK_RESOURCE_FILE_LICENSE "${license_file}")
else()
    message(WARNING "No LICENSE at the top of the tree: the packages go without it")
endif()

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME PassaBanda)
set(CPACK_PACKAGE_VENDOR "Passa Banda developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(windows_package "PassaBanda-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_FILE_NAME ${windows_package})
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Passa Banda")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Passa Banda")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)

# The installer: 64-bit Program Files, the program at the top of its folder, one shortcut
# "Passa Banda" in the Start-menu folder "Passa Banda", the program's icon on both.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Passa Banda")
set(CPACK_NSIS_DISPLAY_NAME "Passa Banda ${PASSABANDA_VERSION_TEXT}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES PassaBanda "Passa Banda")
set(CPACK_NSIS_INSTALLED_ICON_NAME PassaBanda.exe)
set(CPACK_NSIS_MUI_ICON "${PROJECT_BINARY_DIR}/resources/icons/passabanda.ico")
set(CPACK_NSIS_MUI_UNIICON "${CPACK_NSIS_MUI_ICON}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# A 64-bit installer for the 64-bit program: Debian's wine64 alone runs no 32-bit programs.
set(CPACK_NSIS_DEFINES "  Target amd64-unicode")
# The uninstaller removes the vendor's key too, which the installer made and left empty.
set(vendor_key "Software\\\\${CPACK_PACKAGE_VENDOR}")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "  DeleteRegKey SHCTX '${vendor_key}\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'
  DeleteRegKey /ifempty SHCTX '${vendor_key}'")

include(CPack)

if(BUILD_TESTING)
    find_program(PASSABANDA_MAKENSIS makensis)
    if(PASSABANDA_MAKENSIS)
        add_test(NAME windows_package
            COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/check_windows_package.sh
                ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR} ${PASSABANDA_WINE_DIR}
                ${windows_package})
        set_tests_properties(windows_package PROPERTIES
            LABELS "windows;package" ${PASSABANDA_TEST_PROPERTIES} TIMEOUT 300)
    else()
        message(WARNING "makensis not found (Debian package nsis): no installer test")
    endif()
endif()
