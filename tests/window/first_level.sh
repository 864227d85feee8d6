#!/usr/bin/env bash
# first_level.sh GAME DRIVER: plays the first level with the mouse in the game's real window on a virtual display,
# then reads the saved progress with the driver. The window is 540x960, so the holes are where the driver's
# `print board` puts them at that size. The window runs in real time, so the script waits for each board in the
# game's log and leaves generous pauses between moves.
set -euo pipefail
game=$1 driver=$2
export TZ=UTC
# shellcheck source-path=SCRIPTDIR source=../../tools/virtual_display.sh
source "$(dirname "$0")/../../tools/virtual_display.sh"

fail() {
  echo "$1" >&2
  tail -20 "$work/game.log" >&2 || true
  exit 1
}

start_display 540x960 || fail "no virtual display"


"$game" --size 540x960 --data "$work/data" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

# wait_for_board N: waits until the game has built its Nth board, as its log tells.
wait_for_board() {
  for _ in $(seq 600); do
    (($(grep -c 'LevelData {' "$work/game.log" || true) >= $1)) && return
    kill -0 "$game_pid" 2>/dev/null || fail "the game stopped"
    sleep 0.1
  done
  fail "board $1 was never built"
}

# click X Y SECONDS: a press and a release at a window pixel, then a wait.
click() {
  xdotool mousemove "$1" "$2" click 1
  sleep "$3"
}

# move FROM_X FROM_Y TO_X TO_Y: a screw from one hole to another, and time for it to travel and the plates to settle.
move() {
  click "$1" "$2" 1
  click "$3" "$4" 2.5
}

wait_for_board 1
sleep 4 # the board fades in and the first lesson's hand appears

# The normal step: the lesson's move, then the two that drop every plate.
move 162 415 270 280
move 378 415 335 280
move 270 602 205 280

wait_for_board 2
sleep 6 # the hard-step banner passes and its lesson begins

# The hard step: the lesson's move, then the board's solution.
for step in "378 415 335 226" "378 631 205 226" "162 631 270 226" "162 415 378 631" "270 307 162 631" \
  "297 550 378 415" "243 496 270 307"; do
  # shellcheck disable=SC2086 # four numbers
  move $step
done
sleep 8 # the last plates fall and the level is saved

# Closing the window's process ends the game in order, with every save that was asked for on the disk.
kill "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
((status == 0)) || fail "the game ended with $status when asked to close"
! grep '^\[error\]' "$work/game.log" >&2 || fail "the game logged errors"
"$driver" --data "$work/data" <<<'expect record UserData /CurrentLevel 2' >/dev/null 2>>"$work/game.log" ||
  fail "the level was not won in the window"
echo "the first level was won with the mouse"
