#!/usr/bin/env python3
"""Runs river_crossing --batch over the random groups of compare_batch.py
once as one call and once split by GNU parallel into several pieces, and
checks that both give the same objects, in the same order, apart from
"line", which counts within each piece.

Then gives every group an id and splits the file with --pipepart, in
whatever order the pieces end, as JSON and as CSV: joined back by id, the
answers must be one call's, every id once.

usage: check_batch_parallel.py PROGRAM
"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "bench"))
from compare_batch import groups  # noqa: E402


def objects(output):
    out = []
    for text in output.decode().splitlines():
        value = json.loads(text)
        value.pop("line")
        out.append(value)
    return out


def by_id(output, fmt):
    """The answers keyed by id and, in JSON, plan, without "line"; each
    piece of CSV repeats the header, which is no answer.  Fails on an answer
    given twice."""
    answers = {}
    if fmt == "csv":
        rows = [r for r in csv.DictReader(io.StringIO(output.decode(),
                                                      newline=""))
                if r["line"] != "line"]
    else:
        rows = [json.loads(t) for t in output.decode().splitlines()]
    for row in rows:
        row.pop("line")
        key = (row["id"], row.get("plan"))
        if key in answers:
            sys.exit("the id %r is answered twice" % row["id"])
        answers[key] = row
    return answers


def check_split(program, mode, text):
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


def check_joined_by_id(program, mode, fmt, path, count):
    command = [program, "--batch", "--id", "--format=" + fmt, *mode]
    with open(path, "rb") as f:
        alone = subprocess.run(command, check=True, stdin=f,
                               capture_output=True)
    split = subprocess.run(
        ["parallel", "--will-cite", "--pipepart", "-a", path, "--block",
         "64k", *command], check=True, capture_output=True)
    one_call = by_id(alone.stdout, fmt)
    joined = by_id(split.stdout, fmt)
    answers = 2 if fmt == "json" and mode else 1
    if len(one_call) != answers * count or joined != one_call:
        sys.exit("%s %s: the answers joined by id differ from one call's" %
                 (" ".join(mode) or "greedy", fmt))
    # Each piece begins with its line 1, and in CSV with its header.
    text = split.stdout.decode()
    pieces = (text.count("\nline,") + text.startswith("line,")
              if fmt == "csv" else text.count('"line": 1, ') // answers)
    if pieces < 2:
        sys.exit("%s %s: --pipepart did not split the groups" %
                 (" ".join(mode) or "greedy", fmt))
    print("%s %s: %d groups with ids, in %d pieces by --pipepart, joined "
          "back by id, are one call's" % (" ".join(mode) or "greedy", fmt,
                                          count, pieces))


def main():
    program = os.path.abspath(sys.argv[1])
    lines = [" ".join(map(str, g)) for g in groups(5000)]
    for mode in ([], ["--optimal"]):
        check_split(program, mode, "".join(line + "\n" for line in lines))
    # Some ids need quoting in CSV and escaping in JSON.
    ids = ['g"%d' % k if k % 7 == 0 else "g%d" % k
           for k in range(len(lines))]
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "groups.txt")
        with open(path, "w") as f:
            f.writelines("%s %s\n" % pair for pair in zip(ids, lines))
        for mode in ([], ["--compare"]):
            for fmt in ("json", "csv"):
                check_joined_by_id(program, mode, fmt, path, len(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
