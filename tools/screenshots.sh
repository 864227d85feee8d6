#!/usr/bin/env bash
# screenshots.sh DRIVER PICTURE: plays tools/screenshots.play and writes the README's pictures to PICTURE.
set -euo pipefail
driver=$(realpath "$1") picture=$(realpath "$2") script=$(realpath "$(dirname "$0")/screenshots.play")
export TZ=UTC
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$driver" --data "$work/data" --size 540x1170 "$script"
cp screenshots.png "$picture"
