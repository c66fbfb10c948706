#!/usr/bin/env python3
"""Runs every example of the README as a reader would, after the Quick
start and with the build on PATH as the README says: each `$ ` line of a
block, whose output must be what the block shows under it (`[...]` stands
for what the README leaves out of a line), and each `sh` block, which must
succeed, and whose output must be the next block's where an output block
follows it at once.  A block marked `<!-- not an example -->` on the line
before it builds or installs, and is left to CI's own stages.  All run in
one scratch folder in the README's order, so that a file that one example
makes is there for the next, and `./build` there is the build tested.

Examples call jq and GNU parallel; without them the test is skipped
(status 77), unless RIVER_CROSSING_EXAMPLES_NEED_TOOLS is set, as CI sets
it, and then it fails.

Run as: check_readme.py PROGRAM README
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
TOOLS = ("jq", "parallel")
# An example still running after this many seconds has hung.
HUNG_SECONDS = 300
NOT_AN_EXAMPLE = "<!-- not an example"
FENCE = re.compile(r"^( *)```(\S*)")


def blocks(lines):
    """The fenced blocks, in order, as (line number, info, lines, skipped),
    their lines taken out of the list item they may stand in."""
    found, k = [], 0
    while k < len(lines):
        fence = FENCE.match(lines[k])
        if not fence:
            k += 1
            continue
        indent, info = len(fence.group(1)), fence.group(2)
        before = [line for line in lines[:k] if line.strip()][-1:]
        skipped = bool(before) and before[0].strip().startswith(NOT_AN_EXAMPLE)
        start, k = k, k + 1
        body = []
        while not lines[k].startswith(" " * indent + "```"):
            body.append(lines[k][indent:])
            k += 1
        found.append((start + 1, info, body, skipped, k + 1))
        k += 1
    return found


def matches(expected, actual):
    """Whether actual is expected, where each `[...]` stands for any part
    of one line."""
    pattern = "[^\n]*?".join(re.escape(p) for p in expected.split("[...]"))
    return re.fullmatch(pattern, actual) is not None


def run(command, work, environment):
    result = subprocess.run(["bash", "-o", "pipefail", "-c", command],
                            cwd=work, env=environment, capture_output=True,
                            stdin=subprocess.DEVNULL, timeout=HUNG_SECONDS,
                            check=False)
    return (result.returncode, result.stdout.decode("utf-8", "replace"),
            result.stderr.decode("utf-8", "replace"))


def prompted(block):
    """The `$ ` lines of a block, each with the output shown under it."""
    runs = []
    for line in block:
        if line.startswith("$ "):
            runs.append((line[2:], []))
        elif runs:
            runs[-1][1].append(line)
    return [(command, "".join(o + "\n" for o in output))
            for command, output in runs]


def main():
    program, readme = os.path.abspath(sys.argv[1]), sys.argv[2]
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        print(f"the examples need {' and '.join(missing)}, not found")
        return 1 if os.environ.get("RIVER_CROSSING_EXAMPLES_NEED_TOOLS") \
            else SKIPPED
    with open(readme, encoding="utf-8") as text:
        lines = text.read().split("\n")
    found = blocks(lines)
    faults, ran = [], 0
    with tempfile.TemporaryDirectory() as work:
        os.symlink(os.path.dirname(program), os.path.join(work, "build"))
        environment = dict(os.environ, PATH=os.path.dirname(program) +
                           os.pathsep + os.environ.get("PATH", ""))
        for k, (number, info, body, skipped, end) in enumerate(found):
            if skipped:
                continue
            if info == "sh":
                ran += 1
                status, out, err = run("set -e\n" + "\n".join(body), work,
                                       environment)
                if status != 0:
                    faults.append(f"line {number}: status {status}: {err}")
                follows = found[k + 1] if k + 1 < len(found) else None
                between = lines[end:follows[0] - 1] if follows else ["x"]
                if (follows and follows[1] == "" and not prompted(follows[2])
                        and not any(line.strip() for line in between)):
                    shown = "".join(o + "\n" for o in follows[2])
                    if not matches(shown, out):
                        faults.append(f"line {number}: wrote {out!r}, not "
                                      f"{shown!r}")
            elif info == "":
                for command, shown in prompted(body):
                    ran += 1
                    _, out, err = run(command, work, environment)
                    if not matches(shown, out):
                        faults.append(f"line {number}: {command}\n  wrote "
                                      f"{out!r}\n  not {shown!r}\n  {err}")
    for fault in faults:
        print(fault)
    print(f"{ran} examples run, {len(faults)} faulty")
    return 1 if faults or ran == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
