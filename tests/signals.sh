#!/usr/bin/env bash
# Asks the real game to stop with SIGTERM, SIGINT and SIGHUP, as a shutdown, Ctrl+C or a closed terminal would, in
# each state that it can be in, and checks that within a few seconds it and every process that it made are gone, with
# the exit status and the words on stderr of that state, and that a save that could not be written stays as it was.
# Its stderr goes to a pipe and it has no terminal, as when a desktop menu starts it, so that a refusal shows a message
# box. It needs xdotool, xwininfo, python3, the X fonts of SDL's message box and a display of its own:
#   xvfb-run -a tests/signals.sh build/release/treadfall
set -euo pipefail
# Each game leads a process group of its own, as from a desktop menu, which also leaves SIGINT to it.
set -m

program=$1
folder=$(mktemp -d)
game=
trap 'kill -KILL -$game 2>/dev/null || true; rm -rf "$folder"' EXIT

# launch: starts a game on the save in $folder/save and sets $game. SIGXFSZ is ignored so that a write past a file size
# limit fails rather than ending the game: that limit is how a save becomes unwritable here, with no privilege. It would
# stop the game's stderr as well, were that a file, so stderr goes through a pipe to $folder/said.
launch() {
  rm -f "$folder/stderr" && mkfifo "$folder/stderr"
  cat "$folder/stderr" >"$folder/said" &
  reader=$!
  (trap '' XFSZ && SDL_AUDIODRIVER=none exec "$program" --data-dir "$folder/save" </dev/null 2>"$folder/stderr") &
  game=$!
}

window() { timeout 30 xdotool search --sync --onlyvisible --pid "$game"; }

# until_seen WHAT COMMAND...: waits for COMMAND to succeed.
until_seen() {
  local start=$SECONDS
  until "${@:2}" >/dev/null 2>&1; do
    ((SECONDS < start + 60)) || { echo "$1 never came" && cat "$folder/said" && exit 1; }
    sleep 0.2
  done
}

# rows [FOLDER]: the rows of the save in FOLDER, or in $folder/save, to tell that it stays as it was.
rows() {
  python3 -c 'import sqlite3, sys; print(list(sqlite3.connect(sys.argv[1]).execute(sys.argv[2])))' \
    "${1:-$folder/save}/save.db" "SELECT * FROM prefs ORDER BY key"
}

# A save from a player who has won stage 1, so that the title leads to the menu, which writes as it opens.
won_stage_1() {
  python3 - "$folder/save/save.db" <<'EOF'
import sqlite3, sys
from contextlib import closing
with closing(sqlite3.connect(sys.argv[1])) as db, db:
    db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
    db.executemany("INSERT INTO prefs VALUES(?, 1)", [(k,) for k in ("ClearTutorialmenu_stage_2",
        "ClearTutorialselect_equipment", "ClearTutorialmenu_stage3", "ClearTutorialbackup")])
    db.execute("INSERT INTO prefs VALUES('StageCurrent', 2)")
EOF
}

# close_window: what the window's close button does, through the window manager.
close_window() {
  python3 - "$(window)" <<'EOF'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class Message(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("rest", ctypes.c_long * 12)]
display = x.XOpenDisplay(None)
window = int(sys.argv[1])
message = Message(type=33, window=window, message_type=x.XInternAtom(display, b"WM_PROTOCOLS", 0), format=32)
message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(message))
x.XFlush(display)
EOF
}

# A message box waits: one of the game's own processes has a window.
box_shown() { [[ -n $(pgrep -P "$game") ]] && xwininfo -root -children | grep -q '"Treadfall"'; }

