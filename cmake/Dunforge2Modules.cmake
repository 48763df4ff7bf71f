# Helpers that keep each module's CMakeLists.txt to a few lines.

# Adds every folder below ROOT that holds a CMakeLists.txt (none of them adds its own children).
function(df2_add_module_folders root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file ${lists})
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# df2_module(NAME <target> SOURCES <files...> [DEPS <targets...>] [PRIVATE_DEPS <targets...>])
# A static library whose headers are included as "<layer>/<folder>/<file>.h" from src/.
function(df2_module)
  cmake_parse_arguments(M "" "NAME" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${M_NAME} STATIC ${M_SOURCES})
  target_include_directories(${M_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
endfunction()

# df2_test(NAME <target> SOURCES <files...> [DEPS <targets...>])
# A GoogleTest program; each test runs in its own process so globals start fresh.
function(df2_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} df2_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # The headless drivers and the known folders are set by tests/support (a list here would be
  # split at its semicolons by gtest_discover_tests).
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT 60)
endfunction()

# df2_fuzz(NAME <target> SOURCES <files...> [DEPS <targets...>] [CORPUS <folder>])
function(df2_fuzz)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;DEPS" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  target_include_directories(${F_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/fuzz)
  target_link_libraries(${F_NAME} PRIVATE ${F_DEPS})
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY DF2_FUZZ_TARGETS "${F_NAME}|${F_CORPUS}")
endfunction()

# df2_bench(NAME <target> SOURCES <files...> [DEPS <targets...>])
function(df2_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_include_directories(${B_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${B_NAME} PRIVATE ${B_DEPS} benchmark::benchmark)
endfunction()
