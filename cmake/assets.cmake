# The game finds its files in share/treadfall beside the executable. Text content and sounds are linked there,
# so that editing them needs no build.
set(ASSET_DIR "${PROJECT_BINARY_DIR}/share/treadfall")
file(MAKE_DIRECTORY "${ASSET_DIR}")
foreach(folder content audio)
  file(RELATIVE_PATH source "${ASSET_DIR}" "${PROJECT_SOURCE_DIR}/${folder}")
  file(CREATE_LINK "${source}" "${ASSET_DIR}/${folder}" SYMBOLIC)
endforeach()

# It takes one file from the game, so that work on the game never draws the art again.
file(GLOB atlas_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/atlas/*.cpp")
add_executable(atlas ${atlas_sources} "${PROJECT_SOURCE_DIR}/src/platform/bitmap.cpp")
target_include_directories(atlas PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tools")
target_link_libraries(atlas PRIVATE fmt::fmt PkgConfig::ATLAS PkgConfig::PICTURES)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE sheets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/art/*.svg")
# The list changes when a sheet is removed, which no time stamp would show.
file(CONFIGURE OUTPUT sheets.txt CONTENT "${sheets}")
add_custom_command(
  OUTPUT "${ASSET_DIR}/atlas/index.txt"
  COMMAND atlas build "${ASSET_DIR}/atlas"
  DEPENDS atlas ${sheets} "${PROJECT_SOURCE_DIR}/art/pages.txt" "${PROJECT_BINARY_DIR}/sheets.txt"
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Drawing the sprites")

add_custom_target(assets ALL DEPENDS "${ASSET_DIR}/atlas/index.txt")

find_path(ROBOTO_DIR Roboto-Black.ttf PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF REQUIRED)
file(COPY "${ROBOTO_DIR}/Roboto-Black.ttf" "${ROBOTO_DIR}/Roboto-Bold.ttf" DESTINATION "${ASSET_DIR}/fonts")

find_path(FLAGS_DIR gb.png PATHS /usr/share/iso-flags-png-320x240 REQUIRED)
file(GLOB flags "${FLAGS_DIR}/??.png")
file(COPY ${flags} DESTINATION "${ASSET_DIR}/flags" FOLLOW_SYMLINK_CHAIN)
