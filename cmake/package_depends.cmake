# Read by cpack as it makes the .deb. The package depends on the package of each library that the game links, as
# dpkg-shlibdeps names them. When it cannot name one, or cannot run, no package is made: a package without them
# installs and then cannot start.
set(scratch "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/depends")
file(MAKE_DIRECTORY "${scratch}/debian")
file(TOUCH "${scratch}/debian/control")
execute_process(COMMAND dpkg-shlibdeps -O "${CPACK_GAME_PROGRAM}" WORKING_DIRECTORY "${scratch}"
  RESULT_VARIABLE failure OUTPUT_VARIABLE found ERROR_VARIABLE said)
file(REMOVE_RECURSE "${scratch}")
if(NOT failure MATCHES "^[0-9]+$")
  set(said "dpkg-shlibdeps cannot run (${failure}); it comes with dpkg-dev")
endif()
if(NOT failure EQUAL 0)
  message(FATAL_ERROR "What the package depends on cannot be worked out, so no package is made:\n${said}")
endif()
string(REGEX REPLACE "^shlibs:Depends=|\n" "" found "${found}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${found}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
