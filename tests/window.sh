#!/usr/bin/env bash
# Runs the real program in a real window: with no sound device, and after being squeezed to a pixel and then stretched
# wide, a mouse click on Play must begin stage 1, and asking it to quit must end it cleanly.
# It needs xdotool and a display of its own: xvfb-run -a tests/window.sh build/release/treadfall
set -euo pipefail

folder=$(mktemp -d)
SDL_AUDIODRIVER=none "$1" --data-dir "$folder" 2>"$folder/log" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; cat "$folder/log"; rm -rf "$folder"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name Treadfall)
xdotool windowsize "$window" 1 1 sleep 1 windowmove "$window" 0 0 windowsize "$window" 1200 240 sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"

until grep -qs level_Play_Choose "$folder/analytics.jsonl"; do
  ((SECONDS < 90)) || { echo "clicking Play began no run" && exit 1; }
  xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 87 / 100)) click 1
  sleep 1
done

kill -TERM $game
wait $game
if grep -q '^error' "$folder/log"; then exit 1; fi
grep -q "playing without sound" "$folder/log"
echo "the window works"
