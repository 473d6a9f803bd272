# What an install of Passa Banda holds under its root, for the install and package checks:
# the program, the desktop entry that starts it, the metainfo, the hicolor icons, the
# manual page, and the copyright, changelog and README.

include(${CMAKE_CURRENT_LIST_DIR}/icon_sizes.cmake)

# The files, relative to the root, for the prefix /usr.
function(installed_files app_id out)
    set(files
        usr/bin/PassaBanda
        usr/share/applications/${app_id}.desktop
        usr/share/metainfo/${app_id}.metainfo.xml
        usr/share/man/man1/PassaBanda.1.gz
        usr/share/doc/passabanda/copyright
        usr/share/doc/passabanda/changelog.gz
        usr/share/doc/passabanda/README.md)
    foreach(size IN LISTS PASSABANDA_ICON_SIZES)
        list(APPEND files usr/share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
    endforeach()
    set(${out} "${files}" PARENT_SCOPE)
endfunction()

# Appends to the text in the variable named by out a line for each thing that is missing or wrong
# under root: a file, the program's execute bit, an icon's pixel size, a desktop entry
# whose Exec or Icon names something that was not installed, a gzipped file that is not
# gzip -9n, or a copyright file not in Debian's machine-readable format.
function(check_installed_files root app_id out)
    set(found "${${out}}")
    installed_files(${app_id} files)
    foreach(file IN LISTS files)
        if(NOT EXISTS "${root}/${file}")
            string(APPEND found "\n  missing: /${file}")
        endif()
    endforeach()

    set(program "${root}/usr/bin/PassaBanda")
    if(EXISTS "${program}")
        execute_process(COMMAND test -x "${program}" RESULT_VARIABLE not_executable)
        if(not_executable)
            string(APPEND found "\n  not executable: /usr/bin/PassaBanda")
        endif()
    endif()

    # Width and height are the first two fields of the PNG header chunk, at byte 16.
    foreach(size IN LISTS PASSABANDA_ICON_SIZES)
        set(icon "${root}/usr/share/icons/hicolor/${size}x${size}/apps/${app_id}.png")
        if(EXISTS "${icon}")
            file(READ "${icon}" header HEX OFFSET 16 LIMIT 8)
            string(SUBSTRING "${header}" 0 8 width)
            string(SUBSTRING "${header}" 8 8 height)
            math(EXPR width "0x${width}")
            math(EXPR height "0x${height}")
            if(NOT width EQUAL size OR NOT height EQUAL size)
                string(APPEND found "\n  ${size}x${size} icon is ${width} x ${height} pixels")
            endif()
        endif()
    endforeach()

    set(entry "${root}/usr/share/applications/${app_id}.desktop")
    if(EXISTS "${entry}")
        file(STRINGS "${entry}" exec REGEX "^Exec=")
        file(STRINGS "${entry}" icon REGEX "^Icon=")
        string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" command "${exec}")
        if(NOT command OR NOT EXISTS "${root}/usr/bin/${command}")
            string(APPEND found "\n  the desktop entry starts no installed program: ${exec}")
        endif()
        if(NOT icon STREQUAL "Icon=${app_id}")
            string(APPEND found "\n  the desktop entry's icon is not the installed one: ${icon}")
        endif()
    endif()

    # The gzip header: magic, deflate, no flags (no name), time stamp 0, then 2 for -9.
    foreach(file IN ITEMS usr/share/man/man1/PassaBanda.1.gz usr/share/doc/passabanda/changelog.gz)
        if(EXISTS "${root}/${file}")
            file(READ "${root}/${file}" header HEX LIMIT 9)
            if(NOT header STREQUAL "1f8b08000000000002")
                string(APPEND found "\n  not gzip -9n: /${file} starts with ${header}")
            endif()
        endif()
    endforeach()

    set(copyright "${root}/usr/share/doc/passabanda/copyright")
    if(EXISTS "${copyright}")
        file(STRINGS "${copyright}" format LIMIT_COUNT 1)
        set(wanted "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        if(NOT format STREQUAL wanted)
            string(APPEND found "\n  the copyright file does not start with ${wanted}: ${format}")
        endif()
    endif()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()
