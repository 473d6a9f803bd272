# Writes a depfile for the page's bundle from esbuild's metafile: the bundle depends on every
# module esbuild read. cmake -DMETAFILE=<json> -DSOURCE_DIR=<folder the inputs are relative to>
# -DOUTPUT=<the bundle> -DDEPFILE=<depfile> -P bundle_depfile.cmake
file(READ "${METAFILE}" meta)
string(JSON count LENGTH "${meta}" inputs)
set(inputs "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON input MEMBER "${meta}" inputs ${i})
    cmake_path(ABSOLUTE_PATH input BASE_DIRECTORY "${SOURCE_DIR}" NORMALIZE)
    string(REPLACE " " "\\ " input "${input}")
    string(APPEND inputs " \\\n  ${input}")
endforeach()
file(WRITE "${DEPFILE}" "${OUTPUT}:${inputs}\n")
