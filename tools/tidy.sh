#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every C++ file of the compile database, or over the files named.
# Fails when any check warns. JOBS sets how many files are read at once (the number of cores by default).
# It takes clang-tidy 16 (packages-tidy.txt): version 14 cannot compile the standard library's ranges. TIDY picks another.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build}
[[ -f $build/compile_commands.json ]] || cmake --preset release >/dev/null

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(python3 -c '
import json, os, sys
root = os.getcwd() + "/"
for entry in json.load(open(sys.argv[1])):
    path = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
    if path.split("/")[0] in ("src", "tools", "tests", "bench"):
        print(path)' "$build/compile_commands.json" | sort -u)
fi

# The build uses g++, whose warning options clang does not all know.
tidy_one() { "$TIDY" -p "$BUILD_DIR" --quiet --warnings-as-errors='*' --extra-arg=-Wno-unknown-warning-option "$1" 2>/dev/null; }
export -f tidy_one
export BUILD_DIR=$build TIDY=${TIDY:-clang-tidy-16}
printf '%s\0' "${files[@]}" | xargs -0 -r -n 1 -P "${JOBS:-$(nproc)}" bash -c 'tidy_one "$0"' && status=0 || status=$?
((status == 0)) && echo "clang-tidy: ${#files[@]} files clean" || echo "clang-tidy: warnings above" >&2
exit "$status"
