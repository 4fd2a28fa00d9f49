# Debian's MinGW-w64 for 64-bit Windows (the POSIX-threads flavour), running
# what it builds under wine64. Shared by the engine's build, the window's build
# and the build of Qt for Windows (scripts/build-qt-windows.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
find_program(FENWOLD_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(FENWOLD_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${FENWOLD_WINE})
endif()
