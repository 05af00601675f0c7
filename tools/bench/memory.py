#!/usr/bin/env python3
"""Peak resident memory of the real game drawing in software, on the routes that every player takes.

    tools/bench/memory.py build/release/treadfall [--route menu|run] [--times 3] [--screen 1920x1080] [--shot FILE]

It starts an X server of its own (Xvfb) and the game with Mesa's software renderer, clicks as a player would, and
reads the peak resident memory (VmHWM in /proc/PID/status) at the end of the route:

- menu: a save that won the first stage, on a new day: Play on the title screen leads into the menu, where the daily
  gift opens; read 8 s after the menu was saved.
- run: a fresh save: Play on the title screen leads into the first stage; read 25 s after the run began.
"""
import argparse
import base64
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import time
from contextlib import closing
from pathlib import Path

PATIENCE_SECONDS = 90
# Stage 1 won and the menu's lessons done, in the plain form that older saves used.
PAST_FIRST_STAGE = {"StageCurrent": 2, "StarStage1": 1} | {
    f"ClearTutorial{name}": 1 for name in ("menu_stage_2", "select_equipment", "menu_stage3", "backup")
}


def wait_until(condition, what, act=lambda: None):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"{what} did not happen")
        act()
        time.sleep(1)


def status(pid, field):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1]) // 1024
    return 0


def save_holds(folder, key):
    scrambled = base64.b64encode(key.encode())
    return any(scrambled in file.read_bytes() or key.encode() in file.read_bytes() for file in folder.glob("save.db*"))


def one_route(program, route, display, shot):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        if route == "menu":
            with closing(sqlite3.connect(folder / "save.db")) as save, save:
                save.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
                save.executemany("INSERT INTO prefs VALUES(?, ?)", PAST_FIRST_STAGE.items())
        environment = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy", "LIBGL_ALWAYS_SOFTWARE": "1"}
        with subprocess.Popen([program, "--data-dir", folder], env=environment, stderr=subprocess.DEVNULL) as game:
            try:
                found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid)],
                                       env=environment, capture_output=True, text=True, timeout=PATIENCE_SECONDS)
                window = found.stdout.split()[0]
                geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=environment,
                                          capture_output=True, text=True).stdout
                size = dict(line.split("=") for line in geometry.split())
                play = [str(int(size["WIDTH"]) // 2), str(int(size["HEIGHT"]) * 87 // 100)]

                def click():
                    subprocess.run(["xdotool", "mousemove", "--window", window, *play, "click", "1"], env=environment)

                if route == "menu":
                    wait_until(lambda: save_holds(folder, "DateTimeTarget"), "the menu", click)
                    time.sleep(8)
                else:
                    analytics = folder / "analytics.jsonl"
                    began = lambda: analytics.exists() and "level_Play_Choose" in analytics.read_text()
                    wait_until(began, "the run", click)
                    time.sleep(25)
                measured = {"peakMb": status(game.pid, "VmHWM"), "residentMb": status(game.pid, "VmRSS"),
                            "window": f"{size['WIDTH']}x{size['HEIGHT']}"}
                if shot:
                    subprocess.run(["import", "-window", "root", shot], env=environment, check=True)
                return measured
            finally:
                game.terminate()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--route", choices=("menu", "run"), default="menu")
    parser.add_argument("--times", type=int, default=3)
    parser.add_argument("--screen", default="1920x1080")
    parser.add_argument("--shot", help="a picture of the screen at the end of the last route, as FILE.png")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        server = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{arguments.screen}x24", "-fbdir", folder]
        with subprocess.Popen(server, stdout=subprocess.PIPE, text=True) as xvfb:
            try:
                display = ":" + xvfb.stdout.readline().strip()
                runs = [one_route(arguments.program, arguments.route, display, arguments.shot) for _ in range(arguments.times)]
            finally:
                xvfb.terminate()
    print(json.dumps({"route": arguments.route, "screen": arguments.screen,
                      "peakMb": [run["peakMb"] for run in runs], "residentMb": [run["residentMb"] for run in runs],
                      "window": runs[0]["window"]}))


if __name__ == "__main__":
    main()
