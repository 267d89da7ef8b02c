# SPDX-License-Identifier: MIT
# The Debian package: `cpack -G DEB` in the build folder makes
# lexicram_<version>_<architecture>.deb, installing under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexicram)
set(CPACK_PACKAGE_VENDOR Orvandel)
set(CPACK_PACKAGE_CONTACT Orvandel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary drill with your own word lists")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Build a list of up to 300 words with their definitions, save it to a word
list file, then load it and quiz yourself: the program shows a word or a
definition, you type your answer, compare it with the expected one and grade
yourself. Every finished quiz adds its counts to a bar chart.")
# The libraries come from dpkg-shlibdeps; the font the window names is added
# by hand, as no binary links it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
include(CPack)
