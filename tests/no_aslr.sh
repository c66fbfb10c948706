#!/bin/sh
# Runs the command given with address space layout randomization off, for it
# and every process it starts.  Wine now and then cannot map its shared page
# where the randomization put something else, and the fuzzer files the
# comparisons it sees, from which it draws its mutations, by their code
# addresses, so that it tries the same inputs on every run only when those
# are the same.  This is the one place that says how; .ci/run and the tests'
# CMake files run their commands through it.
#
# usage: no_aslr.sh COMMAND [ARGUMENT...]
if ! command -v setarch >/dev/null 2>&1; then
  # util-linux's setarch is on every Debian system; without it, as it is.
  exec "$@"
fi
exec setarch "$(uname -m)" -R "$@"
