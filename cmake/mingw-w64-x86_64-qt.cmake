# The whole program for 64-bit Windows, windows included, with Debian's
# MinGW-w64 and the Qt that scripts/build-qt-windows.sh builds for it:
#   cmake -S . -B build-windows-release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64-qt.cmake
# Qt is looked for in $FENWOLD_QT_WINDOWS, by default the script's cache
# ~/.cache/fenwold/qt-6.4.2-mingw. The host's Qt (same version) runs moc,
# rcc and uic. The executables use the MinGW runtime DLLs that the cache
# keeps beside Qt's own.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-gcc.cmake)
if(DEFINED ENV{FENWOLD_QT_WINDOWS})
  set(FENWOLD_QT_WINDOWS $ENV{FENWOLD_QT_WINDOWS})
else()
  set(FENWOLD_QT_WINDOWS $ENV{HOME}/.cache/fenwold/qt-6.4.2-mingw)
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${FENWOLD_QT_WINDOWS})
list(APPEND CMAKE_PREFIX_PATH ${FENWOLD_QT_WINDOWS})
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
