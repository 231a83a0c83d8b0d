# Writes the resource list of the device resource library: every file the
# skin generator drew into DIR (bitmaps under BITMAP/, strings under STRING/).
#   cmake -DDIR=<folder> -DOUT=<list.qrc> -P MakeLibraryList.cmake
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
