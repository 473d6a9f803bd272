# The service worker's cache name: the same files give the same name, and a change to any
# cached file gives another, so that a new build replaces what visitors hold.
#   cmake -DSCRIPT=<service_worker.cmake> -DTEMPLATE=<service_worker.js.in> -DWORK=<folder> -P …
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/site/fonts")

function(cache_name out)
    execute_process(COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${TEMPLATE} -DOUTPUT=${WORK}/worker.js
        -DSITE=${WORK}/site -DVERSION=1.0.0.0 "-DFILES=./;index.html;fonts/a.woff2"
        -P ${SCRIPT} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "the worker was not written")
    endif()
    file(STRINGS "${WORK}/worker.js" line REGEX "^const cacheName")
    if(NOT line MATCHES "'passabanda-1\\.0\\.0\\.0-([0-9a-f]+)'")
        message(FATAL_ERROR "no cache name in: ${line}")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

file(WRITE "${WORK}/site/index.html" "<p>one</p>")
file(WRITE "${WORK}/site/fonts/a.woff2" "font")
cache_name(first)
cache_name(again)
file(WRITE "${WORK}/site/fonts/a.woff2" "font, changed")
cache_name(changed)
file(WRITE "${WORK}/site/fonts/a.woff2" "font")
file(WRITE "${WORK}/site/index.html" "<p>two</p>")
cache_name(page_changed)

if(NOT first STREQUAL again)
    message(FATAL_ERROR "the same files gave ${first} and ${again}")
endif()
foreach(other IN ITEMS changed page_changed)
    if(${other} STREQUAL first)
        message(FATAL_ERROR "a changed file kept the name ${first}")
    endif()
endforeach()
file(READ "${WORK}/worker.js" worker)
string(FIND "${worker}" "const siteFiles = ['./', 'index.html', 'fonts/a.woff2'];" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the worker caches other files:\n${worker}")
endif()
