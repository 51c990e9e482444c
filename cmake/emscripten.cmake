# Builds the page (WebAssembly) with Debian's emscripten: its own CMake platform file, with
# the compiler and linker started with NODE_PATH set to Debian's node modules, where its
# optimizer finds acorn (with node 20 it does not look there itself).
#
#   cmake -S . -B build-web -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake \
#         -DVIBROCONV_TESTS=OFF -DVIBROCONV_BENCH=OFF
find_file(VIBROCONV_EMSCRIPTEN_PLATFORM Emscripten.cmake
    PATHS /usr/share/emscripten/cmake/Modules/Platform NO_DEFAULT_PATH)
if(NOT VIBROCONV_EMSCRIPTEN_PLATFORM)
    message(FATAL_ERROR "emscripten's CMake platform file is missing (Debian's emscripten)")
endif()
include(${VIBROCONV_EMSCRIPTEN_PLATFORM})
set(VIBROCONV_NODE_PATH /usr/share/nodejs CACHE PATH "Where emscripten's optimizer finds acorn")
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${VIBROCONV_NODE_PATH})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${VIBROCONV_NODE_PATH})
set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${VIBROCONV_NODE_PATH})
