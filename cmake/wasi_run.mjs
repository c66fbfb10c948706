#!/usr/bin/env -S node --no-warnings
// Runs a WASI command module under Node, as if it were a program of the
// machine: wasi_run.mjs MODULE [ARG...].  The module gets this process's
// standard input, output and error, MODULE and the ARGs as its command line,
// no environment and no files, and its exit status is this process's.
//
// Node warns on standard error that WASI is experimental, on every run:
// --no-warnings above keeps standard error the program's alone.
//
// Node 18 ignores `version` and has no getImportObject(); Node 20 and later
// require `version`.  wasiImport serves both.
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';

const [modulePath, ...args] = process.argv.slice(2);
if (modulePath === undefined) {
  process.stderr.write('usage: wasi_run.mjs MODULE [ARG...]\n');
  process.exit(2);
}
const wasi = new WASI({
  version: 'preview1',
  args: [modulePath, ...args],
  env: {},
  stdin: 0,
  stdout: 1,
  stderr: 2,
  returnOnExit: true,
});
const module = await WebAssembly.compile(await readFile(modulePath));
const instance = await WebAssembly.instantiate(module, {
  wasi_snapshot_preview1: wasi.wasiImport,
});
process.exitCode = wasi.start(instance);
