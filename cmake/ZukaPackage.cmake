# The Debian package that tools/package makes: CPack's DEB generator over the install
# rules above, so the package holds what `cmake --install` puts under a prefix, from the
# build already made, except that the program goes where Debian keeps games
# (/usr/games; its assets are still found in ../share/zuka/assets). Its dependencies
# are read from the libraries the program links (cmake/ZukaDebianDepends.cmake); its
# changelog is made from the metainfo's releases, whose newest must be the project's
# version.

set(ZUKA_METAINFO ${CMAKE_SOURCE_DIR}/data/org.zuka.Zuka.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZUKA_METAINFO})
file(STRINGS ${ZUKA_METAINFO} ZUKA_RELEASES REGEX "<release version=")
set(ZUKA_MAINTAINER "The Zuka developers <zuka@example.org>")

# The day of the week of a date, for the changelog's RFC 2822 dates (Zeller's rule).
function(zuka_weekday year month day out)
  if(month LESS 3)
    math(EXPR month "${month} + 12")
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR k "${year} % 100")
  math(EXPR j "${year} / 100")
  math(EXPR h "(${day} + (13 * (${month} + 1)) / 5 + ${k} + ${k} / 4 + ${j} / 4 + 5 * ${j}) % 7")
  list(GET ZUKA_WEEKDAYS ${h} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()
set(ZUKA_WEEKDAYS Sat Sun Mon Tue Wed Thu Fri)
set(ZUKA_MONTHS Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

set(changelog "")
set(newest "")
foreach(line IN LISTS ZUKA_RELEASES)
  if(NOT line MATCHES "version=\"([^\"]+)\" date=\"([0-9]+)-([0-9]+)-([0-9]+)\"")
    message(FATAL_ERROR "${ZUKA_METAINFO}: a release without a version and a date: ${line}")
  endif()
  set(version ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_2})
  math(EXPR month "${CMAKE_MATCH_3}")
  math(EXPR day "${CMAKE_MATCH_4}")
  zuka_weekday(${year} ${month} ${day} weekday)
  math(EXPR monthIndex "${month} - 1")
  list(GET ZUKA_MONTHS ${monthIndex} monthName)
  if(newest STREQUAL "")
    set(newest ${version})
  endif()
  string(APPEND changelog "zuka (${version}) unstable; urgency=medium\n\n  * Release ${version}.\n\n"
         " -- ${ZUKA_MAINTAINER}  ${weekday}, ${day} ${monthName} ${year} 00:00:00 +0000\n\n")
endforeach()
if(NOT newest STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${ZUKA_METAINFO}: the newest release is \"${newest}\", the project's version ${PROJECT_VERSION}: "
                      "add a <release> for ${PROJECT_VERSION} first")
endif()
file(WRITE ${CMAKE_BINARY_DIR}/package/changelog "${changelog}")
# Debian's compression: the most, and no name or time in the header, so that the same
# releases give the same bytes.
execute_process(COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/package/changelog RESULT_VARIABLE gzipped)
if(NOT gzipped EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the package's changelog")
endif()
install(TARGETS zuka RUNTIME DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_BINARY_DIR}/package/changelog.gz data/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
# One package of every component but the program in bin/.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_PACKAGE_NAME zuka)
set(CPACK_PACKAGE_VENDOR "The Zuka developers")
set(CPACK_PACKAGE_CONTACT ${ZUKA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory card game for young children")
# Lines as the package manager shows them, under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "\
Zuka is a pairs-matching card game for young children. The player picks 2 to
18 pairs and a picture theme (nature, numbers, food, tools or flags) and turns
two cards at a time; every pair found is greeted with flying stars and its
object's name, shown and spoken in Polish or English. Links out of the game
sit behind a hold-to-open gate for parents, and the game sends nothing over
the network.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack's own SHLIBDEPS would ask `file` about each of the hundreds of assets first,
# five times the time of the rest of the packing; only the program links libraries.
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/package/program.cmake CONTENT "set(ZUKA_PROGRAM \"$<TARGET_FILE:zuka>\")\n")
set(CPACK_ZUKA_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/ZukaDebianDepends.cmake)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
