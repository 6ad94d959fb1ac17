# Helpers that make a room's CMakeLists.txt one line long.
#
#   tarn_library(NAME [DEPS targets...])
#     A static library of every .cpp below the current folder, except folders
#     that hold a CMakeLists.txt of their own (they are rooms of their own).
#   tarn_test(NAME [DEPS targets...])
#     A GoogleTest executable of every .cpp below the current folder, run by CTest.
#   tarn_bench(NAME [DEPS targets...])
#     A Google Benchmark executable; `make bench` runs it.

function(_tarn_room_sources out_var)
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE nested_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(sources "")
  foreach(src IN LISTS all_sources)
    set(keep TRUE)
    foreach(nested IN LISTS nested_lists)
      get_filename_component(nested_dir ${nested} DIRECTORY)
      string(FIND "${src}" "${nested_dir}/" pos)
      if(pos EQUAL 0)
        set(keep FALSE)
      endif()
    endforeach()
    if(keep)
      list(APPEND sources ${src})
    endif()
  endforeach()
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()

function(tarn_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _tarn_room_sources(sources)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

function(tarn_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _tarn_room_sources(sources)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TARN_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TARN_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "TARN_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

function(tarn_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _tarn_room_sources(sources)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} bench_common benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY TARN_BENCHES ${name})
endfunction()

# Marks a custom target as a build-time asset generator: it must write into
# TARN_GENERATED_DIR (<build>/generated/Resources) and runs before staging.
function(tarn_generator target)
  set_property(GLOBAL APPEND PROPERTY TARN_GENERATORS ${target})
endfunction()
