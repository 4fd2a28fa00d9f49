# Installs the build into a staging folder (DESTDIR) under the prefix /usr and
# checks that the program and its desktop files land where desktops look, and
# the print module where the program looks for it (the folder the program was
# built to search, relative to its own).
# Run with -DBUILD_DIR=... -DSTAGE_DIR=... -DAPP_ID=... -DPRINT_MODULE=... -DPRINT_MODULE_FROM_PROGRAM=...
# -P CheckInstall.cmake
file(REMOVE_RECURSE ${STAGE_DIR})
set(ENV{DESTDIR} ${STAGE_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed (${result}):\n${output}")
endif()

set(expected
    usr/bin/FenwoldCalculator
    usr/share/applications/${APP_ID}.desktop
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
cmake_path(SET module NORMALIZE "usr/bin/${PRINT_MODULE_FROM_PROGRAM}/${PRINT_MODULE}")
list(APPEND expected ${module})
set(missing "")
foreach(path IN LISTS expected)
  if(NOT EXISTS ${STAGE_DIR}/${path})
    list(APPEND missing ${path})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "missing in the staging folder: ${missing}")
endif()
message(STATUS "installed: ${expected}")
