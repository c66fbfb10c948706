#!/usr/bin/env python3
"""Lays pictures of the program out in headless Chromium, one equal column a
trip (--axis=trips), and checks that every trip's number, what it takes and
the clock after it (the total in bold) fit inside the trip's own column as
the browser sets them: at the widest numbers a group can give, the longest
trip numbers, and at every count of digits in between.  Then, for names of
32 bytes of the widest characters, that every lane's label and their heading
begin inside the picture and end left of the lanes as Chromium sets them,
and that rsvg-convert draws nothing left of the picture.

Run as: check_svg_labels.py PROGRAM
"""
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

import check_svg_pixels

# A browser still running after this many seconds has hung; coreutils'
# timeout then ends it and every process it started.
LAYOUT_SECONDS = "300"
WIDEST_TIME = 2147483647

# Measures in the page itself, where the fonts are the browser's: the
# column edges are the axis's upright ticks.
MEASURE = """<script>
const svg = document.querySelector("svg");
const ticks = [...new Set([...svg.querySelectorAll("line.axis")]
  .filter((l) => l.getAttribute("x1") === l.getAttribute("x2"))
  .map((l) => Number(l.getAttribute("x1"))))].sort((a, b) => a - b);
const labels = [...svg.querySelectorAll(
  "text.trip, text.takes, text.clock, text.total")].map((t) => {
  const box = t.getBBox();
  return [t.getAttribute("class"), t.textContent, box.x, box.width];
});
const lanes = [...svg.querySelectorAll("g.person")].map((g) => {
  const box = g.querySelector("text.lane").getBBox();
  const left = Math.min(...[...g.querySelectorAll("rect")]
    .map((r) => Number(r.getAttribute("x"))));
  return [g.querySelector("text.lane").textContent, box.x, box.width, left];
});
const headings = [...svg.querySelectorAll("text.lane-heading")].map((t) => {
  const box = t.getBBox();
  return [t.textContent, box.x, box.width, Number(t.getAttribute("x")) + 10];
});
document.body.setAttribute("data-measured",
  JSON.stringify({ticks, labels, lanes: lanes.concat(headings)}));
</script>"""


def chromium_command():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        if shutil.which(name):
            return name
    raise SystemExit("no Chromium to lay the pictures out with")


def measure(svg, work):
    """The column edges and each label's (class, text, x, width)."""
    page = os.path.join(work, "page.html")
    with open(page, "w", encoding="utf-8") as out:
        out.write("<!DOCTYPE html><html><body>" + svg + MEASURE +
                  "</body></html>")
    # Chromium keeps its crash reports in the home's configuration whatever
    # --user-data-dir says, and fontconfig its cache there.
    home = os.path.join(work, "home")
    os.makedirs(home, exist_ok=True)
    environment = dict(os.environ, HOME=home,
                       XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_CACHE_HOME=os.path.join(home, ".cache"))
    command = ["timeout", "--kill-after=10", LAYOUT_SECONDS,
               chromium_command(), "--headless", "--disable-gpu",
               "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync",
               "--user-data-dir=" + os.path.join(work, "profile"),
               "--dump-dom", "file://" + os.path.abspath(page)]
    if os.geteuid() == 0:
        command.insert(4, "--no-sandbox")
    result = subprocess.run(command, env=environment,
                            stdin=subprocess.DEVNULL, capture_output=True,
                            text=True, check=False)
    found = re.search(r'data-measured="([^"]*)"', result.stdout)
    if result.returncode != 0 or not found:
        raise SystemExit(f"Chromium failed ({result.returncode}):\n"
                         f"{result.stderr}")
    measured = json.loads(html.unescape(found.group(1)))
    return measured["ticks"], measured["labels"], measured["lanes"]


def faults_of(ticks, labels):
    """Each label that crosses an edge of the column its middle stands in,
    and the count of labels looked at."""
    faults = []
    for kind, text, x, width in labels:
        middle = x + width / 2
        column = [k for k in range(len(ticks) - 1)
                  if ticks[k] <= middle < ticks[k + 1]]
        if not column:
            faults.append(f"{kind} {text} at x={x:.2f} is in no column")
            continue
        left, right = ticks[column[0]], ticks[column[0] + 1]
        if x < left or x + width > right:
            faults.append(f"{kind} {text} spans x={x:.2f} to "
                          f"{x + width:.2f}, past its column's edges at "
                          f"{left} and {right}")
    return faults


def lane_faults_of(lanes):
    """Each lane's label or heading that begins left of the picture or ends
    past the left edge of its lane."""
    faults = []
    for text, x, width, lane_left in lanes:
        if x < 0 or x + width > lane_left:
            faults.append(f"{text} spans x={x:.2f} to {x + width:.2f}, "
                          f"outside 0 to its lane at {lane_left}")
    return faults


