# Read by CPack as it packs (CPACK_PROJECT_CONFIG_FILE): the package's dependencies,
# as dpkg-shlibdeps reads them from the libraries the program links.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
include(${CPACK_ZUKA_PACKAGE_DIR}/program.cmake)
# dpkg-shlibdeps works in a source package's folder; an empty control file makes one.
set(folder ${CPACK_ZUKA_PACKAGE_DIR}/shlibdeps)
file(MAKE_DIRECTORY ${folder}/debian)
file(TOUCH ${folder}/debian/control)
execute_process(COMMAND dpkg-shlibdeps -O ${ZUKA_PROGRAM} WORKING_DIRECTORY ${folder} RESULT_VARIABLE status
                OUTPUT_VARIABLE found ERROR_VARIABLE said OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps could not read the libraries ${ZUKA_PROGRAM} links: ${said}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
