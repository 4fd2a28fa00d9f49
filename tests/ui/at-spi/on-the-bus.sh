#!/usr/bin/env bash
# Runs the program on a virtual X display with a D-Bus session and an
# accessibility bus of their own, as a desktop with a screen reader runs it,
# and a Python script of this folder that reads the program through AT-SPI.
# Usage: on-the-bus.sh PROGRAM SCRIPT [ARGUMENTS...]; the script's exit code
# is this one's. LANGUAGE picks the program's start language.
set -euo pipefail
if [ -z "${FENWOLD_ON_THE_BUS:-}" ]; then
  export FENWOLD_ON_THE_BUS=1
  # A runtime folder of the run's own: the accessibility bus keeps its socket
  # there, and two runs side by side would otherwise share one.
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  status=0
  XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" "$@" || status=$?
  rm -rf "$runtime"
  exit $status
fi
program=$1
script=$2
shift 2
work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/../virtual-display.sh"
start_virtual_display "$work"
# The program starts from a folder of the run's own with its print module, so
# that the settings it keeps beside itself are the run's; the accessibility
# bridge is on whatever the desktop says.
mkdir -p "$work/bin" "$work/config"
cp "$program" "$work/bin/"
cp "$(dirname "$program")"/fenwold_print.* "$work/bin/" 2>/dev/null || true
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The scripts leave no compiled files in the source tree.
export PYTHONDONTWRITEBYTECODE=1
"$work/bin/$(basename "$program")" >"$work/program.log" 2>&1 &
app=$!
status=0
/usr/bin/python3 "$(dirname "$0")/$script" "$@" || status=$?
if [ $status -ne 0 ]; then
  echo "program output:"
  cat "$work/program.log"
fi
exit $status
