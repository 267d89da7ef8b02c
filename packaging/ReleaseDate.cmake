# SPDX-License-Identifier: MIT
# The date of the latest release, from its entry in the changelog: sets
# LEXICRAM_RELEASE_DATE (year-month-day, for the manual page) and
# LEXICRAM_RELEASE_TIME (seconds since 1970, the package's file times when
# the build is not made from a git checkout).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog.in)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog.in trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT trailer MATCHES "  ([A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) .*)$")
    message(FATAL_ERROR "packaging/changelog.in: no date in its latest entry")
endif()
set(changelog_date "${CMAKE_MATCH_1}")
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month_numbers 01 02 03 04 05 06 07 08 09 10 11 12)
list(FIND month_names ${CMAKE_MATCH_3} month)
list(GET month_numbers ${month} month)
set(LEXICRAM_RELEASE_DATE "${CMAKE_MATCH_4}-${month}-${CMAKE_MATCH_2}")
execute_process(COMMAND date -u -d "${changelog_date}" +%s OUTPUT_VARIABLE LEXICRAM_RELEASE_TIME
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
