#!/usr/bin/env bash
# The program for Windows, proven under wine: builds it with its tests and its
# setup (scripts/windows-release.sh), runs the engine, command-line and window
# tests under wine, then installs the setup silently into a fresh wine prefix
# under a virtual X display and uses the installed program as a user would:
# types the evacuation-time worked example, copies the calculation sheet,
# switches the language, closes, checks the settings file and starts again;
# runs fenwold-calc.exe; uninstalls silently and checks what is left. Last,
# the portable zip keeps its settings beside itself.
#
# Without the Qt for Windows cache (scripts/build-qt-windows.sh) it says so in
# one line and does nothing.
#   --screenshot  also renews docs/screenshots/windows-wine.png
set -euo pipefail
cd "$(dirname "$0")/.."
qt=${FENWOLD_QT_WINDOWS:-$HOME/.cache/fenwold/qt-6.4.2-mingw}
if [ ! -f "$qt/.fenwold-qt-complete" ]; then
  echo "Windows window test skipped: no Qt for Windows in $qt (build it once with 'bash scripts/build-qt-windows.sh', about an hour)."
  exit 0
fi
screenshot=""
[ "${1:-}" = "--screenshot" ] && screenshot=docs/screenshots/windows-wine.png
bash scripts/install-deps.sh --with-windows --with-display

build=build-windows-release
FENWOLD_WINDOWS_TESTS=ON bash scripts/windows-release.sh
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup="$build/FenwoldCalculator-$version-setup.exe"
zip="$build/FenwoldCalculator-$version-portable.zip"

# One fresh wine prefix for the whole run, without the .NET and HTML engines
# wine would offer to install.
export WINEPREFIX="$PWD/$build/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Debian's wine64 package keeps its programs out of PATH.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
rm -rf "$WINEPREFIX"
work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  "$wineserver" -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A virtual display of its own, on the first free number.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
exec 3>&-
export DISPLAY=":$(cat "$work/display")"
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w

# The tests of the Windows build, under wine in this prefix.
ctest --test-dir "$build" --output-on-failure

fail() {
  echo "windows-test: $*" >&2
  import -window root "$build/windows-test-failure.png" 2>/dev/null &&
    echo "windows-test: the screen is in $build/windows-test-failure.png" >&2
  exit 1
}
unix_path() { "$wine" winepath -u "$1" 2>/dev/null; }
windows_variable() { "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }

# Starts the program, waits for its window and sets win_x and win_y to its place.
start_program() { # exe
  "$wine" "$1" >/dev/null 2>&1 &
  app=$!
  local window
  window=$(timeout 120 xdotool search --sync --onlyvisible --name "Fenwold Calculator" | head -n 1) ||
    fail "no window of $1"
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^X=/win_x=/; s/^Y=/win_y=/' | grep '^win_')"
  program_window=$window
}
click() { # x y in the window
  xdotool mousemove --sync $((win_x + $1)) $((win_y + $2)) click 1
  sleep 0.5
}
type_into() { # x y text
  click "$1" "$2"
  xdotool key ctrl+a type "$3"
  sleep 0.5
}
# The calculation sheet of the page shown, through the clipboard.
copy_sheet() {
  xdotool key ctrl+shift+c
  sleep 1
  timeout 20 xclip -o -selection clipboard | tr -d '\r'
}
# Closes the window as the user does (Alt+F4) and waits for the program's end.
close_program() {
  xdotool windowfocus --sync "$program_window" key alt+F4
  timeout 60 "$wineserver" -w || fail "the program did not end after Alt+F4"
  wait "$app" 2>/dev/null || true
  app=""
}

echo "windows-test: silent install"
"$wine" "$setup" /S
"$wineserver" -w
program_files=$(unix_path "$(windows_variable ProgramFiles)")
local_app_data=$(unix_path "$(windows_variable LOCALAPPDATA)")
folder="$program_files/FenwoldCalculator"
installed=$(cd "$folder" && find . -type f | sort)
for file in FenwoldCalculator.exe fenwold-calc.exe fenwold_print.dll Qt6Core.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll translations/qtbase_de.qm fonts/Carlito-Regular.ttf qt.conf Uninstall.exe; do
  [ -f "$folder/$file" ] || fail "the setup did not install $file"
done
settings="$local_app_data/FenwoldCalculator/FenwoldCalculator.ini"
[ ! -e "$settings" ] || fail "a settings file before the first start"

echo "windows-test: the evacuation time, typed"
start_program "C:\\Program Files\\FenwoldCalculator\\FenwoldCalculator.exe"
click 309 55                  # the vacuum calculator (its first page: evacuation time)
type_into 264 157 100         # l/min
type_into 264 185 10000       # cm³; the vacuum keeps its -0.6 bar
sheet=$(copy_sheet)
grep -Eq "Evacuation time:"$'\t'"6[.,]9983" <<<"$sheet" || fail "the sheet has no evacuation time 6.9983: $sheet"
[ -n "$screenshot" ] && import -window "$program_window" "$screenshot" && echo "windows-test: saved $screenshot"

echo "windows-test: the language switched to German, the window closed"
click 23 10                   # Options
click 73 128                  # Deutsch
click 466 335                 # OK
close_program
[ -f "$settings" ] || fail "no settings file in %LOCALAPPDATA%\\FenwoldCalculator"
[ ! -e "$folder/FenwoldCalculator.ini" ] || fail "a settings file under Program Files"
# The head line: window place; language 1 (German); mode 2 (the calculator).
head_line=$(sed -n '2p' "$settings" | tr -d '\r')
[[ "$head_line" =~ ^-?[0-9]+\;-?[0-9]+\;1\;2\; ]] || fail "settings head line '$head_line' is not German in the calculator"

echo "windows-test: started again, the choices kept"
start_program "C:\\Program Files\\FenwoldCalculator\\FenwoldCalculator.exe"
sheet=$(copy_sheet)
grep -q "Evakuierungszeit" <<<"$sheet" || fail "not German, or not the evacuation time, after a new start: $sheet"
close_program

echo "windows-test: fenwold-calc.exe from the install folder"
result=$("$wine" "C:\\Program Files\\FenwoldCalculator\\fenwold-calc.exe" evacuation-time flow=100l/min volume=10l \
  vacuum=-0.6bar | tr -d '\r')
[ "$result" = "time = 6.9983 s" ] || fail "fenwold-calc.exe says '$result'"

echo "windows-test: silent uninstall"
"$wine" "$folder/Uninstall.exe" /S
"$wineserver" -w
for _ in $(seq 60); do [ ! -e "$folder" ] && break; sleep 1; done
[ ! -e "$folder" ] || fail "left behind: $(cd "$folder" && find . | sort | tr '\n' ' ')"
[ -f "$settings" ] || fail "the uninstaller removed the user's settings file"
start_menu=$(unix_path "$(windows_variable ProgramData)")
[ -z "$(find "$start_menu" -name 'Fenwold Calculator.lnk')" ] || fail "the Start-menu entry is left"

echo "windows-test: the portable copy keeps its settings beside itself"
portable="$WINEPREFIX/drive_c/portable"
mkdir -p "$portable"
(cd "$portable" && cmake -E tar xf "$OLDPWD/$zip")
start_program "C:\\portable\\FenwoldCalculator-$version\\FenwoldCalculator.exe"
close_program
[ -f "$portable/FenwoldCalculator-$version/FenwoldCalculator.ini" ] || fail "no settings file beside the portable copy"
echo "windows-test: passed ($(wc -l <<<"$installed") files installed and removed)"
