# SPDX-License-Identifier: MIT
# Run when the tree is installed (and so when the package is made): writes
# share/doc/lexicram/changelog.gz from changelog.in, its entries signed by
# the package's maintainer, compressed as Debian compresses it (gzip -9n:
# no name, no time).
include(${CMAKE_CURRENT_LIST_DIR}/Maintainer.cmake)
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/doc/lexicram")
file(READ ${CMAKE_CURRENT_LIST_DIR}/changelog.in changelog)
string(CONFIGURE "${changelog}" changelog @ONLY)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${folder}/changelog "${changelog}")
message(STATUS "Installing: ${folder}/changelog.gz")
execute_process(COMMAND gzip -9nf ${folder}/changelog RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip -9n of ${folder}/changelog failed: ${result}")
endif()
