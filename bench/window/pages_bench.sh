#!/usr/bin/env bash
# What each page that animates at rest costs in a real window on a virtual display, beside the bare window drawing one
# textured quad over the whole window 60 times a second, and beside it cleared once, measured in the same run.
#   pages_bench.sh BIN_FOLDER [WIDTHxHEIGHT]
set -euo pipefail
bin=$1
size=${2:-540x960}
readonly settle=3 sample=5 patience=60
here=$(cd "$(dirname "$0")" && pwd)
figures="page figures"
# shellcheck source-path=SCRIPTDIR source=virtual_display.sh
source "$here/virtual_display.sh"

bare_cpu() {
  "$bin/quillfen-bare-window" "${size%x*}" "${size#*x}" "$@" 2>/dev/null &
  local bare=$!
  pids+=("$bare")
  sleep $settle
  cpu_percent $bare
  kill $bare
}
bare_every_frame=$(bare_cpu --every-frame)
bare_once=$(bare_cpu)

# The player's files for each page: one far enough on for every feature, with a spin of the wheel to take, and a new
# player, whose first level teaches the game.
records_far='record UserData {"CurrentLevel":40}
record UserLuckyDraw {"FreeSpinTicket":1}'
records_new='record UserData {"CurrentLevel":1}'
printf '%s\n' "$records_far" | "$bin/quillfen-drive" --data "$work/far" 2>/dev/null
printf '%s\n' "$records_new" | "$bin/quillfen-drive" --data "$work/new" 2>/dev/null

# Starts the game on a copy of the files named, closes the popups that greet the player (which depend on the day), then
# taps the buttons named, each in turn, and measures the CPU at rest. A driver plays alongside on another copy, with
# the same size and clock, and says where the buttons are.
page_cpu() {
  local files=$1 records
  shift
  [[ $files == far ]] && records=$records_far || records=$records_new
  rm -rf "$work/game" "$work/probe"
  cp -r "$work/$files" "$work/game"
  cp -r "$work/$files" "$work/probe"
  coproc probe { "$bin/quillfen-drive" --data "$work/probe" --size "$size" --now "$(date +%Y-%m-%dT%H:%M:%S)" 2>/dev/null; }
  local probe_pid=$probe_PID
  pids+=("$probe_pid")
  ask() { printf '%s\n' "$@" >&"${probe[1]}"; }
  answer() {
    local line=""
    read -r -t $patience line <&"${probe[0]}" || true
    echo "$line"
  }
  ask "$records" 'until LoadingScreen' 'until not LoadingScreen'
  "$bin/quillfen" --data "$work/game" --size "$size" 2>"$work/game.log" &
  local game=$! window screen place
  pids+=("$game")
  window=$(timeout $patience xdotool search --sync --onlyvisible --pid $game 2>/dev/null | head -n 1)
  for ((i = 0; i < patience * 10; ++i)); do
    grep -q "loading done" "$work/game.log" && break
    sleep 0.1
  done
  for ((popup = 0; popup < 8; ++popup)); do
    ask "wait $settle" 'print ui'
    sleep $settle
    screen=$(answer)
    place=$(button_place 'Popup/[^"]*/Close' <<<"$screen")
    [[ -n $place ]] || break
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $place click 1
    ask "tap $place"
  done
  for button in "$@"; do
    place=$(button_place "$button" <<<"$screen")
    if [[ -z $place ]]; then
      echo "no $button" >&2
      break
    fi
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $place click 1
    ask "tap $place" "wait $settle" 'print ui'
    sleep $settle
    screen=$(answer)
  done
  sleep $settle
  cpu_percent $game
  kill $game $probe_pid 2>/dev/null || true
  wait $game $probe_pid 2>/dev/null || true
}

pages=(
  "Home page|far|"
  "Shop|far|ShopTab"
  "Collection|far|CollectionTab"
  "Level 1 and its lesson|new|"
  "Popup with rays (piggy bank)|far|PiggyBank"
  "Wheel|far|LuckyDraw"
  "Season pass|far|MasterPass OfferMasterPassPopup/SafeContent/Panel/Close"
  "Race|far|ScrewRace JoinLevelRacePopup/SafeContent/Panel/Join"
)

echo
echo "In a ${size} window on a virtual display, software GL: CPU at rest, % of a core"
printf '%-44s %8s\n' "Bare window, a textured quad every frame" "$bare_every_frame" "Bare window, cleared once" "$bare_once"
for page in "${pages[@]}"; do
  IFS='|' read -r name files buttons <<<"$page"
  # shellcheck disable=SC2086
  cpu=$(page_cpu "$files" $buttons)
  printf '%-44s %8s   %s\n' "$name" "$cpu" "$(awk -v a="$cpu" -v b="$bare_every_frame" 'BEGIN { printf "%.2f of the bare window", a / b }')"
done
