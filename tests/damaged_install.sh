#!/usr/bin/env bash
# Damages copies of an installed game in the ways that a broken download, a full disk or a stray link would, and
# checks that each is refused at launch, before any window or scene opens: a plain exit code of 1 and one message that
# names every damaged file once, with what is wrong with it, and nothing else. It needs no display:
#   tests/damaged_install.sh build/unpacked/usr/bin/treadfall [OPENED...]
# Each OPENED file lists shipped files that the game opened (`playtest --list-opened`); each of them, deleted, must be
# named as missing, so that no file that the game needs can escape the check.
set -euo pipefail

program=$(realpath "$1")
installed=$(dirname "$(dirname "$program")")
shipped=$installed/share/treadfall
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
copy=$folder/copy
save=$folder/save

fresh_copy() {
  rm -rf "$copy" "$save"
  mkdir -p "$copy/bin" "$copy/share" "$save"
  cp "$program" "$copy/bin/"
  cp -r "$shipped" "$copy/share/"
}

# Starts the copy. A launch that hangs or grows without end is a failure too.
launch() {
  local status=0
  (ulimit -v 8388608 && exec timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=none \
    "$copy/bin/$(basename "$program")" --data-dir "$save") >/dev/null 2>"$folder/said" || status=$?
  return $status
}

