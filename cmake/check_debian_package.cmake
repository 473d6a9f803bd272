# Builds the Debian package with CPack, unpacks it into a scratch root and checks that it
# holds the installed files and nothing else, that its control fields name the package,
# its version and the libraries, font and translations it needs, that its changelog is of
# that version, and that lintian finds no error and no warning in it. Run with cmake -P and
#   -DCPACK=<cpack> -DCPACK_CONFIG=<build>/CPackConfig.cmake -DCONFIG=<configuration>
#   -DWORK_DIR=<scratch folder> -DAPP_ID=<application id> -DVERSION=<project version>
#   -DDPKG_DEB=<dpkg-deb> -DLINTIAN=<lintian>

include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

if(NOT DPKG_DEB)
    message(FATAL_ERROR "dpkg-deb was not found: install the Debian package dpkg.")
endif()
if(NOT LINTIAN)
    message(FATAL_ERROR
        "lintian was not found: install the Debian package lintian and configure the build again.")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
set(config_option "")
if(CONFIG)
    set(config_option -C "${CONFIG}")
endif()
# Under a umask that leaves folders group-writable, so that the package's modes cannot
# depend on the builder's umask.
execute_process(
    COMMAND sh -c "umask 0002 && exec \"$@\"" sh
            "${CPACK}" --config "${CPACK_CONFIG}" -G DEB -B "${WORK_DIR}" ${config_option}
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
    Depends      "(^|, )fonts-liberation2(,|$)"
    Depends      "(^|, )qt6-translations-l10n(,|$)")
while(fields)
    list(POP_FRONT fields field pattern)
    execute_process(COMMAND "${DPKG_DEB}" -f "${packages}" ${field}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT value MATCHES "${pattern}")
        string(APPEND failures "\n  ${field} does not match ${pattern}: ${value}")
    endif()
endwhile()

# The newest changelog entry is the packaged version.
set(changelog "${root}/usr/share/doc/passabanda/changelog.gz")
if(EXISTS "${changelog}")
    execute_process(COMMAND gzip -dc "${changelog}" OUTPUT_VARIABLE entries)
    string(REGEX MATCH "^[^\n]*" first_line "${entries}")
    string(REPLACE "." "\\." version_pattern "${VERSION}")
    if(NOT first_line MATCHES "^passabanda \\(${version_pattern}\\) [a-z-]+; urgency=")
        string(APPEND failures "\n  the changelog's newest entry is not ${VERSION}: ${first_line}")
    endif()
endif()

# lintian with every tag it knows, info and pedantic ones too; only errors and warnings fail.
execute_process(
    COMMAND "${LINTIAN}" --display-info --pedantic --display-experimental --tag-display-limit 0 "${packages}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE lintian_output
    ERROR_VARIABLE lintian_errors)
string(STRIP "${lintian_output}" lintian_output)
message(STATUS "lintian (${status}):\n${lintian_output}")
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" bad_tags "${lintian_output}")
if(bad_tags OR NOT status EQUAL 0)
    string(APPEND failures "\n  lintian (${status}) reports errors or warnings:\n"
                           "${lintian_output}\n${lintian_errors}")
endif()

if(failures)
    message(FATAL_ERROR "The package ${packages} is wrong:${failures}")
endif()
execute_process(COMMAND "${DPKG_DEB}" -f "${packages}" Depends OUTPUT_VARIABLE depends
                OUTPUT_STRIP_TRAILING_WHITESPACE)
message(STATUS "Package ${packages} checked; Depends: ${depends}")
