#!/usr/bin/env python3
"""Reports how much faster the README's GNU parallel line plans a study
than one river_crossing --batch process, for the CSV summary and for JSON,
on this machine's cores (nproc).  It is reported, never held to a limit:
wall time on a shared machine wanders with whatever else runs.

Both ways read the same file of groups (from compare_batch_floor.py's fixed
linear congruence: 2 to 50 people, boats of 2 to 7, times up to 1000000,
each line with an id, as the README's line gives them) and write their
answers to a file.  The split is

    parallel --pipepart -a FILE --block BLOCK PROGRAM --batch --id [--format=csv]

and for CSV, through the README's awk, which drops the pieces' header rows
but the first.  Each
way is timed --runs times, and the report gives the least and the most
speed-up over those runs (one process's time over the split's).

usage: parallel_speedup.py PROGRAM [--groups 1000000] [--runs 3]
                           [--block 10M]
"""
import argparse
import datetime
import os
import platform
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

from compare_batch_floor import random_groups

FORMATS = (("CSV", ("--format=csv",)), ("JSON", ()))


def keyed(text):
    """The groups with their line numbers as ids, as the README's awk
    gives them."""
    lines = text.decode().splitlines()
    return "".join("g%d %s\n" % (n, line)
                   for n, line in enumerate(lines, 1)).encode()


def timed(command, stdin_path, out_path):
    """Seconds of wall time that the shell's command line took."""
    with open(stdin_path, "rb") as given, open(out_path, "wb") as taken:
        start = time.perf_counter()
        subprocess.run(["bash", "-o", "pipefail", "-c", command], stdin=given,
                       stdout=taken, check=True)
        return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--groups", type=int, default=1000000)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--block", default="10M")
    args = parser.parse_args()
    program = os.path.abspath(shutil.which(args.program) or args.program)
    parallel = shutil.which("parallel")
    if not parallel:
        sys.exit("GNU parallel is not installed")
    cores = os.cpu_count()
    print("%s, %d cores (nproc), %s; %d groups" %
          (platform.node(), cores, datetime.date.today().isoformat(),
           args.groups), flush=True)
    with tempfile.TemporaryDirectory() as work:
        groups = os.path.join(work, "keyed.txt")
        with open(groups, "wb") as f:
            f.write(keyed(random_groups(args.groups, (2, 50), (2, 7),
                                        1000000)))
        out = os.path.join(work, "out")
        for name, mode in FORMATS:
            alone = [program, "--batch", "--id", *mode]
            alone_command = shlex.join(alone)
            split_command = shlex.join([parallel, "--will-cite", "--pipepart",
                                        "-a", groups, "--block", args.block,
                                        *alone])
            if mode:
                split_command += " | awk 'NR == 1 || !/^line,/'"
            speedups = []
            for _ in range(args.runs):
                one = timed(alone_command, groups, out)
                split = timed(split_command, os.devnull, out)
                speedups.append(one / split)
                print("%-4s one process %6.2f s, split %6.2f s: %.1f times"
                      % (name, one, split, one / split), flush=True)
            print("%-4s speed-up on %d cores: %.1f to %.1f times" %
                  (name, cores, min(speedups), max(speedups)), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
