# SPDX-License-Identifier: MIT
# Empties every test's home folder, keeping the folders themselves, so that
# no run of the tests sees what an earlier one left there.
#   cmake -DHOMES=<test homes> -P EmptyTestHomes.cmake
file(GLOB homes LIST_DIRECTORIES true ${HOMES}/*)
foreach(home ${homes})
    file(GLOB content LIST_DIRECTORIES true ${home}/* ${home}/.*)
    if(content)
        file(REMOVE_RECURSE ${content})
    endif()
endforeach()
