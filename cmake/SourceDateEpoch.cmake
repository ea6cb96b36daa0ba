# The one time stamp that the build writes into what it makes (the pictures' times in the resource
# tree, the package's archive members), so that the same sources give the same bytes, as
# https://reproducible-builds.org/specs/source-date-epoch/ describes: the builder's
# SOURCE_DATE_EPOCH if set, otherwise the last commit's date, otherwise (a source tree without its
# history) the date of the changelog's latest entry. Sets GLINTROW_SOURCE_DATE_EPOCH.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(GLINTROW_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  if(Git_FOUND)
    # Only this project's own history counts, not that of a repository it happens to sit in.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE git_top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                    RESULT_VARIABLE git_status)
    if(git_status EQUAL 0 AND git_top STREQUAL CMAKE_SOURCE_DIR)
      execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                      OUTPUT_VARIABLE GLINTROW_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
  if(NOT GLINTROW_SOURCE_DATE_EPOCH)
    # The trailer line of the newest entry: " -- Name <address>  Sat, 12 Dec 2026 12:00:00 +0000".
    file(STRINGS ${CMAKE_SOURCE_DIR}/desktop/changelog trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${trailer}")
    execute_process(COMMAND date "--date=${changelog_date}" +%s
                    OUTPUT_VARIABLE GLINTROW_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
endif()
if(NOT GLINTROW_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH must be a number of seconds, not '${GLINTROW_SOURCE_DATE_EPOCH}'")
endif()
message(STATUS "Time stamps in the build: ${GLINTROW_SOURCE_DATE_EPOCH} (SOURCE_DATE_EPOCH)")
