#!/usr/bin/env bash
# kills.sh DRIVER COUNT
# Ends the game COUNT times as a crash would, each time after a random stretch of random play, on the same player files.
# Every next start must load the saved records whole, and the ladder level must never go back.
set -euo pipefail
driver=$1 count=$2
export TZ=UTC
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
last_level=12
RANDOM=7
# Start past the tutorials, where the home page, the shop and the features are open to random play.
"$driver" --data "$data" <<<"record UserData {\"CurrentLevel\":$last_level}" >/dev/null 2>&1

for ((kill = 1; kill <= count; kill++)); do
  printf 'monkey %d.%02d\nkill\n' $((RANDOM % 90)) $((RANDOM % 100)) >"$work/run.play"
  "$driver" --data "$data" --seed "$kill" "$work/run.play" >/dev/null 2>"$work/log" ||
    { echo "kills: run $kill failed (log kept in $work/log)" >&2; trap - EXIT; exit 1; }
  if grep -q 'cannot be read from' "$work/log"; then
    echo "kills: a record did not load after kill $((kill - 1)):" >&2
    grep 'cannot be read from' "$work/log" >&2
    exit 1
  fi
  record=$("$driver" --data "$data" --seed "$kill" <<<'print record UserData' 2>"$work/log")
  level=$(jq '.CurrentLevel // 1' <<<"$record")
  ((level >= last_level)) || { echo "kills: the ladder went back from $last_level to $level at kill $kill" >&2; exit 1; }
  last_level=$level
done
echo "kills: $count kills, the ladder reached level $last_level, every start loaded"
