# Building the engine as WebAssembly with Debian's emscripten, its tests run
# under node:
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake
# The machine's node is not Debian's: it finds the JavaScript optimizer's
# parser (Debian's node-acorn) only through NODE_PATH, and it runs the tests
# without the thread flag that emcmake would give it.
set(CMAKE_CROSSCOMPILING_EMULATOR node CACHE FILEPATH "Runs the WebAssembly tests")
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs CACHE STRING "")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
