#!/usr/bin/env bash
# run.sh BUILD SECONDS: fuzzes each target for SECONDS, starting from the shipped files. A target's corpus and any
# input that broke a rule stay in BUILD/fuzz/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1 seconds=$2

# seed TARGET CHOICE FILE...: corpus entries whose first byte chooses the record.
seed() {
  local target=$1 choice=$2
  shift 2
  for file in "$@"; do
    { printf "\\x$(printf %02x "$choice")"; cat "$file"; } >"$build/fuzz/$target/corpus/$(basename "$file").$choice"
  done
}

for target in saved_records level_records remote_values time_reply; do
  mkdir -p "$build/fuzz/$target/corpus"
done
# In the order of the saved kinds that have a record of their own.
saved=(UserData UserLuckyDrawData ShopData SeasonalTreasureData ProgressionChestData PlayerProfileData PiggyBankData
  NutFestData)
for i in "${!saved[@]}"; do seed saved_records "$i" "assets/Data/${saved[i]}.json"; done
seed level_records 0 assets/Level/LevelData_1.json assets/Level/LevelData_30.json assets/Level/LevelData_1001.json
remote=(GameConfig AnalyticsConfig LuckyDrawConfig SeasonalTreasureConfig ProgressionChestConfig OutOfMovesEventConfig
  AdsConfig ShopConfig ProductIdConfig PiggyBankConfig TournamentRewardData)
for i in "${!remote[@]}"; do seed remote_values "$i" "assets/Config/${remote[i]}.json"; done
printf '{"datetime":"2025-03-10T12:00:00.000000+01:00"}' >"$build/fuzz/time_reply/corpus/reply"

for target in saved_records level_records remote_values time_reply; do
  echo "Fuzzing $target for $seconds s"
  (cd "$build/fuzz/$target" &&
    "../../bin/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=20 -print_final_stats=1 corpus 2>log ||
    { tail -40 log; exit 1; })
  grep -E '^stat::(number_of_executed_units|new_units_added)' "$build/fuzz/$target/log" | tr '\n' ' '
  echo
done
