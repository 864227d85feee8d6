#!/usr/bin/env bash
# run-journey.sh DRIVER JOURNEY: plays a script, or a folder's scripts one after another on the same player files.
set -euo pipefail
export TZ=UTC

scripts=("$2")
[[ -d $2 ]] && scripts=("$2"/*.play)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for script in "${scripts[@]}"; do
  "$1" --strict --data "$data" "$script"
done
