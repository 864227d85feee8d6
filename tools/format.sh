#!/usr/bin/env bash
# Formats every C++ file, or with --check fails on one that is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1-} == --check ]] && mode=(--dry-run --Werror)
find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -r -n 40 -P "$(nproc)" clang-format "${mode[@]}"
