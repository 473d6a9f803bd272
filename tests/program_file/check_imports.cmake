# The program file links statically: it may import only DLLs that every Windows has, none of
# the compiler's runtime (libstdc++, libgcc, libwinpthread). Run with cmake -P and
#   -DOBJDUMP=<x86_64-w64-mingw32-objdump> -DPROGRAM_FILE=<.exe>
cmake_minimum_required(VERSION 3.25)

if(NOT OBJDUMP)
    message(FATAL_ERROR "x86_64-w64-mingw32-objdump was not found: install binutils-mingw-w64-x86-64")
endif()
execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM_FILE}"
    OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "objdump could not read ${PROGRAM_FILE} (${status})")
endif()

set(system_dlls kernel32.dll user32.dll gdi32.dll msvcrt.dll advapi32.dll)
string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${headers}")
if(NOT lines)
    message(FATAL_ERROR "no import table in ${PROGRAM_FILE}")
endif()
set(foreign "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "DLL Name: *" "" dll "${line}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" name)
    if(NOT name IN_LIST system_dlls)
        list(APPEND foreign "${dll}")
    endif()
    list(APPEND imported "${dll}")
endforeach()
if(foreign)
    message(FATAL_ERROR "${PROGRAM_FILE} imports DLLs that Windows does not have: ${foreign}")
endif()
message(STATUS "Imports: ${imported}")
