# Sourced by the window benches: a virtual display for their windows, a folder for their files, and the measures they
# share. Expects `figures` (what the script measures, for "skipped" lines), `patience` and `sample` (seconds).
# shellcheck shell=bash

command -v Xvfb >/dev/null || { echo "$figures skipped: Xvfb is not installed"; exit 0; }
command -v xdotool >/dev/null || { echo "$figures skipped: xdotool is not installed"; exit 0; }

ticks=$(getconf CLK_TCK)
readonly ticks
# shellcheck source-path=SCRIPTDIR source=../../tools/virtual_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/virtual_display.sh"
start_display 1080x1920 2>/dev/null || { echo "$figures skipped: no virtual display"; exit 0; }
export SDL_AUDIODRIVER=dummy

# The share of one core that the process and all its threads take over `sample` seconds.
cpu_percent() {
  local before after
  before=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
  sleep "$sample"
  after=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
  awk -v t=$((after - before)) -v s="$sample" -v k="$ticks" 'BEGIN { printf "%.1f", t * 100 / (s * k) }'
}
# The window pixel of a button, as the driver places it at the same size: "x y".
button_place() {
  { grep -o "\"path\":\"[^\"]*$1\",\"x\":[0-9]*,\"y\":[0-9]*" || true; } | head -n 1 | grep -o '[0-9]*,"y":[0-9]*' |
    tr -d '"y:' | tr ',' ' ' || true
}
