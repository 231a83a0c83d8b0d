# Writes the resource list of the device resource library: every file the
# skin generator drew into DIR (bitmaps under BITMAP/, strings under STRING/),
# and the colour strings 140..146 where the generator gave none.
#   cmake -DDIR=<folder> -DOUT=<list.qrc> -P MakeLibraryList.cmake
set(colours
    "140=RGB(236,115,035)"
    "141=RGB(204,204,204)"
    "142=RGB(255,255,255)"
    "143=RGB(250,150,80)"
    "144=RGB(236,115,35)"
    "145=RGB(150,150,150)"
    "146=RGB(236,115,035)")
file(MAKE_DIRECTORY ${DIR}/STRING)
foreach(entry ${colours})
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 id)
    list(GET pair 1 text)
    if(NOT EXISTS ${DIR}/STRING/${id})
        file(WRITE ${DIR}/STRING/${id} "${text}")
    endif()
endforeach()

file(GLOB_RECURSE files RELATIVE ${DIR} ${DIR}/*)
list(SORT files)
set(list "<RCC>\n<qresource prefix=\"/\">\n")
foreach(f ${files})
    if(NOT f MATCHES "\\.qrc$")
        string(APPEND list "  <file>${f}</file>\n")
    endif()
endforeach()
string(APPEND list "</qresource>\n</RCC>\n")
file(WRITE ${OUT} "${list}")
