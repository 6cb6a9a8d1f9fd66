# Chooses the journey whose sends of a path on a page the sweep refuses: the first that sends it
# there and does not make the server refuse that path itself, or else the first that sends it
# there. A journey that refuses a path itself goes its own way there, and would go astray before
# the sweep's refusal came.
#
#   awk -v refusals=FILE -f scripts/sweep-plan.awk PLAN PLAN
#
# FILE has a line "JOURNEY PART" for each part of a path that a journey refuses itself. PLAN, read
# twice, has a line "JOURNEY LIFE PATH PASSES PAGE SENT" for each request; out come those of the
# chosen journeys, each with how many times its journey sent that path on that page before.
BEGIN {
  while ((getline line < refusals) > 0) {
    split(line, words, " ")
    refused[words[1]] = refused[words[1]] " " words[2]
  }
}

function refusesItself(journey, path,   parts, count, i) {
  count = split(refused[journey], parts, " ")
  for (i = 1; i <= count; ++i) if (index(path, parts[i])) return 1
  return 0
}

FNR == 1 { ++pass }

pass == 1 {
  if (!(($5, $3) in first)) first[$5, $3] = $1
  if (!(($5, $3) in chosen) && !refusesItself($1, $3)) chosen[$5, $3] = $1
  next
}

{
  journey = (($5, $3) in chosen) ? chosen[$5, $3] : first[$5, $3]
  if (journey == $1) { $6 = sent[$5, $3]++; print }
}
