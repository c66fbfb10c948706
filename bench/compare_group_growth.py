#!/usr/bin/env python3
"""Counts, with callgrind, what one greedy group of a batch costs as the
group grows, less the cost of an empty batch, and holds it to its bars: a
group of 1000 people at most 1,500,000 instructions, and the cost a person
of a group of 1000 at most 1.5 times that of a group of 50.  A picture of
1000 people (--format=svg -c 3, the times on the command line) is held to
a limit over its whole process: what it cost when the limit was set, times
1.02, as the batch's modes are, which is under the 15,000,000 instructions
that it is meant to stay under.  A lane draws the bank under a mark only
where it would show something else there, so the picture is some 1.1 MB.

The groups come from the fixed linear congruence of compare_batch_floor.py:
boats of 2 to 7 and times from 1 to 1000000, so that equal times occur in
the large groups.

usage: compare_group_growth.py PROGRAM
"""
import argparse
import os
import shutil
import sys

from compare_batch_floor import random_groups
from whole_process import instructions

# (people a group, groups in the batch)
SIZES = ((50, 200), (1000, 10))
LARGEST_GROUP_BAR = 1500000
GROWTH_BAR = 1.5
PICTURE_LIMIT = 13878286


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    args = parser.parse_args()
    program = os.path.abspath(shutil.which(args.program) or args.program)
    valgrind = shutil.which("valgrind")
    if not valgrind:
        sys.exit("valgrind is not installed")
    empty, _ = instructions(valgrind, [program, "--batch"], b"")
    a_person = {}
    failed = False
    for people, count in SIZES:
        text = random_groups(count, (people, people), (2, 7), 1000000)
        total, _ = instructions(valgrind, [program, "--batch"], text)
        a_group = (total - empty) / count
        a_person[people] = a_group / people
        words = ""
        if people == SIZES[-1][0]:
            over = a_group > LARGEST_GROUP_BAR
            failed |= over
            words = ", bar %d: %s" % (LARGEST_GROUP_BAR,
                                      "FAILS" if over else "holds")
        print("greedy, %4d people: %9.0f instructions a group, %6.0f a "
              "person%s" % (people, a_group, a_person[people], words),
              flush=True)
    growth = a_person[SIZES[-1][0]] / a_person[SIZES[0][0]]
    over = growth > GROWTH_BAR
    failed |= over
    print("greedy, a person's cost from %d to %d people grows %.3f times, "
          "bar %.2f: %s" % (SIZES[0][0], SIZES[-1][0], growth, GROWTH_BAR,
                            "FAILS" if over else "holds"))
    line = random_groups(1, (1000, 1000), (3, 3), 1000000).split()
    picture, _ = instructions(
        valgrind, [program, "--format=svg", "-c", "3",
                   *(time.decode() for time in line[1:])], b"")
    over = picture > PICTURE_LIMIT
    failed |= over
    print("a picture of 1000 people: %d instructions, limit %d: %s" %
          (picture, PICTURE_LIMIT, "FAILS" if over else "holds"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
