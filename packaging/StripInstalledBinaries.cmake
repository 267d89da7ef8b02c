# SPDX-License-Identifier: MIT
# Run when the tree is installed stripped (and so when the package is made):
# after the usual strip, drops the compilers' notes that a stripped binary
# of the distribution's does not carry either. Needs LEXICRAM_OBJCOPY and
# LEXICRAM_BINARIES, the installed binaries relative to the prefix.
if(NOT CMAKE_INSTALL_DO_STRIP)
    return()
endif()
foreach(binary IN LISTS LEXICRAM_BINARIES)
    execute_process(COMMAND ${LEXICRAM_OBJCOPY} --remove-section=.comment --remove-section=.note
                            "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${binary}"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "objcopy of ${binary} failed: ${result}")
    endif()
endforeach()
