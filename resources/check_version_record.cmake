# Compiles the configured .rc with windres, decompiles the .res back to text and checks the
# version record and the icon in it. Run with cmake -P and
#   -DWINDRES=<windres> -DPREPROCESSOR=<C or C++ compiler> -DRC_FILE=<.rc> -DWORK_DIR=<folder>
# or, for the resources linked into a program file, -DPROGRAM_FILE=<.exe> instead of the
# preprocessor and the .rc: windres reads them from the file's resource section.
# A new project version changes the expected numbers below.

if(NOT WINDRES)
    message(FATAL_ERROR
        "x86_64-w64-mingw32-windres was not found: install the Debian package "
        "binutils-mingw-w64-x86-64 and configure the build again.")
endif()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(res_file "${WORK_DIR}/passabanda.res")
set(decompiled_file "${WORK_DIR}/passabanda-decompiled.rc")

if(PROGRAM_FILE)
    execute_process(
        COMMAND "${WINDRES}" -i "${PROGRAM_FILE}" -J coff -O rc -o "${decompiled_file}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "windres could not read the resources of ${PROGRAM_FILE} (${status})")
    endif()
else()
    # The mingw preprocessor need not be installed: the host compiler preprocesses, as the .rc
    # includes no Windows header.
    execute_process(
        COMMAND "${WINDRES}" "--preprocessor=${PREPROCESSOR}" --preprocessor-arg=-E
                --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED
                -i "${RC_FILE}" -O res -o "${res_file}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "windres could not compile ${RC_FILE} (${status})")
    endif()
    execute_process(
        COMMAND "${WINDRES}" -i "${res_file}" -O rc -o "${decompiled_file}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "windres could not decompile ${res_file} (${status})")
    endif()
endif()
file(READ "${decompiled_file}" rc)

# Each row: what is checked, then the pattern the decompiled text must hold.
set(expectations
    "file version 1.0.0.0"          "\n FILEVERSION 1, 0, 0, 0\n"
    "product version 1.0.0.0"       "\n PRODUCTVERSION 1, 0, 0, 0\n"
    "file OS VOS_NT_WINDOWS32"      "\n FILEOS 0x40004\n"
    "file type VFT_APP"             "\n FILETYPE 0x1\n"
    "string block Italian, Unicode" "BLOCK \"041004B0\""
    "file version text"             "VALUE \"FileVersion\", \"1\\.00\"\n"
    "product version text"          "VALUE \"ProductVersion\", \"1\\.00\"\n"
    "original file name"            "VALUE \"OriginalFilename\", \"PassaBanda\\.exe\"\n"
    "translation Italian, Unicode"  "VALUE \"Translation\", 0x410, 1200\n"
    "Italian resources"             "\nLANGUAGE 16, 1\n"
    "icon image"                    "RT_ICON \\*/"
    "icon group IDI_ICON1, 32 x 32 at 32 bits"
        "\"IDI_ICON1\" 14 /\\* RT_GROUP_ICON \\*/[^\n]*\nBEGIN\n[^\n]*\n[^\n]*\n *\"\\\\040\\\\040\\\\000\\\\000\", 1, 32,"
)
# Flags and subtype are 0, which windres writes by leaving them out.
set(absences
    "file flags 0"   "FILEFLAGS"
    "file subtype 0" "FILESUBTYPE"
)

set(failures "")
while(expectations)
    list(POP_FRONT expectations what pattern)
    if(NOT rc MATCHES "${pattern}")
        string(APPEND failures "\n  missing: ${what}")
    endif()
endwhile()
while(absences)
    list(POP_FRONT absences what pattern)
    if(rc MATCHES "${pattern}")
        string(APPEND failures "\n  not 0: ${what}")
    endif()
endwhile()

if(failures)
    # The text without the rows of resource bytes and the blank lines.
    string(REGEX REPLACE "\n +0x[ 0-9a-fA-FxXL,]*" "" readable "${rc}")
    string(REGEX REPLACE "\n\n+" "\n" readable "${readable}")
    message(FATAL_ERROR "The version record is wrong:${failures}\nDecompiled:\n${readable}")
endif()
message(STATUS "Version record and icon checked in ${decompiled_file}")
