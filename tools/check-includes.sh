#!/usr/bin/env bash
# Fails when a layer of src/ includes a higher one, or a header includes a heavy library.
set -euo pipefail
cd "$(dirname "$0")/../src"

mapfile -t layers < <(sed -n 's/^quillfen_layer(\([a-z]*\).*/\1/p' CMakeLists.txt)
status=0
for ((i = 0; i < ${#layers[@]} - 1; i++)); do
  [[ -d ${layers[i]} ]] || continue
  higher=$(IFS='|' && echo "${layers[*]:i+1}")
  if grep -rnE "^#include \"($higher)/" "${layers[i]}"; then
    echo "^ ${layers[i]} includes a higher layer" && status=1
  fi
done
if grep -rnE --include='*.h' '^#include <(nlohmann/json\.hpp|GLES|SDL|spdlog|curl)' .; then
  echo "^ a heavy library in a header" && status=1
fi
exit $status
