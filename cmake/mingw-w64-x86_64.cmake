# Cross-compiling the engine for 64-bit Windows with Debian's MinGW-w64,
# running what it builds under wine64.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The whole program, windows included, is built with mingw-w64-x86_64-qt.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-gcc.cmake)
# Self-contained executables: no MinGW runtime DLLs to carry along.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# The engine and fenwold-calc only: no Qt is looked for.
set(FENWOLD_CORE_ONLY ON CACHE BOOL "" FORCE)
