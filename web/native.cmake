# The native build's side of the web page: the target that builds it with
# the Emscripten configuration of this tree (scripts/build-web.sh) into
# build/web, its place in the installed system, and its tests.
find_program(MIC_EMCMAKE emcmake)
find_program(MIC_NODE node)
if(NOT MIC_EMCMAKE OR NOT MIC_NODE)
  message(STATUS "The web page is not built: emcmake or node is missing (scripts/install-deps.sh)")
  return()
endif()

set(MIC_WEB_DIR ${CMAKE_BINARY_DIR}/web)
add_custom_target(web ALL
  COMMAND ${CMAKE_COMMAND} -E env MIC_JOBS=2 ${PROJECT_SOURCE_DIR}/scripts/build-web.sh ${MIC_WEB_DIR}
  COMMENT "The web page in ${MIC_WEB_DIR}"
  USES_TERMINAL)

# The page and the one-file page, plain data files; the chart library's
# licence goes into the package's copyright file instead.
install(DIRECTORY ${MIC_WEB_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mic3201calc/web
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        PATTERN LICENSE EXCLUDE)
# Lintian takes the pages' HTML for documentation; the package says why not.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME mic3201calc)

# The layout table as the page receives it, printed natively for the page's
# test to compare the page's controls with.
add_executable(web_layout_json tests/print_window_layout.cpp core_binding/layout_json.cpp)
target_include_directories(web_layout_json PRIVATE core_binding)
target_link_libraries(web_layout_json PRIVATE mic3201core)

# The page's C++ natively, to compare its speed with the browser's.
if(MIC_BUILD_BENCH)
  find_package(benchmark REQUIRED)
  add_executable(web_sweep_bench bench/chart_sweep_bench.cpp core_binding/chart_sweep.cpp)
  target_include_directories(web_sweep_bench PRIVATE core_binding)
  target_link_libraries(web_sweep_bench PRIVATE mic3201core benchmark::benchmark)
endif()

add_subdirectory(tests)
