# The game finds its files in share/treadfall beside the executable. Text content and sounds are linked there,
# so that editing them needs no build.
set(ASSET_DIR "${PROJECT_BINARY_DIR}/share/treadfall")
file(MAKE_DIRECTORY "${ASSET_DIR}")
foreach(folder content audio)
  file(RELATIVE_PATH source "${ASSET_DIR}" "${PROJECT_SOURCE_DIR}/${folder}")
  file(CREATE_LINK "${source}" "${ASSET_DIR}/${folder}" SYMBOLIC)
endforeach()

add_custom_target(assets ALL)
