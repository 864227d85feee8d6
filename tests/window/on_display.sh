#!/usr/bin/env bash
# on_display.sh PROGRAM [ARGUMENT...]: runs the program on a virtual display of its own, and ends with its status.
set -euo pipefail
work=$(mktemp -d)
cleanup() {
  [[ -n ${display_pid:-} ]] && kill "$display_pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free number and tells it.
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$work/display" >"$work/display.log" 2>&1 &
display_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { cat "$work/display.log" >&2; echo "no virtual display" >&2; exit 1; }
DISPLAY=":$(head -1 "$work/display")" "$@"
