#!/usr/bin/env python3
"""Reads the program's CSV rows back with Python's own csv module and holds
each one to the JSON that the program gives for the same line: the capacity,
the number of people, every plan's total and number of trips, the reason
for a boat of 1 and the words of a refusal, for random batches with and
without ids, in all three plans (greedy, --optimal, --compare), and for
groups given on the command line.  The ids include some that must be
quoted, some past ASCII and some that are refused; a refused line leaves
empty what was not read of it.

Run as: check_csv.py PROGRAM
"""
import csv
import io
import json
import random
import re
import subprocess
import sys

PLANS = {(): ["greedy"], ("--optimal",): ["shortest"],
         ("--compare",): ["greedy", "shortest"]}
MAX_PEOPLE = 1000
SEPARATORS = [b" ", b",", b"\t", b" ,", b",,", b"\r"]
GOOD_IDS = ['"', '""', 'a"b', '"quoted"', "back\\slash", "a#b",
            "\u00e9t\u00e9", "\U0001f6a3", "k" * 64, "\u00a0", "x'y", "=1+2",
            "NA", "007"]
BAD_IDS = [b"\xff", b"k" * 65, b"a\x01b", b"\xed\xa0\x80", b"\xc2\x85"]
ODD_WORDS = ["x", "+", "1.5", "99999999999", "-2147483649", "2147483647"]


