#!/usr/bin/env bash
# Damages copies of an installed game in the ways that a broken download or a full disk would, and checks that each is
# refused at launch, before any window or scene opens: a plain exit code of 1 and one message that names every
# damaged file and what is wrong with it. It needs no display: tests/damaged_install.sh build/unpacked/usr/bin/treadfall
set -euo pipefail

program=$(realpath "$1")
installed=$(dirname "$(dirname "$program")")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# refused DAMAGE EXPECTED...: damages a fresh copy with the shell command DAMAGE (run in its share/treadfall) and
# checks that the game refuses it with a message holding every EXPECTED line.
refused() {
  local copy=$folder/copy status=0
  rm -rf "$copy" "$folder/save"
  mkdir -p "$copy/bin" "$copy/share"
  cp "$program" "$copy/bin/"
  cp -r "$installed/share/treadfall" "$copy/share/"
  (cd "$copy/share/treadfall" && eval "$1")
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=none "$copy/bin/$(basename "$program")" --data-dir "$folder/save" \
    >/dev/null 2>"$folder/said" || status=$?
  if ((status != 1)) || ! grep -q "files in $copy/share/treadfall are damaged" "$folder/said"; then
    echo "after '$1' the game ended with $status, saying:" && cat "$folder/said" && exit 1
  fi
  for line in "${@:2}"; do
    grep -qxF "$line" "$folder/said" || { echo "after '$1' the game did not say '$line':" && cat "$folder/said" && exit 1; }
  done
}

refused "rm content/scenes/GamePlay.yaml" "content/scenes/GamePlay.yaml: missing"
hero=content/heroes/base.yaml
mass=$(grep -n -m1 'mass: [0-9]' "$installed/share/treadfall/$hero" | cut -d: -f1)
refused "sed -i '${mass}s/mass: [0-9.]*/mass: heavy/' $hero" "$hero:$mass: mass: expected a number, found \"heavy\""
settings=content/settings.yaml
refused "echo 'timePort: soon' >>$settings" \
  "$settings:$(($(wc -l <"$installed/share/treadfall/$settings") + 1)): timePort: expected a whole number, found \"soon\""
mapfile -t pages < <(cd "$installed/share/treadfall" && ls atlas/*.page)
refused "truncate -s 1000 ${pages[0]} && rm ${pages[1]}" \
  "${pages[0]}: cut short at 1000 of $(stat -c %s "$installed/share/treadfall/${pages[0]}") bytes" \
  "${pages[1]}: missing"
refused "rm fonts/Roboto-Bold.ttf && echo no font >fonts/Roboto-Black.ttf" "fonts/Roboto-Bold.ttf: missing" \
  "fonts/Roboto-Black.ttf: not a font that can be read: Couldn't load font file"
echo "a damaged install is refused, with every damaged file named"
