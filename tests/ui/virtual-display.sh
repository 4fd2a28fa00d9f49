# Sourced by the scripts that run the program on a display of its own.
# start_virtual_display WORK: starts Xvfb with one 1920 x 1080 screen on a free
# display number, sets xvfb to its process and exports DISPLAY; WORK is the
# caller's scratch folder.
start_virtual_display() {
  local work=$1
  # Xvfb picks a free display number and writes it to descriptor 3.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -1 "$work/display")"
}
