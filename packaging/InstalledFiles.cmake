# SPDX-License-Identifier: MIT
# The files an installed LEXICRAM consists of, relative to its prefix, for
# the checks of the installed tree and of the package. Sets
# LEXICRAM_INSTALLED_FILES; MODULEDIR is the modules' folder.
if(NOT DEFINED MODULEDIR)
    message(FATAL_ERROR "InstalledFiles.cmake needs MODULEDIR")
endif()
set(LEXICRAM_INSTALLED_FILES
    bin/lexicram
    ${MODULEDIR}/lexicram_sound.so
    ${MODULEDIR}/lexicram_chart.so
    share/man/man1/lexicram.1.gz
    share/doc/lexicram/copyright
    share/doc/lexicram/changelog.gz
    share/doc/lexicram/README.md.gz
    share/doc/lexicram/examples/first-words.lst
    share/applications/org.lexicram.Lexicram.desktop
    share/metainfo/org.lexicram.Lexicram.metainfo.xml
    share/icons/hicolor/scalable/apps/org.lexicram.Lexicram.svg)
include(${CMAKE_CURRENT_LIST_DIR}/../desktop/IconSizes.cmake)
foreach(size ${LEXICRAM_ICON_SIZES})
    list(APPEND LEXICRAM_INSTALLED_FILES share/icons/hicolor/${size}/apps/org.lexicram.Lexicram.png)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../app/sound/cues/CueNames.cmake)
foreach(cue ${LEXICRAM_CUE_NAMES})
    list(APPEND LEXICRAM_INSTALLED_FILES share/lexicram/cues/${cue})
endforeach()
