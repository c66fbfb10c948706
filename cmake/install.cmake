# What `cmake --install` puts in place and what CPack packs from it: the
# program, its manual page gzipped as Debian wants it, and on Unix the
# README, which the manual page names, the copyright and changelog that a
# .deb carries and the browser page, where there is one.  A Windows .zip has
# no /usr, so there the README, the LICENSE and the page sit at the top of
# the tree instead.

set(RIVER_CROSSING_PACKAGE_MAINTAINER
  "river_crossing maintainers <maintainers@river-crossing.example>"
  CACHE STRING "The Maintainer of the .deb and of its changelog entries")

install(TARGETS river_crossing RUNTIME DESTINATION bin)

# The browser page goes beside the README.  The WebAssembly build installs
# the one it made; any other build installs one given here, from there.
set(RIVER_CROSSING_WEB_PAGE "" CACHE FILEPATH
  "A river_crossing.html built by the WebAssembly build, to install")
if(TARGET river_crossing_page)
  set(web_page ${CMAKE_CURRENT_BINARY_DIR}/river_crossing.html)
elseif(RIVER_CROSSING_WEB_PAGE)
  if(NOT EXISTS "${RIVER_CROSSING_WEB_PAGE}")
    message(FATAL_ERROR "RIVER_CROSSING_WEB_PAGE: no page at "
      "${RIVER_CROSSING_WEB_PAGE}; build it with the WebAssembly build first.")
  endif()
  set(web_page ${RIVER_CROSSING_WEB_PAGE})
endif()

if(WIN32)
  install(FILES README.md LICENSE ${web_page} DESTINATION .)
else()
  find_program(GZIP_PROGRAM gzip)
  if(NOT GZIP_PROGRAM)
    message(FATAL_ERROR "gzip is needed to compress the manual page.")
  endif()
  # -n leaves out the name and the time, so that every build packs the same.
  configure_file(doc/changelog.in changelog @ONLY)
  add_custom_command(
    OUTPUT river_crossing.1.gz changelog.gz
    COMMAND ${GZIP_PROGRAM} -9nkf river_crossing.1 changelog
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/river_crossing.1
      ${CMAKE_CURRENT_BINARY_DIR}/changelog
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  add_custom_target(compressed_docs ALL DEPENDS
    ${CMAKE_CURRENT_BINARY_DIR}/river_crossing.1.gz
    ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/river_crossing.1.gz
    DESTINATION share/man/man1)
  # The manual page sends its reader to the README, so it goes along.
  install(FILES README.md doc/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    ${web_page} DESTINATION share/doc/river-crossing)
endif()

# The changelog's top entry must be this version, or the package would say
# one version in its control file and another in its changelog.
file(STRINGS doc/changelog.in changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^river-crossing \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "doc/changelog.in has no entry for ${PROJECT_VERSION} "
    "at its top: ${changelog_top}")
endif()

set(CPACK_PACKAGE_NAME river-crossing)
set(CPACK_PACKAGE_VENDOR "the river_crossing authors")
set(CPACK_PACKAGE_CONTACT "${RIVER_CROSSING_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "plans how a group crosses a river in one boat")
set(CPACK_STRIP_FILES ON)

# The long text only: CMake puts the summary line in front of it and indents
# every line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"river_crossing asks for the number of people, the capacity of the boat and
each person's crossing time, or takes them on the command line, then prints
every trip of a plan that brings everybody across and the total time it
takes, as text, as a table or as JSON. By default the plan is greedy; with
--optimal it is a shortest one for any boat.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RIVER_CROSSING_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
