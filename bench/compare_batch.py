#!/usr/bin/env python3
"""Counts, with callgrind, every instruction of one river_crossing --batch
process over many random groups, and divides it by the number of groups;
then counts whole --format=json calls, one a group, for an evenly spread
sample of the same groups, and compares the two.

The groups come from a fixed 64-bit linear congruence: up to 50 people with
times from 1 to 1000000, boats of 2 to 7.  Both plans are measured.  The
batch's object for each sampled group must be the call's, with its line in
front.  Exits 1 if either ratio is above the limit.

usage: compare_batch.py PROGRAM [--groups 20000] [--sample 40]
                        [--limit 0.40]
"""
import argparse
import json
import os
import shutil
import sys

from whole_process import instructions

MODES = ((), ("--optimal",))


def groups(count):
    """The same groups on every run: each a capacity and its times."""
    state = 2026

    def below(limit):
        nonlocal state
        state = (state * 6364136223846793005 + 1442695040888963407) % 2**64
        return (state >> 33) % limit

    out = []
    for _ in range(count):
        capacity = 2 + below(6)
        people = 1 + below(50)
        out.append([capacity] + [1 + below(1000000) for _ in range(people)])
    return out




def compare(args, valgrind, mode, all_groups):
    text = "".join(" ".join(map(str, g)) + "\n" for g in all_groups)
    batch, answers = instructions(valgrind, [args.program, "--batch", *mode],
                                  text.encode())
    answers = answers.decode().splitlines()
    if len(answers) != len(all_groups):
        sys.exit("the batch answered %d of %d groups" % (len(answers),
                                                         len(all_groups)))
    step = max(1, len(all_groups) // args.sample)
    calls = []
    for index in range(0, len(all_groups), step):
        group = all_groups[index]
        command = [args.program, *mode, "--format=json",
                   "--capacity=%d" % group[0], *map(str, group[1:])]
        count, out = instructions(valgrind, command, b"")
        calls.append(count)
        expected = {"line": index + 1, **json.loads(out)}
        if json.loads(answers[index]) != expected:
            sys.exit("line %d: the batch's object is not the call's" %
                     (index + 1))
    per_group = batch / len(all_groups)
    per_call = sum(calls) / len(calls)
    ratio = per_group / per_call
    print("%-9s batch %d groups: %.0f instructions a group; one call a "
          "group: %.0f (mean of %d); ratio %.3f" %
          (" ".join(mode) or "greedy", len(all_groups), per_group, per_call,
           len(calls), ratio), flush=True)
    return ratio


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--groups", type=int, default=20000)
    parser.add_argument("--sample", type=int, default=40)
    parser.add_argument("--limit", type=float, default=0.40)
    args = parser.parse_args()
    args.program = os.path.abspath(shutil.which(args.program) or args.program)
    valgrind = shutil.which("valgrind")
    if not valgrind:
        sys.exit("valgrind is not installed")
    all_groups = groups(args.groups)
    worst = max(compare(args, valgrind, mode, all_groups) for mode in MODES)
    print("worst ratio %.3f, limit %.2f" % (worst, args.limit))
    return 0 if worst <= args.limit else 1


if __name__ == "__main__":
    sys.exit(main())
