// "Try your own plan" in headless Chromium, by keyboard alone: each trip
// and each fault as the native program's check of the same plan says it,
// what the accessibility tree and the live regions hold, and the link's
// `try` value.
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const support = require('./support.js');

const testLimit = { timeout: 120000 };
const group = ['--capacity=2', '--', '1', '2', '5', '10'];
const link = '#capacity=2&times=1,2,5,10&plan=greedy&step=0';

let session = null;
before(async () => {
  session = await support.startBrowser();
});
after(async () => {
  if (session !== null) await session.close();
});

// The native program's check of `plan` for the group, in `format`.
function nativeCheck(plan, format = null) {
  const args = ['--check', ...format === null ? [] : [`--format=${format}`],
    ...group];
  return support.runNative(args, plan);
}

// Presses Tab until the element of `selector` has the focus, then Enter, as
// a pupil with a keyboard alone does.
async function pressOn(page, selector) {
  for (let k = 0; k < 80; k++) {
    if (await page.evaluate((s) => document.activeElement !== null &&
        document.activeElement.matches(s), selector)) {
      await page.keyboard.press('Enter');
      return;
    }
    await page.keyboard.press('Tab');
  }
  assert.fail(`Tab never reached ${selector}`);
}

const checkedCount = (page) => page.$eval('#try',
  (section) => Number(section.dataset.checked));

// Sends the boat with the people of `places` aboard and waits for the
// program's check.
async function sendTrip(page, places) {
  for (const place of places) {
    await pressOn(page, `#try-banks button[data-place="${place}"]`);
  }
  const before = await checkedCount(page);
  await pressOn(page, '#try-send');
  await page.waitForFunction((count) =>
    Number(document.getElementById('try').dataset.checked) > count,
  { timeout: support.waitLimit }, before);
}

function readTry(page) {
  return page.evaluate(() => ({
    start: [...document.querySelectorAll('#try-start button')]
      .map((button) => button.textContent),
    far: [...document.querySelectorAll('#try-far button')]
      .map((button) => button.textContent),
    boat: document.querySelector('.try-boat').parentElement.id,
    send: document.getElementById('try-send').textContent,
    plan: document.getElementById('try-plan').textContent,
    says: document.getElementById('try-says').textContent,
    fault: document.getElementById('try-fault').hidden ? null
      : document.getElementById('try-fault-words').textContent,
    verdict: document.getElementById('try-verdict').hidden ? null
      : document.getElementById('try-verdict-words').textContent,
    title: (document.querySelector('#try-picture svg > title') || {})
      .textContent,
    fragment: location.hash,
  }));
}

// The accessibility tree's buttons of the banks: name, pressed, disabled.
async function bankButtons(page) {
  const root = await page.$('#try');
  const tree = await page.accessibility.snapshot({ root, interestingOnly: true });
  const found = [];
  const walk = (node) => {
    if (node.role === 'button' &&
        !/^(Send the boat|Undo the last|Everybody is)/.test(node.name)) {
      found.push(`${node.name}${node.pressed ? ' pressed' : ''}` +
        `${node.disabled ? ' disabled' : ''}`);
    }
    for (const child of node.children || []) walk(child);
  };
  walk(tree);
  return found;
}

