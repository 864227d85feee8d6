#!/usr/bin/env bash
# Formats every C++ file, or with --check fails on one that is not formatted.
# The check compares clang-format's output with the file: clang-format 14's own --dry-run reports a
# namespace comment as wrong on every `inline` namespace, even when its fix is the text already there.
set -euo pipefail
cd "$(dirname "$0")/.."

files() { find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0; }

if [[ ${1-} != --check ]]; then
  files | xargs -0 -r -n 40 -P "$(nproc)" clang-format -i
  exit 0
fi

check_one() { clang-format "$1" | cmp -s - "$1" || { echo "$1: not formatted" >&2; return 1; }; }
export -f check_one
files | xargs -0 -r -n 1 -P "$(nproc)" bash -c 'check_one "$0"'
