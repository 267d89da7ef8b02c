# SPDX-License-Identifier: MIT
# Prints the installed files' paths, one a line, for shell scripts.
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
foreach(path ${LEXICRAM_INSTALLED_FILES})
    message(${path})
endforeach()
