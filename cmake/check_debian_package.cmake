# Builds the Debian package with CPack, unpacks it into a scratch root and checks that it
# holds the installed files and nothing else, and that its control fields name the package,
# its version and the libraries and font it needs. Run with cmake -P and
#   -DCPACK=<cpack> -DCPACK_CONFIG=<build>/CPackConfig.cmake -DCONFIG=<configuration>
#   -DWORK_DIR=<scratch folder> -DAPP_ID=<application id> -DVERSION=<project version>
#   -DDPKG_DEB=<dpkg-deb>

include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

if(NOT DPKG_DEB)
    message(FATAL_ERROR "dpkg-deb was not found: install the Debian package dpkg.")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
set(config_option "")
if(CONFIG)
    set(config_option -C "${CONFIG}")
endif()
execute_process(
    COMMAND "${CPACK}" --config "${CPACK_CONFIG}" -G DEB -B "${WORK_DIR}" ${config_option}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
file(GLOB packages "${WORK_DIR}/*.deb")
list(LENGTH packages count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages (${status}):\n${output}")
endif()

set(root "${WORK_DIR}/root")
execute_process(COMMAND "${DPKG_DEB}" -x "${packages}" "${root}" RESULT_VARIABLE status
                ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -x failed (${status}):\n${output}")
endif()

set(failures "")
check_installed_files("${root}" "${APP_ID}" failures)

# Nothing but those files: no stray programs, libraries or test data.
installed_files("${APP_ID}" expected)
file(GLOB_RECURSE unpacked LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
list(REMOVE_ITEM unpacked ${expected})
foreach(file IN LISTS unpacked)
    string(APPEND failures "\n  not expected in the package: /${file}")
endforeach()

# Each row: the control field, then the pattern its value must match.
set(fields
    Package      "^passabanda$"
    Version      "^${VERSION}$"
    Section      "^electronics$"
    Architecture "^[a-z0-9-]+$"
    Maintainer   "^[^<>]+ <[^<>@]+@[^<>@]+>$"
    Description  "^calculator for a multiple-feedback band-pass filter\n ."
    Depends      "(^|, )libqt6widgets6 "
    Depends      "(^|, )fonts-liberation2(,|$)")
while(fields)
    list(POP_FRONT fields field pattern)
    execute_process(COMMAND "${DPKG_DEB}" -f "${packages}" ${field}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT value MATCHES "${pattern}")
        string(APPEND failures "\n  ${field} does not match ${pattern}: ${value}")
    endif()
endwhile()

if(failures)
    message(FATAL_ERROR "The package ${packages} is wrong:${failures}")
endif()
execute_process(COMMAND "${DPKG_DEB}" -f "${packages}" Depends OUTPUT_VARIABLE depends
                OUTPUT_STRIP_TRAILING_WHITESPACE)
message(STATUS "Package ${packages} checked; Depends: ${depends}")
