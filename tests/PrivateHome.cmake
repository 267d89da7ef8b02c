# SPDX-License-Identifier: MIT
# lexicram_give_private_home(<test>...): each test runs with a home folder of
# its own in the build tree, and the XDG folders in it, so that what Qt and
# the libraries under it keep there (the file dialog's history in
# QtProject.conf, the sound client's cookie, caches) never reaches the
# settings of the user who runs the tests. Every run starts with them empty,
# as on a fresh machine: test_homes_emptied (EmptyTestHomes.cmake) empties
# them first. Call it in the folder that adds the tests. private_homes
# (CheckPrivateHomes.cmake) checks every test has one.
set(LEXICRAM_TEST_HOMES ${PROJECT_BINARY_DIR}/test-homes)

# lexicram_private_home_environment(<test>): the settings alone.
function(lexicram_private_home_environment test)
    set(home ${LEXICRAM_TEST_HOMES}/${test})
    file(MAKE_DIRECTORY ${home})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
        "HOME=${home}"
        "XDG_CONFIG_HOME=${home}/.config"
        "XDG_CACHE_HOME=${home}/.cache"
        "XDG_DATA_HOME=${home}/.local/share"
        "XDG_STATE_HOME=${home}/.local/state")
endfunction()

function(lexicram_give_private_home)
    foreach(test ${ARGN})
        lexicram_private_home_environment(${test})
        set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED lexicram_test_homes)
    endforeach()
endfunction()
