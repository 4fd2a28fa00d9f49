# The window suite built for Windows, run under wine on Qt's offscreen
# platform (included by tests/CMakeLists.txt in a cross build). Each run
# starts wine once for a whole group of tests: one start per test would cost
# more than the tests. The DLLs come from the Qt for Windows they were built
# with (its plugins and translations are found from there); the offscreen
# platform reads its fonts from one folder, given here as the window's font.
# Wine hands no QT_* variable of the Linux side to a Windows program, so Qt's
# settings go on the command line (--environment, read by tests/ui/main.cpp).
set(FENWOLD_UI_TEST_FONTS /usr/share/fonts/truetype/crosextra CACHE PATH "Fonts of the window tests under wine")
string(REPLACE "/" "\\" qt_bin "Z:${QT6_INSTALL_PREFIX}/bin")
set(FENWOLD_UI_TEST_ENVIRONMENT "WINEDEBUG=-all" "WINEPATH=${qt_bin}")

# Tests that do not pass under wine, by cause; each cause lies in the test or
# its surroundings, not in the program.
set(FENWOLD_UI_TESTS_NOT_ON_WINDOWS
    # They drive an X server with a window manager (tests/ui/under-window-manager.sh).
    UnderWindowManager.*
    # The print dialog on Windows is the system's own, not a Qt widget the
    # test can find or close; wine has no printer, and its dialog waits.
    Sheet.PrintKeyOpensThePrintDialog Sheet.PrintedPageHasTheLayoutAndMarginsOfTheSavedSheet
    DarkDesktop.HintsMenusAndDialogsTakeTheWindowsLook
    # They read the PDF with Debian's pdftotext, a Linux program.
    Sheet.PdfAndPrintedPageHoldTheFiguresAsText Sheet.EveryPageWritesItsSheet
    Sheet.MarksInvalidInputsAndKeepsHeadingsAndDrawingsWithTheirResults
    # Their tables of cases are Unix paths, which Windows makes absolute with
    # a drive letter.
    SettingsLocation.*)

# fenwold_add_windows_ui_test(<name> <screen> <filter> [<scale factor>])
function(fenwold_add_windows_ui_test name screen filter)
  set(excluded ${FENWOLD_UI_TESTS_NOT_ON_WINDOWS})
  list(JOIN excluded ":" excluded)
  if(excluded)
    set(filter "${filter}-${excluded}")
  endif()
  # The screen's path has no drive letter: Qt splits the platform's options
  # at colons. Wine finds it on the drive of the build folder.
  set(qt_settings "--environment=QT_QPA_PLATFORM=offscreen:configfile=${FENWOLD_SCREENS}/${screen}.json"
                  "--environment=QT_QPA_FONTDIR=Z:${FENWOLD_UI_TEST_FONTS}")
  if(ARGN)
    list(APPEND qt_settings "--environment=QT_SCALE_FACTOR=${ARGN}")
  endif()
  add_test(NAME ${name} COMMAND fenwold_ui_tests --gtest_filter=${filter} ${qt_settings})
  # No X display for wine: without a window manager wine waits two seconds
  # for each hidden window, and the offscreen platform needs none.
  # The suite expects the windows to start in German, as on Linux: on Windows
  # that is the user's locale, which wine takes from the locale variables.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${FENWOLD_UI_TEST_ENVIRONMENT};LANG=de_DE.UTF-8;LC_ALL=de_DE.UTF-8"
    ENVIRONMENT_MODIFICATION "DISPLAY=unset:")
endfunction()
fenwold_add_windows_ui_test(windows.fenwold_ui_tests desktop "*")
# The side windows once more on a narrow screen, and on a large one scaled
# to half its size.
fenwold_add_windows_ui_test(windows.fenwold_ui_tests.narrow-screen narrow "DockingWindow.SideWindows*")
fenwold_add_windows_ui_test(windows.fenwold_ui_tests.scaled-screen large "DockingWindow.SideWindows*" 2)

# The engine's and the command line's tests of this build use the MinGW
# runtime DLLs kept beside Qt's.
set_tests_properties(windows.fenwold_core_tests windows.fenwold_cli_tests windows.fenwold-calc.evacuation-time
                     windows.fenwold-calc.suction-force windows.fenwold-calc.convert
                     PROPERTIES ENVIRONMENT "WINEDEBUG=-all;WINEPATH=${qt_bin}")