class Fault(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Fault(what)


def whole_number(word):
    """The number that the program reads in word, or None."""
    if not re.fullmatch(r"[+-]?[0-9]+", word):
        return None
    value = int(word)
    return value if -2**31 <= value < 2**31 else None


def random_word(rng):
    if rng.randrange(40) == 0:
        return rng.choice(ODD_WORDS)
    return str(rng.randint(-3, 100))


def random_line(rng):
    """A group line: its id, as bytes, and its words."""
    if rng.randrange(12) == 0:
        id_ = rng.choice(BAD_IDS)
    else:
        id_ = rng.choice(GOOD_IDS + ["g%d" % rng.randrange(10**6)] * 20)
        id_ = id_.encode()
    if rng.randrange(30) == 0:
        return id_, []  # an id alone
    words = [str(rng.choice([1, 2, 2, 3, 4, 7, 60, 0]))]
    if rng.randrange(40) == 0:
        words[0] = rng.choice(ODD_WORDS)
    count = rng.choice([0] + [rng.randint(1, 12)] * 8 + [rng.randint(1, 53)])
    if rng.randrange(50) == 0:
        count = rng.randint(MAX_PEOPLE - 2, MAX_PEOPLE + 2)  # at the limit
    words += [random_word(rng) for _ in range(count)]
    return id_, words


def random_batch(rng, size):
    """The input's bytes and, for each group line, its number, id and
    words."""
    text = b""
    lines = []
    for number in range(1, size + 1):
        if rng.randrange(10) == 0:
            text += rng.choice([b"# note\n", b" ,\r\n", b"\n"])
            continue
        id_, words = random_line(rng)
        fields = [id_] + [w.encode() for w in words]
        for field in fields:
            text += field + rng.choice(SEPARATORS)
        text += rng.choice([b"\n", b"\r\n"])
        lines.append((number, id_, words))
    return text, lines


def without_ids(text, lines):
    """The same batch with the first field of every group line taken out."""
    out = []
    for line in text.split(b"\n"):
        stripped = line.lstrip(b" \t\r,")
        if not stripped or stripped.startswith(b"#"):
            out.append(line)
            continue
        field = re.match(rb"[^ \t\v\f\r,]*", stripped).group(0)
        out.append(stripped[len(field):])
    kept = [(n, None, w) for n, _, w in lines if w]
    # A line that held its id alone holds nothing now, so it is skipped.
    return b"\n".join(out), kept


def run(program, args, text):
    result = subprocess.run([program] + args, input=text,
                            capture_output=True, check=False)
    expect(not result.stderr, f"{args}: {result.stderr!r}")
    return result.returncode, result.stdout.decode("utf-8")


def header_of(plans, ids):
    columns = ["line"] + (["id"] if ids else []) + ["capacity", "people"]
    for plan in plans:
        columns += [plan + "_total", plan + "_trips"]
    return columns + ["reason", "error"]


def known_fields(id_, words):
    """What a refused line's row gives of what was read: the capacity where
    it is a whole number, and the people where the TIMEs were counted.  A
    refused id leaves the rest of its line unread."""
    if id_ is not None and (id_ in BAD_IDS or not words):
        return "", ""
    capacity = whole_number(words[0])
    if capacity is None:
        return "", ""
    people = len(words) - 1
    return str(capacity), str(people) if people <= MAX_PEOPLE else ""


def expected_row(objects, plans, line):
    """The row that the JSON objects of one line say, by column."""
    number, id_, words = line
    row = {"line": str(objects[0]["line"])}
    if id_ is not None:
        given = None if id_ in BAD_IDS else id_.decode()
        for obj in objects:
            expect(obj.get("id", "no id") == given,
                   f"line {number}: {obj} for the id {id_!r}")
        row["id"] = given or ""
    first = objects[0]
    if "error" in first:
        row["capacity"], row["people"] = known_fields(id_, words)
    else:
        row["capacity"] = str(first["capacity"])
        row["people"] = str(len(first["times"]))
    for plan, obj in zip(plans, objects):
        planned = obj.get("total") is not None
        row[plan + "_total"] = str(obj["total"]) if planned else ""
        row[plan + "_trips"] = str(len(obj["trips"])) if planned else ""
    row["reason"] = first.get("reason", "")
    row["error"] = first.get("error", "")
    expect(row["line"] == str(number), f"line {number} answered as "
           f"{row['line']}")
    return row


def check_batch(program, options, text, lines, ids):
    plans = PLANS[options]
    args = ["--batch"] + (["--id"] if ids else []) + list(options)
    csv_status, csv_text = run(program, args + ["--format=csv"], text)
    json_status, json_text = run(program, args, text)
    expect(csv_status == json_status, f"status {csv_status} against "
           f"{json_status}")
    expect(csv_text.endswith("\n"), "a row without its line end")
    rows = list(csv.DictReader(io.StringIO(csv_text, newline="")))
    strict = list(csv.DictReader(io.StringIO(csv_text, newline=""),
                                 strict=True))
    expect(rows == strict, "rows that a strict reader reads otherwise")
    header = next(csv.reader(io.StringIO(csv_text, newline="")))
    expect(header == header_of(plans, ids), f"the header is {header}")
    objects = [json.loads(t) for t in json_text.splitlines()]
    expect(len(objects) == len(plans) * len(lines), "objects missing")
    expect(len(rows) == len(lines), f"{len(rows)} rows for {len(lines)} "
           "lines")
    for k, (line, row) in enumerate(zip(lines, rows)):
        mine = objects[k * len(plans):(k + 1) * len(plans)]
        expected = expected_row(mine, plans, line)
        expect(row == expected, f"line {line}: {row} against {expected}")
    return len(rows)


def check_operands(program, options, capacity, times):
    words = ["-c", str(capacity)] + [str(t) for t in times]
    csv_status, csv_text = run(program, ["--format=csv", *options, *words],
                               b"")
    json_status, json_text = run(program, ["--format=json", *options, *words],
                                 b"")
    expect(csv_status == json_status == 0, "a group refused")
    rows = list(csv.DictReader(io.StringIO(csv_text, newline="")))
    objects = [json.loads(t) for t in json_text.splitlines()]
    for obj in objects:
        obj["line"] = 1
    expect(len(rows) == 1, f"{len(rows)} rows for the command line's group")
    line = (1, None, [str(capacity)] + [str(t) for t in times])
    expected = expected_row(objects, PLANS[options], line)
    expect(rows[0] == expected, f"{rows[0]} against {expected}")


def main():
    program = sys.argv[1]
    rng = random.Random(20261224)
    faults = 0
    rows = 0
    for options in PLANS:
        for size in (0, 1, 400):
            text, lines = random_batch(rng, size)
            for ids in (True, False):
                batch, kept = (text, lines) if ids else without_ids(text,
                                                                    lines)
                try:
                    rows += check_batch(program, options, batch, kept, ids)
                except (Fault, ValueError, csv.Error) as fault:
                    faults += 1
                    print(f"{options} ids={ids} {size} lines: {fault}")
        for capacity, times in [(3, [1, 2, 11, 13, 16]), (1, [4, 5]),
                                (2, [0] * 50), (7, [2**31 - 1] * 9)]:
            try:
                check_operands(program, options, capacity, times)
            except (Fault, ValueError, csv.Error) as fault:
                faults += 1
                print(f"{options} -c {capacity} {times}: {fault}")
    print(f"{rows} rows read back against the JSON, {faults} faulty")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
