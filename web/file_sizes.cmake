# Writes what the students' page loads, as JSON: the sizes of the files it
# loads, so that its progress bar knows how much there is to load whatever
# the server's compression; the typefaces every page loads; and those that
# a language loads besides, by the language's family:
#   cmake -DSITE=folder -DFILES="a;b" -DTYPEFACES="fonts/a;fonts/b"
#         -DLANGUAGE_TYPEFACES="hi;fonts/c;zh;fonts/d" -P file_sizes.cmake
function(json_list out)
    set(quoted)
    foreach(item ${ARGN})
        list(APPEND quoted "\"${item}\"")
    endforeach()
    list(JOIN quoted ", " body)
    set(${out} "[${body}]" PARENT_SCOPE)
endfunction()

set(sizes)
foreach(name ${FILES})
    file(SIZE ${SITE}/${name} size)
    list(APPEND sizes "    \"${name}\": ${size}")
endforeach()
list(JOIN sizes ",\n" sizes)

json_list(base ${TYPEFACES})

# Each language's typefaces together, in the order first named.
set(languages)
set(pairs ${LANGUAGE_TYPEFACES})
while(pairs)
    list(POP_FRONT pairs language typeface)
    list(APPEND languages ${language})
    list(APPEND typefaces_of_${language} ${typeface})
endwhile()
list(REMOVE_DUPLICATES languages)
set(by_language)
foreach(language ${languages})
    json_list(list ${typefaces_of_${language}})
    list(APPEND by_language "    \"${language}\": ${list}")
endforeach()
list(JOIN by_language ",\n" by_language)

file(WRITE ${SITE}/sizes.json "{\n  \"sizes\": {\n${sizes}\n  },\n  \"typefaces\": ${base},\n"
                              "  \"typefacesByLanguage\": {\n${by_language}\n  }\n}\n")
