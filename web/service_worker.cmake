# Writes the site's service worker from its template: this release's
# version, a hash of every file of the site (their names and contents), and
# the files it keeps at install, as a JSON list:
#   cmake -DSITE=folder -DTEMPLATE=service_worker.js.in -DKEPT="a;b" -P service_worker.cmake
file(GLOB_RECURSE site_files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM site_files service_worker.js)
list(SORT site_files)
set(hashes)
foreach(name ${site_files})
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND hashes "${hash} ${name}\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)

set(entries)
foreach(name ${KEPT})
    list(APPEND entries "    '${name}'")
endforeach()
list(JOIN entries ",\n" body)
set(SITE_FILES "[\n${body},\n]")
configure_file(${TEMPLATE} ${SITE}/service_worker.js @ONLY)
