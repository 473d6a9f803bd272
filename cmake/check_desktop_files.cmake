# Installs the build folder into a scratch DESTDIR with the prefix /usr, checks that the
# program, desktop entry, metainfo and icons are in place, then runs desktop-file-validate
# and appstreamcli on the installed files and tree. Run with cmake -P and
#   -DBUILD_DIR=<build folder> -DCONFIG=<configuration> -DDESTDIR=<scratch folder>
#   -DAPP_ID=<application id> -DDESKTOP_FILE_VALIDATE=<program> -DAPPSTREAMCLI=<program>

include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
    message(FATAL_ERROR
        "desktop-file-validate or appstreamcli was not found: install the Debian packages "
        "desktop-file-utils and appstream and configure the build again.")
endif()

# A fresh root, so that files of an earlier install cannot stand in for missing ones.
file(REMOVE_RECURSE "${DESTDIR}")
set(config_option "")
if(CONFIG)
    set(config_option --config "${CONFIG}")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${DESTDIR}"
            ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr ${config_option}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

set(failures "")
check_installed_files("${DESTDIR}" "${APP_ID}" failures)

# Runs a validator, the command after file, on an installed file; the validator's own report
# becomes the failure text.
function(validate file)
    if(NOT EXISTS "${file}")
        return()  # already reported as missing
    endif()
    execute_process(COMMAND ${ARGN} "${file}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
    string(STRIP "${report}" report)
    get_filename_component(validator "${ARGV1}" NAME)
    if(NOT status EQUAL 0)
        string(APPEND failures "\n  ${validator} failed (${status}):\n${report}")
        set(failures "${failures}" PARENT_SCOPE)
    elseif(report)
        message(STATUS "${validator}: ${report}")
    endif()
endfunction()

validate("${DESTDIR}/usr/share/applications/${APP_ID}.desktop" "${DESKTOP_FILE_VALIDATE}")
validate("${DESTDIR}/usr/share/metainfo/${APP_ID}.metainfo.xml"
         "${APPSTREAMCLI}" validate --no-net --explain)
# The tree as well: the metainfo's launchable must name the installed desktop entry.
validate("${DESTDIR}/usr" "${APPSTREAMCLI}" validate-tree --no-net --explain)

if(failures)
    message(FATAL_ERROR "The installed desktop files are wrong:${failures}")
endif()
message(STATUS "Installed and validated in ${DESTDIR}")
