#!/usr/bin/env python3
"""Reads the program's pictures back with a real XML parser and holds each
one to the plan that the program's JSON gives for the same group: every
person's rects cover the lane from 0 to the total in time order, every trip
is on exactly the lanes of those aboard over exactly its clock span, and
every wait is on the bank that replaying the trips says.  Every trip can be
seen: a trip under 3 px has a mark, on the axis and clear of the lane's other
marks, and no mark hides a trip.  Chevrons are whole and within their box.

Run as: check_svg.py PROGRAM
"""
import json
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
    return result.stdout.decode("ascii").replace("\r\n", "\n")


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


def title_of(plan, number, trip):
    way = "->" if trip["direction"] == "go" else "<-"
    aboard = " ".join(str(plan["times"][p - 1]) for p in trip["people"])
    return (f"Trip {number} {way} {aboard}: takes {trip['duration']}, "
            f"clock {trip['clock']}")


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


LANE_KINDS = ("start", "go", "return", "far")
SEEN = 3          # pixels under which a trip gets a mark
MARK_WIDTH = 10   # a mark's width where there is room
CHEVRON = 8       # what one chevron takes along x
PITCH, INSET = 16, 5
GRID = Fraction(1, 1000)  # marks are laid out in thousandths of a pixel
SHAPE = {"go": "l6 6-6 6", "return": "l-6 6 6 6"}


def chevron_cells(d, way):
    """The left edges of a chevron path's cells, and its y."""
    shape = re.escape(SHAPE[way])
    found = re.fullmatch(rf"M([\d.]+) (\d+){shape}((?:m\d+-12{shape})*)", d)
    if not found:
        return None, None
    at = Fraction(found.group(1)) - (1 if way == "go" else 7)
    cells = [at]
    for step in re.findall(r"m(\d+)-12", found.group(3)):
        at += int(step)
        cells.append(at)
    return cells, int(found.group(2))


