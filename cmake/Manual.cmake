# Installs a manual page compressed, with the same bytes on every build.
include(GNUInstallDirs)
function(fenwold_install_manual page)
  if(WIN32)
    return()  # no manual pages on Windows
  endif()
  get_filename_component(name ${page} NAME)
  set(compressed ${PROJECT_BINARY_DIR}/man/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND gzip -n -9 -c ${page} > ${compressed}
    DEPENDS ${page} VERBATIM)
  add_custom_target(fenwold_manual_${name} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
