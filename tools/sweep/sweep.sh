#!/usr/bin/env bash
# sweep.sh DRIVER OUT: pictures of every screen, popup and page (screens.play, then each element opened by itself) at
# 540x960, 540x1260 and 720x1280 (or the sizes in SWEEP_SIZES), with and without the advert banner, in OUT/SIZE-banner
# and OUT/SIZE-nobanner, each picture's texts checked by `expect readable`. A part that fails is named at the end and
# leaves the others be.
set -uo pipefail
driver=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2") here=$(realpath "$(dirname "$0")")
export TZ=UTC
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

items='{"Type":"Coin","Amount":1250},{"Type":"Gold","Amount":12},{"Type":"Silver","Amount":5},{"Type":"Screwdriver","Amount":2},{"Type":"Drill","Amount":3},{"Type":"Reset","Amount":1},{"Type":"Undo","Amount":4}'
heading() {  # $1: banner or nobanner
  local owned=$items
  [[ $1 == nobanner ]] && owned+=',{"Type":"RemoveAds","Amount":1}'
  echo 'now 2025-03-10T12:00:00'
  echo "record UserData {\"CurrentLevel\":24,\"Items\":[$owned]}"
}

# Parts of screens.play, then one part for each element with a template of its own, opened with no data.
parts() {
  local root
  root=$(realpath "$here/../..")
  sed "s|@ROOT@|$root|g" "$here/screens.play" |
    awk -v dir="$work/parts" '/^## /{file=dir "/" $2 ".play"; next} file{print > file}' 
  local kind name
  for kind in Popup Screen; do
    for name in "$here"/../../assets/Prefabs/UI/"$kind"/*.xml; do
      name=$(basename "$name" .xml)
      [[ $name == LoadingScreen ]] && continue
      printf 'until HomeScrollScreen\ndismiss\nopen %s %s\nwait 1.5\nshot open-%s.png\n' \
        "${kind,,}" "$name" "$name" >"$work/parts/open-$name.play"
    done
  done
}

run() {  # $1: variant, $2: size, $3: banner, $4: part
  local name script
  name=$(basename "$4" .play)
  script="$work/$1-$name.play"
  # An overlay comes before everything else.
  { grep "^overlay " "$4"; heading "$3"; grep -v "^overlay " "$4" | sed '/^shot /a expect readable'; } >"$script"
  if (cd "$out/$1" && "$driver" --data "$work/data-$1-$name" --size "$2" "$script" >/dev/null 2>"$out/$1/$name.log"); then
    rm -f "$out/$1/$name.log"
  else
    echo "$1/$name" >>"$work/failed"
  fi
}

mkdir -p "$work/parts"
parts
: >"$work/failed"
for size in ${SWEEP_SIZES:-540x960 540x1260 720x1280}; do
  for banner in banner nobanner; do
    variant=$size-$banner
    mkdir -p "$out/$variant"
    for part in "$work"/parts/*.play; do
      # Three at a time: each part has its own data folder.
      while (($(jobs -rp | wc -l) >= 3)); do wait -n; done
      run "$variant" "$size" "$banner" "$part" &
    done
  done
done
wait
echo "pictures in $out"
if [[ -s $work/failed ]]; then
  sed 's/^/failed: /; s/$/ (see its .log)/' "$work/failed"
  exit 1
fi
