#!/usr/bin/env python3
"""Runs river_crossing --batch over the random groups of compare_batch.py
once as one call and once split by GNU parallel into several pieces, and
checks that both give the same objects, in the same order, apart from
"line", which counts within each piece.

usage: check_batch_parallel.py PROGRAM
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "bench"))
from compare_batch import groups  # noqa: E402


def objects(output):
    out = []
    for text in output.decode().splitlines():
        value = json.loads(text)
        value.pop("line")
        out.append(value)
    return out


def main():
    program = os.path.abspath(sys.argv[1])
    text = "".join(" ".join(map(str, g)) + "\n" for g in groups(5000))
    for mode in ([], ["--optimal"]):
        alone = subprocess.run([program, "--batch", *mode], check=True,
                               input=text.encode(), capture_output=True)
        # Small blocks, so that the groups are cut into several pieces.
        split = subprocess.run(
            ["parallel", "--will-cite", "--pipe", "-k", "--block", "64k",
             program, "--batch", *mode], check=True, input=text.encode(),
            capture_output=True)
        if objects(alone.stdout) != objects(split.stdout):
            sys.exit("%s: GNU parallel's objects differ from one call's" %
                     (" ".join(mode) or "greedy"))
        print("%s: 5000 groups, the same objects in one call and in %d "
              "pieces" % (" ".join(mode) or "greedy",
                          split.stdout.decode().count('"line": 1,')))
    return 0


if __name__ == "__main__":
    sys.exit(main())
