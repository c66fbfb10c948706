#!/usr/bin/env python3
"""Reads the program's pictures back with a real XML parser and holds each
one to the plan that the program's JSON gives for the same group: every
person's rects cover the lane from 0 to the total in time order, every trip
is on exactly the lanes of those aboard over exactly its clock span, and
every wait is on the bank that replaying the trips says.  Lanes and trips
are named as the JSON names the people, by time or by name, and both plans
come with the line that says how their totals differ.

Run as: check_svg.py PROGRAM
"""
import json
import os
import random
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from fractions import Fraction

SVG = "{http://www.w3.org/2000/svg}"
GENERIC_FONTS = {"serif", "sans-serif", "monospace", "cursive", "fantasy",
                 "system-ui"}


class Fault(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Fault(what)


def run(program, args):
    result = subprocess.run([program] + args, capture_output=True, check=False)
    expect(result.returncode == 0 and not result.stderr,
           f"status {result.returncode}: {result.stderr!r}")
    return result.stdout.decode("utf-8").replace("\r\n", "\n")


def check_document(root, text):
    expect(root.tag == SVG + "svg", "the root is not an svg element")
    for name in ("width", "height", "viewBox"):
        expect(root.get(name), f"the root has no {name}")
    expect(root.find(SVG + "title") is not None, "the root has no title")
    expect("<script" not in text and "href" not in text and "@import"
           not in text, "a script or a reference outside the file")
    for family in re.findall(r"font-family:([^;}]*)", text):
        expect(family.strip() in GENERIC_FONTS, f"font family {family}")


def scale_of(root):
    desc = root.find(SVG + "desc").text
    found = re.fullmatch(r"In every lane, x = (\d+) \+ clock \* ([\d.]+)\.",
                         desc)
    expect(found, f"no scale in {desc!r}")
    return Fraction(found.group(1)), Fraction(found.group(2))


def who(plan, place):
    """A person as the picture names them, by the place from 1."""
    if "names" in plan:
        return plan["names"][place - 1]
    return str(plan["times"][place - 1])


def title_of(plan, number, trip):
    way = "->" if trip["direction"] == "go" else "<-"
    aboard = " ".join(who(plan, p) for p in trip["people"])
    return (f"Trip {number} {way} {aboard}: takes {trip['duration']}, "
            f"clock {trip['clock']}")


def label_of(plan, index):
    time = plan["times"][index]
    if "names" in plan:
        return f"{plan['names'][index]} ({time})"
    return f"{index + 1}: {time}"


def difference_of(plans):
    greedy, shortest = plans[0]["total"], plans[1]["total"]
    if greedy == shortest:
        return f"Both plans take {greedy}."
    return (f"The shortest plan takes {greedy - shortest} less: {shortest} "
            f"against {greedy}.")


def replay(plan):
    """Each trip's span, and each person's banks as (from clock, bank)."""
    spans = []
    banks = [[(0, "start")] for _ in plan["times"]]
    clock = 0
    for trip in plan["trips"]:
        spans.append((clock, trip["clock"]))
        expect(trip["clock"] == clock + trip["duration"], "a clock is off")
        for person in trip["people"]:
            side = "far" if trip["direction"] == "go" else "start"
            expect(banks[person - 1][-1][1] != side,
                   f"person {person} crosses from the wrong bank")
            banks[person - 1].append((trip["clock"], side))
        clock = trip["clock"]
    expect(clock == plan["total"], "the trips do not add up to the total")
    return spans, banks


def bank_at(banks, clock):
    return [side for since, side in banks if since <= clock][-1]


def check_person(lane, index, plan, spans, banks, left, scale, seen_trips):
    label = lane.find(SVG + "text").text
    expect(label == label_of(plan, index), f"label {label}")
    rects = lane.findall(SVG + "rect")
    expect(rects, f"lane {index + 1} is empty")
    tops = {(r.get("y"), r.get("height")) for r in rects}
    expect(len(tops) == 1, f"lane {index + 1} is not one band: {tops}")
    at = left
    for rect in rects:
        expect(rect.get("transform") is None, "a rect has a transform")
        x, width = Fraction(rect.get("x")), Fraction(rect.get("width"))
        expect(x == at, f"lane {index + 1}: a gap or overlap at x {x}")
        kind = rect.get("class")
        start, end = (x - left) / scale, (x + width - left) / scale
        expect(start.denominator == 1 and end.denominator == 1,
               "a rect does not begin and end on a clock")
        if kind in ("go", "return"):
            title = rect.find(SVG + "title").text
            number = int(re.match(r"Trip (\d+) ", title).group(1))
            trip = plan["trips"][number - 1]
            expect(title == title_of(plan, number, trip), f"title {title}")
            expect(kind == trip["direction"], f"{title} drawn as {kind}")
            expect((start, end) == spans[number - 1], f"{title} at {start}")
            seen_trips.append((number, index + 1))
        else:
            expect(kind in ("start", "far"), f"class {kind}")
            expect(bank_at(banks, start) == kind and end > start and
                   bank_at(banks, end - Fraction(1, 2)) == kind,
                   f"lane {index + 1} waits on the {kind} bank from {start}")
        at = x + width
    expect(at == left + plan["total"] * scale,
           f"lane {index + 1} ends at {at}")
    return Fraction(rects[0].get("y"))


def check_plan(group, plan, left, scale):
    expect(group.get("transform") is None, "a plan has a transform")
    heading = group.find(SVG + "text").text
    name = "Greedy" if plan["plan"] == "greedy" else "Shortest"
    size = len(plan["times"])
    people = "1 person" if size == 1 else f"{size} people"
    expect(heading == f"{name} plan: {people}, boat of {plan['capacity']}, "
           f"total {plan['total']}", f"heading {heading}")
    lanes = group.findall(SVG + 'g[@class="person"]')
    expect(len(lanes) == size, f"{len(lanes)} lanes for {size} people")
    spans, banks = replay(plan)
    seen, last_top = [], None
    for index, lane in enumerate(lanes):
        expect(lane.get("transform") is None, "a person has a transform")
        top = check_person(lane, index, plan, spans, banks[index], left, scale,
                           seen)
        expect(last_top is None or top > last_top, "lanes out of order")
        last_top = top
    aboard = [(n + 1, p) for n, t in enumerate(plan["trips"])
              for p in t["people"]]
    expect(sorted(seen) == sorted(aboard), "trips not on the lanes aboard")


def check_picture(program, capacity, times, names, compare, optimal):
    words = [str(t) for t in times]
    if names:
        words = [f"{n}={w}" for n, w in zip(names, words)]
    args = ["--format=svg", "-c", str(capacity)] + words
    if compare:
        args.insert(0, "--compare")
        modes = [[], ["--optimal"]]
    else:
        modes = [["--optimal"] if optimal else []]
        args = modes[0] + args
    text = run(program, args)
    root = ET.fromstring(text)
    check_document(root, text)
    left, scale = scale_of(root)
    plans = [json.loads(run(program, m + ["--format=json", "-c",
                                          str(capacity)] + words))
             for m in modes]
    groups = root.findall(SVG + "g")
    groups = [g for g in groups if g.get("class", "").startswith("plan ")]
    expect([g.get("class") for g in groups] ==
           ["plan " + p["plan"] for p in plans], "plans out of order")
    for group, plan in zip(groups, plans):
        check_plan(group, plan, left, scale)
    if names:
        expect(plans[0]["names"] == names, "the JSON's names are not as given")
    said = [t.text for t in root.iter(SVG + "text")
            if t.get("class") == "difference"]
    expect(said == ([difference_of(plans)] if compare else []),
           f"the plans' difference said as {said}")


# What markup and JSON must escape, and letters past ASCII, which a
# Windows program's command line gets in the system's code page instead of
# UTF-8, so that there they are left out.
NAME_LETTERS = "abcXYZ019'\"<>&;" + ("" if os.name == "nt" else "éëЖ漢🙂")


def random_names(rng, size):
    names = set()
    while len(names) < size:
        names.add("".join(rng.choice(NAME_LETTERS)
                          for _ in range(rng.randint(1, 8))))
    return rng.sample(sorted(names), size)


def random_group(rng):
    top = rng.choice([5, 1000, 2**31 - 1])
    low = rng.choice([0, 0, top - 3 if top > 5 else 0])
    size = rng.randint(1, 50)
    names = random_names(rng, size) if rng.random() < 0.3 else None
    return (rng.randint(2, 55), [rng.randint(low, top) for _ in range(size)],
            names)


def main():
    program = sys.argv[1]
    groups = [(2, [1, 2, 5, 10], None), (3, [1, 2, 11, 13, 16], None),
              (2, [42], None), (2, [0, 0, 0], None),
              (3, [69, 1, 1, 63, 63], None), (60, [5, 3, 5], None),
              (2, [2**31 - 1] * 50, None),
              (2, [1, 2, 5, 10], ["Ann", "Bob", "Cal", "Dee"]),
              (3, [1, 2, 11, 13, 16], ["O'Neil", '"', "<", "&", "José"]),
              (2, [7, 7], ["Zoë", "a<b>&amp;c"])]
    if os.name == "nt":
        groups = [g for g in groups if all(n.isascii() for n in g[2] or [])]
    rng = random.Random(20261223)
    groups += [random_group(rng) for _ in range(60)]
    faults = 0
    for capacity, times, names in groups:
        for compare, optimal in ((False, False), (False, True), (True, False)):
            try:
                check_picture(program, capacity, times, names, compare,
                              optimal)
            except (Fault, ET.ParseError, ValueError) as fault:
                faults += 1
                print(f"-c {capacity} {times} {names} compare={compare} "
                      f"optimal={optimal}: {fault}")
    print(f"{len(groups) * 3} pictures read back, {faults} faulty")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
