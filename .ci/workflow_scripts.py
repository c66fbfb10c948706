#!/usr/bin/env python3
"""Writes each `run:` script of the given workflow files to a file of its own
in FOLDER, named after the workflow and the line, so that shellcheck can read
it; exits 1 if a workflow has no `run:` script or one that this reader does
not understand.

Only what workflows use for `run:` is read: a plain scalar on the key's
line, or a literal (|) or folded (>) block scalar, with or without a
chomping indicator.  An expression ${{ ... }} becomes a plain word.

usage: workflow_scripts.py FOLDER WORKFLOW...
"""
import os
import re
import sys

RUN_KEY = re.compile(r"^(\s*)(?:-\s+)?run:\s*(.*?)\s*$")
BLOCK_HEADER = re.compile(r"^([|>])[-+]?$")
MAPPING_KEY = re.compile(r"^\s+[\w-]+:(\s|$)")
EXPRESSION = re.compile(r"\$\{\{.*?\}\}")


def next_text(lines, start):
    """The first line from `start` on that is not blank, or ""."""
    for line in lines[start:]:
        if line.strip():
            return line
    return ""


def indent_of(line):
    return len(line) - len(line.lstrip(" "))


def fold(lines):
    """Folds a > block as YAML does: lines at the block's indentation join
    with a space, an empty line is a line break, and more-indented lines
    keep their breaks."""
    out = ""
    previous = None  # "text", "empty" or "more"
    for line in lines:
        kind = "empty" if not line else ("more" if line[0] in " \t" else "text")
        if previous is None:
            out = line
        elif kind == "text" and previous == "text":
            out += " " + line
        else:
            out += "\n" + line
        previous = kind
    return out


def block(lines, start, key_indent):
    """The block scalar's lines from `start` on, without their indentation,
    and the index of the first line after it."""
    body, end, indent = [], start, None
    while end < len(lines):
        line = lines[end]
        if line.strip():
            if indent is None:
                indent = indent_of(line)
            if indent_of(line) < indent or indent <= key_indent:
                break
            body.append(line[indent:])
        else:
            body.append("")
        end += 1
    while body and not body[-1]:
        body.pop()
    return body, end


def scripts(text):
    """Each `run:` script of the workflow, with the line it starts on."""
    lines = text.split("\n")
    found, i = [], 0
    while i < len(lines):
        match = RUN_KEY.match(lines[i])
        if not match:
            i += 1
            continue
        value = match.group(2)
        header = BLOCK_HEADER.match(value)
        if header:
            body, end = block(lines, i + 1, len(match.group(1)))
            script = "\n".join(body) if header.group(1) == "|" else fold(body)
            found.append((i + 1, script))
            i = end
            continue
        if not value and MAPPING_KEY.match(next_text(lines, i + 1)):
            i += 1  # the run: of defaults, which holds no script
            continue
        if not value or value[0] in "|>'\"&*!{[#":
            raise ValueError("line %d: a run: value this reader does not "
                             "understand: %s" % (i + 1, value))
        found.append((i + 1, value))
        i += 1
    return found


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    folder = argv[1]
    for workflow in argv[2:]:
        with open(workflow, encoding="utf-8") as f:
            try:
                found = scripts(f.read())
            except ValueError as error:
                print("%s: %s" % (workflow, error), file=sys.stderr)
                return 1
        if not found:
            print("%s: no run: script" % workflow, file=sys.stderr)
            return 1
        name = os.path.basename(workflow)
        for line, script in found:
            path = os.path.join(folder, "%s-line-%d.sh" % (name, line))
            with open(path, "w", encoding="utf-8") as out:
                out.write("#!/usr/bin/env bash\n")
                out.write("# the run: of %s, line %d\n" % (workflow, line))
                out.write(EXPRESSION.sub("GITHUB_EXPRESSION", script) + "\n")
        print("%s: %d run: scripts" % (workflow, len(found)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
