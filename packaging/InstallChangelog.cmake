# SPDX-License-Identifier: MIT
# Run when the tree is installed (and so when the package is made): writes
# share/doc/lexicram/changelog.gz from changelog.in, its entries signed by
# the package's maintainer, compressed as Debian compresses it (Gzip.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/Maintainer.cmake)
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/doc/lexicram")
file(READ ${CMAKE_CURRENT_LIST_DIR}/changelog.in changelog)
string(CONFIGURE "${changelog}" changelog @ONLY)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${folder}/changelog "${changelog}")
message(STATUS "Installing: ${folder}/changelog.gz")
set(INPUT ${folder}/changelog)
set(OUTPUT ${folder}/changelog.gz)
include(${CMAKE_CURRENT_LIST_DIR}/Gzip.cmake)
file(REMOVE ${folder}/changelog)
