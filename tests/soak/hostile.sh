#!/usr/bin/env bash
# hostile.sh DRIVER SECONDS
# Well-formed but hostile values: every list emptied, every number zero, huge or negative, every text an unknown name.
# Each is laid over one remote key or one saved record in turn, and the game is then played at random for SECONDS,
# which opens the pages that the home page and the levels lead to. A logged error is fine; a crash, a hang or a dead
# end is not.
set -euo pipefail
driver=$1 seconds=$2
cd "$(dirname "$0")/../.."
export TZ=UTC
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

declare -A mutations=(
  [empty]='walk(if type == "array" then [] else . end)'
  [zero]='walk(if type == "number" then 0 else . end)'
  [huge]='walk(if type == "number" then 2147483647 else . end)'
  [negative]='walk(if type == "number" then -7 else . end)'
  [unknown]='walk(if type == "string" then "Unknown" else . end)'
)
# A remote key, and the shipped file (with a path inside it) that holds the form of its value.
remote=(
  "game_config assets/Config/GameConfig.json ."
  "shop_config assets/Config/ShopConfig.json ."
  "ad_config assets/Config/AdsConfig.json .InterstitialAdConfig"
  "analytics_config assets/Config/AnalyticsConfig.json ."
  "product_ids assets/Config/ProductIdConfig.json ."
  "lucky_draw_config assets/Config/LuckyDrawConfig.json ."
  "seasonal_treasure_config assets/Config/SeasonalTreasureConfig.json ."
  "progression_chest_config assets/Config/ProgressionChestConfig.json ."
  "piggy_bank assets/Config/PiggyBankConfig.json ."
  "out_of_moves_event assets/Config/OutOfMovesEventConfig.json ."
  "daily_challenge_config assets/Config/DailyChallengeSO.json ."
  "tournament_reward_data_config assets/Config/TournamentRewardData.json ."
  "level_config assets/TextAsset/LevelConfig.json ."
  "level_default_order assets/TextAsset/LevelOrderDefault.json ."
  "level_daily_challenge_order assets/TextAsset/LevelOrderDailyChallenge.json ."
)
saved=(UserData UserLuckyDraw:UserLuckyDrawData UserShop:ShopData UserSeasonalTreasureData:SeasonalTreasureData
  UserProgressionChestData:ProgressionChestData UserProfileData:PlayerProfileData PiggyBank:PiggyBankData
  NutFest:NutFestData)

runs=0
play() {
  local name=$1 setup=$2
  mkdir -p "$work/$name"
  printf '%s\nmonkey %s\n' "$setup" "$seconds" >"$work/$name.play"
  if ! timeout 600 "$driver" --data "$work/$name" --seed $((runs + 1)) "$work/$name.play" >/dev/null 2>"$work/$name.log"
  then
    echo "hostile: $name failed:" >&2
    tail -20 "$work/$name.log" >&2
    exit 1
  fi
  runs=$((runs + 1))
}

for entry in "${remote[@]}"; do
  read -r key file path <<<"$entry"
  for mutation in "${!mutations[@]}"; do
    value=$(jq -c "$path | ${mutations[$mutation]}" "$file")
    play "remote-$key-$mutation" "$(printf 'record UserData {"CurrentLevel":35}\nremote %s %s' "$key" "$value")"
  done
done
for entry in "${saved[@]}"; do
  kind=${entry%%:*} file=${entry#*:}
  for mutation in "${!mutations[@]}"; do
    value=$(jq -c "${mutations[$mutation]}" "assets/Data/$file.json")
    [[ $kind == UserData ]] || value=$(printf '%s\nrecord UserData {"CurrentLevel":35}' "$value")
    play "record-$kind-$mutation" "record $kind $value"
  done
done
echo "hostile: $runs runs of $seconds s, each ended well"