# refused DAMAGE EXPECTED...: damages a fresh copy with the shell command DAMAGE (run in its share/treadfall, with the
# data folder in $save) and checks that the game says the EXPECTED lines and no others, after the line that says that
# its files are damaged when the damage lies among them.
refused() {
  local status=0 lines=$(($# - 1))
  fresh_copy
  (cd "$copy/share/treadfall" && eval "$1")
  launch || status=$?
  if grep -q "files in $copy/share/treadfall are damaged" "$folder/said"; then lines=$((lines + 1)); fi
  if ((status != 1 || $(wc -l <"$folder/said") != lines)); then
    echo "after '$1' the game ended with $status, saying:" && cat "$folder/said" && exit 1
  fi
  for line in "${@:2}"; do
    grep -qxF "$line" "$folder/said" || { echo "after '$1' the game did not say '$line':" && cat "$folder/said" && exit 1; }
  done
}

hero=content/heroes/base.yaml
mass=$(grep -n -m1 'mass: [0-9]' "$shipped/$hero" | cut -d: -f1)
settings=content/settings.yaml
port=$(grep -n -m1 '^timePort:' "$shipped/$settings" | cut -d: -f1)
mapfile -t pages < <(cd "$shipped" && ls atlas/*.page)
page=${pages[0]}
size=$(stat -c %s "$shipped/$page")
lang=content/language/LanguageAssets.yaml
gifts=content/gifts.yaml
hadad=$(grep -n -m1 'with: {icon: heroes/hadad/icon}' "$shipped/$gifts" | cut -d: -f1)
portraits=$(grep -n 'extends: ui/gifts/portrait' "$shipped/$gifts" | cut -d: -f1 | sed "s|^|$gifts:|" | paste -sd,)
boss=content/bosses/boss11.yaml
speed=$(grep -n -m1 'speed: [0-9]' "$shipped/$boss" | cut -d: -f1)

refused "rm content/scenes/GamePlay.yaml" "content/scenes/GamePlay.yaml: missing"
refused "rm content/online/advert_card.yaml" "content/online/advert_card.yaml: missing"
refused "rm content/ui/gifts/portrait.yaml" "content/ui/gifts/portrait.yaml: missing, named by ${portraits//,/, }"
refused "rm $hero && mkdir $hero" "$hero: a folder"
refused "rm $hero && mkfifo $hero" "$hero: not a regular file"
refused "rm $settings && ln -s /dev/zero $settings" "$settings: not a regular file"
refused "sed -i '${mass}s/mass: [0-9.]*/mass: heavy/' $hero" "$hero:$mass: mass: expected a number, found \"heavy\""
refused "sed -i '${port}s/timePort: .*/timePort: 70000/' $settings" \
  "$settings:$port: timePort: expected a port from 1 to 65535, found \"70000\""
refused "sed -i '${hadad}s|with: {icon: heroes/hadad/icon}|with: [icon, heroes/hadad/icon]|' $gifts" \
  "$gifts:$hadad: with: expected a map of arguments, found a list"
refused "rm content/language/menu.tsv" "content/language/menu.tsv: missing, named by $lang"
refused "rm content/language/menu.tsv && mkdir content/language/menu.tsv" "content/language/menu.tsv: a folder"
refused "rm atlas/index.txt" "atlas/index.txt: missing"
refused "truncate -s 1000 $page && rm ${pages[1]}" "$page: cut short at 1000 of $size bytes" \
  "${pages[1]}: missing, named by atlas/index.txt"
refused "head -c 4096 /dev/zero >>$page" "$page: $((size + 4096)) bytes, longer than the $size that it should be"
refused "rm $page && mkfifo $page" "$page: not a regular file"
refused "rm fonts/Roboto-Bold.ttf && echo no font >fonts/Roboto-Black.ttf" "fonts/Roboto-Bold.ttf: missing" \
  "fonts/Roboto-Black.ttf: not a font that can be read: Couldn't load font file"
refused "rm fonts/Roboto-Bold.ttf && ln -s /dev/zero fonts/Roboto-Bold.ttf" "fonts/Roboto-Bold.ttf: not a regular file"
refused "rm audio/music/menu_soundTrack.ogg" "audio/music/menu_soundTrack.ogg: missing"
refused "head -c 3000 /dev/urandom >audio/effects/click_ui.ogg" "audio/effects/click_ui.ogg: not an Ogg Vorbis sound"
refused "echo no picture >flags/vn.png" "flags/vn.png: not a PNG picture"
refused "rm -r flags" "flags: missing"
refused "mkdir $save/settings.yaml" "treadfall: $save/settings.yaml: a folder"
refused "ln -s /dev/zero $save/settings.yaml" "treadfall: $save/settings.yaml: not a regular file"
refused "mkfifo $save/settings.yaml" "treadfall: $save/settings.yaml: not a regular file"
# mixed DAMAGE EXPECTED...: as refused, with a bad value in a boss beside the damage, which must be named too, while
# nothing that merely follows from the damage may be said.
mixed() {
  refused "sed -i '${speed}s/speed: [0-9.]*/speed: fast/' $boss && $1" "${@:2}" \
    "$boss:$speed: speed: expected a number, found \"fast\""
}
mixed "rm content/language/menu.tsv" "content/language/menu.tsv: missing, named by $lang"
mixed "rm content/ui/gifts/portrait.yaml" "content/ui/gifts/portrait.yaml: missing, named by ${portraits//,/, }"
mixed "rm content/engine/layers.yaml" "content/engine/layers.yaml: missing"
mixed "rm atlas/index.txt" "atlas/index.txt: missing"
mixed "rm audio/effects/click_ui.ogg" "audio/effects/click_ui.ogg: missing"
mixed "rm $hero && mkdir $hero" "$hero: a folder"
mixed "rm $hero && mkfifo $hero" "$hero: not a regular file"
mixed "echo 'mass: [' >$hero" "$hero:2: expected valid YAML: end of sequence flow not found"
mixed "echo 'textAssets: [' >$lang" "$lang:2: expected valid YAML: end of sequence flow not found"
mixed "truncate -s 1000 $page" "$page: cut short at 1000 of $size bytes"
mixed "head -c 4096 /dev/zero >>$page" "$page: $((size + 4096)) bytes, longer than the $size that it should be"
mixed "head -c 3000 /dev/urandom >audio/effects/click_ui.ogg" "audio/effects/click_ui.ogg: not an Ogg Vorbis sound"
mixed "echo no font >fonts/Roboto-Black.ttf" "fonts/Roboto-Black.ttf: not a font that can be read: Couldn't load font file"
if ((EUID != 0)); then
  mixed "chmod 000 $hero" "$hero: unreadable: Permission denied"
  refused "chmod 000 $page" "$page: unreadable: Permission denied"
  refused "touch $save/settings.yaml && chmod 000 $save/settings.yaml" \
    "treadfall: $save/settings.yaml: unreadable: Permission denied"
fi
echo "a damaged install is refused, with every damaged file named"

(($# > 1)) || exit 0
# sweep LIST: in a copy of its own, deletes each listed file in turn and checks that the launch names it as missing. A
# sound that content names may lie in either folder of sounds.
sweep() {
  folder=$(mktemp -d -p "$folder") copy=$folder/copy save=$folder/save
  fresh_copy
  while read -r file; do
    mv "$copy/share/treadfall/$file" "$folder/aside"
    launch || true
    mv "$folder/aside" "$copy/share/treadfall/$file"
    stem=$(basename "$file" .ogg)
    if ! grep -qE "^(${file//./\\.}|audio/\*/${stem//./\\.}\.ogg): missing" "$folder/said"; then
      echo "without $file the game did not say that it is missing:" && cat "$folder/said" && return 1
    fi
  done <"$1"
}

sort -u "${@:2}" >"$folder/opened"
split -n r/3 "$folder/opened" "$folder/part."
workers=()
for part in "$folder"/part.*; do
  sweep "$part" &
  workers+=($!)
done
for worker in "${workers[@]}"; do wait "$worker"; done
echo "each of the $(wc -l <"$folder/opened") files that the game opened is named when it is missing"
