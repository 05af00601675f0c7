#!/usr/bin/env python3
"""Plays the balance table with the scripted player, four runs at a time, and prints what it measured.

    tools/playtest/balance.py [--only NAME] [--seeds 5] [--playtest build/release/playtest]

Each row is one `playtest run` command per seed; --verbose prints every command and its line of JSON.
"""

import argparse
import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
HEROES = [f"hero{n}" for n in range(1, 9)]

# name, options, the wins it needs (a test on the count of seeds won), and what that reads as.
ROWS = [
    ("stage1-fresh", "--stage 1 --profile fresh", lambda won, n: won == n, "all"),
    ("stage5-fresh", "--stage 5 --profile fresh", lambda won, n: won <= 1, "1 or none"),
    *[(f"stage5-mid-{hero}", f"--stage 5 --profile mid --hero {hero}", lambda won, n: won >= 3, "3 or more")
      for hero in HEROES],
    *[(f"fight{fight}-max", f"--mode fightboss --stage {fight} --profile max --max-seconds 600",
       lambda won, n: won >= 4, "4 or more") for fight in range(1, 6)],
    *[(f"stage{stage}-veryhard-max", f"--stage {stage} --level veryhard --profile max",
       lambda won, n: won >= 3, "3 or more") for stage in (15, 20)],
    # These only time the bosses: those of the stages between, and the boss fights of a middling player.
    *[(f"stage{stage}-mid", f"--stage {stage} --profile mid", lambda won, n: True, "any")
      for stage in (2, 3, 4)],
    *[(f"fight{fight}-mid", f"--mode fightboss --stage {fight} --profile mid --max-seconds 600",
       lambda won, n: True, "any") for fight in range(1, 6)],
    ("stage3-idle", "--stage 3 --profile fresh --player idle --max-seconds 900", lambda won, n: won == 0, "none"),
]


def play(playtest, options, seed):
    command = [playtest, "run", *options.split(), "--seed", str(seed)]
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    lines = done.stdout.strip().splitlines()
    result = json.loads(lines[-1]) if lines else {"outcome": "crashed", "errors": 1}
    return " ".join(command), result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--only", default="", help="Only the rows whose name starts so")
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--playtest", default=str(ROOT / "build/release/playtest"))
    parser.add_argument("--verbose", action="store_true")
    parser.add_argument("--save", help="A file for every command and its line of JSON")
    args = parser.parse_args()

    rows = [row for row in ROWS if row[0].startswith(args.only)]
    seeds = range(1, args.seeds + 1)
    with ThreadPoolExecutor(max_workers=4) as pool:
        futures = {(row[0], seed): pool.submit(play, args.playtest, row[1], seed) for row in rows for seed in seeds}

    if args.save:
        with open(args.save, "w", encoding="utf-8") as out:
            for (name, seed), future in futures.items():
                command, result = future.result()
                out.write(json.dumps({"row": name, "seed": seed, "command": command, **result}) + "\n")

    failed = False
    boss_seconds, first_level_ups = [], []
    for name, options, holds, wanted in rows:
        results = [futures[(name, seed)].result() for seed in seeds]
        outcomes = [result["outcome"] for _, result in results]
        won = outcomes.count("won")
        ok = holds(won, len(results)) and all(result.get("errors", 1) == 0 for _, result in results)
        failed |= not ok
        for _, result in results:
            boss_seconds += [int(s) for s in result.get("bossSeconds", "").split()]
            if "idle" not in name and result.get("level", 1) > 1:
                first_level_ups.append(result["firstLevelUpSeconds"])
        levels = [result.get("level", 0) for _, result in results]
        seconds = [result.get("seconds", 0) for _, result in results]
        print(f"{'ok  ' if ok else 'MISS'} {name:24} won {won}/{len(results)} (wants {wanted}); "
              f"outcomes {' '.join(outcomes)}; levels {levels}; seconds {seconds}")
        if args.verbose:
            for command, result in results:
                print(f"    {command}\n    {json.dumps(result)}")
    if boss_seconds:
        print(f"boss phases: {len(boss_seconds)}, from {min(boss_seconds)} to {max(boss_seconds)} s, "
              f"{sum(1 for s in boss_seconds if 20 <= s <= 90)} within 20 to 90 s")
    if first_level_ups:
        print(f"first level-up: at most {max(first_level_ups)} s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
