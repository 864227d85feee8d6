#!/usr/bin/env bash
# resize.sh GAME DRIVER: shrinks and grows the game's real window on a virtual display, and after each change compares
# what the window shows with a fresh start at that size: the collection page, which holds still, with the tab bar and
# the advert banner at the bottom. Then it opens the daily reward in the resized window, taps its claim where the
# driver places it at that size, and reads the saved claim with the driver. Popups that greet the player depend on the
# day, so at each start a driver plays alongside on the same files, size and clock, and says where their buttons are.
set -euo pipefail
game=$1 driver=$2
export TZ=UTC SDL_AUDIODRIVER=dummy
readonly first=720x1280 sizes=(540x960 600x1066 480x854 700x1240 540x960) settle=3 patience=60
# shellcheck source-path=SCRIPTDIR source=../../tools/virtual_display.sh
source "$(dirname "$0")/../../tools/virtual_display.sh"

fail() {
  echo "$1" >&2
  tail -20 "$work/game.log" >&2 || true
  exit 1
}

# probe_failed WHAT: fails with what the driver that plays alongside said.
probe_failed() {
  tail -20 "$work/probe.log" >&2 || true
  fail "the driver alongside $1"
}

# A display of our own, large enough for the largest window, black round it: the server picks a free number and tells
# it, and keeps what the screen shows in a file.
readonly screen_width=1080 screen_height=1920
start_display ${screen_width}x${screen_height} -br -fbdir "$work" || fail "no virtual display"

printf '%s\n' 'record UserData {"CurrentLevel":40}' | "$driver" --data "$work/files" 2>/dev/null

# place PATTERN: the window pixel "x y" of the first button whose path matches, in the driver's `print ui` (on stdin).
place() { jq -r --arg path "$1" '[.buttons[] | select(.path | test($path))][0] | "\(.x) \(.y)"'; }
click() {
  # shellcheck disable=SC2086 # two numbers
  xdotool mousemove --window "$window" $1 click 1
}

# start SIZE: starts the game on a fresh copy of the files in a window of that size, with a driver alongside, closes
# the popups that greet the player and opens the collection page. Sets `window`, `game_pid` and `today`, the driver's
# clock, taken as the game starts.
start() {
  local size=$1 screen spot
  today=$(date +%Y-%m-%dT%H:%M:%S)
  rm -rf "$work/game" "$work/probe"
  cp -r "$work/files" "$work/game"
  cp -r "$work/files" "$work/probe"
  # The driver itself, not a shell round it, is the coprocess, so that it has ended before its files are replaced.
  coproc probe { exec "$driver" --data "$work/probe" --size "$size" --now "$today" 2>"$work/probe.log"; }
  # shellcheck disable=SC2154 # set by coproc
  local probe_pid=$probe_PID probe_in=${probe[1]} probe_out=${probe[0]}
  pids+=("$probe_pid")
  ask() { printf '%s\n' "$@" >&"$probe_in" || probe_failed "ended at $size"; }
  answer() {
    local line=""
    read -r -t $patience line <&"$probe_out" || probe_failed "gave no answer at $size"
    echo "$line"
  }
  ask 'until LoadingScreen' 'until not LoadingScreen'
  "$game" --data "$work/game" --size "$size" >"$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  window=$(timeout $patience xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1)
  [[ -n $window ]] || fail "no window at $size"
  xdotool windowmove --sync "$window" 0 0
  for _ in $(seq $((patience * 10))); do
    grep -q "loading done" "$work/game.log" && break
    sleep 0.1
  done
  for _ in $(seq 8); do
    ask "wait $settle" 'print ui'
    sleep $settle
    screen=$(answer)
    spot=$(place 'Popup/.*/Close$' <<<"$screen")
    [[ $spot != "null null" ]] || break
    click "$spot"
    ask "tap $spot"
  done
  spot=$(place CollectionTab <<<"$screen")
  click "$spot"
  ask "tap $spot"
  sleep $settle
  # At the end of its input it finishes its writes and ends, as every line held.
  exec {probe_in}>&-
  wait "$probe_pid" || probe_failed "failed at $size"
}

# shot FILE [BEFORE]: the whole screen as the display shows it, the window in its upper left corner and the pointer in
# the lower right, outside it, once it has held still for a second; after a change of size, once it differs from
# BEFORE too, the screen before the change.
shot() {
  xdotool mousemove $((screen_width - 1)) $((screen_height - 1))
  local still=0
  cp "$work/Xvfb_screen0" "$1"
  for _ in $(seq $((patience * 4))); do
    sleep 0.25
    if cmp -s "$work/Xvfb_screen0" "$1" && { [[ -z ${2-} ]] || ! cmp -s "$1" "$2"; }; then
      ((++still < 4)) || return 0
    else
      still=0
      cp "$work/Xvfb_screen0" "$1"
    fi
  done
  fail "the screen did not come to rest"
}

# same A B WHAT: the two screens are alike to the byte, or the test fails with the rows that differ.
same() {
  cmp -s "$1" "$2" && return
  local rows
  rows=$({ cmp -l "$1" "$2" 2>/dev/null || true; } |
    awk -v header=$(($(stat -c %s "$1") - screen_width * screen_height * 4)) -v line=$((screen_width * 4)) '
    { row = int(($1 - 1 - header) / line); n++; if (!seen++) low = row; high = row }
    END { printf "%d bytes in rows %d to %d", n, low, high }')
  fail "$3 differs from a fresh start: $rows"
}

stop_game() {
  kill "$game_pid"
  local status=0
  wait "$game_pid" || status=$?
  ((status == 0)) || fail "the game ended with $status when asked to close"
}

# The pictures of fresh starts, one at a time, so that no other window covers the one shown.
for size in $(printf '%s\n' "${sizes[@]}" | sort -u); do
  start "$size"
  shot "$work/fresh-$size"
  stop_game
done

start $first
shot "$work/resized"
for size in "${sizes[@]}"; do
  cp "$work/resized" "$work/before"
  # shellcheck disable=SC2046 # two numbers
  xdotool windowsize --sync "$window" $(tr x ' ' <<<"$size")
  shot "$work/resized" "$work/before"
  same "$work/fresh-$size" "$work/resized" "after the change to $size, the window"
done

# A tap lands where the picture shows its button: the claim of the daily reward, at the last size.
size=${sizes[-1]}
# ui_at LINE...: the driver's `print ui` after those lines, at this size, on a copy of the files.
ui_at() {
  rm -rf "$work/probe"
  cp -r "$work/files" "$work/probe"
  printf '%s\n' 'until LoadingScreen' 'until not LoadingScreen' 'dismiss' "$@" 'print ui' |
    "$driver" --data "$work/probe" --size "$size" --now "$today" 2>/dev/null
}
screen=$(ui_at)
click "$(place HomeTab <<<"$screen")"
sleep $settle
click "$(place LeftIcons/DailyActivities <<<"$screen")"
sleep $settle
screen=$(ui_at 'tap HomeScrollScreen/DailyActivities' 'until DailyActivitiesPopup')
click "$(place ClaimDay <<<"$screen")"
sleep $settle
stop_game
! grep '^\[error\]' "$work/game.log" >&2 || fail "the game logged errors"
"$driver" --data "$work/game" <<<'expect record UserData /DailyRewardData/Day 2' >/dev/null 2>>"$work/game.log" ||
  fail "the tap on the daily reward's claim after the resizes did not claim it"
echo "after each of ${#sizes[@]} changes of size the window showed what a fresh start does, and a tap claimed"
