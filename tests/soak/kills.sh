#!/usr/bin/env bash
# kills.sh DRIVER COUNT [FRAMES...|none]
# Ends the game as a crash would, on purpose at the moments that matter and COUNT times more at random. "none" leaves
# out the moments.
#
# Each script of moments/ plays up to one thing that the player is given (a win, a claim, a spin, a purchase), and is
# killed FRAMES frames after the game did it (0 1 2 5 30 by default), each time on new player files. The records just
# before it come from a run that stops there, and what the game had saved by each frame from a run that finishes its
# writes at that frame instead of dying. The change is what was saved by the last of the frames: by every frame the
# game must have saved all of it or none, so that two records of it never reach the disk in different frames, and
# what a kill leaves must hold all of it or none, never a part, and all of it when the page that shows it (a script's
# "shown:" line) was up at the kill. The next start must load; after it a purchase, which the store delivers again, is
# held exactly once. The ladder level never goes back.
#
# Each moment is also killed in the middle of each of the first changes of files after it (KILL_CHANGES), on a sound
# disk, and on one that fails for half a second from the moment, so that the kill cuts short the retry of the failed
# commit. Those kills leave all of the change or none; on the sound disk all once the page was up.
#
# The random kills follow, on one set of player files: random play, which wins levels, for a random stretch, then a
# kill, every other time a few frames after a win, and every third time after a stretch on a failing disk. Every next
# start must load, and the ladder level must never go back.
set -euo pipefail
driver=$(realpath "$1") count=$2
shift 2
frames=("$@")
((${#frames[@]})) || frames=(0 1 2 5 30)
[[ ${frames[*]} != none ]] || frames=()
# The changes of files after a moment in whose middle it is killed too, first on a sound disk and then on one that
# fails for that many frames from the moment.
read -ra changes <<<"${KILL_CHANGES:-$(seq -s " " 1 24)}"
failings=("" 30)
cd "$(dirname "$0")"
export TZ=UTC
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kinds=(UserData UserLuckyDraw UserShop UserSeasonalTreasureData UserProgressionChestData UserProfileData PiggyBank NutFest)
faults=0

# records DATA SCRIPT: runs the script on those files and prints every saved record, once their writes are done, as
# one object by kind.
records() {
  { cat "$2"; printf 'print record %s\n' "${kinds[@]}"; } >"$work/records.play"
  "$driver" --data "$1" "$work/records.play" 2>>"$work/log" |
    jq -cs --args '[$ARGS.positional, .] | transpose | map({key: .[0], value: .[1]}) | from_entries' "${kinds[@]}"
}

# compare BEFORE AFTER KILLED: of what the moment changed, "kept" all, "none", or "torn" or "twice" (more than it
# gave) with what was kept, lost and else.
compare() {
  jq -rn --argjson b "$1" --argjson a "$2" --argjson k "$3" '
    def at($p): [$b, $a, $k] | map(getpath($p));
    def name: map(tostring) | join("/");
    def some: if length > 4 then .[:4] + ["..."] else . end | join(", ");
    # Values that were there before first: a field new to the file says less than one that changed.
    [[$b, $a][] | paths(scalars)] | unique | map(select(at(.) | .[0] != .[1])) | sort_by(at(.)[0] == null) |
    if length == 0 then "unchanged"
    elif all(at(.) | .[2] == .[1]) then "kept"
    elif all(at(.) | .[2] == .[0]) then "none"
    else
      (map(select(at(.) | .[2] == .[1]) | name)) as $kept |
      (map(select(at(.) | .[2] == .[0]) | name)) as $lost |
      (map(select(at(.) | .[2] != .[0] and .[2] != .[1]) | . as $p | at($p) |
        "\($p | name) \(.[0]) then \(.[1]), but \(.[2])")) as $other |
      (if any(.[]; at(.) | all(type == "number") and .[1] > .[0] and .[2] > .[1]) then "twice" else "torn" end) + ": " +
      ([if ($kept | length) > 0 then "kept \($kept | some)" else empty end,
        if ($lost | length) > 0 then "lost \($lost | some)" else empty end,
        if ($other | length) > 0 then "neither: \($other | some)" else empty end] | join("; "))
    end'
}

# saved DATA FRAME: what the game had saved by that frame of the moment's script, its writes finished.
saved() {
  mkdir -p "$1"
  sed "s/^kill after \(.*\) FRAMES$/kill after \1 $2 saved/" "$script" >"$work/kill.play"
  "$driver" --data "$1" "$work/kill.play" >/dev/null 2>>"$work/log"
  records "$1" /dev/null
}

fault() {
  echo "kills: $*" >&2
  faults=$((faults + 1))
}

# kill_and_judge DATA WHEN KILL MUST_SHOW: plays the moment's script on fresh files with its kill line made KILL (\1
# for the moment), and judges what the kill left, as the next start reads it. With MUST_SHOW, a page that showed the
# moment must have kept it; a disk that failed may have lost it though the page was up. Sets `judged`.
kill_and_judge() {
  local data=$1 when=$2 kill_line=$3 must_show=$4 seen killed outcome isShown delivered level
  judged="-"
  sed "s/^kill after \(.*\) FRAMES$/$kill_line/" "$script" >"$work/kill.play"
  seen=$("$driver" --data "$data" "$work/kill.play" 2>"$work/kill.log" | tail -1)
  if [[ $seen != '{"elements":'*'"killed":'* ]]; then
    fault "$moment: the run ended before the kill $when (log: $work/kill.log)"
    trap - EXIT
    return
  fi
  killed=$(records "$data" /dev/null)
  # The next start, on a copy, so that what it saves does not blur what the kill left.
  cp -a "$data" "$data-started"
  { grep '^now ' "$script" || true; echo 'wait 5'; } >"$work/start.play"
  "$driver" --data "$data-started" "$work/start.play" >/dev/null 2>"$work/start.log" ||
    fault "$moment: the game did not start after the kill $when (log: $work/start.log)"
  if grep -q 'cannot be read from' "$work/start.log"; then
    fault "$moment: a record did not load after the kill $when:"
    grep 'cannot be read from' "$work/start.log" >&2
  fi
  total=$((total + 1))
  outcome=$(compare "$before" "$after" "$killed")
  isShown=$(jq -r --arg shown "$shown" 'any(.elements[]; . == $shown)' <<<"$seen")
  case $outcome in
    kept | unchanged) kept=$((kept + 1)) kept_here=$((kept_here + 1)) ;;
    none)
      [[ $isShown == false || $must_show == false ]] || fault "$moment: lost after the kill $when, though $shown was up"
      ;;
    *) fault "$moment: after the kill $when the files hold part of it: ${outcome#torn: }" ;;
  esac
  # A purchase is paid: the next start delivers what the kill lost, and no more.
  if grep -q '^# delivered again' "$script"; then
    delivered=$(compare "$before" "$whole" "$(records "$data-started" /dev/null)")
    case $delivered in
      kept) ;;
      twice:*) fault "$moment: delivered twice after the kill $when: ${delivered#twice: }" ;;
      *) fault "$moment: not delivered whole after the kill $when: $delivered" ;;
    esac
    outcome+=", then ${delivered%%:*}"
  fi
  level=$(jq '.UserData.CurrentLevel // 1' <<<"$killed")
  ((level >= $(jq '.UserData.CurrentLevel // 1' <<<"$before"))) ||
    fault "$moment: the ladder went back to $level after the kill $when"
  judged=${outcome%%:*}
  [[ $isShown == false ]] || judged+=" (shown)"
  [[ $seen != *'"within":0'* ]] || judged+=" (no such change)"
}

