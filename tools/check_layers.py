#!/usr/bin/env python3
"""Fails on an include that points up or across the layers, or that takes a library out of its folder."""

import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"

# A layer may include itself and any layer of a lower rank.
RANKS = {"platform": 0, "engine": 1, "core": 2, "online": 3, "play": 4, "menu": 4, "app": 5}

# The start of a library's header names, and the files that may include it.
LIBRARY_HOMES = {
    ("SDL", "GLES", "sqlite3", "curl/", "vorbis/", "png", "jpeglib", "zstd"): r"platform/.*\.cpp",
    ("box2d/",): r"engine/physics/.*",
    ("yaml-cpp/",): r"engine/content/.*",
    ("nlohmann/json.hpp",): r".*\.cpp",
}

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])(.+?)[>"]')


def fault(file, header, is_ours):
    """What is wrong with `file` including `header`, or None."""
    if not is_ours:
        for prefixes, home in LIBRARY_HOMES.items():
            if header.startswith(prefixes) and not re.fullmatch(home, file):
                return f"only {home} may include it"
        return None
    layer, target = file.split("/")[0], header.split("/")[0]
    if target not in RANKS or ".." in header:
        return "write the path from src/"
    if target != layer and RANKS[target] >= RANKS[layer]:
        return f"{layer} does not stand on {target}"
    return None


def faults():
    for path in sorted([*SOURCE.rglob("*.h"), *SOURCE.rglob("*.cpp")]):
        file = path.relative_to(SOURCE).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (reason := fault(file, include[2], include[1] == '"')):
                yield f"src/{file}:{number}: {include[2]}: {reason}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or None)
