# The Debian package: `cpack -G DEB` in a build folder makes
# fenwold-calculator_<version>_<arch>.deb with both programs, their manual
# pages, the desktop files, the copyright file and the changelog.
include(GNUInstallDirs)

set(FENWOLD_PACKAGE fenwold-calculator)
set(FENWOLD_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${FENWOLD_PACKAGE})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${FENWOLD_DOC_DIR})
# The changelog's newest entry is the version being packaged: a new version
# in CMakeLists.txt needs its entry there.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog FENWOLD_CHANGELOG_HEAD LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
string(REPLACE "." "\\." FENWOLD_VERSION_PATTERN ${PROJECT_VERSION})
if(NOT FENWOLD_CHANGELOG_HEAD MATCHES "^${FENWOLD_PACKAGE} \\(${FENWOLD_VERSION_PATTERN}\\) ")
  message(FATAL_ERROR "packaging/changelog: the first entry is not version ${PROJECT_VERSION}")
endif()
# Debian wants the changelog compressed with the same bytes on every build.
set(FENWOLD_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${FENWOLD_CHANGELOG_GZ}
  COMMAND gzip -n -9 -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${FENWOLD_CHANGELOG_GZ}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(fenwold_changelog ALL DEPENDS ${FENWOLD_CHANGELOG_GZ})
install(FILES ${FENWOLD_CHANGELOG_GZ} DESTINATION ${FENWOLD_DOC_DIR} RENAME changelog.gz)
fenwold_install_manual(${PROJECT_SOURCE_DIR}/packaging/FenwoldCalculator.1.in)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${FENWOLD_PACKAGE})
set(CPACK_PACKAGE_VENDOR "Fenwold Vakuumtechnik")
set(CPACK_PACKAGE_CONTACT "Fenwold Vakuumtechnik <info@fenwold.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "unit converter and vacuum calculator for vacuum gripping systems")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.fenwold.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description: CPack indents it and marks the empty line.
set(CPACK_PACKAGE_DESCRIPTION "Fenwold Calculator helps to design vacuum gripping systems. Its unit converter
covers fifteen categories (distance, pressure, flow rate, force and more) with
personal favourites; its vacuum calculator sizes evacuation time, suction cup
diameter, suction force, suction capacity, vacuum hose diameter, number of
suction cups, theoretical holding force, hose distribution and compressed-air
hose, in metric, imperial or mixed units and in six languages.

The package holds the desktop program FenwoldCalculator and the command-line
program fenwold-calc, which gives the same numbers for scripts and CSV files.")
include(CPack)
