#!/usr/bin/env bash
# soak.sh DRIVER GAME_MINUTES SEEDS
# Plays the game at random for GAME_MINUTES of game time with each of SEEDS seeds, on dates and in zones that cross a
# midnight, a week's end, a month's end and a leap day. Each seed plays in three runs on the same player files: the first
# ends with a restart, the second with a kill, and the third must load what the others left. After every run the saved
# inventory holds no negative amount and the ladder level never went back.
set -euo pipefail
driver=$1 minutes=$2 seeds=$3
export TZ=UTC

dates=(2025-03-09T23:58:00 2025-02-28T23:55:00 2024-02-28T23:50:00 2025-12-31T23:57:00 2025-06-15T11:00:00
  2025-08-03T23:59:00 2025-10-26T01:30:00 2026-01-04T22:00:00)
zones=(UTC Europe/Berlin America/Los_Angeles Asia/Tokyo Pacific/Auckland America/Sao_Paulo Asia/Kolkata)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "soak: seed $seed: $*" >&2; exit 1; }

# check NAME: the saved inventory and level after a run.
check() {
  local record level
  record=$("$driver" --data "$data" --seed "$seed" <<<'print record UserData' 2>>"$work/log") ||
    fail "the game did not start after $1 (log: $work/log)"
  level=$(jq '.CurrentLevel // 1' <<<"$record")
  ((level >= last_level)) || fail "the ladder went back from $last_level to $level after $1"
  last_level=$level
  jq -e '[.Items[]?.Amount // 0] | all(. >= 0)' <<<"$record" >/dev/null || fail "a negative balance after $1"
}

span=$((minutes * 60 / 3))
for ((seed = 1; seed <= seeds; seed++)); do
  data="$work/data-$seed"
  mkdir -p "$data"
  : >"$work/log"
  last_level=1
  now=${dates[seed % ${#dates[@]}]}
  zone=${zones[seed % ${#zones[@]}]}
  printf 'now %s\nzone %s\nmonkey %d\nrestart\nmonkey %d\n' "$now" "$zone" "$span" "$span" >"$work/first.play"
  "$driver" --data "$data" --seed "$seed" "$work/first.play" 2>>"$work/log" >/dev/null ||
    fail "the first run failed (log: $work/log)"
  check "a restart"
  printf 'zone %s\nmonkey %d\nkill\n' "$zone" $((span / 2 + seed % 37)) >"$work/second.play"
  "$driver" --data "$data" --seed "$seed" "$work/second.play" 2>>"$work/log" >/dev/null ||
    fail "the second run failed (log: $work/log)"
  check "a kill"
  printf 'zone %s\nmonkey %d\n' "$zone" "$span" >"$work/third.play"
  "$driver" --data "$data" --seed "$seed" "$work/third.play" 2>>"$work/log" >/dev/null ||
    fail "the third run failed (log: $work/log)"
  check "the third run"
  ! grep -q 'cannot be read from' "$work/log" || fail "a saved record did not load (log: $work/log)"
  echo "soak: seed $seed: $now $zone, level $last_level"
done
