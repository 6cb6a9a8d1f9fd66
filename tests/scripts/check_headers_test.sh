#!/usr/bin/env bash
# The header check passes the C library's and the tree's own headers, and names the package of a
# header that only ./test installs.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 2

listing() { printf 'obj/a.o: #deps %s, deps mtime 1 (VALID)\n' "$#"; printf '    %s\n' "$@"; }
faults=0
expect() {
  local want=$1 pattern=$2 output status
  shift 2
  output=$(listing "$@" | scripts/check-headers - 2>&1)
  status=$?
  if [[ $want == pass && $status -ne 0 ]] || [[ $want == fail && $status -eq 0 ]] ||
    ! grep -qE "$pattern" <<<"$output"; then
    printf 'expected the check to %s (%s) for %s; it said:\n%s\n' "$want" "$pattern" "$*" "$output"
    ((++faults))
  fi
}

clang=/usr/lib/llvm-19/lib/clang/19/include
expect pass 'all come with' /usr/include/stdio.h "$clang/stddef.h" src/engine/core/bytes.h \
  /usr/bin/../lib/gcc/x86_64-linux-gnu/12/../../../../include/c++/12/vector
expect fail "sanitizer/asan_interface.h comes from libclang-rt-19-dev," \
  /usr/include/stdio.h "$clang/sanitizer/asan_interface.h"
expect fail 'gtest.h comes from libgtest-dev,' /usr/include/gtest/gtest.h
expect fail 'nowhere.h belongs to no package' /usr/include/nowhere.h

echo "$((4 - faults)) passed, $faults failed"
((faults == 0))
