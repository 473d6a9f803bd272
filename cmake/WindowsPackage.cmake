# Windows packages, made by CPack on the windows preset: a zip with PassaBanda.exe, README.md and
# LICENSE, and an NSIS installer into Program Files\Passa Banda with a Start-menu entry and an
# uninstaller, in Italian. The version everywhere is the program's own text, "1.00". The test
# windows_package makes both and runs the installer and the uninstaller under Wine
# (cmake/check_windows_package.sh).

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
# The publisher, as the version record's CompanyName has it.
set(CPACK_PACKAGE_VENDOR "Programma libero")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PASSABANDA_VERSION_TEXT}")
set(windows_package "PassaBanda-${PASSABANDA_VERSION_TEXT}-win64")
set(CPACK_PACKAGE_FILE_NAME ${windows_package})
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Passa Banda")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Passa Banda")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)

# The installer: 64-bit Program Files, the program at the top of its folder, the shortcuts
# "Passa Banda" and "Disinstalla Passa Banda" in the Start-menu folder "Passa Banda", the
# program's icon on both.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Passa Banda")
set(CPACK_NSIS_DISPLAY_NAME "Passa Banda ${PASSABANDA_VERSION_TEXT}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES PassaBanda "Passa Banda")
set(CPACK_NSIS_INSTALLED_ICON_NAME PassaBanda.exe)
set(CPACK_NSIS_MUI_ICON "${PROJECT_BINARY_DIR}/resources/icons/passabanda.ico")
set(CPACK_NSIS_MUI_UNIICON "${CPACK_NSIS_MUI_ICON}")
set(CPACK_NSIS_UNINSTALL_NAME Disinstalla)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# A 64-bit installer for the 64-bit program: Debian's wine64 alone runs no 32-bit programs.
# The program's name under the pages, not NSIS's own (CPACK_NSIS_BRANDING_TEXT gives /TRIM,
# which makensis refuses off Windows).
set(CPACK_NSIS_DEFINES "  Target amd64-unicode
  BrandingText 'Passa Banda ${PASSABANDA_VERSION_TEXT}'")
# The uninstaller removes the vendor's key too, which the installer made and left empty.
set(vendor_key "Software\\\\${CPACK_PACKAGE_VENDOR}")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "  DeleteRegKey SHCTX '${vendor_key}\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'
  DeleteRegKey /ifempty SHCTX '${vendor_key}'")

# Every text the installer and the uninstaller show in Italian: CMake's own NSIS script with
# Italian as its only language and its few English texts translated, found by CPack before
# CMake's in CMAKE_MODULE_PATH.
set(nsis_folder "${PROJECT_BINARY_DIR}/nsis")
file(READ "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in" nsis_script)
string(REGEX REPLACE "\n *!insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*" "" nsis_script "${nsis_script}")
set(nsis_texts
    "!insertmacro MUI_UNPAGE_INSTFILES"
        "!insertmacro MUI_UNPAGE_INSTFILES\n  !insertmacro MUI_LANGUAGE \"Italian\""
    "\\Uninstall.lnk"
        "\\Disinstalla Passa Banda.lnk"
    "\"Install Options\" \"Choose options for installing @CPACK_NSIS_PACKAGE_NAME@\""
        "\"Opzioni di installazione\" \"Scegli le opzioni di installazione di @CPACK_NSIS_PACKAGE_NAME@\""
    "is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?"
        "è già installato. $\\n$\\nDisinstallare la versione precedente prima di installare la nuova?"
    "\"Uninstall failed.\""
        "\"Disinstallazione non riuscita.\""
    "\"Set install registry entry: '$1' to '$0'\""
        "\"Voce del registro: '$1' = '$0'\""
)
while(nsis_texts)
    list(POP_FRONT nsis_texts english italian)
    string(FIND "${nsis_script}" "${english}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "CMake's NSIS script has no '${english}' to translate: see cmake/WindowsPackage.cmake")
    endif()
    string(REPLACE "${english}" "${italian}" nsis_script "${nsis_script}")
endwhile()
file(WRITE "${nsis_folder}/NSIS.template.in" "${nsis_script}")
list(PREPEND CMAKE_MODULE_PATH "${nsis_folder}")

include(CPack)

if(BUILD_TESTING)
    find_program(PASSABANDA_MAKENSIS makensis)
    if(PASSABANDA_MAKENSIS)
        add_test(NAME windows_package
            COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/check_windows_package.sh
                ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR} ${PASSABANDA_WINE_DIR}
                ${windows_package} ${PASSABANDA_VERSION_TEXT})
        set_tests_properties(windows_package PROPERTIES
            LABELS "windows;package" ${PASSABANDA_TEST_PROPERTIES} TIMEOUT 300)
    else()
        message(WARNING "makensis not found (Debian package nsis): no installer test")
    endif()
endif()
