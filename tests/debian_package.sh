#!/usr/bin/env bash
# Checks the .deb that `cpack --config BUILD/CPackConfig.cmake` made. No package may be made when what it depends on
# cannot be worked out, for such a package installs and then cannot start. The package itself is installed with apt
# into a bare Debian 12 (debootstrap's minbase, and then only what the package asks for) and started there: its
# version, and tests/window.sh in a real window. It needs root, debootstrap, the Debian mirror and what window.sh needs:
#   tests/debian_package.sh build/release
set -euo pipefail
((EUID == 0)) || exec sudo "$0" "$@"

build=$(realpath "$1")
tests=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d)
trap 'umount "$folder/root/proc" 2>/dev/null; rm -rf --one-file-system "$folder"' EXIT

# refused WHY FILE [VARIABLE=VALUE...]: with FILE hidden, as if its package were not installed, and with these
# variables, cpack must make no package and must say why.
refused() {
  # shellcheck disable=SC2016 # the inner shell expands them
  if unshare --mount sh -c 'mount --bind /dev/null "$0" && exec "$@"' "$2" env "${@:3}" \
    cpack --config "$build/CPackConfig.cmake" -B "$folder/refused" >"$folder/said" 2>&1 ||
    compgen -G "$folder/refused/*.deb" >/dev/null ||
    ! grep -q "cannot be worked out, so no package is made" "$folder/said"; then
    echo "$1, yet cpack made a package or did not say why:" && cat "$folder/said" && exit 1
  fi
}
box2d=$(ldd "$build/treadfall" | awk '/libbox2d/ { print $3 }')
mkdir "$folder/lib" && cp "$box2d" "$folder/lib/"
refused "without dpkg-dev" "$(command -v dpkg-shlibdeps)"
refused "with a libbox2d of no package" "$(realpath "$box2d")" LD_LIBRARY_PATH="$folder/lib"
echo "no package is made when what it depends on cannot be worked out"

package=$(echo "$build"/treadfall_*.deb)
# A fresh root each time, from a copy of the first one that debootstrap made, which takes half a minute.
root=$folder/root bare=$build/bare-debian.tar
if [[ ! -f $bare ]]; then
  debootstrap --variant=minbase bookworm "$folder/bare" >"$folder/said" || { cat "$folder/said" && exit 1; }
  tar -C "$folder/bare" -cf "$bare.part" . && mv "$bare.part" "$bare"
fi
mkdir "$root" && tar -C "$root" -xf "$bare"
cp "$package" "$root/tmp/"
mount -t proc proc "$root/proc"
chroot "$root" env DEBIAN_FRONTEND=noninteractive sh -c \
  "apt-get update && apt-get install -y --no-install-recommends /tmp/$(basename "$package")" >"$folder/said" 2>&1 ||
  { cat "$folder/said" && exit 1; }
chroot "$root" treadfall --version

# The game runs in the bare root and sees its own folders; the display is the abstract socket of Xvfb, which a chroot
# shares, and window.sh's folders lie in the root's /tmp, named here by their path inside it.
cat >"$folder/treadfall" <<EOF
#!/usr/bin/env bash
XAUTHORITY=\${XAUTHORITY#"$root"} exec chroot "$root" /usr/bin/treadfall "\${@/#"$root"/}"
EOF
chmod +x "$folder/treadfall"
(cd / && TMPDIR=$root/tmp xvfb-run -a -f "$root/tmp/Xauthority" "$tests/window.sh" "$folder/treadfall")
echo "the package installs and plays on a bare Debian 12"