# Each state brings a new game to it, on a fresh save in $folder/save.
# Its check takes about half a second before the window opens.
checking() { launch && sleep 0.1; }
refused_box() {
  echo "timePort: abc" >"$folder/save/settings.yaml"
  launch && until_seen "the refusal's box" box_shown
}
title() { launch && window >/dev/null && sleep 1; }
playing() {
  title && xdotool key --window "$(window)" Return
  until_seen "a run" grep -q level_Play_Choose "$folder/save/analytics.jsonl"
  sleep 1
}
board_open() { playing && xdotool key --window "$(window)" Escape sleep 1; }
# A minimised window is an unmapped one; with no window manager nothing else minimises it.
minimised() { title && xdotool windowunmap --sync "$(window)" sleep 1; }
# Every write fails once the title shows; the menu then writes, and its write is retried each frame. The game keeps the
# save to itself, so what it holds then is read from a copy.
unsavable() {
  won_stage_1 && title
  prlimit --pid "$game" --fsize=0
  mkdir "$folder/kept" && sleep 0.5 && cp "$folder"/save/save.db{,-wal} "$folder/kept"
  rows "$folder/kept" >"$folder/before" && rm -r "$folder/kept"
  xdotool key --window "$(window)" Return
  until_seen "a failed write" grep -q "trying again" "$folder/said"
}
unsavable_box() { unsavable && close_window && until_seen "the box for what was not saved" box_shown; }

# stops STATE SIGNAL STATUS [SAID]: brings a game to STATE, sends SIGNAL, and checks that within 5 s the game and all
# of its processes are gone, that it ended with STATUS, and that it said the line SAID on stderr, or no error when
# there is none.
stops() {
  rm -rf "$folder/save" && mkdir "$folder/save"
  $1
  kill -"$2" "$game"
  local start=$SECONDS status=0
  # One that has ended stays a zombie until it is waited for; a process that it made stays in its group.
  until [[ $(ps -o stat= -p "$game") == Z* || -z $(ps -o stat= -p "$game") ]]; do
    ((SECONDS < start + 5)) || { echo "$1: SIG$2 did not end the game" && cat "$folder/said" && exit 1; }
    sleep 0.1
  done
  wait "$game" || status=$?
  until [[ -z $(pgrep -g "$game") ]]; do
    ((SECONDS < start + 5)) || { echo "$1: SIG$2 left $(pgrep -g "$game" | paste -sd ' ') running" && exit 1; }
    sleep 0.1
  done
  wait "$reader"
  if ((status != $3)); then echo "$1: SIG$2 ended the game with $status, not $3" && cat "$folder/said" && exit 1; fi
  if [[ -n ${4-} ]] && ! grep -qxF "treadfall: $4" "$folder/said"; then
    echo "$1: after SIG$2 the game did not say '$4'" && cat "$folder/said" && exit 1
  fi
  if [[ -z ${4-} ]] && grep -q '^error\|^treadfall:' "$folder/said"; then
    echo "$1: after SIG$2 the game said" && cat "$folder/said" && exit 1
  fi
  if [[ -f $folder/before ]]; then
    if [[ $(rows) != "$(cat "$folder/before")" ]]; then
      echo "$1: SIG$2 changed the save from" && cat "$folder/before" && rows && exit 1
    fi
    rm "$folder/before"
  fi
  echo "$1: SIG$2 ended it with $status"
}

refusal="$folder/save/settings.yaml:1: timePort: expected a whole number, found \"abc\""
for signal in TERM INT HUP; do
  number=$(kill -l "$signal")
  # Before a window, and while a box waits, a signal ends the game at once.
  stops checking "$signal" $((128 + number))
  stops refused_box "$signal" $((128 + number)) "$refusal"
  stops unsavable_box "$signal" $((128 + number)) "the latest progress could not be saved"
  # With a window, the game saves and ends; what it cannot save it says on stderr alone, with nobody to close a box.
  stops title "$signal" 0
  stops playing "$signal" 0
  stops board_open "$signal" 0
  stops minimised "$signal" 0
  stops unsavable "$signal" 1 "the latest progress could not be saved"
done
echo "SIGTERM, SIGINT and SIGHUP end the game in every state"
