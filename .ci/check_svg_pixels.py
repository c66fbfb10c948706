#!/usr/bin/env python3
"""Renders pictures of the program in headless Chromium and with rsvg-convert,
and checks that at the centre of every lane's rect wide enough to sample, the
rendered pixel has the fill that the rect's class declares: so nothing covers
a lane, and what the markup says is what a person sees.

Run as: check_svg_pixels.py PROGRAM README_PICTURE
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

SVG = "{http://www.w3.org/2000/svg}"
# A renderer still running after this many seconds has hung; coreutils'
# timeout then ends it and every process it started.
RENDER_SECONDS = "120"
# Rects narrower than this have no centre pixel clear of their edges.
MIN_WIDTH = 6
TOLERANCE = 3


def decode_png(data):
    """The pixels of an 8-bit RGB or RGBA PNG as rows of (r, g, b)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError(f"PNG depth {depth} colour {colour} not handled")
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        unfilter(kind, line, previous, step)
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, step)])
        previous = line
    return rows


def unfilter(kind, line, previous, step):
    for i in range(len(line)):
        left = line[i - step] if i >= step else 0
        up = previous[i]
        corner = previous[i - step] if i >= step else 0
        if kind == 1:
            line[i] = (line[i] + left) & 255
        elif kind == 2:
            line[i] = (line[i] + up) & 255
        elif kind == 3:
            line[i] = (line[i] + (left + up) // 2) & 255
        elif kind == 4:
            guess = left + up - corner
            best = min((abs(guess - left), 0), (abs(guess - up), 1),
                       (abs(guess - corner), 2))[1]
            line[i] = (line[i] + (left, up, corner)[best]) & 255


def colour(text):
    return tuple(int(text[k:k + 2], 16) for k in (1, 3, 5))


def declared_fills(root):
    """For each lane class, the colours its fill is made of: one for a plain
    colour, the ground and the mark for a pattern."""
    patterns = {}
    for pattern in root.iter(SVG + "pattern"):
        ground = pattern.find(SVG + "rect").get("fill")
        mark = pattern.find(SVG + "path").get("stroke")
        patterns[pattern.get("id")] = [colour(ground), colour(mark)]
    fills = {}
    style = root.find(SVG + "style").text
    for selectors, body in re.findall(r"([^{}]+)\{([^}]*)\}", style):
        found = re.search(r"fill:([^;]+)", body)
        if not found:
            continue
        value = found.group(1).strip()
        url = re.fullmatch(r"url\(#(\w+)\)", value)
        colours = patterns[url.group(1)] if url else [colour(value)]
        for selector in selectors.split(","):
            fills[selector.strip().lstrip(".")] = colours
    return fills


def matches(pixel, colours):
    """Whether the pixel is one of the colours, or, for a pattern, a blend of
    its two that the edges of its marks make."""
    ends = colours if len(colours) == 2 else colours * 2
    a, b = ends
    span = [b[k] - a[k] for k in range(3)]
    length = sum(s * s for s in span)
    t = 0.0 if length == 0 else sum(
        (pixel[k] - a[k]) * span[k] for k in range(3)) / length
    t = min(1.0, max(0.0, t))
    return all(abs(pixel[k] - (a[k] + t * span[k])) <= TOLERANCE
               for k in range(3))


def check_pixels(root, rows, renderer):
    fills = declared_fills(root)
    sampled, faults = 0, []
    for person in root.iter(SVG + "g"):
        if person.get("class") != "person":
            continue
        for rect in person.findall(SVG + "rect"):
            width = float(rect.get("width"))
            if width < MIN_WIDTH:
                continue
            x = int(float(rect.get("x")) + width / 2)
            y = int(float(rect.get("y")) + float(rect.get("height")) / 2)
            kind = rect.get("class")
            pixel = rows[y][x]
            sampled += 1
            if not matches(pixel, fills[kind]):
                faults.append(f"{renderer}: {kind} at ({x}, {y}) is {pixel}")
    return sampled, faults


def chromium_command():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        if shutil.which(name):
            return name
    raise SystemExit("no Chromium to render with")


def renderer_environment(work):
    """The renderers' environment, with a home of their own in the work
    folder: Chromium keeps its crash reports in the home's configuration
    whatever --user-data-dir says, and fontconfig its cache there."""
    home = os.path.join(work, "home")
    os.makedirs(home, exist_ok=True)
    return dict(os.environ, HOME=home,
                XDG_CONFIG_HOME=os.path.join(home, ".config"),
                XDG_CACHE_HOME=os.path.join(home, ".cache"))


def run_renderer(command, work):
    return subprocess.run(
        ["timeout", "--kill-after=10", RENDER_SECONDS] + command,
        env=renderer_environment(work), stdin=subprocess.DEVNULL,
        capture_output=True, text=True, check=False)


def render_chromium(path, width, height, work):
    shot = os.path.join(work, "chromium.png")
    command = [chromium_command(), "--headless", "--disable-gpu",
               "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync",
               "--hide-scrollbars", "--force-device-scale-factor=1",
               "--user-data-dir=" + os.path.join(work, "profile"),
               f"--window-size={width},{height}", "--screenshot=" + shot,
               "file://" + os.path.abspath(path)]
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    result = run_renderer(command, work)
    if result.returncode != 0 or not os.path.exists(shot):
        raise SystemExit(f"Chromium failed ({result.returncode}):\n"
                         f"{result.stderr}")
    return shot


def render_rsvg(path, work):
    shot = os.path.join(work, "rsvg.png")
    result = run_renderer(["rsvg-convert", "--format=png", "-o", shot, path],
                          work)
    if result.returncode != 0:
        raise SystemExit(f"rsvg-convert failed ({result.returncode}):\n"
                         f"{result.stderr}")
    return shot


def check_file(path, name):
    root = ET.parse(path).getroot()
    width, height = int(root.get("width")), int(root.get("height"))
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for renderer, shot in (
                ("Chromium", render_chromium(path, width, height, work)),
                ("rsvg-convert", render_rsvg(path, work))):
            with open(shot, "rb") as png:
                rows = decode_png(png.read())
            if (len(rows[0]), len(rows)) != (width, height):
                print(f"{name}, {renderer}: {len(rows[0])}x{len(rows)} "
                      f"pixels for a {width}x{height} picture")
                failed = True
                continue
            sampled, faults = check_pixels(root, rows, renderer)
            print(f"{name}, {renderer}: {sampled} rects sampled, "
                  f"{len(faults)} faulty")
            for fault in faults[:20]:
                print("  " + fault)
            failed = failed or bool(faults) or sampled == 0
    return failed


def main():
    program, readme_picture = sys.argv[1], sys.argv[2]
    # The longest plan there is: 50 people and a boat of two, 97 trips.
    times = [str(k * 7919 % 1000 + 1) for k in range(50)]
    with tempfile.TemporaryDirectory() as work:
        fifty = os.path.join(work, "fifty.svg")
        with open(fifty, "wb") as out:
            subprocess.run([program, "--compare", "--format=svg", "-c", "2"] +
                           times, stdout=out, check=True)
        failed = check_file(readme_picture, "the README's picture")
        failed = check_file(fifty, "50 people under --compare") or failed
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
