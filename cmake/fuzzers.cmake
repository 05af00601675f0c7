# Each file of tests/fuzz is a libFuzzer program, fuzz_<name>. Only the parsers report their coverage, so the fuzzers
# share every other object file with the sanitized tests.
set(parsers
  src/core/language/language_assets.cpp
  src/core/save/encoding_data.cpp
  src/core/save/json_parse.cpp
  src/engine/math/color.cpp
  src/engine/ui/format.cpp
  src/engine/ui/rich_text.cpp
  src/engine/ui/text_layout.cpp
  src/engine/ui/utf8.cpp
  src/online/net/time_online.cpp
  src/platform/clock.cpp)
file(GLOB fuzzers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/fuzz/*.cpp")
# -fsanitize=fuzzer-no-link does the same, but disagrees with the precompiled header.
set_source_files_properties(${parsers} ${fuzzers} PROPERTIES
  COMPILE_OPTIONS -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)

# A fuzzer starts from the texts in tests/fuzz/<name>/, when there are any; they are only read, never added to.
# Rich text runs longer: its faults need a number and a tag to come together, which its seeds find in some 50,000 runs.
set(runs_rich_text 100000)
foreach(source IN LISTS fuzzers)
  cmake_path(GET source STEM name)
  add_program(fuzz_${name} ${source} ON online)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  file(GLOB seeds CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/fuzz/${name}/*")
  if(seeds)
    list(JOIN seeds "," seeds)
    set(seeds "-seed_inputs=${seeds}")
  endif()
  if(NOT DEFINED runs_${name})
    set(runs_${name} 20000)
  endif()
  add_test(NAME Fuzz.${name}
    COMMAND fuzz_${name} -seed=1 -runs=${runs_${name}} "-dict=${PROJECT_SOURCE_DIR}/tests/fuzz/${name}.dict" ${seeds})
endforeach()
