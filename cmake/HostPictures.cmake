# For a Qt without its SVG module (Qt built for Windows): the program's
# drawings rendered to PNG on the build machine with the host's Qt SVG, at the
# pixel ratios a screen may have, and the application icon as a Windows icon.
#   fenwold_host_pictures(<pictures.qrc> <icon name> <qrc variable>)
# sets the variable to the resource file listing the PNGs (named pictures.qrc,
# as the drawings' own); the global property FENWOLD_WINDOWS_ICON names the
# .ico file.
function(fenwold_host_pictures source_qrc icon_name qrc_var)
  set(tool_source ${PROJECT_SOURCE_DIR}/packaging/windows/render-pictures)
  set(tool_build ${PROJECT_BINARY_DIR}/host-tools/render-pictures)
  set(out ${PROJECT_BINARY_DIR}/host-pictures)
  # The host's compiler and Qt: nothing of the cross build's toolchain.
  set(host_env ${CMAKE_COMMAND} -E env --unset=CMAKE_TOOLCHAIN_FILE --unset=CC --unset=CXX)
  execute_process(COMMAND ${host_env} ${CMAKE_COMMAND} -S ${tool_source} -B ${tool_build} -DCMAKE_BUILD_TYPE=Release
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    execute_process(COMMAND ${host_env} ${CMAKE_COMMAND} --build ${tool_build}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  endif()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The host tool that renders the pictures did not build (it needs the host's Qt SVG, "
                        "qt6-svg-dev):\n${output}")
  endif()
  file(REMOVE_RECURSE ${out})
  execute_process(COMMAND ${tool_build}/render-pictures ${source_qrc} ${out} ${icon_name}
                  RESULT_VARIABLE result ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Rendering the pictures failed:\n${output}")
  endif()
  find_program(FENWOLD_ICOTOOL icotool REQUIRED)
  file(GLOB icon_sizes RELATIVE ${out}/icon ${out}/icon/*.png)
  set(icon_images "")
  foreach(image IN LISTS icon_sizes)
    if(image STREQUAL "256.png")
      list(APPEND icon_images --raw=${out}/icon/${image})  # large sizes stay PNG inside the icon
    else()
      list(APPEND icon_images ${out}/icon/${image})
    endif()
  endforeach()
  execute_process(COMMAND ${FENWOLD_ICOTOOL} -c -o ${out}/${icon_name}.ico ${icon_images} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "icotool could not make ${out}/${icon_name}.ico")
  endif()

  # Rendered again whenever a drawing, the list or the tool changes.
  file(READ ${source_qrc} listing)
  string(REGEX MATCHALL ">[^<]+\\.svg<" drawings "${listing}")
  get_filename_component(qrc_dir ${source_qrc} DIRECTORY)
  set(inputs ${source_qrc} ${tool_source}/RenderPictures.cpp ${tool_source}/CMakeLists.txt)
  foreach(drawing IN LISTS drawings)
    string(REGEX REPLACE "^>(.*)<$" "\\1" drawing "${drawing}")
    get_filename_component(drawing ${drawing} ABSOLUTE BASE_DIR ${qrc_dir})
    list(APPEND inputs ${drawing})
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inputs})
  set(${qrc_var} ${out}/pictures.qrc PARENT_SCOPE)
  set_property(GLOBAL PROPERTY FENWOLD_WINDOWS_ICON ${out}/${icon_name}.ico)
endfunction()
