# SPDX-License-Identifier: MIT
# Writes the AppStream file OUTPUT from INPUT with the program's home page,
# HOMEPAGE, as its distributor publishes it; with no HOMEPAGE the file has
# no home page (the project names none of its own).
foreach(variable INPUT OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "WriteMetainfo.cmake needs ${variable}")
    endif()
endforeach()
file(READ "${INPUT}" metainfo)
if(NOT "${HOMEPAGE}" STREQUAL "")
    set(url "${HOMEPAGE}")
    string(REPLACE "&" "&amp;" url "${url}")
    string(REPLACE "<" "&lt;" url "${url}")
    string(REPLACE ">" "&gt;" url "${url}")
    string(REPLACE "</summary>\n" "</summary>\n  <url type=\"homepage\">${url}</url>\n"
           metainfo "${metainfo}")
endif()
file(WRITE "${OUTPUT}" "${metainfo}")
