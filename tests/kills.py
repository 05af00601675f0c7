#!/usr/bin/env python3
"""Kills the real game while a mouse claims gifts and buys in the shop, and audits the save after every kill.

Each kill follows a write to the save within a frame, which is where a trade that took two writes would be torn.
It needs xdotool and a display of its own: xvfb-run -a tests/kills.py build/release/treadfall 100
"""

import base64
import json
import os
import random
import shutil
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
from collections import Counter
from contextlib import closing
from pathlib import Path

# What each trade does to gold, gems and the number of items.
GIFT = (6000, 300, 1)
GOLD_PACK = (2000, -60, 0)
TEN_CHESTS = (0, -2340, 10)
GIFT_DAY = 7

# Places in the window, as shares of its size from the top left.
CLAIM = (0.5, 0.72)
SHOP_TAB = (0.08, 0.95)
GOLD_COUNTER = (0.5, 0.04)
BUY_GOLD = (0.18, 0.83)
BUY_CHESTS = (0.81, 0.61)
LEAVE_CHESTS = (0.5, 0.82)

# Stage 1 won, and the menu's lessons done so that none of them covers the shop.
LESSONS = ("menu_stage_2", "select_equipment", "menu_stage3", "backup")
# Claimed already: the quests that a launch, the gifts or the trades fill. Two to claim would open the quests board over
# the daily gift, where it takes the claim tap.
QUESTS = ("dailyLogin", "dailySpendGems", *(f"generalGems{gems}" for gems in (500, 2000, 10000)),
          *(f"generalEquipment{rank}" for rank in range(1, 6)), "heroesHeroes2", "heroesDrones1")
FIRST_SAVE = ({"Gem": 5_000_000, "StageCurrent": 2, "StarStage1": 1} | {f"ClearTutorial{name}": 1 for name in LESSONS}
              | {f"ClaimedQuest{quest}": 1 for quest in QUESTS})
SCRAMBLE = 0xAA
PATIENCE_SECONDS = 12
FRAME_SECONDS = 1 / 60


def scrambled(key):
    return base64.b64encode(key.encode()).decode()


def number(rows, key):
    if scrambled(key) not in rows:
        return rows.get(key, 0)
    raw = bytes((byte - SCRAMBLE - i) % 256 for i, byte in enumerate(base64.b64decode(rows[scrambled(key)])))
    return int(struct.unpack("<f", raw)[0])


def edit(folder, values, erased=()):
    with closing(sqlite3.connect(folder / "save.db")) as save, save:
        save.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")
        save.executemany("DELETE FROM prefs WHERE key = ?", [(key,) for key in (*erased, *map(scrambled, values))])
        save.executemany("REPLACE INTO prefs VALUES(?, ?)", values.items())


def read(folder):
    """Reads a copy, so that the game itself meets what the kill left behind."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(folder, copy, dirs_exist_ok=True)
        with closing(sqlite3.connect(Path(copy) / "save.db")) as save:
            require(save.execute("PRAGMA integrity_check").fetchone() == ("ok",), "the save is damaged")
            return dict(save.execute("SELECT key, value FROM prefs"))


def holdings(rows):
    items = [kind.removeprefix("ListEquipment") + item
             for kind in rows if kind.startswith("ListEquipment") for item in json.loads(rows[kind])]
    require(all(number(rows, "RankEquipment" + item) > 0 for item in items), "an item has no rank")
    return number(rows, "Gold"), number(rows, "Gem"), len(items)


def audit(before, after):
    """Explains the change as whole trades."""
    gifts = number(after, "DayClaimDailyGift1") - number(before, "DayClaimDailyGift1")
    require(("TimeTargetDailyGift" in after) == (gifts == 1 or "TimeTargetDailyGift" in before), "a gift is half claimed")
    change = [new - old for old, new in zip(holdings(before), holdings(after))]
    packs = (change[0] - gifts * GIFT[0]) // GOLD_PACK[0]
    chests = (change[2] - gifts * GIFT[2]) // TEN_CHESTS[2]
    explained = [gifts * a + packs * b + chests * c for a, b, c in zip(GIFT, GOLD_PACK, TEN_CHESTS)]
    require(change == explained and min(gifts, packs, chests) >= 0, f"no whole trades give {change}")
    return Counter(gifts=gifts, packs=packs, chests=chests)


def require(holds, fault):
    if not holds:
        sys.exit(fault)


def xdotool(*words):
    return subprocess.run(["xdotool", *words], capture_output=True, text=True, check=True, timeout=60).stdout


def start_mouse(game, places):
    window = xdotool("search", "--sync", "--onlyvisible", "--pid", str(game.pid)).split()[0]
    size = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())

    def click(x, y):
        return f"mousemove --window {window} {x * int(size['WIDTH']):.0f} {y * int(size['HEIGHT']):.0f} click 1 sleep 0.1 "

    opening = click(0.5, 0.3) + "sleep 0.5 key Return sleep 1 " + click(*CLAIM) + "key Escape sleep 0.3 key Escape sleep 0.3 "
    trading = click(*places[0]) + "sleep 1.5 " + "".join(click(*place) for place in places[1:]) * 100
    return subprocess.Popen(["xdotool", *(opening + trading).split()], stderr=subprocess.DEVNULL)


def wait_for_writes(log, count):
    deadline, last = time.monotonic() + PATIENCE_SECONDS, log.stat().st_mtime_ns
    while count > 0 and time.monotonic() < deadline:
        time.sleep(0.0005)
        if (now := log.stat().st_mtime_ns) != last:
            count, last = count - 1, now


def play_and_kill(program, folder):
    places, most_writes = random.choice([((GOLD_COUNTER, BUY_GOLD), 10), ((SHOP_TAB, BUY_CHESTS, LEAVE_CHESTS), 3)])
    game = subprocess.Popen([program, "--data-dir", folder], env=os.environ | {"SDL_AUDIODRIVER": "dummy"},
                            stderr=subprocess.PIPE, text=True)
    try:
        mouse = start_mouse(game, places)
        wait_for_writes(folder / "save.db-wal", random.randint(1, most_writes))
        time.sleep(random.uniform(0, FRAME_SECONDS))
        require(game.poll() is None, "the game ended by itself")
    finally:
        game.kill()
    mouse.kill()
    mouse.wait()
    xdotool("mouseup", "1", "keyup", "Return", "keyup", "Escape")
    log = game.communicate()[1]
    require("error" not in log and "damaged" not in log, log)


def main(program, kills):
    trades = Counter()
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        edit(folder, FIRST_SAVE)
        for kill in range(int(kills)):
            if kill % 2 == 0:
                edit(folder, {"DayClaimDailyGift1": GIFT_DAY}, erased=["TimeTargetDailyGift"])
            before = read(folder)
            play_and_kill(program, folder)
            trades += audit(before, read(folder))
    print(f"{kills} kills, and only whole trades: {dict(trades)}")
    require(len(trades) == 3, "some kind of trade never happened: has the menu moved?")
    offered = (int(kills) + 1) // 2
    require(trades["gifts"] * 2 >= offered, f"the gift was claimed on {trades['gifts']} of the {offered} launches that "
            "offered it: does a board cover it?")


if __name__ == "__main__":
    main(*sys.argv[1:])
