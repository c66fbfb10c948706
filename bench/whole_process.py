"""What the cost scripts share: a process's every instruction under
callgrind, and a check that two programs wrote the same bytes."""

import os
import re
import subprocess
import sys
import tempfile

# The loader's work depends on the environment, so every process gets this
# one and no other, on every machine.
ENVIRONMENT = {"PATH": "/usr/bin:/bin", "LC_ALL": "C"}


def instructions(valgrind, command, stdin_bytes):
    """Every instruction of the process, and the bytes it wrote; the process
    must exit with 0."""
    with tempfile.TemporaryDirectory() as work:
        counts = os.path.join(work, "callgrind.out")
        result = subprocess.run(
            [valgrind, "--tool=callgrind", "--callgrind-out-file=" + counts,
             *command], input=stdin_bytes, capture_output=True,
            env=ENVIRONMENT)
        if result.returncode != 0:
            sys.exit("%s exited with %d:\n%s" % (" ".join(command[:2]),
                                                 result.returncode,
                                                 result.stderr.decode()))
        with open(counts) as f:
            found = re.search(r"^summary: (\d+)$", f.read(), re.M)
    if not found:
        sys.exit("callgrind wrote no count for " + command[0])
    return int(found.group(1)), result.stdout


def check_same(what, ours, floor, shown=80):
    """Fails unless the bytes are equal, naming where they part."""
    if ours == floor:
        return
    at = next((i for i, (a, b) in enumerate(zip(ours, floor)) if a != b),
              min(len(ours), len(floor)))
    sys.exit("%s: the floor's bytes differ from the program's at byte %d\n"
             "program: %r\nfloor:   %r" % (what, at, ours[at:at + shown],
                                           floor[at:at + shown]))
