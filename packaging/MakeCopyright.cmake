# SPDX-License-Identifier: MIT
# Writes the package's copyright file in Debian's machine-readable format
# from LICENSE, so that the licence's text is kept in one place.
#   cmake -DLICENSE=<LICENSE> -DOUTPUT=<copyright> -P MakeCopyright.cmake
file(STRINGS ${LICENSE} lines)
set(notice "")
set(text "")
set(in_text FALSE)
foreach(line IN LISTS lines)
    if(line MATCHES "^Copyright \\(c\\) (.+)$")
        set(notice "${CMAKE_MATCH_1}")
        set(in_text TRUE)
    elseif(in_text)
        # A licence's blank line is a lone full stop in the copyright file.
        if(line STREQUAL "")
            string(APPEND text " .\n")
        else()
            string(APPEND text " ${line}\n")
        endif()
    endif()
endforeach()
if(notice STREQUAL "" OR text STREQUAL "")
    message(FATAL_ERROR "${LICENSE} has no \"Copyright (c)\" line followed by its terms")
endif()
# The terms begin after the blank line that follows the notice.
string(REGEX REPLACE "^ \\.\n" "" text "${text}")
file(WRITE ${OUTPUT}
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: LEXICRAM

Files: *
Copyright: ${notice}
License: Expat
${text}")
