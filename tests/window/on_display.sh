#!/usr/bin/env bash
# on_display.sh PROGRAM [ARGUMENT...]: runs the program on a virtual display of its own, and ends with its status.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../../tools/virtual_display.sh
source "$(dirname "$0")/../../tools/virtual_display.sh"
start_display 1080x1920 || { echo "no virtual display" >&2; exit 1; }
"$@"
