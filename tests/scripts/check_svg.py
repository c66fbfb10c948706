#!/usr/bin/env python3
"""Reads the program's pictures back with a real XML parser and holds each
one to the plan that the program's JSON gives for the same group: every
person's rects cover the lane from 0 to the total in time order, every trip
is on exactly the lanes of those aboard over exactly its clock span, and
every wait is on the bank that replaying the trips says.  Every trip can be
seen: a trip under 3 px has a mark, on the axis and clear of the lane's other
marks, and no mark hides a trip.  Chevrons are whole and within their box.
Lanes and trips are named as the JSON names the people, by time or by name,
and both plans come with the line that says how their totals differ.
A trip's number stands over the lanes wherever the trip has room for it.

The same holds under --axis=trips with the clock read as the trips done,
where every trip's column carries its number, what it takes and the clock
after it.  Under --explain, each greedy cycle is marked over its own trips
with the reason that the JSON's cycles give, and a shortest plan says who
brings the boat back and how the others cross.

Run as: check_svg.py PROGRAM
"""
import bisect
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


def scale_of(root, by_trips):
    desc = root.find(SVG + "desc").text
    along = "trips done" if by_trips else "clock"
    found = re.fullmatch(rf"In every lane, x = (\d+) \+ {along} \* ([\d.]+)\.",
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


def labels_heading_of(plan):
    return "name (time)" if "names" in plan else "person: time"


def difference_of(plans):
    greedy, shortest = plans[0]["total"], plans[1]["total"]
    if greedy == shortest:
        return f"Both plans take {greedy}."
    return (f"The shortest plan takes {greedy - shortest} less: {shortest} "
            f"against {greedy}.")


def track(plan, by_trips):
    """Where each trip begins along the axis, and where the plan ends."""
    at = [0]
    for trip in plan["trips"]:
        at.append(at[-1] + (1 if by_trips else trip["duration"]))
    return at


def replay(plan, by_trips):
    """Each trip's span, and each person's banks as (from, bank), along
    the axis."""
    at = track(plan, by_trips)
    spans = []
    banks = [[(0, "start")] for _ in plan["times"]]
    clock = 0
    for k, trip in enumerate(plan["trips"]):
        spans.append((at[k], at[k + 1]))
        expect(trip["clock"] == clock + trip["duration"], "a clock is off")
        for person in trip["people"]:
            side = "far" if trip["direction"] == "go" else "start"
            expect(banks[person - 1][-1][1] != side,
                   f"person {person} crosses from the wrong bank")
            banks[person - 1].append((at[k + 1], side))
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


def check_marks(lanes, plan, spans, frame):
    """Each lane's marks against the plan: a trip's marks stand at one x on
    the lanes of all aboard and only theirs, those of different trips are
    apart and in the trips' order, and on every other lane each mark's
    stretch shows the bank that the person waits on in that trip.  lanes:
    per lane its trip marks (x, width, title, way), its bank marks
    (x, width, bank) and its trips (x, width, title, way), in order."""
    left, scale, axis, end = frame
    titles = [title_of(plan, n + 1, t) for n, t in enumerate(plan["trips"])]
    aboard = [set(p - 1 for p in t["people"]) for t in plan["trips"]]
    placed = {}
    for index, (marks, _, trips) in enumerate(lanes):
        what = f"lane {index + 1}"
        own = {t[2]: t[3] for t in trips}
        marked = [m[2] for m in marks]
        for x, width, title, way in marks:
            expect(title in own, f"{what}: a mark for {title}, not aboard")
            expect(own[title] == way, f"{what}: the mark of {title} is not {way}")
            placed.setdefault(title, set()).add((x, width))
        expect(marked == [t for t in titles if t in marked],
               f"{what}: marks out of time order")
    for title, places in placed.items():
        expect(len(places) == 1, f"the marks of {title} stand at {places}")
        n = titles.index(title)
        having = {k for k, lane in enumerate(lanes)
                  if title in [m[2] for m in lane[0]]}
        expect(having == aboard[n], f"{title} has marks on lanes {having}")
    order = [(titles.index(t), p.pop()) for t, p in placed.items()]
    order.sort()
    pixel_spans = [(left + a * scale, (b - a) * scale) for a, b in spans]
    if not order:
        expect(all(w >= SEEN for _, w in pixel_spans),
               f"a trip under {SEEN} px has no mark")
        return
    widths = {w for _, (_, w) in order}
    expect(len(widths) == 1, f"marks of widths {widths}")
    width = widths.pop()
    expect(SEEN <= width <= MARK_WIDTH, f"marks {width} wide")
    expect(width == MARK_WIDTH or
           len(order) * MARK_WIDTH > axis[1] - axis[0] - GRID,
           f"marks narrowed to {width} with room for them")
    plan_end = left + end * scale
    ends = (axis[0], plan_end, axis[1])
    xs = [x for _, (x, _) in order]
    for k, (n, (x, _)) in enumerate(order):
        title = titles[n]
        expect(axis[0] <= x and x + width <= axis[1],
               f"the mark of {title} is off the axis")
        expect(k == 0 or x >= xs[k - 1] + width,
               f"the mark of {title} overlaps the one before")
        tx, tw = pixel_spans[n]
        centred = abs(x + width / 2 - (tx + tw / 2)) <= 2 * GRID
        touches = (k > 0 and x == xs[k - 1] + width) or (
            k + 1 < len(xs) and x + width == xs[k + 1]) or any(
                abs(x - e) <= GRID or abs(x + width - e) <= GRID
                for e in ends)
        expect(centred or touches,
               f"the mark of {title} is neither on its trip nor "
               "pushed there by another mark or an end")
    marked = {n for n, _ in order}
    for n, (tx, tw) in enumerate(pixel_spans):
        cover = sum(max(0, min(tx + tw, x + width) - max(tx, x)) for x in xs)
        if n in marked:
            expect(tw < SEEN or tw < SEEN + len(xs) * width,
                   f"a mark for {titles[n]}, {tw} px wide")
        else:
            expect(tw >= SEEN and tw - cover >= SEEN - 2 * GRID,
                   f"{titles[n]} is {tw} px wide, {tw - cover} seen, "
                   "and has no mark")
    # The bank of each person in each trip, by the trips' order, since
    # trips of no time share one clock.
    waits, side = [], ["start"] * len(lanes)
    for t in plan["trips"]:
        waits.append(list(side))
        for p in t["people"]:
            side[p - 1] = "far" if t["direction"] == "go" else "start"
    pieces = lane_pieces(len(lanes), aboard, waits, pixel_spans,
                         (plan_end, axis[1]))
    for index, (marks, bank_marks, _) in enumerate(lanes):
        check_bank_marks(index, marks, bank_marks, titles, order, width, waits,
                         pieces[index])
    check_columns_agree(lanes, titles, order, width)


def lane_pieces(people, aboard, waits, pixel_spans, beyond):
    """What each lane shows along x before its marks, one piece a trip:
    (left, right, what), what a trip, a bank, or None past the plan."""
    pieces = []
    for index in range(people):
        lane = [(x, x + w, "trip" if index in aboard[n] else waits[n][index])
                for n, (x, w) in enumerate(pixel_spans)]
        lane.append((beyond[0], beyond[1], None))
        pieces.append(lane)
    return pieces


def check_bank_marks(index, marks, bank_marks, titles, order, width, waits,
                     pieces):
    """A lane's marks of trips it is not aboard, run together where they
    touch on one bank as one rect would cover them: a run shows its bank
    where under one of its marks the lane shows anything else, and only
    where under one of them it shows, or might, as a rect's edge rounded
    down to a thousandth may meet the mark's left edge."""
    what = f"lane {index + 1}"
    own = {m[2] for m in marks}
    runs = []
    lefts = [p[0] for p in pieces]
    for n, (x, _) in order:
        if titles[n] in own:
            runs.append(None)
            continue
        bank = waits[n][index]
        must = may = False
        first = max(0, bisect.bisect_left(lefts, x) - 2)
        for p0, p1, shown in pieces[first:]:
            if p0 > x + width:
                break
            if shown == bank:
                continue
            must |= p0 < x + width and p1 > x
            may |= p1 == x
        last = runs[-1] if runs else None
        if last is not None and last[1] == x and last[2] == bank:
            runs[-1] = (last[0], x + width, bank, last[3] or must,
                        last[4] or must or may)
        else:
            runs.append((x, x + width, bank, must, must or may))
    runs = [r for r in runs if r is not None]
    shown = [(x, x + w, bank) for x, w, bank in bank_marks]
    needed = [r[:3] for r in runs if r[3]]
    allowed = [r[:3] for r in runs if r[4]]
    expect(all(r in shown for r in needed),
           f"{what}: banks under the marks {shown}, not all of {needed}")
    expect([r for r in allowed if r in shown] == shown,
           f"{what}: banks under the marks {shown}, not only of {allowed}")


def check_columns_agree(lanes, titles, order, width):
    """At every x, what the lanes show, marks over rects, is one trip at
    most: never a go and a return at once, nor more aboard than one trip
    takes."""
    covers = [[(x, x + w, t) for x, w, t, _ in marks] +
              [(x, x + w, None) for x, w, _ in bank_marks]
              for marks, bank_marks, _ in lanes]
    edges = {e for lane in covers for c in lane for e in c[:2]}
    for _, _, trips in lanes:
        for x, w, _, _ in trips:
            edges.update((x, x + w))
    edges = sorted(edges)
    for a, b in zip(edges, edges[1:]):
        x = (a + b) / 2
        shown = set()
        for k, (_, _, trips) in enumerate(lanes):
            over = [c for c in covers[k] if c[0] < x < c[1]]
            if over:
                if over[0][2] is not None:
                    shown.add(over[0][2])
                continue
            shown.update(t for tx, tw, t, _ in trips if tx < x < tx + tw)
        expect(len(shown) <= 1, f"at x {float(x):.3f} the lanes show {shown}")


def check_person(lane, index, plan, frame):
    """The parts of one lane as its markup has them, in order: its rects,
    its trips' marks, its banks' marks, its trips, and the boxes whose
    chevrons are to be checked."""
    label = lane.find(SVG + "text").text
    expect(label == label_of(plan, index), f"label {label}")
    children = [c for c in lane if c.tag != SVG + "text"]
    rects, marks, bank_marks, trips, boxes = [], [], [], [], []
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
        if kind in ("mark mark-start", "mark mark-far"):
            expect(following is None and child.find(SVG + "title") is None,
                   f"lane {index + 1}: a bank's mark with chevrons or title")
            bank_marks.append((x, width, kind.split("-")[1]))
            continue
        expect(kind in LANE_KINDS, f"lane {index + 1}: class {kind}")
        expect(not marks and not bank_marks,
               f"lane {index + 1}: a rect after the marks")
        if kind in ("go", "return"):
            title = child.find(SVG + "title").text
            boxes.append((following, kind, box, title))
            trips.append((x, width, title, kind))
        else:
            expect(following is None, f"lane {index + 1}: chevrons on {kind}")
        rects.append(child)
    expect(rects, f"lane {index + 1} is empty")
    tops = {(r.get("y"), r.get("height")) for r in rects + [
        c for c in children if c.get("class", "").startswith("mark")]}
    expect(len(tops) == 1, f"lane {index + 1} is not one band: {tops}")
    return rects, marks, bank_marks, trips, boxes


def check_lane(lane_parts, index, plan, spans, banks, frame, seen_trips,
               cover):
    left, scale, axis, end = frame
    rects, marks, bank_marks, trips, boxes = lane_parts
    for following, kind, box, title in boxes:
        check_chevrons(following, kind, box, cover, title)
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
    expect(at == left + end * scale, f"lane {index + 1} ends at {at}")
    return Fraction(rects[0].get("y"))


def check_plan(group, plan, frame, by_trips):
    expect(group.get("transform") is None, "a plan has a transform")
    heading = group.find(SVG + "text").text
    column = group.find(SVG + 'text[@class="lane-heading"]')
    expect(column is not None and column.text == labels_heading_of(plan) and
           Fraction(column.get("x")) == frame[0] - 10,
           "no heading says what the lane labels are")
    name = "Greedy" if plan["plan"] == "greedy" else "Shortest"
    size = len(plan["times"])
    people = "1 person" if size == 1 else f"{size} people"
    expect(heading == f"{name} plan: {people}, boat of {plan['capacity']}, "
           f"total {plan['total']}", f"heading {heading}")
    lanes = group.findall(SVG + 'g[@class="person"]')
    expect(len(lanes) == size, f"{len(lanes)} lanes for {size} people")
    spans, banks = replay(plan, by_trips)
    seen, last_top = [], None
    parts = []
    for index, lane in enumerate(lanes):
        expect(lane.get("transform") is None, "a person has a transform")
        parts.append(check_person(lane, index, plan, frame))
    check_marks([(p[1], p[2], p[3]) for p in parts], plan, spans, frame)
    # Every lane has a mark wherever the plan has one.
    cover = {(m[0], m[1], None, None) for p in parts for m in p[1]}
    for index, lane_parts in enumerate(parts):
        top = check_lane(lane_parts, index, plan, spans, banks[index], frame,
                         seen, list(cover))
        expect(last_top is None or top > last_top, "lanes out of order")
        last_top = top
    aboard = [(n + 1, p) for n, t in enumerate(plan["trips"])
              for p in t["people"]]
    expect(sorted(seen) == sorted(aboard), "trips not on the lanes aboard")


def check_key(root, banded):
    """Chevrons on the swatches of the ways across, and where the picture
    has a band of cycles, a row for each way of a cycle in its colour."""
    key = root.find(SVG + 'g[@class="key"]')
    children = list(key)
    ways = [(c.get("class"), c.get("y"), children[k + 1].text.split(":")[0])
            for k, c in enumerate(children) if c.tag == SVG + "rect" and
            c.get("class") in ("key-escort", "key-shuttle")]
    wanted = [("key-escort", "36", "escort"), ("key-shuttle", "68", "shuttle")]
    expect(ways == (wanted if banded else []), f"the key's cycles are {ways}")
    for k, child in enumerate(children):
        kind = child.get("class", "")
        if child.tag != SVG + "rect" or kind in ("key-start", "key-far",
                                                  "key-escort", "key-shuttle"):
            continue
        following = [c for c in children[k + 1:k + 3] if c.tag == SVG + "path"]
        box = (Fraction(child.get("x")), Fraction(child.get("width")),
               int(child.get("y")))
        check_chevrons(following[0] if following else None, kind[4:], box,
                       [], kind)


def centre_of(left, scale, span):
    """The x of a span's middle, as the picture writes it: to the
    thousandth of a pixel, rounded down."""
    exact = left + Fraction(span[0] + span[1], 2) * scale
    return Fraction(int(exact * 1000), 1000)


def text_width(characters, size):
    """The pixels that the picture gives so many characters."""
    return (characters * size * 9 + 15) // 16


def check_trip_numbers(group, plan, frame, by_trips, lanes_top):
    """A number over every trip at least 10 px a digit and 4 px more wide,
    and over every trip under the trips axis, centred on its span."""
    left, scale = frame[0], frame[1]
    at = track(plan, by_trips)
    shown = group.findall(SVG + 'g[@class="trip-numbers"]/' + SVG + "text")
    numbers = []
    for text in shown:
        number = int(text.text)
        expect(1 <= number <= len(plan["trips"]), f"trip number {number}")
        span = (at[number - 1], at[number])
        expect(Fraction(text.get("x")) == centre_of(left, scale, span) and
               int(text.get("y")) == lanes_top - 2,
               f"trip number {number} is off its trip")
        numbers.append(number)
    wanted = [n for n in range(1, len(plan["trips"]) + 1)
              if by_trips or (at[n] - at[n - 1]) * scale >=
              10 * len(str(n)) + 4]
    expect(numbers == wanted, f"trip numbers {numbers}, not {wanted}")


def check_columns(group, plan, frame):
    """Under the trips axis, every column says what its trip takes and the
    clock after it, the last one as the total."""
    left, scale = frame[0], frame[1]
    time = group.find(SVG + 'g[@class="time"]')
    takes = time.findall(SVG + 'text[@class="takes"]')
    clocks = time.findall(SVG + "text")
    clocks = [t for t in clocks if t.get("class") in ("clock", "total")]
    trips = plan["trips"]
    expect(len(takes) == len(trips) and len(clocks) == len(trips),
           "not a label of each kind for every column")
    for k, trip in enumerate(trips):
        x = centre_of(left, scale, (k, k + 1))
        expect(int(takes[k].text) == trip["duration"] and
               Fraction(takes[k].get("x")) == x,
               f"column {k + 1} takes {takes[k].text}")
        expect(int(clocks[k].text) == trip["clock"] and
               Fraction(clocks[k].get("x")) == x,
               f"column {k + 1}'s clock is {clocks[k].text}")
        last = k + 1 == len(trips)
        expect((clocks[k].get("class") == "total") == last,
               f"column {k + 1}'s clock is labelled as the total")
    headings = [t.text for t in time.findall(SVG +
                                             'text[@class="axis-heading"]')]
    expect(headings == ["takes", "clock"], f"column headings {headings}")


def ranked_places(times):
    """The places from the fastest up, as the program's selection sort
    orders equal times."""
    times, places = list(times), list(range(1, len(times) + 1))
    for p in range(len(times) - 1):
        smallest = p
        for q in range(p + 1, len(times)):
            if times[q] < times[smallest]:
                smallest = q
        times[p], times[smallest] = times[smallest], times[p]
        places[p], places[smallest] = places[smallest], places[p]
    return places


def cycle_words(plan, k, cycle):
    """The reason as text writes it: people by name or time, the start
    bank from the fastest up."""
    start = " ".join(who(plan, p) for p in ranked_places(plan["times"])
                     if p in cycle["start"])
    why = (" kept, as a tie goes to escort." if cycle["escort"] ==
           cycle["shuttle"] else " kept as the cheaper.")
    return (f"Cycle {k + 1}, start bank {start}: escort takes "
            f"{cycle['escort']}, shuttle {cycle['shuttle']}; "
            f"{cycle['kept']}{why}")


def build_words(plan):
    returners = plan["returners"]
    names = " ".join(who(plan, p) for p in returners)
    groups = []
    for trip in plan["trips"]:
        settlers = [who(plan, p) for p in trip["people"]
                    if p not in returners and trip["direction"] == "go"]
        if settlers:
            groups.append(" ".join(settlers))
    if not returners:
        head = "nobody brings the boat back, and everybody crosses once"
    else:
        verb = "brings" if len(returners) == 1 else "bring"
        head = f"{names} {verb} the boat back, and everybody else crosses once"
    return f"Built so: {head}: {', then '.join(groups)}."


def check_cycle_label(label, cycle, span, frame):
    left, scale = frame[0], frame[1]
    kept = cycle["kept"]
    other = "shuttle" if kept == "escort" else "escort"
    relation = "=" if cycle["escort"] == cycle["shuttle"] else "<"
    full = (f"{kept} {cycle[kept]} {relation} {other} {cycle[other]}, "
            f"{kept} kept")
    room = (span[1] - span[0]) * scale
    if label is None:
        expect(room < text_width(len(kept), 12) + 4,
               f"no label on a cycle {room} px wide")
        return
    expect(Fraction(label.get("x")) == centre_of(left, scale, span),
           f"the label {label.text} is off its cycle")
    if room >= text_width(len(full), 12) + 4:
        expect(label.text == full, f"label {label.text}, not {full}")
    else:
        expect(label.text == kept, f"label {label.text}, not {kept}")


def check_reasons(group, plan, frame, by_trips, lanes_top):
    """Each greedy cycle marked over its own trips with its reason, or the
    words that say how a shortest plan is built."""
    band = group.find(SVG + 'g[@class="reasons"]')
    expect(band is not None, "no reasons")
    children = list(band)
    if plan["plan"] == "shortest":
        expect(len(children) == 1 and children[0].get("class") == "reason",
               "a shortest plan's reasons are not one line")
        expect(children[0].text == build_words(plan),
               f"reason {children[0].text!r}, not {build_words(plan)!r}")
        return
    at = track(plan, by_trips)
    expect(children[0].text == "cycles", "no heading says what the band is")
    rects = [c for c in children if c.tag == SVG + "rect"]
    expect(len(rects) == len(plan["cycles"]), "not a mark for every cycle")
    left, scale = frame[0], frame[1]
    for k, (rect, cycle) in enumerate(zip(rects, plan["cycles"])):
        first, last = cycle["trips"][0], cycle["trips"][-1]
        span = (at[first - 1], at[last])
        expect(rect.get("class") == "cycle cycle-" + cycle["kept"],
               f"cycle {k + 1} is drawn as {rect.get('class')}")
        expect(Fraction(rect.get("x")) == left + span[0] * scale and
               Fraction(rect.get("width")) == (span[1] - span[0]) * scale and
               int(rect.get("y")) + int(rect.get("height")) <= lanes_top - 16,
               f"cycle {k + 1} is not over its trips")
        title = rect.find(SVG + "title").text
        expect(title == cycle_words(plan, k, cycle), f"title {title!r}")
        following = children[children.index(rect) + 1:][:1]
        label = (following[0] if following and
                 following[0].get("class") == "cycle-label" else None)
        check_cycle_label(label, cycle, span, frame)


def check_picture(program, capacity, times, names, compare, optimal,
                  axis="clock", explain=False):
    words = [str(t) for t in times]
    if names:
        words = [f"{n}={w}" for n, w in zip(names, words)]
    args = ["--format=svg", "-c", str(capacity)] + words
    shown = ["--explain"] if explain else []
    if compare:
        args.insert(0, "--compare")
        modes = [[], ["--optimal"]]
    else:
        modes = [["--optimal"] if optimal else []]
        args = modes[0] + args
    by_trips = axis == "trips"
    text = run(program, args + ["--axis=" + axis] + shown)
    root = ET.fromstring(text)
    check_document(root, text)
    left, scale = scale_of(root, by_trips)
    plans = [json.loads(run(program, m + shown + [
        "--format=json", "-c", str(capacity)] + words)) for m in modes]
    check_key(root, explain and any(p["plan"] == "greedy" for p in plans))
    groups = root.findall(SVG + "g")
    groups = [g for g in groups if g.get("class", "").startswith("plan ")]
    expect([g.get("class") for g in groups] ==
           ["plan " + p["plan"] for p in plans], "plans out of order")
    for group, plan in zip(groups, plans):
        line = group.find(SVG + 'g[@class="time"]/' + SVG + 'line')
        axis_x = (Fraction(line.get("x1")), Fraction(line.get("x2")))
        expect(axis_x[0] == left and axis_x[1] > left, f"the axis is {axis_x}")
        end = track(plan, by_trips)[-1]
        frame = (left, scale, axis_x, end)
        check_plan(group, plan, frame, by_trips)
        lanes_top = int(group.find(SVG + 'g[@class="person"]/' + SVG +
                                   "rect").get("y")) - 4
        check_trip_numbers(group, plan, frame, by_trips, lanes_top)
        if by_trips:
            expect(scale.denominator == 1, "a column is not whole pixels")
            check_columns(group, plan, frame)
        if explain:
            check_reasons(group, plan, frame, by_trips, lanes_top)
        else:
            expect(group.find(SVG + 'g[@class="reasons"]') is None,
                   "reasons that were not asked for")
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


# Names that XML cannot carry, even as references: a picture of them could
# not be read, so the program refuses them.  A Windows program gets them in
# the system's code page, as NAME_LETTERS says, so there they are left out.
NONCHARACTERS = [] if os.name == "nt" else [
    "\ufffe", "\uffff", "Z\ufdd0", "\U0010ffff"]


def check_refused_name(program, name):
    """A name that XML cannot carry is refused; were a picture made of it,
    it is read back all the same, which fails."""
    args = ["--format=svg", "-c", "2", "--", "Ann=3", name + "=5"]
    result = subprocess.run([program] + args, capture_output=True,
                            check=False)
    if result.returncode == 0:
        ET.fromstring(result.stdout)
    expect(result.returncode == 1 and not result.stdout and
           result.stderr.decode().rstrip("\r\n") ==
           "river_crossing: name 2 of 2 holds a noncharacter.",
           f"status {result.returncode}: {result.stderr!r}")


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
    groups = [(2, [1, 2, 5, 10]), (3, [1, 2, 11, 13, 16]), (2, [42]),
              (2, [0, 0, 0]), (3, [69, 1, 1, 63, 63]), (60, [5, 3, 5]),
              (2, [2**31 - 1] * 50), (2, [1, 1000000, 1000000, 999999]),
              (2, [1, 2, 5, 100000]), (2, [1, 400, 401, 100000]),
              (2, [1, 3, 1000]), (2, [0] * 50), (3, [1] * 49 + [2**31 - 1]),
              # At 2 px a unit, the trip of 7 is just wide enough for its
              # number.
              (2, [1, 7, 400])]
    groups = [(c, t, None) for c, t in groups] + [
        (2, [1, 2, 5, 10], ["Ann", "Bob", "Cal", "Dee"]),
        (3, [1, 2, 11, 13, 16], ["O'Neil", '"', "<", "&", "José"]),
        (2, [7, 7], ["Zoë", "a<b>&amp;c"]),
        (2, [1, 1000000, 1000000, 999999], ["漢字", "Ж", "🙂", "e"]),
        # Thin trips by a long one: at the start and at the end, and
        # crowded so that their marks are pushed off their trips.
        (4, [1, 2, 3, 4, 5, 6, 7, 8, 9, 1000000],
         ["Ann", "Bob", "Cal", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivy",
          "Jon"]),
        (2, [1, 2, 3, 4, 1000], ["Ann", "Bob", "Cal", "Dee", "Max"])]
    if os.name == "nt":
        groups = [g for g in groups if all(n.isascii() for n in g[2] or [])]
    fixed = len(groups)
    rng = random.Random(20261223)
    groups += [random_group(rng) for _ in range(60)]
    # The axis of trips and the reasons, for both plans at once.
    shown = [("trips", True), ("trips", False), ("clock", True)]
    faults, pictures = 0, 0
    for index, (capacity, times, names) in enumerate(groups):
        variants = [(False, False, "clock", False), (False, True, "clock", False),
                    (True, False, "clock", False)]
        if index < fixed:
            variants += [(True, False, axis, why) for axis, why in shown]
        else:
            variants.append((True, False) + rng.choice(shown))
        for compare, optimal, axis, explain in variants:
            pictures += 1
            try:
                check_picture(program, capacity, times, names, compare,
                              optimal, axis, explain)
            except (Fault, ET.ParseError, ValueError) as fault:
                faults += 1
                print(f"-c {capacity} {times} {names} compare={compare} "
                      f"optimal={optimal} axis={axis} explain={explain}: "
                      f"{fault}")
    for name in NONCHARACTERS:
        pictures += 1
        try:
            check_refused_name(program, name)
        except (Fault, ET.ParseError, ValueError) as fault:
            faults += 1
            print(f"the name {name!r}: {fault}")
    print(f"{pictures} pictures read back, {faults} faulty")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
