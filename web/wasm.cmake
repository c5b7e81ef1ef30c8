# The web page in WebAssembly: the core with the page's binding compiled,
# and the page's static files beside it. Built in the Emscripten
# configuration of this tree (scripts/build-web.sh).

set(MIC_WEB_OUTPUT_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the finished page goes")

set(binding_sources
  core_binding/chart_exports.cpp
  core_binding/chart_sweep.cpp
  core_binding/exports.cpp
  core_binding/layout_exports.cpp
  core_binding/layout_json.cpp
  core_binding/spice_exports.cpp
  core_binding/page_exports.cpp
  core_binding/reader_exports.cpp
  core_binding/tolerance_exports.cpp
)
set(exported_functions
  _mic_start _mic_type _mic_leave _mic_enter _mic_fault _mic_text _mic_color _mic_state
  _mic_message_count _mic_message _mic_field_name _mic_field_symbol _mic_field_meaning
  _mic_field_unit _mic_spoken_name _mic_max_length _mic_tab_order _mic_state_name
  _mic_color_name _mic_design_aids _mic_design_text _mic_type_design
  _malloc _free _mic_window_layout
  _mic_chart _mic_chart_rows _mic_chart_span _mic_chart_flat _mic_chart_why _mic_box_decimals
  _mic_version _mic_fault_gloss _mic_stale_note)
# The SPICE deck's download (spice_exports.cpp).
list(APPEND exported_functions _mic_spice_deck _mic_spice_deck_why _mic_delay_table)
# The link's reader (reader_exports.cpp).
list(APPEND exported_functions
  _mic_box_named _mic_no_box_called _mic_box_text_of _mic_box_value_problem _mic_quoted)
# The tolerance panel (tolerance_exports.cpp).
list(APPEND exported_functions _mic_tol_symbol _mic_tol_unit _mic_tol_worst_case _mic_tol_worst_case_at
  _mic_tol_nominal _mic_mc_start _mic_mc_step _mic_mc_result)
list(JOIN exported_functions "," exported_list)
set(link_options
  -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createCore
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  "-sEXPORTED_FUNCTIONS=${exported_list}"
  "-sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8,HEAPF64"
)

# The page's module: mic3201core.js beside mic3201core.wasm; the one-file
# page carries the WebAssembly itself (tools/build_page.mjs).
add_executable(mic3201web ${binding_sources})
target_link_libraries(mic3201web PRIVATE mic3201core)
target_compile_definitions(mic3201web PRIVATE MIC_VERSION="${PROJECT_VERSION}")
target_link_options(mic3201web PRIVATE ${link_options})
set_target_properties(mic3201web PROPERTIES OUTPUT_NAME mic3201core SUFFIX .js)

# The page: static files, the chart library from node_modules (scripts/build-web.sh
# runs npm ci first), the module; then the one-file page made from them, and
# the served page's modules joined into one (tools/build_page.mjs, esbuild).
file(GLOB page_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.js ${CMAKE_CURRENT_SOURCE_DIR}/src/*.css)
set(uplot_dir ${CMAKE_CURRENT_SOURCE_DIR}/node_modules/uplot/dist)
add_custom_target(web_page
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${MIC_WEB_OUTPUT_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MIC_WEB_OUTPUT_DIR}/src ${MIC_WEB_OUTPUT_DIR}/lib
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/index.html ${MIC_WEB_OUTPUT_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy ${page_sources} ${MIC_WEB_OUTPUT_DIR}/src/
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/circuit.svg ${PROJECT_SOURCE_DIR}/assets/icon.svg
          ${MIC_WEB_OUTPUT_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy ${uplot_dir}/uPlot.iife.min.js ${uplot_dir}/uPlot.min.css
          ${CMAKE_CURRENT_SOURCE_DIR}/node_modules/uplot/LICENSE ${MIC_WEB_OUTPUT_DIR}/lib/
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:mic3201web> $<TARGET_FILE_DIR:mic3201web>/mic3201core.wasm
          ${MIC_WEB_OUTPUT_DIR}/src/
  COMMAND node ${CMAKE_CURRENT_SOURCE_DIR}/tools/build_page.mjs ${MIC_WEB_OUTPUT_DIR}
  DEPENDS mic3201web
  COMMENT "The web page in ${MIC_WEB_OUTPUT_DIR}"
  VERBATIM)
