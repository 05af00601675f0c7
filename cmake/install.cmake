# `cmake --install` and the .deb. The game looks for share/treadfall beside its own folder, so any prefix will do.
set(data_dir share/treadfall)
set(doc_dir share/doc/treadfall)

install(TARGETS treadfall RUNTIME DESTINATION bin)
install(DIRECTORY content "${ASSET_DIR}/atlas" "${ASSET_DIR}/flags" "${ASSET_DIR}/fonts" DESTINATION ${data_dir})
install(DIRECTORY audio/effects audio/music DESTINATION ${data_dir}/audio)
install(FILES packaging/org.treadfall.game.desktop DESTINATION share/applications)
install(FILES packaging/org.treadfall.game.svg DESTINATION share/icons/hicolor/scalable/apps)

# The licences come from the same packages as the files that they cover.
install(FILES packaging/copyright /usr/share/common-licenses/Apache-2.0 DESTINATION ${doc_dir})
install(FILES /usr/share/doc/fonts-roboto-unhinted/copyright DESTINATION ${doc_dir} RENAME fonts.copyright)
install(FILES /usr/share/doc/iso-flags-png-320x240/copyright DESTINATION ${doc_dir} RENAME flags.copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME treadfall)
set(CPACK_PACKAGE_CONTACT "The Treadfall developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "survival action game with battle robots on treads")
set(CPACK_PACKAGE_DESCRIPTION
  "Steer a small robot through a swarm of bugs and beasts while it aims and fires\nby itself. Made for a touch screen; a mouse does as well.")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# SDL opens these at run time, so no scan of the program finds them; the rest come from package_depends.cmake.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1")
set(CPACK_GAME_PROGRAM "${PROJECT_BINARY_DIR}/treadfall")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/package_depends.cmake")
include(CPack)
