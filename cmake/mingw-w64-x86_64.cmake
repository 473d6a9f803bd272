# Cross build for 64-bit Windows with Debian's mingw-w64 (posix thread model). The program
# links statically, so it imports only Windows system DLLs. Building needs no Wine: the icon
# tool is built for the build machine (resources/pictures/host/); only the tests run built
# programs, under Wine through wine-run.sh, in a Wine prefix of the build folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# wine-run.sh --gtest <wine folder> <program> <arguments>: the folder holds the prefix and the
# display of the test fixture "wine" (see cmake/WineTests.cmake and cmake/wine-fixture.sh);
# every program CTest runs here is a GoogleTest one, tried once more when Wine fails to start it.
set(PASSABANDA_WINE_DIR "${CMAKE_BINARY_DIR}/wine" CACHE PATH "Wine prefix and display of this build")
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh;--gtest;${PASSABANDA_WINE_DIR}")
