#!/usr/bin/env bash
# The layer check passes features that need each other one way, names the includes that close a
# ring among them, and sees through a feature's top-level header to the private one it hands on.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 2

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
# write FILE INCLUDE... makes FILE under the tree's src/, including each INCLUDE.
write() {
  local file=$tree/src/$1
  shift
  mkdir -p "$(dirname "$file")"
  printf '#pragma once\n' >"$file"
  printf '#include "%s"\n' "$@" >>"$file"
}
faults=0
expect() {
  local want=$1 pattern=$2 output status
  output=$(scripts/check-layers "$tree/src" 2>&1)
  status=$?
  if [[ $want == pass && $status -ne 0 ]] || [[ $want == fail && $status -eq 0 ]] ||
    ! grep -qE -- "$pattern" <<<"$output"; then
    printf 'expected the check to %s (%s); it said:\n%s\n' "$want" "$pattern" "$output"
    ((++faults))
  fi
}

write engine/clock.h
write shell/doors.h engine/clock.h
write live/stage.h shell/doors.h
write music/select.h live/stage.h
write music/deck/cell.cpp music/select.h live/stage.h
write app/doors.cpp music/deck/cell.h shell/doors.h
write music/deck/cell.h
expect pass '^$'

write story/reader.h music/select.h
write live/result/end.cpp story/reader.h
expect fail '^the features live, music, story need each other: live -> story -> music -> live$'
expect fail '^  src/live/result/end.cpp:2: "story/reader.h" \(live needs story\)$'
expect fail '^  src/music/select.h:2: "live/stage.h" \(music needs live\)$'
expect fail '^  src/music/deck/cell.cpp:3: "live/stage.h" \(music needs live\)$'
expect fail '^  src/story/reader.h:2: "music/select.h" \(story needs music\)$'
# A need inside the ring that its shortest loop leaves out is named too.
write music/deck/reader_cell.cpp story/reader.h
expect fail '^  and music needs story: src/music/deck/reader_cell.cpp:2: "story/reader.h"$'
rm "$tree/src/music/deck/reader_cell.cpp"

write live/result/end.cpp shell/doors.h
expect pass '^$'
write shell/doors.h live/stage.h
expect fail 'src/shell/doors.h:2: "live/stage.h" points upward from shell'

# A top-level header may include its own feature's private headers for that feature, but another
# feature that includes it is handed them, however many top-level headers lie between.
write shell/doors.h engine/clock.h
write shop/purchase/iap.h
write shop/purchase.h shop/purchase/iap.h
write shop/buy.h shop/purchase.h
write shop/list/cell.cpp shop/buy.h
expect pass '^$'
write room/top/buy_popup.h shop/buy.h
expect fail '^src/room/top/buy_popup.h:2: "shop/buy.h" hands on "shop/purchase.h" -> "shop/purchase/iap.h", private to shop$'
write shop/purchase.h engine/clock.h
expect pass '^$'

echo "$((11 - faults)) passed, $faults failed"
((faults == 0))
