#!/usr/bin/env python3
"""Times the real game from its launch until a picture is on the screen of an X server of its own (Xvfb).

    tools/bench/launch.py build/release/treadfall
"""
import json
import mmap
import os
import statistics
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1920, 1080
LAUNCHES = 7
PATIENCE_SECONDS = 30


def shows_picture(screen):
    """Whether the middle row has more colours than an empty window and the desktop round it."""
    row = len(screen) - HEIGHT // 2 * WIDTH * 4
    return len(set(memoryview(screen[row : row + WIDTH * 4]).cast("I"))) > 8


def wait_until(condition):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not condition():
        if time.monotonic() > deadline:
            sys.exit("the screen did not change")
        time.sleep(0.002)


def launch_ms(program, folder, display, screen):
    wait_until(lambda: not shows_picture(screen))
    began = time.monotonic()
    environment = {**os.environ, "DISPLAY": display, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
    with subprocess.Popen([program, "--data-dir", folder], env=environment) as game:
        try:
            wait_until(lambda: shows_picture(screen))
            return round((time.monotonic() - began) * 1000)
        finally:
            game.terminate()


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        server = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder]
        with subprocess.Popen(server, stdout=subprocess.PIPE, text=True) as xvfb:
            try:
                display = ":" + xvfb.stdout.readline().strip()
                with open(f"{folder}/Xvfb_screen0", "rb") as file:
                    screen = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
                times = [launch_ms(program, folder, display, screen) for _ in range(LAUNCHES)]
            finally:
                xvfb.terminate()
    print(json.dumps({"launchMsMedian": statistics.median(times), "launchMs": times}))


if __name__ == "__main__":
    main(sys.argv[1])
