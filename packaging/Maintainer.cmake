# SPDX-License-Identifier: MIT
# The package's Maintainer, "Name <address>", by the rule of Debian's own
# tools: the person who builds the package names themselves in DEBFULLNAME
# and DEBEMAIL (DEBEMAIL may also hold the whole "Name <address>"); where
# these are not set, the name is the builder's login and the address
# login@host. Read as the package is made and the tree installed, so that
# who makes it is asked then. Sets LEXICRAM_MAINTAINER.
function(lexicram_maintainer result)
    set(name "$ENV{DEBFULLNAME}")
    set(address "$ENV{DEBEMAIL}")
    if(address MATCHES "^(.*[^ ]) *<([^>]+)>$")
        if(name STREQUAL "")
            set(name "${CMAKE_MATCH_1}")
        endif()
        set(address "${CMAKE_MATCH_2}")
    endif()
    if(name STREQUAL "" OR address STREQUAL "")
        execute_process(COMMAND id -un OUTPUT_VARIABLE login OUTPUT_STRIP_TRAILING_WHITESPACE
                        ERROR_QUIET)
        if(login STREQUAL "")
            set(login "$ENV{USER}")
        endif()
        cmake_host_system_information(RESULT host QUERY HOSTNAME)
        if(name STREQUAL "")
            set(name "${login}")
        endif()
        if(address STREQUAL "")
            set(address "${login}@${host}")
        endif()
    endif()
    set(${result} "${name} <${address}>" PARENT_SCOPE)
endfunction()
lexicram_maintainer(LEXICRAM_MAINTAINER)
