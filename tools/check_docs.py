#!/usr/bin/env python3
"""Fails where the README and the performance notes disagree on a figure.

The first table of docs/performance.md holds the figure of each case with the command that gives it; the README may
quote only figures that the table holds, rounded or not. A share written beside the two figures that it compares must
be theirs.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
NUMBER = re.compile(r"\d+(?:[.,]\d+)*")
FIGURE = r"(\d[\d,]*(?:\.\d+)?)"
# "3 % slower, a median of 365 against 354 ms", "missed by 45 % (24.5 against 45)"
SHARE = re.compile(rf"{FIGURE} %[^;]*?\b{FIGURE} against {FIGURE}")


def numbers(text):
    return {number.replace(",", "") for number in NUMBER.findall(text)}


def value(figure):
    return float(figure.replace(",", ""))


def rounds_to(figure, values):
    """Whether one of `values`, rounded to the places of `figure`, is `figure`."""
    places = len(figure.partition(".")[2])
    return any(round(number, places) == value(figure) for number in values)


def first_table(text):
    """The rows of the first table, each a list of its cells, without the header and its rule."""
    rows = [line for line in text.split("\n\n") if line.startswith("|")][0].splitlines()
    return [[cell.strip() for cell in row.strip("|").split("|")] for row in rows[2:]]


def faults(readme, notes):
    table = first_table(notes)
    for what, *_, measured, command in table:
        if not measured or "`" not in command:
            yield f"docs/performance.md: {what}: a figure without the command that gives it"
    held = {value(number) for row in table for number in numbers(" ".join(row))}
    for paragraph in readme.split("\n\n"):
        if "(docs/performance.md)" in paragraph:
            for number in sorted(numbers(paragraph.replace("docs/performance.md", ""))):
                if not rounds_to(number, held):
                    yield f"README.md: {number} is not a figure of the table in docs/performance.md"
    for name, text in (("README.md", readme), ("docs/performance.md", notes)):
        for sentence in re.split(r"\.\s", " ".join(text.split())):
            for share, one, other in SHARE.findall(sentence):
                worked_out = abs(value(one) / value(other) - 1) * 100
                if not rounds_to(share, [worked_out]):
                    yield f"{name}: {share} % of {one} against {other}, which is {worked_out:.1f} %"


def main():
    found = list(faults((ROOT / "README.md").read_text(), (ROOT / "docs/performance.md").read_text()))
    for fault in found:
        print(fault, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
