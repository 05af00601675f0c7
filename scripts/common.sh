# shellcheck shell=bash
# What scripts/play, scripts/test and .ci/run share.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing [PACKAGE...]: those of packages.txt, and any more that are named.
install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that the equivalents of scripts/packages.txt are installed." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $(grep -v '^#' "$root/scripts/packages.txt") "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  echo "Installing missing packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build_preset PRESET [TARGET]: says nothing when everything is built already.
build_preset() {
  local folder=$root/build/$1
  [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING
  cmake --build "$folder" --target "${2:-all}" |
    { grep -vx -e 'ninja: no work to do.' -e '\[0/[0-9]*\] Re-checking globbed directories\.\.\.' || true; }
}

# test_preset PRESET [CTEST OPTION...]
test_preset() {
  (cd "$root" && ctest --parallel "$(nproc)" --no-tests=error --preset "$@")
}
