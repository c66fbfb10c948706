// The page's own WASI layer under Node: the module run through it writes
// what the native program writes, byte for byte, and its calls answer
// as WASI says for what the layer does not serve.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { test } = require('node:test');
const support = require('./support.js');
const { runCommand, wasiImports, wasiErrno } = require('../../web/wasi.js');

const limit = { timeout: 60000 };
const compiled = new WebAssembly.Module(fs.readFileSync(support.modulePath));

test('the module through the page\'s WASI writes what the native program ' +
  'writes', limit, async () => {
  const batch = Array.from({ length: 1000 }, (_, k) =>
    `${k % 5 + 2},${k % 7 + 1},${k % 11 + 3},9\n`).join('') + '2,1,x\n';
  // Each command line, and the standard input it is given.
  const cases = [
    [['--help'], ''],
    [['--version'], ''],
    [['--format=json', '--capacity=2', '--', '1', '2', '5', '10'], ''],
    [['--compare', '--format=svg', '-c', '3', '1', '2', '11', '13', '16'], ''],
    [['--optimal', '--format=table', '-c', '3', '--', '1', '2', '11'], ''],
    [['--format=json', '--capacity=2', '--', '1', 'x'], ''],
    [['--format=json', '--capacity=2', '--', '1', '\u00e9\u4e2d'], ''],
    [['--nope'], ''],
    [['--capacity=2', '--'], ''],
    [[], '4 2 1 2 5 10'],
    [[], '3 2 1'],
    [['--batch', '--compare'], batch],
  ];
  for (const [args, input] of cases) {
    const name = `river_crossing ${args.join(' ')} < ${input.length} bytes`;
    const native = support.runNative(args, input);
    const page = await runCommand(compiled, ['river_crossing', ...args],
      new TextEncoder().encode(input));
    assert.equal(page.status, native.status, name);
    assert.deepEqual(Buffer.from(page.stdout), native.stdout, name);
    assert.deepEqual(Buffer.from(page.stderr), native.stderr, name);
  }
});

test('each call refuses what the layer does not serve', limit, () => {
  const memory = new WebAssembly.Memory({ initial: 1 });
  const view = new DataView(memory.buffer);
  const bytes = new Uint8Array(memory.buffer);
  const stdout = [];
  const stderr = [];
  const calls = wasiImports(() => memory, ['p', 'a\u00e9'],
    new TextEncoder().encode('hello'), stdout, stderr);
  // One iovec at 0: 8 bytes at 100.
  view.setUint32(0, 100, true);
  view.setUint32(4, 8, true);
  const outside = memory.buffer.byteLength;
  // Each call, its arguments, and the errno it must return.
  const cases = [
    ['fd_write', [3, 0, 1, 16], wasiErrno.badf],
    ['fd_write', [0, 0, 1, 16], wasiErrno.badf],
    ['fd_read', [1, 0, 1, 16], wasiErrno.badf],
    ['fd_read', [0, outside, 1, 16], wasiErrno.fault],
    ['fd_seek', [0, 0n, 0, 16], wasiErrno.spipe],
    ['fd_seek', [5, 0n, 0, 16], wasiErrno.badf],
    ['args_get', [20, outside - 4], wasiErrno.fault],
    ['args_sizes_get', [24, 28], wasiErrno.success],
    ['fd_read', [0, 0, 1, 16], wasiErrno.success],
    ['sched_yield', [], wasiErrno.success],
    ['fd_prestat_get', [3, 16], wasiErrno.badf],
    ['fd_prestat_dir_name', [3, 16, 8], wasiErrno.badf],
    ['path_open', [3, 0, 0, 4, 0, 0n, 0n, 0, 16], wasiErrno.noent],
    ['fd_fdstat_get', [3, 16], wasiErrno.badf],
    ['fd_close', [3], wasiErrno.badf],
    ['fd_close', [0], wasiErrno.success],
  ];
  for (const [name, args, errno] of cases) {
    assert.equal(calls[name](...args), errno, `${name}(${args.join(', ')})`);
  }
  // The sizes count bytes, not characters, each argument with its NUL.
  assert.deepEqual([view.getUint32(24, true), view.getUint32(28, true)],
    [2, 2 + 4]);
  // The read took the whole input, short of the buffer.
  assert.equal(view.getUint32(16, true), 5);
  assert.equal(new TextDecoder().decode(bytes.subarray(100, 105)), 'hello');
  assert.deepEqual([stdout.length, stderr.length], [0, 0]);
  assert.throws(() => calls.proc_exit(7), (thrown) => thrown.status === 7);
});

test('an argument that holds a NUL never reaches the program', limit,
  async () => {
  for (const args of [['--capacity=2\0', '--', '1'],
    ['--capacity=2', '--', '5\u00009', '1'], ['\0']]) {
    await assert.rejects(runCommand(compiled, ['river_crossing', ...args]),
      (error) => error instanceof TypeError && /holds a NUL/.test(error.message),
      JSON.stringify(args));
  }
  // Other control characters reach it, for its own words on them.
  const tab = await runCommand(compiled, ['river_crossing', '--capacity=2',
    '--', '1\t2']);
  const native = support.runNative(['--capacity=2', '--', '1\t2']);
  assert.deepEqual([tab.status, Buffer.from(tab.stderr)],
    [native.status, native.stderr]);
});
