#!/usr/bin/env bash
# soak.sh DRIVER GAME_MINUTES SEEDS
# Plays the game at random for GAME_MINUTES of game time with each of SEEDS seeds, on dates and in zones that cross a
# midnight, a week's end, a month's end and a leap day. The seeds start at levels spread over the ladder, one in four
# in the daily challenge, with an inventory that can pay; random play follows the stored solutions of most boards, and
# so wins levels and meets what they unlock. Each seed plays in three runs on the same player files: the first ends
# with a restart, the second with a kill, and the third must load what the others left. After every run the saved
# inventory holds no negative amount and the ladder level never went back. Each seed's reach is printed; all seeds
# together must win a level and meet every feature.
set -euo pipefail
driver=$1 minutes=$2 seeds=$3
export TZ=UTC

dates=(2025-03-09T23:58:00 2025-02-28T23:55:00 2024-02-28T23:50:00 2025-12-31T23:57:00 2025-06-15T11:00:00
  2025-08-03T23:59:00 2025-10-26T01:30:00 2026-01-04T22:00:00)
zones=(UTC Europe/Berlin America/Los_Angeles Asia/Tokyo Pacific/Auckland America/Sao_Paulo Asia/Kolkata)
# Spread over the ladder, past the first tutorials; the daily challenge opens at level 18.
levels=(20 4 35 9 50 14 68 27 90 44 115 60 140 80 170 100 195 125)
inventory='[{"Type":"Coin","Amount":4000},{"Type":"Gold","Amount":300},{"Type":"Silver","Amount":300},
  {"Type":"Screwdriver","Amount":5},{"Type":"Hammer","Amount":5},{"Type":"Drill","Amount":5},
  {"Type":"Reset","Amount":5},{"Type":"Undo","Amount":5},{"Type":"AddTime","Amount":3},{"Type":"DestroyIron","Amount":3}]'
# The pages by which a feature is met.
features='{"race": ["LevelRaceScreen", "JoinLevelRacePopup"], "balloon race": ["BalloonRiseScreen", "JoinBalloonRisePopup"],
  "pass": ["MasterPassScreen"], "tournament": ["WeeklyTournamentPopup"], "wheel": ["LuckyDrawScreen"],
  "treasure": ["SeasonalTreasureScreen"], "chest": ["ClaimProgressionChestRewardPopup", "OpenChestRewardPopup"],
  "daily challenge": ["DailyChallengePopup"], "quests": ["DailyActivitiesPopup"], "piggy bank": ["PiggyBankPopup"],
  "shop": ["ShopScrollScreen"], "profile": ["ProfileScreen"], "nut fest": ["NutFestPopup"],
  "vip pass": ["VipPassOfferPopup", "VipPassDailyRewardPopup"]}'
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

# run NAME SCRIPT: plays it on the seed's files; its `print reach` lines go to the seed's tally.
run() {
  "$driver" --data "$data" --seed "$seed" "$2" 2>>"$work/log" >>"$work/reach-$seed" ||
    fail "the $1 run failed (log: $work/log)"
}

span=$((minutes * 60 / 3))
for ((seed = 1; seed <= seeds; seed++)); do
  data="$work/data-$seed"
  mkdir -p "$data"
  : >"$work/log"
  : >"$work/reach-$seed"
  start=${levels[seed % ${#levels[@]}]}
  last_level=$start
  now=${dates[seed % ${#dates[@]}]}
  zone=${zones[seed % ${#zones[@]}]}
  {
    printf 'now %s\nzone %s\n' "$now" "$zone"
    printf 'record UserData {"CurrentLevel":%d,"Items":%s}\n' "$start" "$(jq -c . <<<"$inventory")"
    printf 'record UserLuckyDraw {"FreeSpinTicket":1}\n'
    if ((seed % 4 == 0)); then
      start="daily challenge, ladder at $start"
      printf 'until HomeScrollScreen\ndismiss\ntap HomeScrollScreen/DailyChallenge\nuntil DailyChallengePopup\n'
      printf 'tap DailyChallengePopup/Play\nuntil IngameScreen\n'
    fi
    printf 'monkey %d\nrestart\nmonkey %d\nprint reach\n' "$span" "$span"
  } >"$work/first.play"
  run first "$work/first.play"
  check "a restart"
  printf 'zone %s\nmonkey %d\nprint reach\nkill\n' "$zone" $((span / 2 + seed % 37)) >"$work/second.play"
  run second "$work/second.play"
  check "a kill"
  printf 'zone %s\nmonkey %d\nprint reach\n' "$zone" "$span" >"$work/third.play"
  run third "$work/third.play"
  check "the third run"
  ! grep -q 'cannot be read from' "$work/log" || fail "a saved record did not load (log: $work/log)"
  # The tallies of the runs, and the features that their pages meet.
  jq -rs --arg seed "$seed" --arg when "$now $zone" --arg start "$start" --arg level "$last_level" \
    --argjson features "$features" '
    (map(.pages) | add | unique) as $pages |
    [$features | to_entries[] | select(any(.value[]; . as $page | $pages | index($page))) | .key] as $met |
    "soak: seed \($seed): \($when), from \($start) to level \($level): \(map(.won) | add) levels won, " +
    "\(map(.purchases) | add) purchases, \($pages | length) pages; met \($met | join(", "))"' "$work/reach-$seed"
done
# The reach of all seeds together: a level won and every feature met.
reach=$(jq -rs --argjson features "$features" '
  (map(.pages) | add | unique) as $pages |
  [$features | to_entries[] | select(all(.value[]; . as $page | $pages | index($page) | not)) | .key] as $unmet |
  "\(map(.won) | add) \($unmet | join(", "))"' "$work"/reach-*)
read -r won unmet <<<"$reach"
echo "soak: $won levels won in all; met by no seed: ${unmet:-none}"
((won > 0)) || { echo "soak: random play won no level" >&2; exit 1; }
[[ -z $unmet ]] || { echo "soak: random play met no $unmet" >&2; exit 1; }
