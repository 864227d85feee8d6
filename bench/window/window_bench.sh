#!/usr/bin/env bash
# The game's start-up, memory and idle cost in a real window on a virtual display, beside a bare SDL and GL window of
# the same size measured in the same run, then what its frames cost on the home page and on the densest shipped board,
# and the worst frame when a page first opens or a level is built (those from the driver, in thread time).
#   window_bench.sh BIN_FOLDER [WIDTHxHEIGHT]
set -euo pipefail
bin=$1
size=${2:-540x960}
here=$(cd "$(dirname "$0")" && pwd)
assets=$here/../../assets
readonly settle=3 sample=5 patience=60
figures="window figures"
# shellcheck source-path=SCRIPTDIR source=virtual_display.sh
source "$here/virtual_display.sh"

now() { date +%s.%N; }
# Seconds from START until the log FILE holds TEXT.
seconds_until() {
  local start=$1 file=$2 text=$3
  for ((i = 0; i < patience * 200; ++i)); do
    grep -q "$text" "$file" 2>/dev/null && { awk -v a="$start" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'; return; }
    sleep 0.005
  done
  echo "never"
}
rss_mib() { awk '/^VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }
# What a window manager does when the window is minimised: it marks the window hidden and unmaps it.
minimise() {
  xprop -id "$1" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
  xdotool windowunmap "$1"
}
window_of() {
  timeout $patience xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -n 1
}
click() {
  # shellcheck disable=SC2086
  xdotool mousemove --window "$1" $2 click 1
}

# Seconds from the launch of a program to its first frame, which is killed then.
first_frame() {
  local log=$work/first.log start pid seconds
  start=$(now)
  "$@" 2>"$log" &
  pid=$!
  seconds=$(seconds_until "$start" "$log" "first frame drawn")
  kill $pid
  wait $pid 2>/dev/null || true
  echo "$seconds"
}
# The first frame varies by a few hundredths from one launch to the next, so each program is launched several times in
# turn, and the median stands beside the range.
readonly launches=7
bare_firsts=() game_firsts=()
for ((i = 0; i < launches; ++i)); do
  bare_firsts+=("$(first_frame "$bin/quillfen-bare-window" "${size%x*}" "${size#*x}")")
  rm -rf "$work/first"
  game_firsts+=("$(first_frame "$bin/quillfen" --data "$work/first" --size "$size")")
done
median_and_range() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "%s (%s-%s)", v[int((NR + 1) / 2)], v[1], v[NR] }'; }
bare_first=$(median_and_range "${bare_firsts[@]}")
game_first=$(median_and_range "${game_firsts[@]}")

# The bare window.
start=$(now)
"$bin/quillfen-bare-window" "${size%x*}" "${size#*x}" 2>"$work/bare.log" &
bare=$!
pids+=("$bare")
seconds_until "$start" "$work/bare.log" "first frame drawn" >/dev/null
sleep $settle
bare_rss=$(rss_mib $bare)
bare_cpu=$(cpu_percent $bare)
bare_window=$(window_of $bare)
minimise "$bare_window"
sleep 1
bare_hidden_cpu=$(cpu_percent $bare)
kill $bare

# The game, for a returning player whose next level has no lesson. The popups that greet them depend on the day, so
# the driver plays alongside on the same files, size and clock, and says where the buttons are.
player='record UserData {"CurrentLevel":12}'
printf '%s\n' "$player" | "$bin/quillfen-drive" --data "$work/data" 2>/dev/null
coproc probe { "$bin/quillfen-drive" --data "$work/probe" --size "$size" --now "$(date +%Y-%m-%dT%H:%M:%S)" 2>/dev/null; }
pids+=("$probe_PID")
ask() { printf '%s\n' "$@" >&"${probe[1]}"; }
answer() {
  local line=""
  read -r -t $patience line <&"${probe[0]}" || true
  echo "$line"
}
ask "$player" 'until LoadingScreen' 'until not LoadingScreen'

start=$(now)
"$bin/quillfen" --data "$work/data" --size "$size" 2>"$work/game.log" &
game=$!
pids+=("$game")
game_loaded=$(seconds_until "$start" "$work/game.log" "loading done")
game_window=$(window_of $game)
for ((popup = 0; popup < 8; ++popup)); do
  ask "wait $settle" 'print ui'
  sleep $settle
  screen=$(answer)
  close=$(button_place 'Popup/[^"]*/Close' <<<"$screen")
  [[ -n $close ]] || break
  click "$game_window" "$close"
  ask "tap $close"
done
play=$(button_place '/Play' <<<"$screen")
sleep $settle
home_rss=$(rss_mib $game)
home_cpu=$(cpu_percent $game)
[[ -n $play ]] || echo "the driver found no Play button on the home page"
click "$game_window" "$play"
sleep $settle
level_rss=$(rss_mib $game)
level_cpu=$(cpu_percent $game)
# The home page's pictures are dropped once unused for 5 s.
sleep $settle
later_level_rss=$(rss_mib $game)
minimise "$game_window"
sleep 1
hidden_cpu=$(cpu_percent $game)
kill $game

# The driver: every page opened in turn and drawn, then the densest board. It draws only at `shot`, so each page is
# shot to load its pictures as the window would.
{
  echo "$player"
  echo 'until LoadingScreen'
  echo 'until not LoadingScreen'
  echo 'dismiss'
  echo 'shot /dev/null'
  echo 'print memory'
  echo 'allow error "was shown without"'
  echo 'allow error "No usable price"'
  echo 'measure'
  for kind in Popup Screen ScrollScreen; do
    for file in "$assets/Prefabs/UI/$kind"/*.xml; do
      page=$(basename "$file" .xml)
      [[ $page == LoadingScreen ]] && continue
      kind_word=$(tr '[:upper:]' '[:lower:]' <<<"${kind/ScrollScreen/page}")
      echo "open $kind_word $page"
      echo 'wait 1'
      echo 'shot /dev/null'
      [[ $kind == ScrollScreen ]] || printf '%s\n' "close $page" 'wait 1'
    done
  done
  echo 'open page HomeScrollScreen'
  echo 'wait 1'
  echo 'print frames'
  echo 'print memory'
} >"$work/pages.play"
pages=$("$bin/quillfen-drive" --size "$size" "$work/pages.play" 2>"$work/pages.log") ||
  { echo "opening every page failed:"; tail -n 5 "$work/pages.log"; }

cat >"$work/board.play" <<'EOF'
record UserData {"CurrentLevel":45}
until LoadingScreen
until not LoadingScreen
dismiss
measure
wait 5
print frames
tap Play
until IngameScreen
wait 1
solve stored
wait 6
print frames
measure
wait 5
print frames
shot /dev/null
print memory
EOF
board=$("$bin/quillfen-drive" --size "$size" "$work/board.play" 2>"$work/board.log") ||
  { echo "playing the densest board failed:"; tail -n 5 "$work/board.log"; }

field() { grep -o "\"$1\":[0-9.]*" | head -n 1 | cut -d: -f2; }
line() { sed -n "$1p" <<<"$2"; }

cat <<EOF

In a ${size} window on a virtual display, software GL        bare window   game
First frame (s, median and range of ${launches} launches)     ${bare_first}    ${game_first}
Loading done (s; its screen lasts 2.75)                                     ${game_loaded}
Memory, home page (MiB)                                      ${bare_rss}            ${home_rss}
Memory, in level 12, 3 s and 11 s after Play (MiB)                          ${level_rss}, ${later_level_rss}
CPU, home page at rest (% of a core)                         ${bare_cpu}           ${home_cpu}
CPU, board at rest (% of a core)                                            ${level_cpu}
CPU, minimised (% of a core)                                 ${bare_hidden_cpu}           ${hidden_cpu}

The driver, ${size}, thread time of update and draw list       p50 ms   p99 ms   max ms   batches, draw calls   changed frames
Home page                                                    $(line 1 "$board" | field p50_ms)    $(line 1 "$board" | field p99_ms)    $(line 1 "$board" | field max_ms)    $(line 1 "$board" | field batches), $(line 1 "$board" | field draw_calls)              $(line 1 "$board" | field changed)/$(line 1 "$board" | field frames)
Densest board (level 45, step 2: 23 plates, 33 holes)        $(line 3 "$board" | field p50_ms)    $(line 3 "$board" | field p99_ms)    $(line 3 "$board" | field max_ms)    $(line 3 "$board" | field batches), $(line 3 "$board" | field draw_calls)              $(line 3 "$board" | field changed)/$(line 3 "$board" | field frames)
Worst frame, ms: update and list / with drawing handed to GL / wall time to the finished picture
Building level 45, both steps                                $(line 2 "$board" | field max_ms) / $(line 2 "$board" | field worst_drawn_ms) / $(line 2 "$board" | field worst_drawn_wall_ms)
Opening every page in turn                                   $(line 2 "$pages" | field max_ms) / $(line 2 "$pages" | field worst_drawn_ms) / $(line 2 "$pages" | field worst_drawn_wall_ms), opening $(line 2 "$pages" | grep -o '"worst_drawn_at":"[^"]*"' | cut -d'"' -f4)
Memory at home, after every page, on the densest board (MiB) $(line 1 "$pages" | field rss_mib), $(line 3 "$pages" | field rss_mib), $(line 4 "$board" | field rss_mib)
EOF
