# Writes the sizes of the site's files that the page fetches, as JSON, so
# that its progress bar knows how much there is to load whatever the
# server's compression: cmake -DSITE=folder -DFILES="a;b" -P file_sizes.cmake
set(entries)
foreach(name ${FILES})
    file(SIZE ${SITE}/${name} size)
    list(APPEND entries "  \"${name}\": ${size}")
endforeach()
list(JOIN entries ",\n" body)
file(WRITE ${SITE}/sizes.json "{\n${body}\n}\n")
