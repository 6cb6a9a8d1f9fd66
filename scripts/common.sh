# What the project's commands share. Source it from the project's root.

say() { printf '\033[1;35m==>\033[0m %s\n' "$*" >&2; }

fail() {
  printf '%s: %s\n' "$(basename "$0")" "$*" >&2
  exit 2
}

# wanted_packages [GROUP]: the basic packages and GROUP's, one a line.
wanted_packages() {
  sed -E "s/^${1:-none}://; /^(#|[a-z]+:)/d" scripts/packages.txt | tr -s ' ' '\n' | sed '/^$/d'
}

# install_packages [GROUP]: installs what is missing of the basic packages and of GROUP's.
install_packages() {
  local wanted installed missing=() as_root=()
  wanted=$(wanted_packages "${1:-}")
  # shellcheck disable=SC2086
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null || true)
  for package in $wanted; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  command -v apt-get >/dev/null || fail "this needs Debian 12, for the packages ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"}
}

# read_ready_line FD PID SECONDS: reads into `ready_line` the first line that the process PID writes
# to FD. When the process ends without one, or says nothing for SECONDS, it is stopped and this fails.
read_ready_line() {
  local fd=$1 pid=$2 seconds=$3 status=0
  IFS= read -r -t "$seconds" -u "$fd" ready_line || status=$?
  ((status == 0)) && return 0
  kill -TERM "$pid" 2>/dev/null || true
  ((status > 128)) || fail "the server did not start"
  fail "the server has not said in ${seconds} s that it is ready, so it is stopped; what it said, if anything, is above"
}
