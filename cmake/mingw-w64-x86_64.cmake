# Cross-compiling the engine for 64-bit Windows with Debian's MinGW-w64 (the
# POSIX-threads flavour), running what it builds under wine64.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Self-contained executables: no MinGW runtime DLLs to carry along.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
find_program(FENWOLD_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(FENWOLD_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${FENWOLD_WINE})
endif()
# There is no Qt for MinGW on Debian: the windows are not built.
set(FENWOLD_CORE_ONLY ON CACHE BOOL "" FORCE)
