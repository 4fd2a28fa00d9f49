# The window suite built for Windows, run under wine on Qt's offscreen
# platform (included by tests/CMakeLists.txt in a cross build). Each run
# starts wine once for a whole group of tests: one start per test would cost
# more than the tests. The DLLs come from the Qt for Windows they were built
# with (its plugins and translations are found from there); the offscreen
# platform reads its fonts from one folder, given here as the window's font.
set(FENWOLD_UI_TEST_FONTS /usr/share/fonts/truetype/crosextra CACHE PATH "Fonts of the window tests under wine")
string(REPLACE "/" "\\" qt_bin "Z:${QT6_INSTALL_PREFIX}/bin")
set(FENWOLD_UI_TEST_ENVIRONMENT "WINEDEBUG=-all" "WINEPATH=${qt_bin}" "QT_QPA_FONTDIR=Z:${FENWOLD_UI_TEST_FONTS}")

# Tests that do not pass under wine, by cause. The first four causes lie in
# the test or its surroundings, not in the program; the last two are not yet
# examined and are listed here so that they stay in sight.
set(FENWOLD_UI_TESTS_NOT_ON_WINDOWS
    # They drive an X server with a window manager (tests/ui/under-window-manager.sh).
    UnderWindowManager.*
    # Qt's offscreen platform under wine never reports a window active, and
    # these tests wait for it or need the keyboard focus an active window has.
    Converter.* Keyboard.* SettingsRead.* SettingsRoundTrip.* TabOrder.*
    OptionsPage.LanguageChosenWithTheKeyboardIsApplied RandomUser.ThousandsOfRandomActionsKeepEveryWindowSound
    # The print dialog on Windows is the system's own, not a Qt widget the
    # test can find; wine has no printer.
    Sheet.PrintKeyOpensThePrintDialog
    # They read the PDF with Debian's pdftotext, a Linux program.
    Sheet.PdfAndPrintedPageHoldTheFiguresAsText Sheet.EveryPageWritesItsSheet
    # Their tables of cases are Unix paths, which Windows makes absolute with
    # a drive letter.
    SettingsLocation.*
    # Not yet examined: the settings file written by the test's fixture is
    # not found under wine (the installed program's is: scripts/windows-test.sh).
    SettingsWrite.FirstCloseWritesTheWholeFile SettingsWrite.NextStartReadsTheOlderFileAfterAFailedWrite
    SettingsWrite.InterruptedWriteLeavesTheOldFile
    # Not yet examined: the clipboard's text, the save dialog (a crash under
    # wine), the side windows' places and the restored field widths.
    Sheet.KeysCopyTheSheetWhileCtrlCInAFieldCopiesItsSelection
    Sheet.ConverterSheetNamesCategoryUnitsValuesAndThePressureOfStandardLitres
    Sheet.SaveKeyAsksForANameAndTellsAFailedWrite DockingWindow.OpensBesideTheMainWindowAndFollowsIt
    AreaWindow.ButtonIsDisabledWhileTheWindowIsOpen ResizeFields.RestartPlacesEveryControlWhereTheDragLeftIt)

# fenwold_add_windows_ui_test(<name> <screen> <filter> [<scale factor>])
function(fenwold_add_windows_ui_test name screen filter)
  set(excluded ${FENWOLD_UI_TESTS_NOT_ON_WINDOWS})
  list(JOIN excluded ":" excluded)
  if(excluded)
    set(filter "${filter}-${excluded}")
  endif()
  add_test(NAME ${name} COMMAND fenwold_ui_tests --gtest_filter=${filter})
  # No X display for wine: without a window manager wine waits two seconds
  # for each hidden window, and the offscreen platform needs none.
  set(modification "DISPLAY=unset:")
  if(ARGN)
    list(APPEND modification "QT_SCALE_FACTOR=set:${ARGN}")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "${FENWOLD_UI_TEST_ENVIRONMENT};QT_QPA_PLATFORM=offscreen:configfile=Z:${FENWOLD_SCREENS}/${screen}.json"
    ENVIRONMENT_MODIFICATION "${modification}")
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
