// The command lines the page gives the program: every TIME after `--`,
// each option only in the call it belongs to, and a copied command that a
// shell reads back as the same words.
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const { test } = require('node:test');
const { detectFeatures, programArgs, commandLine, splitTimes, fieldFaults } =
  require('../../web/command.js');

const limit = { timeout: 10000 };
const view = (changes) => ({ capacity: '3', times: ['1', '2'],
  plan: 'greedy', axis: 'clock', explain: false, step: 0, ...changes });

test('each call carries its plan, its format and the group after --',
  limit, () => {
  // The view, the format, and the arguments.
  const cases = [
    [view({}), 'json', ['--format=json', '--capacity=3', '--', '1', '2']],
    [view({ plan: 'shortest' }), 'svg',
      ['--optimal', '--format=svg', '--capacity=3', '--', '1', '2']],
    [view({ plan: 'both' }), null, ['--compare', '--capacity=3', '--', '1',
      '2']],
    [view({ times: ['--help', '-5', '--'], capacity: '--version' }), 'json',
      ['--format=json', '--capacity=--version', '--', '--help', '-5', '--']],
    [view({ axis: 'trips', explain: true }), 'svg',
      ['--format=svg', '--axis=trips', '--capacity=3', '--', '1', '2']],
    [view({ axis: 'trips', explain: true }), null,
      ['--explain', '--capacity=3', '--', '1', '2']],
    [view({ axis: 'trips', explain: true }), 'json',
      ['--format=json', '--explain', '--capacity=3', '--', '1', '2']],
    [view({ axis: 'trips', explain: true }), 'csv',
      ['--format=csv', '--capacity=3', '--', '1', '2']],
  ];
  for (const [shown, format, args] of cases) {
    assert.deepEqual(programArgs(shown, format), args,
      `${JSON.stringify(shown)} as ${format}`);
  }
});

test('the copied command reads back in a shell as the program\'s words',
  limit, () => {
  const odd = ['Ann=1', "O'Neil=2", 'a b', '$HOME', '`x`', '\\', '', '*',
    '\u4e2d', '-5', '!'];
  const shown = view({ plan: 'both', capacity: '2; rm', times: odd });
  const line = commandLine(shown);
  const printed = spawnSync('sh', ['-c', `printf '%s\\0' ${line}`],
    { encoding: 'utf8', timeout: 10000 });
  const words = printed.stdout.split('\0').slice(0, -1);
  assert.deepEqual(words, ['river_crossing', ...programArgs(shown, null)]);
  assert.equal(commandLine(view({})),
    'river_crossing --capacity=3 -- 1 2');
});

test('the times split at spaces and commas, and the help shows what is ' +
  'offered', limit, () => {
  assert.deepEqual(splitTimes(' 1, 2,,3\t4\n5 '), ['1', '2', '3', '4', '5']);
  assert.deepEqual(splitTimes(' , '), []);
  assert.deepEqual(detectFeatures('--format=F  text, table, json or svg'),
    { names: false, explain: false, axis: false, csv: false });
  assert.deepEqual(detectFeatures(
    'TIME or NAME=TIME\n  --explain  say why\n  --axis=A  clock or trips\n' +
    '  --format=F  text, table, json, svg or csv'),
  { names: true, explain: true, axis: true, csv: true });
  assert.deepEqual(detectFeatures('--capacity=C [NAME=]TIME...'),
    { names: true, explain: false, axis: false, csv: false });
});

test('a field that holds a control character is refused by its name, ' +
  'every other text is left to the program', limit, () => {
  // The capacity's text, the times' text, and the fields refused with the
  // code point each is refused for; the control characters' edges first.
  const cases = [
    ['2', '1 2 5 10', []],
    ['2\u0000', '1', [['capacity', '0000']]],
    ['2', '5\u00009 1 20', [['times', '0000']]],
    ['2', 'Ann=5\u0000<b>', [['times', '0000']]],
    ['\t2', '1\t2', [['capacity', '0009'], ['times', '0009']]],
    ['2', '1 \u001f', [['times', '001F']]],
    ['2', '1 \u007f', [['times', '007F']]],
    ['2', '1 \u0085', [['times', '0085']]],
    ['2', '1 \u009f', [['times', '009F']]],
    ['2', ' ~ \u00a0 \u2028 \ufeff \u4e2d \ud83d\ude42 ', []],
  ];
  for (const [capacity, times, refused] of cases) {
    const faults = fieldFaults({ capacity, times });
    const name = JSON.stringify([capacity, times]);
    assert.deepEqual(faults.map((fault) => [fault.field,
      /U\+([0-9A-F]{4})/.exec(fault.words)[1]]), refused, name);
    for (const fault of faults) {
      const field = fault.field === 'capacity' ? 'The capacity of the boat'
        : 'The crossing times';
      assert.ok(fault.words.startsWith(field), `${name}: ${fault.words}`);
    }
  }
});
