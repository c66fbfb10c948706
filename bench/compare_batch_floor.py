#!/usr/bin/env python3
"""Counts, with callgrind, every instruction of one river_crossing --batch
process as a whole, and those of the batch's floor (batch_floor.c beside
this script, built with the system's cc -O2), over the same groups, and
reports what one group costs against the floor.

The groups come from a fixed 64-bit linear congruence.  The mixed set has
2 to 50 people, boats of 2 to 7 and times from 1 to 1000000; the small set
4 people, a boat of 2 and times from 1 to 20.  The floor plans greedy JSON
only, so its bytes must be the program's (as cmp holds them) for greedy
JSON; the other plans (--optimal, --compare) and the CSV summary are
reported against that same floor.

Exits 1 if greedy JSON on the mixed set costs more than the limit times the
floor, or if any bytes differ.

usage: compare_batch_floor.py PROGRAM [--groups 20000] [--limit 1.5]
                              [--cc cc]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

from whole_process import ENVIRONMENT, check_same, instructions

FLOOR_SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                            "batch_floor.c")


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






def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--groups", type=int, default=20000)
    parser.add_argument("--limit", type=float, default=1.5)
    parser.add_argument("--cc", default=os.environ.get("CC", "cc"))
    args = parser.parse_args()
    args.program = os.path.abspath(shutil.which(args.program) or args.program)
    valgrind = shutil.which("valgrind")
    if not valgrind:
        sys.exit("valgrind is not installed")
    sets = (("mixed", random_groups(args.groups, (2, 50), (2, 7), 1000000)),
            ("small", random_groups(args.groups, (4, 4), (2, 2), 20)))
    failed = False
    with tempfile.TemporaryDirectory() as work:
        floor = os.path.join(work, "batch_floor")
        subprocess.run([args.cc, "-O2", "-o", floor, FLOOR_SOURCE],
                       check=True)
        for name, text in sets:
            floor_count, floor_bytes = instructions(valgrind, [floor], text)
            # Run alone too: what callgrind runs must be what a user gets.
            plain = subprocess.run([args.program, "--batch"], input=text,
                                   capture_output=True, env=ENVIRONMENT)
            check_same(name + ", run alone", plain.stdout, floor_bytes)
            per_floor = floor_count / args.groups
            for mode in ((), ("--optimal",), ("--compare",),
                         ("--format=csv",), ("--compare", "--format=csv")):
                count, out = instructions(
                    valgrind, [args.program, "--batch", *mode], text)
                if not mode:
                    check_same(name, out, floor_bytes)
                ratio = count / floor_count
                print("%-5s %-22s %6d groups: %8.0f instructions a group, "
                      "floor %7.0f, ratio %.3f" %
                      (name, " ".join(mode) or "greedy", args.groups,
                       count / args.groups, per_floor, ratio), flush=True)
                if name == "mixed" and not mode and ratio > args.limit:
                    failed = True
    print("greedy JSON on the mixed set: limit %.2f%s" %
          (args.limit, ", exceeded" if failed else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
