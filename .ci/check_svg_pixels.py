#!/usr/bin/env python3
"""Renders pictures of the program in headless Chromium and with rsvg-convert,
and checks that at the centre of every lane's rect wide enough to sample, the
rendered pixel has the fill that the rect's class declares: so nothing covers
a lane, and what the markup says is what a person sees.  The marks over trips
too short to see are sampled the same way, and a rect's centre that a mark
is drawn over is left to the mark.  Seen in greyscale, every pixel sampled
of the start bank, in the lanes, their marks and the key, stands apart from
every one of the far bank by a contrast of 3:1 at least, so that no state
is told by colour alone.

Run as: check_svg_pixels.py PROGRAM README_PICTURE...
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
    """For each class that fills a box, the colours it is made of: its fill,
    and for a trip's box the stroke of its chevrons as well."""
    fills, strokes = {}, {}
    style = root.find(SVG + "style").text
    for selectors, body in re.findall(r"([^{}]+)\{([^}]*)\}", style):
        for prop, table in (("fill", fills), ("stroke", strokes)):
            found = re.search(prop + r":(#[0-9a-f]{6})", body)
            if found:
                for selector in selectors.split(","):
                    table[selector.strip().lstrip(".")] = colour(
                        found.group(1))
    for kind in list(fills):
        way = kind.split("-")[-1]
        if way in ("go", "return"):
            fills[kind] = [fills[kind], strokes["chevrons-" + way]]
        else:
            fills[kind] = [fills[kind]]
    return fills


def matches(pixel, colours):
    """Whether the pixel is one of the colours, or, for a trip, a blend of
    its two that the edges of its chevrons make."""
    ends = colours if len(colours) == 2 else colours * 2
    a, b = ends
    span = [b[k] - a[k] for k in range(3)]
    length = sum(s * s for s in span)
    t = 0.0 if length == 0 else sum(
        (pixel[k] - a[k]) * span[k] for k in range(3)) / length
    t = min(1.0, max(0.0, t))
    return all(abs(pixel[k] - (a[k] + t * span[k])) <= TOLERANCE
               for k in range(3))


def sample(rect):
    width = float(rect.get("width"))
    x = int(float(rect.get("x")) + width / 2)
    y = int(float(rect.get("y")) + float(rect.get("height")) / 2)
    return width, x, y


def luminance(pixel):
    """The relative luminance of an sRGB pixel: its grey in greyscale."""
    linear = [c / 255 / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055)
              ** 2.4 for c in pixel]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def bank_contrast(greys):
    """The least contrast between a grey of one bank and one of the other."""
    lighter, darker = sorted(greys.values(), key=min, reverse=True)
    return (min(lighter) + 0.05) / (max(darker) + 0.05)


def check_pixels(root, rows, renderer):
    """Returns how many lane rects and how many marks were sampled, and what
    was wrong."""
    fills = declared_fills(root)
    sampled, marks_sampled, faults = 0, 0, []
    greys = {"start": [], "far": []}
    for swatch in root.find(SVG + 'g[@class="key"]').findall(SVG + "rect"):
        bank = swatch.get("class")[len("key-"):]
        if bank in greys:
            _, x, y = sample(swatch)
            greys[bank].append(luminance(rows[y][x]))
    for person in root.iter(SVG + "g"):
        if person.get("class") != "person":
            continue
        rects = person.findall(SVG + "rect")
        marks = [r for r in rects if r.get("class").startswith("mark ")]
        covered = [(float(m.get("x")) - 1,
                    float(m.get("x")) + float(m.get("width")) + 1)
                   for m in marks]
        for rect in rects:
            width, x, y = sample(rect)
            kind = rect.get("class").split()[-1]
            is_mark = rect in marks
            if width < MIN_WIDTH or (not is_mark and any(
                    left <= x + 0.5 <= right for left, right in covered)):
                continue
            pixel = rows[y][x]
            if is_mark:
                marks_sampled += 1
            else:
                sampled += 1
            if not matches(pixel, fills[kind]):
                faults.append(f"{renderer}: {kind} at ({x}, {y}) is {pixel}")
            bank = kind.split("-")[-1]
            if bank in greys:
                greys[bank].append(luminance(pixel))
    if all(greys.values()) and bank_contrast(greys) < 3:
        faults.append(f"{renderer}: in greyscale the banks differ by "
                      f"{bank_contrast(greys):.2f}:1 only")
    return sampled, marks_sampled, faults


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


def check_file(path, name, marks_wanted=False):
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
            sampled, marks, faults = check_pixels(root, rows, renderer)
            print(f"{name}, {renderer}: {sampled} rects and {marks} marks "
                  f"sampled, {len(faults)} faulty")
            for fault in faults[:20]:
                print("  " + fault)
            failed = (failed or bool(faults) or sampled == 0 or
                      (marks_wanted and marks == 0))
    return failed


def main():
    program, readme_pictures = sys.argv[1], sys.argv[2:]
    # The longest plan there is: 50 people and a boat of two, 97 trips.
    times = [str(k * 7919 % 1000 + 1) for k in range(50)]
    # Trips far narrower than a pixel, which only their marks show; and the
    # longest plan in columns, where no trip needs a mark.
    pictures = [("50 people under --compare", ["--compare", "-c", "2"] + times,
                 True),
                ("returns of 0.0003 px", ["-c", "2", "1", "1000000", "1000000",
                                          "999999"], True),
                ("trips of 0.008 px", ["-c", "2", "1", "2", "5", "100000"],
                 True),
                ("thin trips crowded at the end",
                 ["-c", "4"] + [str(t) for t in range(1, 10)] + ["1000000"],
                 True),
                ("50 people in columns, explained",
                 ["--compare", "--explain", "--axis=trips", "-c", "2"] + times,
                 False)]
    failed = False
    for readme_picture in readme_pictures:
        failed = check_file(readme_picture, readme_picture) or failed
    with tempfile.TemporaryDirectory() as work:
        for k, (name, words, marks_wanted) in enumerate(pictures):
            path = os.path.join(work, f"picture{k}.svg")
            with open(path, "wb") as out:
                subprocess.run([program, "--format=svg"] + words, stdout=out,
                               check=True)
            failed = check_file(path, name, marks_wanted) or failed
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
