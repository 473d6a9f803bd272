# Writes the service worker from its template at build time: its cache is named after the
# version and a digest of the files it caches, so that any new build, even of the same version,
# replaces the cache that visitors hold.
#   cmake -DTEMPLATE=… -DOUTPUT=… -DSITE=<site folder> -DVERSION=… -DFILES=<a;b;…>
#         [-DLATER=<c;…>] -P service_worker.cmake
# FILES are cached at install; LATER, cached once the worker is active, count in the digest too.
set(contents "")
foreach(name IN LISTS FILES LATER)
    if(name STREQUAL "./")
        continue()
    endif()
    file(SHA256 "${SITE}/${name}" digest)
    string(APPEND contents "${name} ${digest}\n")
endforeach()
string(SHA256 digest "${contents}")
string(SUBSTRING "${digest}" 0 12 digest)
set(PASSABANDA_WEB_VERSION "${VERSION}-${digest}")
set(quoted "${FILES}")
list(TRANSFORM quoted PREPEND "'")
list(TRANSFORM quoted APPEND "'")
list(JOIN quoted ", " PASSABANDA_SITE_FILE_LIST)
set(quoted "${LATER}")
list(TRANSFORM quoted PREPEND "'")
list(TRANSFORM quoted APPEND "'")
list(JOIN quoted ", " PASSABANDA_LATER_FILE_LIST)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
