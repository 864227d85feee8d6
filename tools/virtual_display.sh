# Sourced by the scripts that run the game's real window.
# shellcheck shell=bash

# start_display WIDTHxHEIGHT FOLDER [XVFB_ARGUMENT...]: starts a virtual display of that size of its own, the server
# picking a free number and telling it, keeps its log in FOLDER, exports DISPLAY and sets `display_pid`. Returns 1, with
# the server's log on stderr, when no display comes up within 30 s.
start_display() {
  local size=$1 folder=$2
  shift 2
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$folder/display" >"$folder/display.log" 2>&1 &
  display_pid=$!
  for _ in $(seq 300); do
    [[ -s $folder/display ]] && break
    sleep 0.1
  done
  [[ -s $folder/display ]] || { cat "$folder/display.log" >&2; return 1; }
  DISPLAY=":$(head -1 "$folder/display")"
  export DISPLAY
}
