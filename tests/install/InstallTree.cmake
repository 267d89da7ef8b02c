# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that every file the
# program and the desktop need is there.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> -P InstallTree.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing into ${PREFIX} failed: ${result}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/InstalledFiles.cmake)
set(missing "")
foreach(path ${LEXICRAM_INSTALLED_FILES})
    if(NOT EXISTS ${PREFIX}/${path})
        list(APPEND missing ${path})
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "missing from the installed tree:\n  ${missing}")
endif()
list(LENGTH LEXICRAM_INSTALLED_FILES count)
message(STATUS "all ${count} files installed under ${PREFIX}")
