#!/usr/bin/env bash
# The sweep gives the sends of a path on a page to the first journey that sends it there and does
# not refuse that path itself, nor spoil the game's files; a journey that does keeps only what no
# other journey sends there.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 2

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# The first journey refuses the tutorial's clears itself, with its own faults; the second plays
# the same tutorial as it is.
printf '%s\n' 'turned_away tutorial/clear' 'turned_away /Android/' >"$folder/refusals"
cat >"$folder/plan.all" <<'PLAN'
turned_away 0 /api/tutorial/clear 0 story 0
turned_away 0 /api/tutorial/clear 1 movie 0
turned_away 0 /api/tutorial/clear 2 movie 1
turned_away 0 /api/tutorial/clear 3 names 0
turned_away 0 /api/home/get 0 home 0
tutorial 0 /api/tutorial/clear 0 story 0
tutorial 0 /api/tutorial/clear 1 movie 0
tutorial 0 /api/tutorial/clear 2 movie 1
tutorial 0 /api/home/get 0 home 0
PLAN

faults=0 checks=0
# expect WANT LINE: whether the plan holds LINE.
expect() {
  ((++checks))
  if grep -qxF -- "$2" "$folder/plan"; then
    [[ $1 == holds ]] && return
  else
    [[ $1 == lacks ]] && return
  fi
  printf 'expected the plan to %s "%s"; it is:\n' "${1%s}" "$2"
  sed 's/^/  /' "$folder/plan"
  ((++faults))
}

awk -v refusals="$folder/refusals" -f scripts/sweep-plan.awk "$folder/plan.all" "$folder/plan.all" \
  >"$folder/plan"
# The clears that both send go to the journey that does not refuse them, the later send counted.
expect holds 'tutorial 0 /api/tutorial/clear 0 story 0'
expect holds 'tutorial 0 /api/tutorial/clear 2 movie 1'
expect lacks 'turned_away 0 /api/tutorial/clear 1 movie 0'
# What only the refusing journey sends stays with it, and what it does not refuse goes to the
# first that sends it.
expect holds 'turned_away 0 /api/tutorial/clear 3 names 0'
expect holds 'turned_away 0 /api/home/get 0 home 0'
expect lacks 'tutorial 0 /api/home/get 0 home 0'
# A sweep whose journeys refuse nothing themselves plans each on the first that sends it.
awk -v refusals=/dev/null -f scripts/sweep-plan.awk "$folder/plan.all" "$folder/plan.all" \
  >"$folder/plan"
expect holds 'turned_away 0 /api/tutorial/clear 1 movie 0'
expect lacks 'tutorial 0 /api/tutorial/clear 1 movie 0'

# A journey that spoils the game's own files, here in what it includes, goes its own way after it:
# what another journey sends goes to that one.
mkdir -p "$folder/journeys/common"
printf '%s\n' 'include common/spoil.steps' 'tap ガチャ' >"$folder/journeys/spoiler.steps"
printf '%s\n' 'remove path Local/Download/87' >"$folder/journeys/common/spoil.steps"
printf '%s\n' 'server fail gacha/draw code 100001' 'tap ガチャ' >"$folder/journeys/plain.steps"
for name in spoiler plain; do
  scripts/sweep-fails "$folder/journeys/$name.steps" | sed "s|^|$name |"
done >"$folder/refusals"
cat >"$folder/plan.all" <<'PLAN'
spoiler 0 /api/gacha/info 0 home 0
spoiler 0 /api/gacha/draw 0 gacha 0
spoiler 0 /api/present/list 0 home 0
plain 0 /api/gacha/info 0 home 0
plain 0 /api/gacha/draw 0 gacha 0
PLAN
awk -v refusals="$folder/refusals" -f scripts/sweep-plan.awk "$folder/plan.all" "$folder/plan.all" \
  >"$folder/plan"
expect holds 'plain 0 /api/gacha/info 0 home 0'
expect lacks 'spoiler 0 /api/gacha/info 0 home 0'
# Where both give way, the first keeps it; what only the spoiler sends stays with it.
expect holds 'spoiler 0 /api/gacha/draw 0 gacha 0'
expect holds 'spoiler 0 /api/present/list 0 home 0'

# A send that comes once the journey's own fault has struck its path would hold that fault back:
# it goes to another journey that makes it there as often before without one, or to none. Both
# refuse the path themselves, so the first that sends it is chosen.
printf '%s\n' 'visit_rooms room/visit/list_pages' 'decorate room/visit/list_pages' \
  >"$folder/refusals"
cat >"$folder/plan.all" <<'PLAN'
visit_rooms 0 /api/room/visit/list_pages 0 visit 0 0
visit_rooms 0 /api/room/visit/list_pages 1 visit 1 1
visit_rooms 0 /api/room/visit/list_pages 2 visit 2 1
decorate 0 /api/room/visit/list_pages 0 visit 0 0
decorate 0 /api/room/visit/list_pages 1 visit 1 0
PLAN
awk -v refusals="$folder/refusals" -f scripts/sweep-plan.awk "$folder/plan.all" "$folder/plan.all" \
  >"$folder/plan"
expect holds 'visit_rooms 0 /api/room/visit/list_pages 0 visit 0 0'
expect lacks 'decorate 0 /api/room/visit/list_pages 0 visit 0 0'
expect lacks 'visit_rooms 0 /api/room/visit/list_pages 1 visit 1 1'
expect holds 'decorate 0 /api/room/visit/list_pages 1 visit 1 0'
expect lacks 'visit_rooms 0 /api/room/visit/list_pages 2 visit 2 1'

echo "$((checks - faults)) passed, $faults failed"
((faults == 0))
