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

# Gives TARGET, and whatever links it, the headers of FOLDER (below src/) spelled
# "<layer>/<folder>/<file>.h", and no other part of src/: the include root is a folder of the build
# holding one link to FOLDER at its place in src/. A module then sees only its own headers and those
# of what it links, so a header of a module it does not depend on is not found.
function(df2_expose_headers target folder)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${folder})
  if(rel MATCHES "^\\.\\." OR rel STREQUAL "")
    message(FATAL_ERROR "df2_expose_headers: ${folder} is not a folder below src/")
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${rel} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${rel})
    file(CREATE_LINK ${folder} ${root}/${rel} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# df2_module(NAME <target> SOURCES <files...> [DEPS <targets...>] [PRIVATE_DEPS <targets...>])
# A static library made of the folder its CMakeLists.txt is in (a layer's folder, or a whole layer
# such as src/game/ for one library over all its subfolders). Its headers are included as
# "<layer>/<folder>/<file>.h"; DEPS are part of its interface, PRIVATE_DEPS (SDL and the other
# system libraries of the platform) are not.
function(df2_module)
  cmake_parse_arguments(M "" "NAME" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${M_NAME} STATIC ${M_SOURCES})
  df2_expose_headers(${M_NAME} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
endfunction()

# df2_test(NAME <target> SOURCES <files...> [DEPS <targets...>])
# A GoogleTest program; each test runs in its own process so globals start fresh.
function(df2_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  # The modules under test bring their own headers; tests/ holds the shared test helpers.
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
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
  target_include_directories(${F_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
  target_link_libraries(${F_NAME} PRIVATE ${F_DEPS})
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY DF2_FUZZ_TARGETS "${F_NAME}|${F_CORPUS}")
endfunction()

# df2_bench(NAME <target> SOURCES <files...> [DEPS <targets...>])
function(df2_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_include_directories(${B_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(${B_NAME} PRIVATE ${B_DEPS} benchmark::benchmark)
endfunction()
