# Installs a manual page compressed, with the same bytes on every build. The
# page's source is NAME.1.in: CMake writes the project's version into it
# (@PROJECT_VERSION@) when it configures.
include(GNUInstallDirs)
function(fenwold_install_manual source)
  if(WIN32)
    return()  # no manual pages on Windows
  endif()
  get_filename_component(name ${source} NAME)
  string(REGEX REPLACE "\\.in$" "" name ${name})
  set(page ${PROJECT_BINARY_DIR}/man/${name})
  configure_file(${source} ${page} @ONLY)
  set(compressed ${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -n -9 -c ${page} > ${compressed}
    DEPENDS ${page} VERBATIM)
  add_custom_target(fenwold_manual_${name} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
