// The command lines the page gives the program: every TIME after `--`,
// each option only in the call it belongs to, and a copied command that a
// shell reads back as the same words.
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const { test } = require('node:test');
const { detectFeatures, programArgs, commandLine, splitTimes,
  controlCharacterIn, fieldProblem, visibleText } =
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
      ['--format=svg', '--axis=trips', '--explain', '--capacity=3', '--', '1',
        '2']],
    [view({ explain: true }), 'svg',
      ['--format=svg', '--explain', '--capacity=3', '--', '1', '2']],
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

test('a field with a control character or nothing in it is not handed on',
  limit, () => {
  // The text, its first control character, and how a field shows it.
  const texts = [
    ['1 2', -1, '1 2'], ['', -1, ''], ['\0', 0, '\u2400'],
    ['a\tb', 9, 'a\u2409b'], ['\u001f\u0020', 0x1f, '\u241f '],
    ['~\u007f', 0x7f, '~\u2421'], ['\u0080', 0x80, '\ufffd'],
    ['\u009f\u00a0', 0x9f, '\ufffd\u00a0'], ['\u00a0\u4e2d', -1, '\u00a0\u4e2d'],
    ['\u{1f600}\n', 10, '\u{1f600}\u240a'],
  ];
  for (const [text, code, shown] of texts) {
    assert.equal(controlCharacterIn(text), code, JSON.stringify(text));
    assert.equal(visibleText(text), shown, JSON.stringify(text));
  }
  // The field, its text, and the start of the words (null for none).
  const fields = [
    ['capacity', '2', null], ['capacity', ' 2 ', null],
    ['capacity', '', 'Type the boat\'s capacity.'],
    ['capacity', ' \u3000', 'Type the boat\'s capacity.'],
    ['capacity', '2\0', 'The capacity of the boat holds a control ' +
      'character, U+0000,'],
    ['times', '1', null], ['times', ' , ', 'Type at least one crossing time.'],
    ['times', '1\t2', 'The crossing times hold a control character, U+0009,'],
    ['times', '\u0085', 'The crossing times hold a control character, U+0085,'],
  ];
  for (const [field, text, words] of fields) {
    const found = fieldProblem(field, text);
    assert.ok(words === null ? found === null : found.startsWith(words),
      `${field} ${JSON.stringify(text)}: ${found}`);
  }
});
