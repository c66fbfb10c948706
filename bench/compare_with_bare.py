#!/usr/bin/env python3
"""Counts, with callgrind, the instructions that river_crossing executes from
main on, and those of a bare program that reads the same numbers with
std::cin >> and writes the same bytes with std::cout << and the same line
flushes, for 50 people at several capacities in both modes.  Prints the
ratios and exits 1 if any is above the limit.

usage: compare_with_bare.py PROGRAM [--limit 1.10] [--compiler c++]
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

CAPACITIES = (2, 3, 7, 50)
MODES = ((), ("--optimal",))


def times():
    """The same fifty times on every run, from a fixed linear congruence."""
    state, out = 12345, []
    for _ in range(50):
        state = (state * 1103515245 + 12345) % 2**32
        out.append(1 + (state >> 16) % 1000)
    return out


def cxx_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def bare_source(output):
    """A straight-line program that writes `output` piece by piece: text as
    string literals, numbers through the stream's formatted output, and each
    line end the program flushes as std::endl.  It reads each number where
    the dialogue asks for it."""
    body = ["long long people = 0, capacity = 0, time = 0;"]
    lines = output.split("\n")
    for i, line in enumerate(lines):
        for piece in re.split(r"(-?\d+)", line):
            if not piece:
                continue
            if re.fullmatch(r"-?\d+", piece):
                body.append("std::cout << %sLL;" % piece)
            else:
                body.append("std::cout << %s;" % cxx_string(piece))
        if line == "Enter number of people: ":
            body.append("std::cin >> people;")
        elif line == "Capacity of boat: ":
            body.append("std::cin >> capacity;")
        if i + 1 == len(lines):
            break
        # The newline that opens the capacity prompt is not a flush.
        if lines[i + 1] == "Capacity of boat: ":
            body.append('std::cout << "\\n";')
        else:
            body.append("std::cout << std::endl;")
        if line == "Enter time:":
            body.append("for (long long k = 0; k < people; ++k) "
                        "std::cin >> time;")
    return ("#include <iostream>\nint main() {\n  " + "\n  ".join(body) +
            "\n  return capacity == 0 && time == 0;\n}\n")


def instructions(command, stdin_text):
    with tempfile.NamedTemporaryFile(suffix=".callgrind") as out:
        result = subprocess.run(
            ["valgrind", "--tool=callgrind", "--toggle-collect=main",
             "--callgrind-out-file=" + out.name] + command,
            input=stdin_text.encode(), capture_output=True, check=True)
    found = re.search(rb"Collected : (\d+)", result.stderr)
    if not found:
        sys.exit("callgrind printed no count:\n" + result.stderr.decode())
    return int(found.group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--limit", type=float, default=1.10)
    parser.add_argument("--compiler", default=os.environ.get("CXX", "c++"))
    args = parser.parse_args()
    worst = 0.0
    with tempfile.TemporaryDirectory() as work:
        for mode in MODES:
            for capacity in CAPACITIES:
                stdin_text = "50\n%d\n%s\n" % (
                    capacity, " ".join(str(t) for t in times()))
                output = subprocess.run(
                    [args.program, *mode], input=stdin_text.encode(),
                    capture_output=True, check=True).stdout
                source = os.path.join(work, "bare.cc")
                bare = os.path.join(work, "bare")
                with open(source, "w") as f:
                    f.write(bare_source(output.decode()))
                subprocess.run([args.compiler, "-O2", "-std=c++17", "-o",
                                bare, source], check=True)
                bare_output = subprocess.run(
                    [bare], input=stdin_text.encode(), capture_output=True,
                    check=True).stdout
                if bare_output != output:
                    sys.exit("the bare program wrote other bytes")
                ours = instructions([args.program, *mode], stdin_text)
                theirs = instructions([bare], stdin_text)
                ratio = ours / theirs
                worst = max(worst, ratio)
                print("%-10s capacity %2d: %8d instructions, bare %8d, "
                      "ratio %.3f" % (" ".join(mode) or "default", capacity,
                                      ours, theirs, ratio))
    print("worst ratio %.3f, limit %.2f" % (worst, args.limit))
    return 0 if worst <= args.limit else 1


if __name__ == "__main__":
    sys.exit(main())
