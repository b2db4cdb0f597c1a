# Read by cpack before it makes the package: every time stamp in it (the archive's, and each
# file's) is SOURCE_DATE_EPOCH, as Debian's tools set it from the changelog. A caller's own value
# wins; else the moment of the changelog's newest entry, which the build read.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_ZIRKULON_RELEASE_SECONDS}")
endif()
