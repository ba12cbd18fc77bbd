# Project-wide build helpers: warnings, sanitizers, and one library/test target per folder.

add_library(tf_options INTERFACE)
target_compile_options(tf_options INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12 reports std::function members of a std::variant as maybe-uninitialized, and string
# concatenation at -O3 as overlapping copies (-Wrestrict), where neither happens.
target_compile_options(tf_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized -Wno-restrict>)
if(TRAILFANG_WERROR)
  target_compile_options(tf_options INTERFACE -Werror)
endif()
if(TRAILFANG_SANITIZE)
  target_compile_options(tf_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tf_options INTERFACE -fsanitize=address,undefined)
endif()

set(TF_ASSET_DIR "${PROJECT_SOURCE_DIR}/assets")
set(TF_FIXTURE_DIR "${PROJECT_SOURCE_DIR}/tests/fixtures")

# tf_include_root(OUT PATH): a folder in the build tree that holds only PATH (e.g. "engine" or
# "game/data") under its own name, so that a library seen through it shows none of its neighbours.
function(tf_include_root out path)
  set(root "${PROJECT_BINARY_DIR}/include/${path}")
  get_filename_component(parent "${root}/${path}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${path}" "${root}/${path}" SYMBOLIC)
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

# tf_library(NAME DIRS d1 [d2...] [LAYER path] [DEPS ...] [PRIVATE_DEPS ...])
# A static library from every .cpp of the listed folders (relative to the current source dir).
# With a LAYER (or TF_LAYER set for the directory), users of the library see only that folder's
# headers, so an include of a folder the library does not link fails to build.
function(tf_library name)
  cmake_parse_arguments(A "" "LAYER" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  set(srcs)
  foreach(d IN LISTS A_DIRS)
    file(GLOB s CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp")
    list(APPEND srcs ${s})
  endforeach()
  add_library(${name} STATIC ${srcs})
  if(NOT A_LAYER AND TF_LAYER)
    set(A_LAYER "${TF_LAYER}")
  endif()
  if(A_LAYER)
    tf_include_root(root "${A_LAYER}")
    target_include_directories(${name} PUBLIC "${root}")
  else()
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  endif()
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS} tf_options)
endfunction()

# The main() of every test program (sets SDL's dummy drivers).
function(tf_test_main)
  if(NOT TARGET tf_test_main)
    add_library(tf_test_main STATIC "${PROJECT_SOURCE_DIR}/tests/TestMain.cpp")
    target_link_libraries(tf_test_main PUBLIC GTest::gtest PRIVATE tf_options)
  endif()
endfunction()

# tf_test(NAME DIR dir DEPS ...): one GoogleTest executable from tests/<dir>/*.cpp, each test a CTest case.
function(tf_test name)
  cmake_parse_arguments(A "" "DIR;TIMEOUT" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR}/*.cpp")
  tf_test_main()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} tf_test_main GTest::gmock tf_options)
  target_compile_definitions(${name} PRIVATE
    TF_ASSET_DIR="${TF_ASSET_DIR}" TF_FIXTURE_DIR="${TF_FIXTURE_DIR}"
    TF_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${A_TIMEOUT})
endfunction()

# tf_bench(NAME SOURCES ... DEPS ...)
function(tf_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark tf_options)
  target_compile_definitions(${name} PRIVATE TF_ASSET_DIR="${TF_ASSET_DIR}" TF_FIXTURE_DIR="${TF_FIXTURE_DIR}")
endfunction()