def rsvg_faults_of(svg, work):
    """Whether rsvg-convert, drawing the picture with room to its left,
    inks any pixel left of the picture: a label that would be cut off."""
    room = 400
    width = int(re.search(r'<svg[^>]* width="(\d+)"', svg).group(1))
    height = int(re.search(r'<svg[^>]* height="(\d+)"', svg).group(1))
    widened = re.sub(r'(<svg[^>]*) width="\d+"([^>]*) viewBox="[^"]*"',
                     rf'\1 width="{width + room}"\2 '
                     rf'viewBox="{-room} 0 {width + room} {height}"', svg,
                     count=1)
    path, shot = os.path.join(work, "wide.svg"), os.path.join(work, "wide.png")
    with open(path, "w", encoding="utf-8") as out:
        out.write(widened)
    result = subprocess.run(
        ["timeout", "--kill-after=10", LAYOUT_SECONDS, "rsvg-convert",
         "--background-color=white", "--format=png", "-o", shot, path],
        stdin=subprocess.DEVNULL, capture_output=True, text=True,
        check=False)
    if result.returncode != 0:
        raise SystemExit(f"rsvg-convert failed ({result.returncode}):\n"
                         f"{result.stderr}")
    with open(shot, "rb") as png:
        rows = check_svg_pixels.decode_png(png.read())
    inked = [x for row in rows for x in range(room) if row[x] != (255,) * 3]
    if not inked:
        return []
    return [f"rsvg-convert inks {len(inked)} pixels left of the picture, "
            f"from x={min(inked) - room}"]


def pictures():
    """(name, the group's words): the widest numbers and every digit count
    of durations and clocks, with columns as narrow as their labels allow."""
    widest = [str(WIDEST_TIME)] * 1000
    # Times of 0 keep every clock at one digit, so the trip numbers alone
    # set the width.
    zeros = ["0"] * 1000
    # Each person's time one digit longer: the clock after each trip then
    # passes through every count of digits up to 13.
    growing = [str(min(10**k - 1, WIDEST_TIME)) for k in range(1, 11)]
    return [
        ("the largest total there is, in bold", ["-c", "2"] + widest),
        ("the longest trip numbers", ["-c", "2"] + zeros),
        ("every count of digits, 60 trips", ["-c", "2"] + growing * 3),
        ("every count of digits, a wide boat", ["-c", "7"] + growing * 6),
        ("one trip of the widest time", ["-c", "2", str(WIDEST_TIME)]),
        ("three trips, the widest times",
         ["-c", "2", "1", str(WIDEST_TIME), str(WIDEST_TIME - 1)]),
    ]


def named_pictures():
    """(name, the group's words): names of 32 bytes of the widest
    characters, at the widest time."""
    time = "=" + str(WIDEST_TIME)
    ascii_names = [c * 32 for c in "WM@%mw"] + ["W@M%mw" * 5 + "MW"]
    # Ten CJK ideographs are 30 bytes; the widest characters of 2, 3 and 4
    # bytes in the fonts here are DZ with caron, per ten thousand and a face.
    wide_names = ["\u9f8d\u9ea4\u9f98\u9a6b\u9b31\u9e1e\u9f49\u9f7e"
                  "\u9c7b\u9f7fWW", "\u5927" * 10 + "@@",
                  "\u01c4" * 16, "\u2031" * 10 + "%%", "\U0001f634" * 8,
                  "\u2031\U0001f634\u01c4\u5927W@M%mw\u2031\u01c4" +
                  "W" * 9]
    for names in (ascii_names, wide_names):
        assert all(len(n.encode()) == 32 for n in names), names
    ascii_group = [n + time for n in ascii_names]
    wide_group = [n + time for n in wide_names]
    unnamed = [str(WIDEST_TIME)] * 12
    pictures = []
    for mode in ([], ["--compare"]):
        kind = "--compare" if mode else "one plan"
        pictures += [
            (f"32 bytes of wide letters, {kind}", mode + ["-c", "3"] +
             ascii_group),
            (f"32 bytes beyond ASCII, {kind}", mode + ["-c", "2"] +
             wide_group),
            (f"12 unnamed widest times, {kind}", mode + ["-c", "4"] +
             unnamed),
        ]
    return pictures


def main():
    program = sys.argv[1]
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for name, words in named_pictures():
            svg = subprocess.run([program, "--format=svg"] + words,
                                 capture_output=True, text=True,
                                 check=True).stdout
            lanes = measure(svg, work)[2]
            faults = lane_faults_of(lanes) + rsvg_faults_of(svg, work)
            print(f"{name}: {len(lanes)} lane labels and headings, "
                  f"{len(faults)} faults")
            for fault in faults[:20]:
                print("  " + fault)
            failed = failed or bool(faults) or not lanes
        for name, words in pictures():
            svg = subprocess.run(
                [program, "--format=svg", "--axis=trips"] + words,
                capture_output=True, text=True, check=True).stdout
            ticks, labels = measure(svg, work)[:2]
            faults = faults_of(ticks, labels)
            print(f"{name}: {len(labels)} labels in {len(ticks) - 1} "
                  f"columns, {len(faults)} past their column")
            for fault in faults[:20]:
                print("  " + fault)
            failed = failed or bool(faults) or not labels
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
