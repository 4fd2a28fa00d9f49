#!/usr/bin/env bash
# Runs a command on a virtual X display of 1920 x 1080 pixels managed by the
# openbox window manager, as a desktop runs the program: windows get their
# frames late, and a drag of a window is reported when it ends. The display
# and the window manager end with the command; its exit code is the script's.
set -euo pipefail
work=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/virtual-display.sh"
start_virtual_display "$work"
# openbox runs the start-up command once it manages the display.
openbox --sm-disable --startup "touch $work/ready" >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do [ -e "$work/ready" ] && break; sleep 0.1; done
[ -e "$work/ready" ] || { echo "openbox did not start:"; cat "$work/openbox.log"; exit 1; }
export QT_QPA_PLATFORM=xcb
# A display of its own, and no desktop session: the command does not reach the
# caller's D-Bus session (whose library also leaves a buffer behind at exit,
# which the sanitizer build would report).
export DBUS_SESSION_BUS_ADDRESS=disabled:
"$@"
