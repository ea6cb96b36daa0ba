# Read by cpack before it packs. CPack dates every member of the package's archives with
# SOURCE_DATE_EPOCH from its environment (instead of the build's file times): the builder's own value
# if set, otherwise the one that the build's resources carry.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_GLINTROW_SOURCE_DATE_EPOCH}")
endif()
