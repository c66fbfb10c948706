#!/usr/bin/env python3
"""Counts, with callgrind, every instruction of one river_crossing --batch
process as a whole, and those of the batch's floor (batch_floor.c beside
this script, built with the system's cc -O2), over the same groups, and
reports what one group costs against the floor.

The groups come from a fixed 64-bit linear congruence.  The mixed set has
2 to 50 people, boats of 2 to 7 and times from 1 to 1000000; the small set
4 people, a boat of 2 and times from 1 to 20.  The floor plans greedy JSON
only, so its bytes must be the program's (as cmp holds them) for greedy
JSON; the other plans (--optimal, --compare, --explain) and the CSV summary
are reported against that same floor.

Every row of batch_floor_limits.txt beside this script is measured, and
each prints its own verdict.  Exits 1 if any row costs more than its limit
or its bar times the floor, or if any bytes differ.  The check never writes
the table.  With --write-limits it measures every row and rewrites the
table instead, with each limit set to the ratio measured now times 1.02,
or to the row's bar where that is lower; it still exits 1 where a row is
above its bar.  That is the deliberate edit of the table, after a change in
cost that is meant.

usage: compare_batch_floor.py PROGRAM [--groups 20000] [--cc cc]
                              [--write-limits]
"""
import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile

from whole_process import ENVIRONMENT, check_same, instructions

HERE = os.path.dirname(os.path.abspath(__file__))
FLOOR_SOURCE = os.path.join(HERE, "batch_floor.c")
LIMITS = os.path.join(HERE, "batch_floor_limits.txt")
# How far a row may rise above the ratio measured when its limit was set.
MARGIN = 1.02


def random_groups(count, people, capacities, top):
    """The same lines on every run: a capacity, then the times."""
    state = 2027

    def pick(low, high):
        nonlocal state
        state = (state * 6364136223846793005 + 1442695040888963407) % 2**64
        return low + (state >> 33) % (high - low + 1)

    lines = []
    for _ in range(count):
        capacity = pick(*capacities)
        times = [pick(1, top) for _ in range(pick(*people))]
        lines.append(" ".join(map(str, [capacity] + times)) + "\n")
    return "".join(lines).encode()



def read_limits(path):
    """The table's rows in order: (set, mode words, limit, bar or None)."""
    rows = []
    with open(path) as f:
        for number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if len(words) < 4:
                sys.exit("%s:%d: a row is a set, a mode, a limit and a bar"
                         % (path, number))
            set_name, mode = words[0], words[1:-2]
            limit, bar = float(words[-2]), words[-1]
            mode = () if mode == ["greedy"] else tuple(mode)
            rows.append((set_name, mode, limit,
                         None if bar == "-" else float(bar)))
    return rows


def new_limit(ratio, bar):
    """The ratio measured times the margin, rounded up, and never above
    the bar."""
    limit = math.ceil(ratio * MARGIN * 1000) / 1000
    return limit if bar is None else min(limit, bar)


def write_limits(path, rows):
    """Rewrites the table: its comments as they are, then each row with its
    new limit."""
    with open(path) as f:
        comments = [line for line in f if line.lstrip().startswith("#")
                    or not line.strip()]
    with open(path, "w") as f:
        f.writelines(comments)
        for name, mode, limit, bar in rows:
            f.write("%-6s %-22s %.3f  %s\n" %
                    (name, mode_name(mode), limit,
                     "-" if bar is None else "%.2f" % bar))


def mode_name(mode):
    return " ".join(mode) or "greedy"


def verdict(ratio, limit, bar):
    """What the row's line ends with, and whether it fails."""
    words = "limit %.3f" % limit
    if bar is not None:
        words += ", bar %.2f" % bar
    over = [what for what, top in (("limit", limit), ("bar", bar))
            if top is not None and ratio > top]
    if over:
        return words + ": FAILS, above its " + " and ".join(over), True
    return words + ": holds", False


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--groups", type=int, default=20000)
    parser.add_argument("--cc", default=os.environ.get("CC", "cc"))
    parser.add_argument("--write-limits", action="store_true")
    args = parser.parse_args()
    args.program = os.path.abspath(shutil.which(args.program) or args.program)
    valgrind = shutil.which("valgrind")
    if not valgrind:
        sys.exit("valgrind is not installed")
    sets = {"mixed": random_groups(args.groups, (2, 50), (2, 7), 1000000),
            "small": random_groups(args.groups, (4, 4), (2, 2), 20)}
    rows = read_limits(LIMITS)
    unknown = {row[0] for row in rows} - set(sets)
    if unknown:
        sys.exit("%s names no such set: %s" % (LIMITS, ", ".join(unknown)))
    failed = False
    new_rows = []
    with tempfile.TemporaryDirectory() as work:
        floor = os.path.join(work, "batch_floor")
        subprocess.run([args.cc, "-O2", "-o", floor, FLOOR_SOURCE],
                       check=True)
        floors = {}
        for name, mode, limit, bar in rows:
            text = sets[name]
            if name not in floors:
                floors[name] = instructions(valgrind, [floor], text)
                # Run alone too: what callgrind runs must be what a user
                # gets.
                plain = subprocess.run([args.program, "--batch"], input=text,
                                       capture_output=True, env=ENVIRONMENT)
                check_same(name + ", run alone", plain.stdout,
                           floors[name][1])
            floor_count, floor_bytes = floors[name]
            count, out = instructions(
                valgrind, [args.program, "--batch", *mode], text)
            if not mode:
                check_same(name, out, floor_bytes)
            ratio = count / floor_count
            if args.write_limits:
                limit = new_limit(ratio, bar)
            words, over = verdict(ratio, limit, bar)
            failed |= over
            print("%-5s %-22s %6d groups: %8.0f instructions a group, "
                  "floor %7.0f, ratio %.3f, %s" %
                  (name, mode_name(mode), args.groups, count / args.groups,
                   floor_count / args.groups, ratio, words), flush=True)
            new_rows.append((name, mode, limit, bar))
    if args.write_limits:
        write_limits(LIMITS, new_rows)
        print("wrote " + LIMITS)
    print("every mode within its limit" if not failed else
          "a mode costs more than its limit or bar")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
