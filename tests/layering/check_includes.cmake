# The include directions of the tree: each folder includes only itself and the folders it is
# written to build on, so that the filter design knows no window, the analysis no front-end,
# and no front-end another's headers. Any other #include "folder/…" between them fails, and so
# does a circle of the page's static imports (web/src/*.js).
# cmake -DSOURCE_DIR=… -P check_includes.cmake
cmake_minimum_required(VERSION 3.25)

# folder|the folders it may include besides itself, most specific folder first.
set(rules
    "window/qt|window,resources/pictures"
    "window/win32|window,resources/pictures"
    "web/module|analysis,window,resources/pictures"
    "resources/pictures|"
    "analysis|design"
    "window|design"
    "design|"
)

set(folders "")
foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(APPEND folders "${folder}")
endforeach()

# The most specific folder of the rules that holds `path`, or nothing.
function(folder_of path out)
    set(${out} "" PARENT_SCOPE)
    foreach(folder IN LISTS folders)
        string(LENGTH "${folder}/" length)
        string(SUBSTRING "${path}" 0 ${length} head)
        if(head STREQUAL "${folder}/")
            set(${out} "${folder}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

set(faults "")
foreach(rule IN LISTS rules)
    string(FIND "${rule}" "|" bar)
    string(SUBSTRING "${rule}" 0 ${bar} folder)
    math(EXPR start "${bar} + 1")
    string(SUBSTRING "${rule}" ${start} -1 allowed)
    string(REPLACE "," ";" allowed "${allowed}")
    file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
        "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.inc")
    foreach(source IN LISTS sources)
        folder_of("${source}" home)
        if(NOT home STREQUAL folder)
            continue()  # checked under its own, more specific folder
        endif()
        file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
            if(NOT header MATCHES "/")
                continue()  # beside the file itself
            endif()
            folder_of("${header}" target)
            if(target STREQUAL folder)
                continue()
            endif()
            if(target STREQUAL "" OR NOT target IN_LIST allowed)
                list(APPEND faults "${source}: #include \"${header}\"")
            endif()
        endforeach()
    endforeach()
endforeach()

# The page's modules: what each imports statically, then whether any reaches itself.
file(GLOB modules RELATIVE "${SOURCE_DIR}/web/src" "${SOURCE_DIR}/web/src/*.js")
foreach(module IN LISTS modules)
    file(STRINGS "${SOURCE_DIR}/web/src/${module}" lines REGEX "^import .* from '\\./[^']+'")
    set(imports_${module} "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE ".* from '\\./([^']+)'.*" "\\1" imported "${line}")
        list(APPEND imports_${module} "${imported}")
    endforeach()
endforeach()
foreach(module IN LISTS modules)
    set(reached "")
    set(next ${imports_${module}})
    while(next)
        list(POP_FRONT next current)
        if(current IN_LIST reached)
            continue()
        endif()
        list(APPEND reached "${current}")
        list(APPEND next ${imports_${current}})
    endwhile()
    if(module IN_LIST reached)
        list(APPEND faults "web/src/${module}: imports itself through ${imports_${module}}")
    endif()
endforeach()

if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "Includes against the tree's directions:\n  ${listed}")
endif()
message(STATUS "Every include follows the tree's directions")
