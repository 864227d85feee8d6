# Sourced by the scripts that run the game's real window: a folder of their own, `work`, removed at the end with the
# processes listed in `pids`, and a virtual display.
# shellcheck shell=bash

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# start_display WIDTHxHEIGHT [XVFB_ARGUMENT...]: starts a virtual display of that size of its own, the server picking a
# free number and telling it, keeps its log in `work`, exports DISPLAY and adds the server to `pids`. Returns 1, with
# the server's log on stderr, when no display comes up within 30 s.
start_display() {
  local size=$1
  shift
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$work/display" >"$work/display.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  [[ -s $work/display ]] || { cat "$work/display.log" >&2; return 1; }
  DISPLAY=":$(head -1 "$work/display")"
  export DISPLAY
}
