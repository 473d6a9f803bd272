# WebAssembly for the page and for node: Debian's clang-22, lld-22, libc++-22 for wasm32-wasi
# and wasi-libc. Programs end in .wasm and run under node (web/tools/run_wasi.mjs), which
# CTest and gtest_discover_tests use as the emulator.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

# C for GoogleTest's project, which enables it.
find_program(PASSABANDA_WASM_CXX NAMES clang++-22 REQUIRED)
find_program(PASSABANDA_WASM_CC NAMES clang-22 REQUIRED)
set(CMAKE_CXX_COMPILER "${PASSABANDA_WASM_CXX}")
set(CMAKE_C_COMPILER "${PASSABANDA_WASM_CC}")
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)

# clang 22 calls the target name wasm32-wasi deprecated; wasm32-wasip1 does not find Debian's
# headers under /usr/include/wasm32-wasi.
set(CMAKE_CXX_FLAGS_INIT "-Wno-deprecated")
set(CMAKE_C_FLAGS_INIT "-Wno-deprecated")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wno-deprecated")
set(CMAKE_EXECUTABLE_SUFFIX_CXX .wasm)
set(CMAKE_EXECUTABLE_SUFFIX_C .wasm)

find_program(PASSABANDA_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${PASSABANDA_NODE};--no-warnings;${CMAKE_CURRENT_LIST_DIR}/../web/tools/run_wasi.mjs")