def check_chevrons(path, way, box, marks, what):
    """Whole chevrons of the way, from the box's own left edge, as many as
    fit INSET in from either edge, or one nearer where none fits so; those
    that a mark would cut are left out, and no other."""
    x, width, y = box
    grid = []
    if width >= CHEVRON:
        inset = min(INSET, int((width - CHEVRON) // 2))
        count = int((width - CHEVRON - 2 * inset) // PITCH) + 1
        grid = [x + inset + k * PITCH for k in range(count)]

    def near_mark(cell, margin):
        return any(m_x - margin < cell + CHEVRON and
                   m_x + m_w + margin > cell for m_x, m_w, _, _ in marks)

    wanted = [c for c in grid if not near_mark(c, 1 + GRID)]
    if path is None:
        expect(not wanted, f"{what}: no chevrons in a box {width} wide")
        return
    expect(path.get("class") == "chevrons-" + way,
           f"{what}: chevrons of class {path.get('class')}")
    cells, top = chevron_cells(path.get("d"), way)
    expect(cells is not None, f"{what}: chevrons {path.get('d')!r}")
    expect(top == y + 6, f"{what}: chevrons off the band")
    expect(set(cells) <= set(grid), f"{what}: chevrons off the grid")
    for cell in cells:
        expect(not near_mark(cell, Fraction(1, 2)),
               f"{what}: a mark cuts a chevron at {cell}")
    expect(set(wanted) <= set(cells), f"{what}: chevrons left out")


def check_marks(marks, trips, lane_end, axis, what):
    """marks: (x, width, title, way); trips: (x, width, title, way) of the
    lane's trips, both in time order."""
    titles = [t[2] for t in trips]
    for x, width, title, way in marks:
        expect(title in titles, f"{what}: a mark for {title}, not aboard")
        expect(trips[titles.index(title)][3] == way,
               f"{what}: the mark of {title} is not {way}")
    marked = [m[2] for m in marks]
    expect(marked == [t for t in titles if t in marked],
           f"{what}: marks out of time order")
    if not marks:
        expect(all(w >= SEEN for _, w, _, _ in trips),
               f"{what}: a trip under {SEEN} px has no mark")
        return
    widths = {m[1] for m in marks}
    expect(len(widths) == 1, f"{what}: marks of widths {widths}")
    width = widths.pop()
    expect(SEEN <= width <= MARK_WIDTH, f"{what}: marks {width} wide")
    expect(width == MARK_WIDTH or
           len(marks) * MARK_WIDTH > axis[1] - axis[0] - GRID,
           f"{what}: marks narrowed to {width} with room for them")
    ends = (axis[0], lane_end, axis[1])
    for k, (x, _, title, _) in enumerate(marks):
        expect(axis[0] <= x and x + width <= axis[1],
               f"{what}: the mark of {title} is off the axis")
        expect(k == 0 or x >= marks[k - 1][0] + width,
               f"{what}: the mark of {title} overlaps the one before")
        tx, tw = trips[titles.index(title)][:2]
        centred = abs(x + width / 2 - (tx + tw / 2)) <= 2 * GRID
        touches = (k > 0 and x == marks[k - 1][0] + width) or (
            k + 1 < len(marks) and x + width == marks[k + 1][0]) or any(
                abs(x - e) <= GRID or abs(x + width - e) <= GRID
                for e in ends)
        expect(centred or touches,
               f"{what}: the mark of {title} is neither on its trip nor "
               "pushed there by another mark or an end")
    for tx, tw, title, _ in trips:
        cover = sum(max(0, min(tx + tw, x + width) - max(tx, x))
                    for x, _, _, _ in marks)
        if title in marked:
            expect(tw < SEEN or tw < SEEN + len(marks) * width,
                   f"{what}: a mark for {title}, {tw} px wide")
        else:
            expect(tw >= SEEN and tw - cover >= SEEN - 2 * GRID,
                   f"{what}: {title} is {tw} px wide, {tw - cover} seen, "
                   "and has no mark")


def check_person(lane, index, plan, spans, banks, frame, seen_trips):
    left, scale, axis = frame
    label = lane.find(SVG + "text").text
    expect(label == f"{index + 1}: {plan['times'][index]}", f"label {label}")
    children = [c for c in lane if c.tag != SVG + "text"]
    rects, marks, trips, boxes = [], [], [], []
    for k, child in enumerate(children):
        if child.tag == SVG + "path":
            expect(k > 0 and children[k - 1].tag == SVG + "rect" and
                   children[k - 1].get("class") in
                   ("go", "return", "mark mark-go", "mark mark-return"),
                   f"lane {index + 1}: chevrons on no trip")
            continue
        expect(child.tag == SVG + "rect", f"lane {index + 1}: {child.tag}")
        following = children[k + 1] if k + 1 < len(children) else None
        if following is not None and following.tag != SVG + "path":
            following = None
        kind = child.get("class")
        x, width = Fraction(child.get("x")), Fraction(child.get("width"))
        box = (x, width, int(child.get("y")))
        if kind in ("mark mark-go", "mark mark-return"):
            way = kind.split("-")[1]
            title = child.find(SVG + "title").text
            check_chevrons(following, way, box, [], title + "'s mark")
            marks.append((x, width, title, way))
            continue
        expect(kind in LANE_KINDS, f"lane {index + 1}: class {kind}")
        expect(not marks, f"lane {index + 1}: a rect after the marks")
        if kind in ("go", "return"):
            title = child.find(SVG + "title").text
            boxes.append((following, kind, box, title))
            trips.append((x, width, title, kind))
        else:
            expect(following is None, f"lane {index + 1}: chevrons on {kind}")
        rects.append(child)
    for following, kind, box, title in boxes:
        check_chevrons(following, kind, box, marks, title)
    expect(rects, f"lane {index + 1} is empty")
    tops = {(r.get("y"), r.get("height")) for r in rects + [
        c for c in children if c.get("class", "").startswith("mark")]}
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
            expect(bank_at(banks, start) == kind and end > start and
                   bank_at(banks, end - Fraction(1, 2)) == kind,
                   f"lane {index + 1} waits on the {kind} bank from {start}")
        at = x + width
    expect(at == left + plan["total"] * scale,
           f"lane {index + 1} ends at {at}")
    check_marks(marks, trips, at, axis, f"lane {index + 1}")
    return Fraction(rects[0].get("y"))


def check_plan(group, plan, frame):
    expect(group.get("transform") is None, "a plan has a transform")
    heading = group.find(SVG + "text").text
    column = group.find(SVG + 'text[@class="lane-heading"]')
    expect(column is not None and column.text == "person: time" and
           Fraction(column.get("x")) == frame[0] - 10,
           "no heading says what the lane labels are")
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
        top = check_person(lane, index, plan, spans, banks[index], frame, seen)
        expect(last_top is None or top > last_top, "lanes out of order")
        last_top = top
    aboard = [(n + 1, p) for n, t in enumerate(plan["trips"])
              for p in t["people"]]
    expect(sorted(seen) == sorted(aboard), "trips not on the lanes aboard")


def check_key(root):
    key = root.find(SVG + 'g[@class="key"]')
    children = list(key)
    for k, child in enumerate(children):
        kind = child.get("class", "")
        if child.tag != SVG + "rect" or kind in ("key-start", "key-far"):
            continue
        following = [c for c in children[k + 1:k + 3] if c.tag == SVG + "path"]
        box = (Fraction(child.get("x")), Fraction(child.get("width")),
               int(child.get("y")))
        check_chevrons(following[0] if following else None, kind[4:], box,
                       [], kind)


def check_picture(program, capacity, times, compare, optimal):
    words = [str(t) for t in times]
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
    check_key(root)
    plans = [json.loads(run(program, m + ["--format=json", "-c",
                                          str(capacity)] + words))
             for m in modes]
    groups = root.findall(SVG + "g")
    groups = [g for g in groups if g.get("class", "").startswith("plan ")]
    expect([g.get("class") for g in groups] ==
           ["plan " + p["plan"] for p in plans], "plans out of order")
    for group, plan in zip(groups, plans):
        line = group.find(SVG + 'g[@class="time"]/' + SVG + 'line')
        axis = (Fraction(line.get("x1")), Fraction(line.get("x2")))
        expect(axis[0] == left and axis[1] > left, f"the axis is {axis}")
        check_plan(group, plan, (left, scale, axis))


def random_group(rng):
    top = rng.choice([5, 1000, 2**31 - 1])
    low = rng.choice([0, 0, top - 3 if top > 5 else 0])
    size = rng.randint(1, 50)
    return rng.randint(2, 55), [rng.randint(low, top) for _ in range(size)]


def main():
    program = sys.argv[1]
    groups = [(2, [1, 2, 5, 10]), (3, [1, 2, 11, 13, 16]), (2, [42]),
              (2, [0, 0, 0]), (3, [69, 1, 1, 63, 63]), (60, [5, 3, 5]),
              (2, [2**31 - 1] * 50), (2, [1, 1000000, 1000000, 999999]),
              (2, [1, 2, 5, 100000]), (2, [1, 400, 401, 100000]),
              (2, [1, 3, 1000]), (2, [0] * 50), (3, [1] * 49 + [2**31 - 1])]
    rng = random.Random(20261223)
    groups += [random_group(rng) for _ in range(60)]
    faults = 0
    for capacity, times in groups:
        for compare, optimal in ((False, False), (False, True), (True, False)):
            try:
                check_picture(program, capacity, times, compare, optimal)
            except (Fault, ET.ParseError, ValueError) as fault:
                faults += 1
                print(f"-c {capacity} {times} compare={compare} "
                      f"optimal={optimal}: {fault}")
    print(f"{len(groups) * 3} pictures read back, {faults} faulty")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
