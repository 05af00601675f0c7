#!/usr/bin/env bash
# Runs the real program in a real window with no sound device. On a new save, after being squeezed to a pixel and then
# stretched wide, a mouse click on Play must begin stage 1; on a save that won stage 1, a mouse drag of the music
# slider in the menu must reach the save. Asking it to quit must end it cleanly each time.
# It needs xdotool, python3 and a display of its own: xvfb-run -a tests/window.sh build/release/treadfall
set -euo pipefail

program=$1
folder=$(mktemp -d)
game=
trap 'kill -KILL $game 2>/dev/null || true; cat "$folder"/*/log; rm -rf "$folder"' EXIT

# launch NAME: starts the game on the save in $folder/NAME and sets $game and $window.
launch() {
  mkdir -p "$folder/$1"
  SDL_AUDIODRIVER=none "$program" --data-dir "$folder/$1" 2>"$folder/$1/log" &
  game=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game)
}

# quit NAME: ends the game as a desktop would and checks that it said nothing wrong.
quit() {
  kill -TERM $game
  wait $game
  if grep -q '^error' "$folder/$1/log"; then exit 1; fi
  grep -q "playing without sound" "$folder/$1/log"
}

# save NAME [KEY=VALUE...]: writes plain entries into the save and prints the saved music volume.
save() {
  python3 - "$folder/$1/save.db" "${@:2}" <<'EOF'
import base64, sqlite3, struct, sys
from contextlib import closing
with closing(sqlite3.connect(sys.argv[1])) as db, db:
    db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")
    db.executemany("REPLACE INTO prefs VALUES(?, ?)", [(k, int(v)) for k, v in (a.split("=") for a in sys.argv[2:])])
    row = db.execute("SELECT value FROM prefs WHERE key = ?", (base64.b64encode(b"VolumeMusic").decode(),)).fetchone()
    volume = struct.unpack("<f", bytes((b - 0xAA - i) % 256 for i, b in enumerate(base64.b64decode(row[0]))))[0] if row else 1
    print("full" if volume > 0.99 else f"{volume:.0%}")
EOF
}

# move X Y: puts the mouse at these shares of the window's width and height.
move() { xdotool mousemove --window "$window" $((WIDTH * $1 / 100)) $((HEIGHT * $2 / 100)); }

launch click
xdotool windowsize "$window" 1 1 sleep 1 windowmove "$window" 0 0 windowsize "$window" 1200 240 sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
until grep -qs level_Play_Choose "$folder/click/analytics.jsonl"; do
  ((SECONDS < 90)) || { echo "clicking Play began no run" && exit 1; }
  move 50 87 && xdotool click 1
  sleep 1
done
quit click

# Stage 1 won and the menu's lessons done, in the plain form that older saves used.
mkdir -p "$folder/drag"
save drag StageCurrent=2 ClearTutorialmenu_stage_2=1 ClearTutorialselect_equipment=1 ClearTutorialmenu_stage3=1 \
  ClearTutorialbackup=1 >/dev/null
launch drag
# Small enough for the default screen of xvfb-run, and shaped like a phone.
xdotool windowmove "$window" 0 0 windowsize "$window" 270 480 sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
start=$SECONDS
until grep -qs DateTimeTarget "$folder/drag/save.db-wal" "$folder/drag/save.db"; do
  ((SECONDS < start + 60)) || { echo "clicking Play did not open the menu" && exit 1; }
  move 50 87 && xdotool click 1
  sleep 1
done
until [[ $(save drag) != full ]]; do
  ((SECONDS < start + 120)) || { echo "dragging the music slider changed nothing" && exit 1; }
  # Away with the daily gift, then the settings and a slow drag of the music knob to the left.
  xdotool key --window "$window" Escape sleep 1
  move 92 13 && xdotool click 1 sleep 1.5
  move 85 30 && xdotool mousedown 1 sleep 0.2
  for x in 75 60 45 30; do move $x 30 && sleep 0.1; done
  xdotool mouseup 1 sleep 1
done
quit drag
echo "the window works: a click began a run and a drag set the music to $(save drag)"