test('a pupil\'s try, trip by trip by keyboard: the program checks each, ' +
  'undoes a faulty one in its words, and judges the whole crossing',
testLimit, async () => {
  const opened = await support.openPage(session, link);
  const { page } = opened;
  let seen = await readTry(page);
  assert.deepEqual([seen.start, seen.far, seen.boat, seen.send, seen.plan],
    [['1: 1', '2: 2', '3: 5', '4: 10'], [], 'try-start',
      'Send the boat across', 'No trips yet.']);

  // Two picked fill the boat: nobody else can board.
  await pressOn(page, '#try-banks button[data-place="1"]');
  await pressOn(page, '#try-banks button[data-place="2"]');
  assert.deepEqual(await bankButtons(page), ['1: 1 pressed', '2: 2 pressed',
    '3: 5 disabled', '4: 10 disabled']);
  let before = await checkedCount(page);
  await pressOn(page, '#try-send');
  await page.waitForFunction((count) =>
    Number(document.getElementById('try').dataset.checked) > count,
  { timeout: support.waitLimit }, before);
  seen = await readTry(page);
  assert.deepEqual([seen.start, seen.far, seen.boat, seen.send, seen.plan,
    seen.says, seen.fault], [['3: 5', '4: 10'], ['1: 1', '2: 2'], 'try-far',
    'Send the boat back', 'Go: 1 2\n',
    'Trip 1, 1: 1, 2: 2 across. On the start bank: 3: 5, 4: 10.', null]);
  assert.ok(seen.fragment.endsWith('&try=1.2'), seen.fragment);
  assert.deepEqual(await bankButtons(page), ['3: 5 disabled',
    '4: 10 disabled', '1: 1', '2: 2']);

  // An empty boat is the program's fault to find: the trip is undone.
  await sendTrip(page, []);
  const empty = JSON.parse(nativeCheck('Go: 1 2\nReturn: \n', 'json').stdout);
  seen = await readTry(page);
  assert.deepEqual([seen.fault, seen.plan, seen.says, seen.boat],
    [empty.error, 'Go: 1 2\n',
      `Trip 2 is undone: the program says ${empty.error}`, 'try-far']);
  assert.equal(empty.fault, 'nobody_aboard');
  assert.ok(seen.fragment.endsWith('&try=1.2'), seen.fragment);

  await sendTrip(page, [1]);
  await sendTrip(page, [3, 4]);
  await sendTrip(page, [2]);
  seen = await readTry(page);
  assert.equal(seen.fault, null);
  assert.equal(seen.says, 'Trip 4, 2: 2 back. On the start bank: 1: 1, 2: 2.');
  await sendTrip(page, [1, 2]);
  const plan = 'Go: 1 2\nReturn: 1\nGo: 5 10\nReturn: 2\nGo: 1 2\n';
  const verdict = nativeCheck(plan).stdout.toString().trim();
  const picture = nativeCheck(plan, 'svg').stdout.toString();
  seen = await readTry(page);
  assert.deepEqual([seen.plan, seen.verdict, seen.start, seen.far],
    [plan, verdict, [], ['1: 1', '2: 2', '3: 5', '4: 10']]);
  assert.equal(seen.says, `Trip 5, 1: 1, 2: 2 across. ${verdict}`);
  assert.equal(seen.title, /<title>([^<]*)<\/title>/.exec(picture)[1]);
  assert.ok(seen.fragment.endsWith('&try=1.2,1,3.4,2,1.2'), seen.fragment);
  assert.deepEqual(await bankButtons(page), ['1: 1 disabled',
    '2: 2 disabled', '3: 5 disabled', '4: 10 disabled']);
  assert.deepEqual(await page.$eval('#try-send',
    (button) => [button.disabled, button.textContent]),
  [true, 'Everybody is across']);

  // Undone, the last trip is to be sent again.
  await pressOn(page, '#try-undo');
  seen = await readTry(page);
  assert.deepEqual([seen.verdict, seen.says, seen.plan, seen.boat],
    [null, 'Trip 5 is undone.',
      'Go: 1 2\nReturn: 1\nGo: 5 10\nReturn: 2\n', 'try-start']);
  assert.ok(seen.fragment.endsWith('&try=1.2,1,3.4,2'), seen.fragment);
  // A new group starts an empty plan.
  await support.planGroup(page, { capacity: '3', times: '1 2 5',
    plan: 'greedy' });
  seen = await readTry(page);
  assert.deepEqual([seen.start, seen.plan], [['1: 1', '2: 2', '3: 5'],
    'No trips yet.']);
  assert.ok(!seen.fragment.includes('try='), seen.fragment);
  await support.assertStayedInFile(assert, opened);
  await page.close();
});

test('a link\'s try value is the plan so far; one that is broken, does not ' +
  'fit the group or breaks a rule starts an empty plan, with a note',
testLimit, async () => {
  // The try value, whether the program is asked about it, the plan the
  // page must hold, and the words of its note.
  const cases = [
    ['1.2,1,3.4,2,1.2', true,
      'Go: 1 2\nReturn: 1\nGo: 5 10\nReturn: 2\nGo: 1 2\n', null],
    ['1.2,2', true, 'Go: 1 2\nReturn: 2\n', null],
    ['', false, 'No trips yet.', null],
    ['1.9', false, 'No trips yet.',
      'The link\'s try=1.9 cannot be used: the plan to try starts empty.'],
    ['1.2.3', false, 'No trips yet.',
      'The link\'s try=1.2.3 cannot be used: the plan to try starts empty.'],
    ['1.2,3', true, 'No trips yet.', 'The link\'s try=1.2,3 cannot be ' +
      `used: ${JSON.parse(nativeCheck('Go: 1 2\nReturn: 5\n', 'json').stdout)
        .error} So the plan to try starts empty.`],
  ];
  for (const [raw, asked, plan, note] of cases) {
    const opened = await support.openPage(session, `${link}&try=${raw}`);
    const { page } = opened;
    if (asked) {
      await page.waitForFunction(() =>
        Number(document.getElementById('try').dataset.checked) > 0);
    }
    const seen = await readTry(page);
    const notes = await page.$$eval('#notes li',
      (items) => items.map((item) => item.textContent));
    assert.equal(seen.plan, plan, raw);
    assert.deepEqual(notes, note === null ? [] : [note], raw);
    const whole = plan.split('\n').length === 6;
    assert.equal(seen.verdict,
      whole ? nativeCheck(plan).stdout.toString().trim() : null, raw);
    assert.ok(seen.fragment.endsWith(plan.startsWith('Go') ? `&try=${raw}`
      : '&step=0'), `${raw}: ${seen.fragment}`);
    await support.assertStayedInFile(assert, opened);
    await page.close();
  }
});
