# Chooses the journey whose sends of a path on a page the sweep refuses: the first that sends it
# there and does not make the server refuse that path itself, or else the first that sends it
# there. A journey that refuses a path itself goes its own way there, and would go astray before
# the sweep's refusal came. A send that comes once a fault of the chosen journey's own has struck
# its path would hold that fault back, and the journey would go astray: that send is taken from
# the first journey that makes it (the same path on the same page, as often before) without one,
# and from none where every journey has.
#
#   awk -v refusals=FILE -f scripts/sweep-plan.awk PLAN PLAN
#
# FILE has a line "JOURNEY PART" for each part of a path that a journey refuses itself. PLAN, read
# twice, has a line "JOURNEY LIFE PATH PASSES PAGE SENT STRUCK" for each request; out come those of
# the chosen journeys, each with how many times its journey sent that path on that page before.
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
  sent = counted[$1, $5, $3]++
  if ($7) heldBack[$1, $5, $3, sent] = 1
  else if (!(($5, $3, sent) in free)) free[$5, $3, sent] = $1
  if (!(($5, $3) in first)) first[$5, $3] = $1
  if (!(($5, $3) in chosen) && !refusesItself($1, $3)) chosen[$5, $3] = $1
  next
}

{
  sent = recounted[$1, $5, $3]++
  journey = (($5, $3) in chosen) ? chosen[$5, $3] : first[$5, $3]
  if (($5, $3, sent) in free && (journey, $5, $3, sent) in heldBack) journey = free[$5, $3, sent]
  if (journey == $1 && !(($1, $5, $3, sent) in heldBack)) { $6 = sent; print }
}
