# SPDX-License-Identifier: MIT
# The Debian package: `cpack -G DEB` in the build folder makes
# lexicram_<version>_<architecture>.deb, installing under /usr.
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseDate.cmake)

# The licence, the history and the manual page, as a Debian package carries
# them. The copyright file is made from LICENSE, the one text of the
# licence; the changelog is signed when it is installed (InstallChangelog).
set(LEXICRAM_COPYRIGHT_FILE ${PROJECT_BINARY_DIR}/packaging/copyright)
add_custom_command(
    OUTPUT ${LEXICRAM_COPYRIGHT_FILE}
    COMMAND ${CMAKE_COMMAND} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
            -DOUTPUT=${LEXICRAM_COPYRIGHT_FILE} -P ${CMAKE_CURRENT_LIST_DIR}/MakeCopyright.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_LIST_DIR}/MakeCopyright.cmake
    COMMENT "Writing the copyright file from LICENSE")
add_custom_target(lexicram_copyright ALL DEPENDS ${LEXICRAM_COPYRIGHT_FILE})
install(FILES ${LEXICRAM_COPYRIGHT_FILE} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(CODE "include(\"${CMAKE_CURRENT_LIST_DIR}/InstallChangelog.cmake\")")

# A stripped install, as the package's is, leaves out the compilers' notes too.
install(CODE "set(LEXICRAM_OBJCOPY \"${CMAKE_OBJCOPY}\")
set(LEXICRAM_BINARIES \"${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:lexicram>;\
${LEXICRAM_MODULE_INSTALL_DIR}/$<TARGET_FILE_NAME:lexicram_sound>;\
${LEXICRAM_MODULE_INSTALL_DIR}/$<TARGET_FILE_NAME:lexicram_chart>\")
include(\"${CMAKE_CURRENT_LIST_DIR}/StripInstalledBinaries.cmake\")")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexicram)
set(CPACK_PACKAGE_VENDOR Orvandel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary drill with your own word lists")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Build a list of up to 300 words with their definitions, save it to a word
list file, then load it and quiz yourself: the program shows a word or a
definition, you type your answer, compare it with the expected one and grade
yourself. Every finished quiz adds its counts to a bar chart.")
# The libraries come from dpkg-shlibdeps; the font the window names is added
# by hand, as no binary links it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# What is settled when the package is made rather than when the build is
# configured: its maintainer and its files' times.
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageTime.cmake.in
               ${PROJECT_BINARY_DIR}/packaging/PackageTime.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/PackageTime.cmake)
include(CPack)
