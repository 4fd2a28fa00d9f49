# What a Windows copy of the program carries beside FenwoldCalculator.exe and
# fenwold-calc.exe, all in one folder (the install prefix; the setup and the
# portable zip are made from it by scripts/windows-release.sh):
#   Qt's DLLs, unchanged, with the MinGW runtime they were built against,
#   Qt's platform, style and image-format plugins in platforms/, styles/ and
#   imageformats/, qt.conf pointing Qt there, Qt's translations of the
#   program's languages in translations/, the window's font in fonts/, and
#   the licences of all that in licenses/.
include_guard(GLOBAL)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport)

set(FENWOLD_QT_PREFIX ${QT6_INSTALL_PREFIX})
foreach(module Core Gui Widgets PrintSupport)
  install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()
if(MINGW)
  foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    find_file(FENWOLD_RUNTIME_${runtime} ${runtime} PATHS ${FENWOLD_QT_PREFIX}/bin NO_DEFAULT_PATH)
    if(NOT FENWOLD_RUNTIME_${runtime})
      get_filename_component(compiler_dir ${CMAKE_CXX_COMPILER} DIRECTORY)
      find_file(FENWOLD_RUNTIME_${runtime} ${runtime} PATHS ${compiler_dir} REQUIRED NO_DEFAULT_PATH)
    endif()
    install(FILES ${FENWOLD_RUNTIME_${runtime}} DESTINATION .)
  endforeach()
endif()

function(fenwold_install_qt_plugin target folder)
  if(TARGET ${target})
    install(FILES $<TARGET_FILE:${target}> DESTINATION ${folder})
  endif()
endfunction()
fenwold_install_qt_plugin(Qt6::QWindowsIntegrationPlugin platforms)
fenwold_install_qt_plugin(Qt6::QWindowsVistaStylePlugin styles)
fenwold_install_qt_plugin(Qt6::QICOPlugin imageformats)
fenwold_install_qt_plugin(Qt6::QGifPlugin imageformats)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION .)

# Qt's texts (a field's context menu, the print dialog) in the program's
# languages other than English, where qt.conf sends Qt.
foreach(language de es fr it nl)
  install(FILES ${FENWOLD_QT_PREFIX}/translations/qtbase_${language}.qm DESTINATION translations)
endforeach()

# The window's font: Calibri where Windows has it, otherwise the
# metric-compatible Carlito that comes with the program (src/app/main.cpp).
set(FENWOLD_CARLITO_DIR /usr/share/fonts/truetype/crosextra CACHE PATH "The Carlito font files")
set(FENWOLD_CARLITO_LICENSE /usr/share/doc/fonts-crosextra-carlito/copyright CACHE FILEPATH "Carlito's licence")
if(EXISTS ${FENWOLD_CARLITO_DIR}/Carlito-Regular.ttf)
  foreach(style Regular Bold Italic BoldItalic)
    install(FILES ${FENWOLD_CARLITO_DIR}/Carlito-${style}.ttf DESTINATION fonts)
  endforeach()
  if(EXISTS ${FENWOLD_CARLITO_LICENSE})
    install(FILES ${FENWOLD_CARLITO_LICENSE} DESTINATION fonts RENAME Carlito-OFL.txt)
  endif()
else()
  message(WARNING "No Carlito in ${FENWOLD_CARLITO_DIR} (FENWOLD_CARLITO_DIR): the program will use Calibri, "
                  "or a fallback font where Windows has no Calibri.")
endif()

# Qt's licences as scripts/build-qt-windows.sh keeps them beside its Qt.
if(EXISTS ${FENWOLD_QT_PREFIX}/licenses)
  install(DIRECTORY ${FENWOLD_QT_PREFIX}/licenses/ DESTINATION licenses/qt)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/licenses.txt DESTINATION licenses)
