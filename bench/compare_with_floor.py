#!/usr/bin/env python3
"""Counts, with callgrind, every instruction that river_crossing executes as
a whole process, and those of a C floor: a plain C program, built with the
system's cc -O2 and linked dynamically, that reads the same numbers with
strtol and writes the same bytes with one printf per number.

The count has no toggle: it takes in the loader, the relocations, the
runtimes' initialisers and exit handlers, not only main, because starting
and ending like a C program is what is measured, and a count from main on
misses most of what a runtime costs.  Nothing assumes how PROGRAM is linked.

For 50 people with fixed times from 1 to 1000000, boats of 2 and 7, greedy
and --optimal, it runs PROGRAM [--optimal] --capacity=C TIME... with
standard input /dev/null, and the dialogue with the numbers piped in,
against a floor that reads them from standard input and flushes where the
dialogue does.  The floor's bytes must be the program's.  Exits 1 if any
ratio is above the limit.

usage: compare_with_floor.py PROGRAM [--limit 1.2] [--cc cc]
                             [--only dialogue|operands]
"""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

from whole_process import check_same

PEOPLE = 50
CAPACITIES = (2, 7)
MODES = ((), ("--optimal",))
WAYS = ("dialogue", "operands")
# The loader's work depends on the environment, so both programs get this
# one and no other, on every machine.
ENVIRONMENT = {"PATH": "/usr/bin:/bin", "LC_ALL": "C"}


def times():
    """The same times on every run, from a fixed 64-bit linear congruence."""
    state, out = 2026, []
    for _ in range(PEOPLE):
        state = (state * 6364136223846793005 + 1442695040888963407) % 2**64
        out.append(1 + (state >> 33) % 1000000)
    return out


def c_string(text):
    """`text` as a C string literal."""
    out = []
    for ch in text:
        if ch in '\\"':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        elif " " <= ch <= "~":
            out.append(ch)
        else:
            out.append("\\%03o" % ord(ch))
    return '"' + "".join(out) + '"'


class Writer:
    """Turns known output into C statements: one printf per number, whose
    format holds the text since the number before it and, ahead of the next
    statement, the text after it; text with no number goes out by fputs."""

    def __init__(self):
        self.statements = []
        self.format = None  # of the printf not yet closed
        self.number = None
        self.text = ""

    def write(self, output):
        for piece in re.split(r"(-?\d+)", output):
            if re.fullmatch(r"-?\d+", piece):
                self._close()
                self.format = self.text.replace("%", "%%") + "%lld"
                self.number, self.text = piece, ""
            else:
                self.text += piece

    def statement(self, code):
        """Writes what is pending, then `code`."""
        self._close()
        if self.text:
            self.statements.append("fputs(%s, stdout);" % c_string(self.text))
            self.text = ""
        self.statements.append(code)

    def _close(self):
        if self.format is None:
            return
        self.format += self.text.replace("%", "%%")
        self.statements.append("printf(%s, %sLL);" % (c_string(self.format),
                                                      self.number))
        self.format, self.text = None, ""


def operand_floor(output):
    """A C program that takes the operands and writes `output`."""
    writer = Writer()
    writer.write(output)
    writer.statement("return capacity == 0 || sum == 0;")
    return """#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
  long capacity = 0, sum = 0;
  for (int i = 1; i < argc; ++i) {
    if (strncmp(argv[i], "--capacity=", 11) == 0) {
      capacity = strtol(argv[i] + 11, NULL, 10);
    } else if (strncmp(argv[i], "--", 2) != 0) {
      sum += strtol(argv[i], NULL, 10);
    }
  }
  %s
}
""" % "\n  ".join(writer.statements)


def dialogue_floor(output):
    """A C program that reads each number where the dialogue asks for it
    and writes `output` with the dialogue's flushes."""
    writer = Writer()
    lines = output.split("\n")
    for i, line in enumerate(lines):
        writer.write(line)
        if line == "Enter number of people: ":
            writer.statement("fflush(stdout);")
            writer.statement("people = read_number();")
        elif line == "Capacity of boat: ":
            writer.statement("fflush(stdout);")
            writer.statement("capacity = read_number();")
        if i + 1 == len(lines):
            break
        writer.write("\n")
        # The newline that opens the capacity prompt is not a flush.
        if lines[i + 1] != "Capacity of boat: ":
            writer.statement("fflush(stdout);")
        if line == "Enter time:":
            writer.statement("for (long k = 0; k < people; ++k) "
                             "sum += read_number();")
    writer.statement("return capacity == 0 || sum == 0;")
    return """#include <stdio.h>
#include <stdlib.h>

static char line[4096];
static char* next = line;

/* The next whole number on standard input, read a line at a time; 0 once
   the input ends. */
static long read_number(void) {
  for (;;) {
    char* end;
    long number = strtol(next, &end, 10);
    if (end != next) {
      next = end;
      return number;
    }
    if (fgets(line, sizeof line, stdin) == NULL) return 0;
    next = line;
  }
}

int main(void) {
  long people = 0, capacity = 0, sum = 0;
  %s
}
""" % "\n  ".join(writer.statements)


