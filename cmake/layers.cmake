# Each layer is an object library, so that the linker keeps the components that only content names.
# A folder's sources are whatever lies in it: work in two folders never meets in one list.

add_library(tf_common OBJECT "${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp")
target_include_directories(tf_common PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tools")
target_link_libraries(tf_common PUBLIC fmt::fmt glm::glm Boost::headers)
target_compile_definitions(tf_common PUBLIC GLM_FORCE_CTOR_INIT)
target_precompile_headers(tf_common PRIVATE "${PROJECT_SOURCE_DIR}/cmake/precompiled.h")

# Links `target` to the code libraries named after it and to all that lie beneath them.
function(link_code target)
  list(TRANSFORM ARGN PREPEND tf_)
  foreach(library IN LISTS ARGN)
    get_target_property(beneath ${library} TREADFALL_BENEATH)
    list(APPEND all ${library} ${beneath})
  endforeach()
  list(REMOVE_DUPLICATES all)
  set_target_properties(${target} PROPERTIES TREADFALL_BENEATH "${all}")
  target_link_libraries(${target} PRIVATE tf_common ${all})
  target_precompile_headers(${target} REUSE_FROM tf_common)
endfunction()

# add_code(<name> <folder> [ON <code library>...] [PRIVATE <outside library>...]) makes tf_<name>.
function(add_code name folder)
  cmake_parse_arguments(arg "" "" "ON;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(tf_${name} OBJECT ${sources} "${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp")
  link_code(tf_${name} ${arg_ON})
  target_link_libraries(tf_${name} PRIVATE ${arg_PRIVATE})
endfunction()

function(add_layer name)
  add_code(${name} src/${name} ${ARGN})
endfunction()

# add_program(<name> <source>... ON <code library>...)
function(add_program name)
  cmake_parse_arguments(arg "" "" "ON" ${ARGN})
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  link_code(${name} ${arg_ON})
  add_dependencies(${name} assets)
endfunction()
