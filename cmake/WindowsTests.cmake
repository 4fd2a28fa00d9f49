# The window suite built for Windows, run under wine on Qt's offscreen
# platform (included by tests/CMakeLists.txt in a cross build). Each run
# starts wine once for a whole group of tests: one start per test would cost
# more than the tests. The DLLs come from the Qt for Windows they were built
# with (its plugins and translations are found from there); the offscreen
# platform reads its fonts from one folder, given here as the window's font.
set(FENWOLD_UI_TEST_FONTS /usr/share/fonts/truetype/crosextra CACHE PATH "Fonts of the window tests under wine")
string(REPLACE "/" "\\" qt_bin "Z:${QT6_INSTALL_PREFIX}/bin")
set(FENWOLD_UI_TEST_ENVIRONMENT "WINEDEBUG=-all" "WINEPATH=${qt_bin}" "QT_QPA_FONTDIR=Z:${FENWOLD_UI_TEST_FONTS}")

# Tests that cannot run on Windows, each with its reason.
set(FENWOLD_UI_TESTS_NOT_ON_WINDOWS)

function(fenwold_add_windows_ui_test name screen filter)
  set(excluded ${FENWOLD_UI_TESTS_NOT_ON_WINDOWS})
  list(JOIN excluded ":" excluded)
  if(excluded)
    set(filter "${filter}-${excluded}")
  endif()
  add_test(NAME ${name} COMMAND fenwold_ui_tests --gtest_filter=${filter})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "${FENWOLD_UI_TEST_ENVIRONMENT};QT_QPA_PLATFORM=offscreen:configfile=Z:${FENWOLD_SCREENS}/${screen}.json" ${ARGN})
endfunction()
fenwold_add_windows_ui_test(windows.fenwold_ui_tests desktop "*")
# The side windows once more on a narrow screen, and on a large one scaled
# to half its size.
fenwold_add_windows_ui_test(windows.fenwold_ui_tests.narrow-screen narrow "DockingWindow.SideWindows*")
fenwold_add_windows_ui_test(windows.fenwold_ui_tests.scaled-screen large "DockingWindow.SideWindows*"
                            ENVIRONMENT_MODIFICATION "QT_SCALE_FACTOR=set:2")
