#!/usr/bin/env python3
"""Holds the peak memory of a batch of shortest plans for the largest groups
to its bar: river_crossing --batch --optimal on 40 lines of 1000 people
(boats of 2 to 7, times from 1 to 1000000, from the fixed linear congruence
of compare_batch_floor.py) may keep at most 2500 KB resident at its peak,
as GNU time (/usr/bin/time) counts a process's largest resident set.  The greedy plan's
peak over the same lines is printed beside it, for a reader.

The figure is a count of pages, not of time, and the bar stands far enough
above the measured peak that a page or two more on a busy machine cannot
move the verdict.

usage: compare_shortest_memory.py PROGRAM
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

from compare_batch_floor import random_groups
from whole_process import ENVIRONMENT

PEAK_BAR_KB = 2500


def peak_kilobytes(time, command, stdin_bytes):
    """The largest resident set of the process in kilobytes, as GNU time
    counts it; the process must exit with 0.  The count comes from time's
    own small process, which forks and runs the program: one forked from
    this script would count this script's pages too."""
    with tempfile.TemporaryDirectory() as work:
        report = os.path.join(work, "peak")
        result = subprocess.run([time, "-f", "%M", "-o", report, *command],
                                input=stdin_bytes, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, env=ENVIRONMENT)
        if result.returncode != 0:
            sys.exit("%s exited with %d:\n%s" % (" ".join(command[1:]),
                                                 result.returncode,
                                                 result.stderr.decode()))
        with open(report) as f:
            return int(f.read().split()[-1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    args = parser.parse_args()
    program = os.path.abspath(shutil.which(args.program) or args.program)
    time = "/usr/bin/time"
    if not os.access(time, os.X_OK):
        sys.exit("GNU time is not installed as " + time)
    text = random_groups(40, (1000, 1000), (2, 7), 1000000)
    greedy = peak_kilobytes(time, [program, "--batch"], text)
    shortest = peak_kilobytes(time, [program, "--batch", "--optimal"], text)
    over = shortest > PEAK_BAR_KB
    print("40 lines of 1000 people: --optimal peaks at %d KB, bar %d KB: %s "
          "(greedy: %d KB)" % (shortest, PEAK_BAR_KB,
                               "FAILS" if over else "holds", greedy))
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
