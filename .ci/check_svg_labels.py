#!/usr/bin/env python3
"""Lays pictures of the program out in headless Chromium, one equal column a
trip (--axis=trips), and checks that every trip's number, what it takes and
the clock after it (the total in bold) fit inside the trip's own column as
the browser sets them: at the widest numbers a group can give, the longest
trip numbers, and at every count of digits in between.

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
document.body.setAttribute("data-measured", JSON.stringify({ticks, labels}));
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
    return measured["ticks"], measured["labels"]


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


def main():
    program = sys.argv[1]
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for name, words in pictures():
            svg = subprocess.run(
                [program, "--format=svg", "--axis=trips"] + words,
                capture_output=True, text=True, check=True).stdout
            ticks, labels = measure(svg, work)
            faults = faults_of(ticks, labels)
            print(f"{name}: {len(labels)} labels in {len(ticks) - 1} "
                  f"columns, {len(faults)} past their column")
            for fault in faults[:20]:
                print("  " + fault)
            failed = failed or bool(faults) or not labels
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