total=0 kept=0
((${#frames[@]})) && scripts=(moments/*.play) || scripts=()
for script in "${scripts[@]}"; do
  moment=$(basename "$script" .play)
  shown=$(sed -n 's/^# shown: //p' "$script")
  grep -v '^kill after ' "$script" >"$work/whole.play"
  sed '/^kill after /,$d' "$script" >"$work/before.play"
  mkdir -p "$work/$moment-before" "$work/$moment-whole"
  before=$(records "$work/$moment-before" "$work/before.play")
  whole=$(records "$work/$moment-whole" "$work/whole.play")
  [[ $(compare "$before" "$whole" "$whole") == kept ]] ||
    { fault "$moment: the script changes nothing on disk (log: $work/log)"; trap - EXIT; continue; }
  after=$(saved "$work/$moment-change" "${frames[-1]}")
  [[ $(compare "$before" "$after" "$after") == kept ]] ||
    { fault "$moment: nothing of it was saved by frame ${frames[-1]} (log: $work/log)"; trap - EXIT; continue; }
  line="kills: $moment:" kept_here=0
  for frame in "${frames[@]}"; do
    data="$work/$moment-$frame"
    mkdir -p "$data"
    by_frame=$(compare "$before" "$after" "$(saved "$data-saved" "$frame")")
    [[ $by_frame == kept || $by_frame == none ]] ||
      fault "$moment: by frame $frame the game had saved part of it: ${by_frame#*: }"
    kill_and_judge "$data" "at frame $frame" "kill after \\1 $frame" true
    line+=" $frame $judged"
  done
  echo "$line; kept $kept_here of ${#frames[@]}"
  # In the middle of each change of a file that the moment's commit makes, then with the disk failing for half a
  # second from the moment, so that the commit fails and its retry is what the kill cuts short.
  for failing in "${failings[@]}"; do
    line="kills: $moment within changes${failing:+ after failing $failing frames}:" kept_here=0
    for change in "${changes[@]}"; do
      data="$work/$moment-within-$change-${failing:-0}"
      mkdir -p "$data"
      kill_and_judge "$data" "within change $change${failing:+ after failing $failing frames}" \
        "kill within \\1 $change${failing:+ failing $failing}" "$([[ -z $failing ]] && echo true || echo false)"
      line+=" $change $judged"
    done
    echo "$line; kept $kept_here of ${#changes[@]}"
  done
done
((total == 0)) || echo "kills: $total at the moments, $kept of them kept all"

# The random kills. Every other one comes a random number of frames after a win, if random play wins in its stretch.
data="$work/random"
mkdir -p "$data"
last_level=12
RANDOM=7
# Start past the tutorials, where the home page, the shop and the features are open to random play.
"$driver" --data "$data" <<<"record UserData {\"CurrentLevel\":$last_level}" >/dev/null 2>&1
first_level=$last_level after_win=0
for ((kill = 1; kill <= count; kill++)); do
  : >"$work/run.play"
  ((kill % 2)) || echo "kill after win $((RANDOM % 31))" >>"$work/run.play"
  # Every third run plays on a disk that fails for a stretch first.
  ((kill % 3)) || printf 'disk fail\nmonkey %d\ndisk ok\n' $((RANDOM % 20)) >>"$work/run.play"
  printf 'monkey %d.%02d\nkill\n' $((RANDOM % 180)) $((RANDOM % 100)) >>"$work/run.play"
  seen=$("$driver" --data "$data" --seed "$kill" "$work/run.play" 2>"$work/log") ||
    { echo "kills: run $kill failed (log kept in $work/log)" >&2; trap - EXIT; exit 1; }
  [[ -z $seen ]] || after_win=$((after_win + 1))
  record=$("$driver" --data "$data" --seed "$kill" <<<'wait 1
print record UserData' 2>"$work/log")
  if grep -q 'cannot be read from' "$work/log"; then
    fault "a record did not load after random kill $kill:"
    grep 'cannot be read from' "$work/log" >&2
  fi
  level=$(jq '.CurrentLevel // 1' <<<"$record")
  ((level >= last_level)) || fault "the ladder went back from $last_level to $level at random kill $kill"
  last_level=$level
done
echo "kills: $count at random, $after_win of them after a win; the ladder went from level $first_level to $last_level"
((faults == 0)) || { echo "kills: $faults faults" >&2; exit 1; }
