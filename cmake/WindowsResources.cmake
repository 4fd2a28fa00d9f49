# The Windows resources of an executable: the program's icon (where the build
# made one, see HostPictures.cmake) and its version information, the version
# taken from project(VERSION).
#   fenwold_windows_resources(<target> <description>)
set(FENWOLD_PUBLISHER "Fenwold Vakuumtechnik")  # as platform::MakerName()

# The project's version as the four numbers Windows wants (3.1 -> 3;1;0;0).
function(fenwold_version_numbers out)
  set(numbers "")
  foreach(part MAJOR MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
      list(APPEND numbers 0)
    else()
      list(APPEND numbers ${PROJECT_VERSION_${part}})
    endif()
  endforeach()
  set(${out} ${numbers} PARENT_SCOPE)
endfunction()
function(fenwold_windows_resources target description)
  set(FENWOLD_RC_NAME ${target})
  set(FENWOLD_RC_DESCRIPTION ${description})
  fenwold_version_numbers(numbers)
  list(JOIN numbers "," FENWOLD_RC_VERSION)
  get_property(icon GLOBAL PROPERTY FENWOLD_WINDOWS_ICON)
  if(icon)
    set(FENWOLD_RC_ICON "1 ICON \"${icon}\"")
  else()
    set(FENWOLD_RC_ICON "")
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()

# What the setup names (packaging/windows/installer.nsi): the version, also as
# four numbers, the publisher and the icon, in <build>/installer-defines.nsh.
function(fenwold_installer_defines)
  fenwold_version_numbers(numbers)
  list(JOIN numbers . version4)
  get_property(icon GLOBAL PROPERTY FENWOLD_WINDOWS_ICON)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/installer-defines.nsh CONTENT
"!define VERSION \"${PROJECT_VERSION}\"
!define VERSION4 \"${version4}\"
!define PUBLISHER \"${FENWOLD_PUBLISHER}\"
!define ICON \"${icon}\"
")
endfunction()
