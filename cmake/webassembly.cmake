# The core compiled to WebAssembly with Emscripten, with its GoogleTest tests
# and the pass timing as Node.js programs. Included by the top level when
# configured through emcmake (scripts/wasm.sh).

# C++ exceptions carry the arithmetic errors out of the pass. WebAssembly's
# own exception handling (Node.js 17 and every current browser have it) costs
# nothing until a throw; Emscripten's JavaScript-based one sends every call
# that may unwind through JavaScript and makes the pass several times slower.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

add_subdirectory(core)
# Link-time optimisation of the core: a call costs more in WebAssembly than
# natively, and inlining across the core's files makes the pass about a
# quarter faster there (natively it gains nothing measurable).
target_compile_options(mic3201core PRIVATE -flto)
target_link_options(mic3201core INTERFACE -flto)

# One self-contained .js per program: Node.js 20 cannot load a .js and .wasm
# pair from a file path.
set(node_program_options -sENVIRONMENT=node -sSINGLE_FILE=1)

# GoogleTest from the sources Debian's libgtest-dev ships; no threads here.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

include(tests/core_tests.cmake)
add_executable(core_tests ${core_test_sources})
target_include_directories(core_tests PRIVATE tests)
target_link_libraries(core_tests PRIVATE mic3201core gtest_main)
target_link_options(core_tests PRIVATE ${node_program_options})
add_test(NAME core_tests COMMAND node $<TARGET_FILE:core_tests>)

# The web page: the core with the page's binding, and the page's files.
add_subdirectory(web)

# The pass timing runs under Node.js and in a browser's page alike
# (bench/wasm_vs_native.sh).
add_executable(pass_timing bench/pass_timing.cpp)
target_link_libraries(pass_timing PRIVATE mic3201core)
target_link_options(pass_timing PRIVATE -sENVIRONMENT=node,web -sSINGLE_FILE=1)

# Monte Carlo of the tolerance study, timed as natively (bench/tolerance_timing.cpp).
add_executable(tolerance_timing bench/tolerance_timing.cpp)
target_link_libraries(tolerance_timing PRIVATE mic3201core)
target_include_directories(tolerance_timing PRIVATE tests)  # the worked example it times
target_link_options(tolerance_timing PRIVATE -sENVIRONMENT=node,web -sSINGLE_FILE=1)
