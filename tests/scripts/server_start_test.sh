#!/usr/bin/env bash
# ./run takes the server's first line, says so when the server ends without one, and stops a server
# that says nothing rather than wait for it for ever.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 2
source scripts/common.sh

faults=0
# expect WANT PATTERN SERVER...: starts SERVER as ./run starts the server, with a second to say that
# it is ready.
expect() {
  local want=$1 pattern=$2 output status
  shift 2
  output=$(
    exec 2>&1 {server}< <(exec "$@")
    pid=$!
    (read_ready_line "$server" "$pid" 1 && echo "ready: $ready_line")
    started=$?
    sleep 0.2
    if kill -0 "$pid" 2>/dev/null && ((started != 0)); then echo "still running"; fi
    exit "$started"
  )
  status=$?
  if [[ $want == pass && $status -ne 0 ]] || [[ $want == fail && $status -eq 0 ]] ||
    ! grep -qE -- "$pattern" <<<"$output" || grep -q 'still running' <<<"$output"; then
    printf 'expected the start to %s (%s) for %s; it said:\n%s\n' "$want" "$pattern" "$*" "$output"
    ((++faults))
  fi
}

expect pass '^ready: Listening on http://127.0.0.1:1$' bash -c 'echo "Listening on http://127.0.0.1:1"'
expect fail 'did not start' bash -c 'echo "no content" >&2; exit 1'
expect fail 'has not said in 1 s that it is ready, so it is stopped' sleep 30

echo "$((3 - faults)) passed, $faults failed"
((faults == 0))