def operand_slice(output):
    """The dialogue's output from the first trip through the total's line."""
    start = output.find("Go: ")
    total = re.search(r"\nMinimum time required: -?\d+\n", output)
    if start < 0 or not total:
        sys.exit("the dialogue printed no trips or no total:\n" + output)
    return output[start:total.end()]


def run(command, stdin_text, name=None):
    """Runs `command` and returns its standard output; fails loudly unless
    it exits with 0."""
    result = subprocess.run(
        command, stdin=subprocess.DEVNULL if stdin_text is None else None,
        input=None if stdin_text is None else stdin_text.encode(),
        capture_output=True, env=ENVIRONMENT)
    if result.returncode != 0:
        sys.exit("%s exited with %d:\n%s" % (name or command[0],
                                             result.returncode,
                                             result.stderr.decode()))
    return result.stdout


def instructions(valgrind, command, stdin_text):
    """Every instruction of the process, and the bytes it wrote."""
    with tempfile.TemporaryDirectory() as work:
        counts = os.path.join(work, "callgrind.out")
        output = run([valgrind, "--tool=callgrind",
                      "--callgrind-out-file=" + counts, *command], stdin_text,
                     command[0] + " under callgrind")
        with open(counts) as f:
            found = re.search(r"^summary: (\d+)$", f.read(), re.M)
    if not found:
        sys.exit("callgrind wrote no count for " + command[0])
    return int(found.group(1)), output




def names_interpreter(path):
    """Whether the ELF file at `path` has a program interpreter, that is,
    whether it is linked dynamically."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"\x7fELF":
        return False
    order = "<" if data[5] == 1 else ">"
    if data[4] == 2:
        (table,) = struct.unpack_from(order + "Q", data, 0x20)
        size, count = struct.unpack_from(order + "HH", data, 0x36)
    else:
        (table,) = struct.unpack_from(order + "I", data, 0x1C)
        size, count = struct.unpack_from(order + "HH", data, 0x2A)
    pt_interp = 3
    return any(struct.unpack_from(order + "I", data, table + i * size)[0] ==
               pt_interp for i in range(count))


def build(cc, source, work, name):
    path = os.path.join(work, name)
    with open(path + ".c", "w") as f:
        f.write(source)
    subprocess.run([cc, "-O2", "-o", path, path + ".c"], check=True)
    if not names_interpreter(path):
        sys.exit(cc + " did not link the floor dynamically")
    return path


def compare(args, valgrind, work, way, mode, capacity):
    """Counts one case and returns the ratio of the program to the floor."""
    numbers = [str(t) for t in times()]
    dialogue_input = "%d\n%d\n%s\n" % (PEOPLE, capacity, " ".join(numbers))
    output = run([args.program, *mode], dialogue_input).decode()
    if way == "operands":
        source = operand_floor(operand_slice(output))
        arguments = [*mode, "--capacity=%d" % capacity, *numbers]
        stdin_text = None
    else:
        source = dialogue_floor(output)
        arguments = [*mode]
        stdin_text = dialogue_input
    floor = build(args.cc, source, work, "floor")
    what = "%s %s capacity %d" % (way, " ".join(mode) or "greedy", capacity)
    ours, ours_bytes = instructions(valgrind, [args.program, *arguments],
                                    stdin_text)
    theirs, floor_bytes = instructions(valgrind, [floor, *arguments],
                                       stdin_text)
    check_same(what, ours_bytes, floor_bytes)
    check_same(what + ", run alone", run([args.program, *arguments],
                                         stdin_text), floor_bytes)
    print("%-9s %-8s capacity %d: %9d instructions, floor %9d, ratio %.3f" %
          ((" ".join(mode) or "greedy"), way, capacity, ours, theirs,
           ours / theirs), flush=True)
    return ours / theirs


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--limit", type=float, default=1.2)
    parser.add_argument("--cc", default=os.environ.get("CC", "cc"))
    parser.add_argument("--only", choices=WAYS)
    args = parser.parse_args()
    if os.sep not in args.program:
        args.program = shutil.which(args.program) or args.program
    args.program = os.path.abspath(args.program)
    args.cc = shutil.which(args.cc) or args.cc
    valgrind = shutil.which("valgrind")
    if not valgrind:
        sys.exit("valgrind is not installed")
    worst = 0.0
    with tempfile.TemporaryDirectory() as work:
        for way in WAYS:
            if args.only and way != args.only:
                continue
            for mode in MODES:
                for capacity in CAPACITIES:
                    worst = max(worst, compare(args, valgrind, work, way, mode,
                                               capacity))
    print("worst ratio %.3f, limit %.2f" % (worst, args.limit))
    return 0 if worst <= args.limit else 1


if __name__ == "__main__":
    sys.exit(main())
