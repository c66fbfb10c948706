// The built page in headless Chromium, opened from file://: what it shows
// is held to the native program's output for the same command line.
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const support = require('./support.js');

const testLimit = { timeout: 120000 };
const planOptions = { greedy: [], shortest: ['--optimal'],
  both: ['--compare'] };

let session = null;
before(async () => {
  session = await support.startBrowser();
});
after(async () => {
  if (session !== null) await session.close();
});

// The native program's arguments for a group shown in `format`.
function nativeArgs(group, format) {
  return [...planOptions[group.plan], `--format=${format}`,
    `--capacity=${group.capacity}`, '--', ...group.times.split(/[\s,]+/)];
}

function nativePlans(group) {
  const run = support.runNative(nativeArgs(group, 'json'));
  assert.equal(run.status, 0, run.stderr.toString());
  return run.stdout.toString().trim().split('\n').map((line) =>
    JSON.parse(line));
}

// Who stands on each bank after the first `reached` trips, replayed here
// from the program's JSON, in the page's words.
function replayBanks(plan, reached) {
  const across = plan.times.map(() => false);
  let boat = 'start bank';
  for (const trip of plan.trips.slice(0, reached)) {
    for (const place of trip.people) {
      across[place - 1] = trip.direction === 'go';
    }
    boat = trip.direction === 'go' ? 'far bank' : 'start bank';
  }
  const words = (onFar) => {
    const people = plan.times.map((time, k) => `${k + 1}: ${time}`)
      .filter((_, k) => across[k] === onFar);
    return people.length === 0 ? 'nobody' : people.join(', ');
  };
  return { start: words(false), far: words(true), boat };
}

// What the page shows of the trips: each table's plan, caption and cells,
// and the trip reached in each table and on the picture.
function readView(page) {
  return page.evaluate(() => ({
    tables: [...document.querySelectorAll('#tables table')].map((table) => ({
      plan: table.dataset.plan,
      caption: table.caption.textContent,
      rows: [...table.tBodies[0].rows].map((row) =>
        [...row.cells].map((cell) => cell.textContent)),
      reached: [...table.querySelectorAll('tr[aria-current="step"]')]
        .map((row) => row.dataset.trip),
    })),
    marks: [...document.querySelectorAll('#picture .step-mark-line')]
      .map((mark) => `${mark.dataset.plan} ${mark.dataset.trip}`),
    banks: [...document.querySelectorAll('#banks p')].map((line) => ({
      plan: line.dataset.plan,
      start: line.querySelector('[data-bank="start"]').textContent,
      far: line.querySelector('[data-bank="far"]').textContent,
      boat: line.querySelector('[data-bank="boat"]').textContent,
    })),
    totals: document.getElementById('totals').textContent,
    fragment: location.hash,
    historyLength: history.length,
  }));
}

const arrows = { go: '\u2192 go', return: '\u2190 return' };

test('groups typed into the form: the picture is the native program\'s ' +
  'and the tables are its JSON', testLimit, async () => {
  const fifty = Array.from({ length: 50 }, (_, k) => (k * 7919) % 1000 + 1);
  const groups = [
    { capacity: '2', times: '1 2 5 10', plan: 'greedy' },
    { capacity: '3', times: '1, 2, 11, 13, 16', plan: 'shortest' },
    { capacity: '3', times: '1 2 11 13 16', plan: 'both' },
    { capacity: '1', times: '4 7', plan: 'both' },
    { capacity: '6', times: '007 5 5', plan: 'greedy' },
    { capacity: '2', times: fifty.join(' '), plan: 'both' },
    { capacity: '2', times: 'Ann=1 Bob=2 Cal=5 Dee=10', plan: 'both' },
  ];
  const opened = await support.openPage(session);
  // The program's help offers names, so the form says how to give them.
  assert.equal(await opened.page.$eval('#names-hint', (hint) => hint.hidden),
    false);
  for (const group of groups) {
    const name = `${group.plan} -c ${group.capacity} ${group.times}`;
    await support.planGroup(opened.page, group);
    const picture = support.runNative(nativeArgs(group, 'svg'));
    assert.equal(picture.status, 0, name);
    assert.deepEqual(
      await support.downloaded(session, opened.page, '#download-svg'),
      picture.stdout, `${name}: the picture downloaded`);
    const json = support.runNative(nativeArgs(group, 'json'));
    assert.deepEqual(
      await support.downloaded(session, opened.page, '#download-json'),
      json.stdout, `${name}: the plan downloaded`);

    const plans = nativePlans(group);
    const view = await readView(opened.page);
    assert.deepEqual(view.tables.map((table) => table.plan),
      plans.map((plan) => plan.plan), name);
    plans.forEach((plan, k) => {
      const rows = plan.trips.map((trip, index) => [String(index + 1),
        arrows[trip.direction],
        trip.people.map((place) => (plan.names ? plan.names[place - 1]
          : `${place}: ${plan.times[place - 1]}`)).join(', '),
        String(trip.duration), String(trip.clock)]);
      assert.deepEqual(view.tables[k].rows,
        rows.length === 0 ? [['No trips.']] : rows, `${name}: ${plan.plan}`);
      const total = plan.total === null ? plan.reason : `total ${plan.total}`;
      assert.ok(view.tables[k].caption.includes(total), view.tables[k].caption);
      assert.ok(view.totals.includes(total), view.totals);
    });
    // The picture shown keeps the program's title and description.
    const shown = await opened.page.$eval('#picture svg', (svg) =>
      ['title', 'desc'].map((tag) => svg.querySelector(`svg > ${tag}`))
        .map((found) => (found === null ? null : found.textContent)));
    const text = picture.stdout.toString();
    assert.deepEqual(shown, ['title', 'desc'].map((tag) =>
      new RegExp(`^<${tag}>([^<]*)</${tag}>$`, 'm').exec(text))
      .map((found) => (found === null ? null : found[1])), name);
    assert.notEqual(shown[0], null, name);
    assert.equal(view.fragment, `#capacity=${group.capacity}&times=` +
      `${group.times.split(/[\s,]+/).map(encodeURIComponent).join(',')}` +
      `&plan=${group.plan}&step=0`);
    assert.equal(await support.copied(session, opened.page, '#copy-command'),
      `river_crossing ${[...planOptions[group.plan],
        `--capacity=${group.capacity}`, '--',
        ...group.times.split(/[\s,]+/)].join(' ')}`, name);
  }
  await support.assertStayedInFile(assert, opened);
});

test('the arrow keys step through the trips, and the banks\' words are ' +
  'a replay of the JSON', testLimit, async () => {
  const group = { capacity: '3', times: '1 2 11 13 16', plan: 'both' };
  const plans = nativePlans(group);
  const last = Math.max(...plans.map((plan) => plan.trips.length));
  const opened = await support.openPage(session,
    '#capacity=3&times=1,2,11,13,16&plan=both');
  const { page } = opened;
  const entries = (await readView(page)).historyLength;
  await page.focus('#picture');
  // Each key, and the step it must reach.
  const keys = [['ArrowRight', 1], ['ArrowRight', 2], ['ArrowRight', 3],
    ['ArrowRight', 4], ['ArrowRight', 5], ['ArrowRight', 5],
    ['Home', 0], ['ArrowLeft', 0], ['End', 5], ['ArrowLeft', 4]];
  for (const [key, step] of keys) {
    await page.keyboard.press(key);
    await support.waitForHash(page,
      `#capacity=3&times=1,2,11,13,16&plan=both&step=${step}`);
    const view = await readView(page);
    const name = `${key} to step ${step}`;
    const marks = [];
    plans.forEach((plan, k) => {
      const reached = Math.min(step, plan.trips.length);
      assert.deepEqual(view.tables[k].reached,
        reached === 0 ? [] : [String(reached)], `${name}: ${plan.plan}`);
      assert.deepEqual(view.banks[k],
        { plan: plan.plan, ...replayBanks(plan, reached) }, name);
      if (reached > 0) {
        // One outline for each person aboard that trip.
        const aboard = plan.trips[reached - 1].people.length;
        for (let m = 0; m < aboard; m++) marks.push(`${plan.plan} ${reached}`);
      }
    });
    assert.deepEqual(view.marks, marks, name);
    assert.equal(view.fragment,
      `#capacity=3&times=1,2,11,13,16&plan=both&step=${step}`, name);
    assert.equal(view.historyLength, entries, `${name} adds no entry`);
  }
  assert.equal(last, 5);
  // The slider answers the arrow keys as a slider does.
  await page.focus('#step');
  await page.keyboard.press('ArrowLeft');
  assert.deepEqual((await readView(page)).tables[1].reached, ['3']);
  await support.assertStayedInFile(assert, opened);
});

test('a link opens the view it names; Back and Forward go through the ' +
  'changes', testLimit, async () => {
  const fragment = '#capacity=3&times=1,2,11,13,16&plan=both&step=2';
  const byLink = await support.openPage(session, fragment);
  const viewOf = (page) => page.evaluate(() => ({
    crossing: document.getElementById('crossing').innerHTML,
    form: [...document.querySelectorAll('#group-form input')].map((input) =>
      `${input.name}=${input.type === 'radio' || input.type === 'checkbox'
        ? input.checked : input.value}`),
    fragment: location.hash,
  }));
  const linked = await viewOf(byLink.page);
  assert.equal(await support.copied(session, byLink.page, '#copy-link'),
    `${support.pageUrl}${fragment}`);

  const byHand = await support.openPage(session);
  const { page } = byHand;
  await support.planGroup(page, { capacity: '3', times: '1 2 11 13 16',
    plan: 'both' });
  await page.click('#step-next');
  await page.click('#step-next');
  await support.waitForHash(page, fragment);
  assert.deepEqual(await viewOf(page), linked);

  const entries = (await readView(page)).historyLength;
  await support.planGroup(page, { capacity: '2', times: '1 2 5 10',
    plan: 'both' });
  assert.equal((await readView(page)).historyLength, entries + 1);
  let count = await support.shownCount(page);
  await page.goBack();
  await support.waitShown(page, count);
  assert.deepEqual(await viewOf(page), linked);
  count = await support.shownCount(page);
  await page.goForward();
  await support.waitShown(page, count);
  const forward = await readView(page);
  assert.equal(forward.fragment, '#capacity=2&times=1,2,5,10&plan=both&step=0');
  assert.deepEqual(forward.tables.map((table) => table.plan),
    ['greedy', 'shortest']);
  await support.assertStayedInFile(assert, byLink);
  await support.assertStayedInFile(assert, byHand);
});

test('where the program offers them, the explanation is its text, ' +
  'picture and JSON with --explain, and the trips axis its picture with ' +
  '--axis=trips',
testLimit, async () => {
  const help = support.runNative(['--help']).stdout.toString();
  if (!/--explain\b/.test(help) || !/--axis\b/.test(help)) return;
  const opened = await support.openPage(session);
  const { page } = opened;
  assert.deepEqual(await page.evaluate(() => ['axis-choice', 'explain-choice']
    .map((id) => document.getElementById(id).hidden)), [false, false]);
  // Sets the control as a person clicks it, and waits for the view that
  // the change brings, unless it is set so already.
  const checkAndWait = async (selector, checked) => {
    if (await page.$eval(selector, (box) => box.checked) === checked) return;
    const before = await support.shownCount(page);
    await page.click(selector);
    await support.waitShown(page, before);
  };
  const groups = [
    { capacity: '2', times: '1 2 5 10', plan: 'both' },
    { capacity: '3', times: 'Ann=16 Bob=1 Cal=13 Dee=2 Eve=11',
      plan: 'greedy' },
  ];
  for (const group of groups) {
    const name = `${group.plan} -c ${group.capacity} ${group.times}`;
    const words = group.times.split(/[\s,]+/);
    const plan = planOptions[group.plan];
    await checkAndWait('#explain', true);
    await checkAndWait('input[name="axis"][value="trips"]', true);
    await support.planGroup(page, group);
    const text = support.runNative([...plan, '--explain',
      `--capacity=${group.capacity}`, '--', ...words]);
    assert.equal(text.status, 0, name);
    assert.equal(await page.$eval('#explanation', (box) => box.hidden), false);
    assert.equal(await page.$eval('#explanation-words',
      (box) => box.textContent), text.stdout.toString(), name);
    const json = support.runNative([...plan, '--format=json', '--explain',
      `--capacity=${group.capacity}`, '--', ...words]);
    assert.deepEqual(
      await support.downloaded(session, page, '#download-json'),
      json.stdout, `${name}: the plan downloaded, with its reasons`);
    const picture = support.runNative([...plan, '--format=svg',
      '--axis=trips', '--explain', `--capacity=${group.capacity}`, '--',
      ...words]);
    assert.deepEqual(
      await support.downloaded(session, page, '#download-svg'),
      picture.stdout,
      `${name}: the picture downloaded, one column a trip, with its reasons`);
    // The reasons stand on the picture shown, as on the one downloaded.
    assert.ok(picture.stdout.toString().includes('<g class="reasons">'), name);
    assert.equal(await page.$eval('#picture svg', (svg) =>
      svg.querySelector('g.reasons') !== null), true, name);
    assert.equal(await support.copied(session, page, '#copy-command'),
      `river_crossing ${[...plan, '--explain',
        `--capacity=${group.capacity}`, '--', ...words].join(' ')}`, name);
    // Unchecked again for the next group, which checks it anew.
    await checkAndWait('#explain', false);
  }
  await support.assertStayedInFile(assert, opened);
});

test('a key of the link that cannot be used keeps its default, and the ' +
  'page says so; an unknown key is ignored', testLimit, async () => {
  const group = 'capacity=3&times=1,2,11,13,16';
  // The link, the view it must come to, and what the notes must name.
  const cases = [
    [`${group}&plan=both&step=1&colour=red&axis=clock&explain=0`,
      `${group}&plan=both&step=1`, []],
    [`${group}&plan=fast&step=x`, `${group}&plan=greedy&step=0`,
      ['plan=fast', 'step=x']],
    [`${group}&plan=shortest&step=6`, `${group}&plan=shortest&step=0`,
      ['step=6']],
    [`${group}&plan=both&axis=sideways&explain=yes`,
      `${group}&plan=both&step=0`, ['axis=sideways', 'explain=yes']],
    ['capacity=2&times=%E0%A4%A&plan=greedy',
      'capacity=2&times=1,2,5,10&plan=greedy&step=0', ['times=%E0%A4%A']],
    ['capacity=&times=4,%35,6&step=0',
      'capacity=2&times=4,5,6&plan=greedy&step=0', ['capacity=']],
  ];
  // Where the program offers no trips axis and no explanation, links that
  // ask for them say so too.
  const help = support.runNative(['--help']).stdout.toString();
  if (!/--axis\b/.test(help)) {
    cases.push([`${group}&axis=trips`, `${group}&plan=greedy&step=0`,
      ['axis=trips']]);
  }
  if (!/--explain\b/.test(help)) {
    cases.push([`${group}&explain=1`, `${group}&plan=greedy&step=0`,
      ['explain=1']]);
  }
  for (const [link, fragment, named] of cases) {
    const opened = await support.openPage(session, `#${link}`);
    const notes = await opened.page.$$eval('#notes li',
      (items) => items.map((item) => item.textContent));
    assert.equal(await opened.page.evaluate(() => location.hash),
      `#${fragment}`, link);
    assert.equal(notes.length, named.length, `${link}: ${notes.join(' | ')}`);
    named.forEach((words, k) => assert.ok(notes[k].includes(words), notes[k]));
    await support.assertStayedInFile(assert, opened);
    await opened.page.close();
  }
});

test('a refused group shows the program\'s words beside the form, and ' +
  'nothing else changes', testLimit, async () => {
  // The group, and the format of the call whose refusal the page shows:
  // the plan's JSON comes first, the picture after it.
  const groups = [
    [{ capacity: '2', times: '1 x', plan: 'greedy' }, 'json'],
    [{ capacity: 'abc', times: '1 2', plan: 'shortest' }, 'json'],
    [{ capacity: '2', times: '--help 5', plan: 'greedy' }, 'json'],
    [{ capacity: '2', times: '1 -3', plan: 'both' }, 'json'],
    [{ capacity: '2', times: '1 -3', plan: 'greedy' }, 'svg'],
  ];
  const opened = await support.openPage(session);
  const { page } = opened;
  const snapshot = () => page.evaluate(() => [
    document.getElementById('crossing').innerHTML, location.hash,
    history.length]);
  for (const [group, format] of groups) {
    const name = `${group.plan} -c ${group.capacity} ${group.times}`;
    const shownBefore = await snapshot();
    await support.planGroup(page, group);
    const refused = support.runNative(nativeArgs(group, format));
    assert.equal(refused.status, 1, name);
    assert.equal(await page.$eval('#refusal-words', (words) =>
      words.textContent), refused.stderr.toString(), name);
    assert.equal(await page.$eval('#refusal', (box) => box.hidden), false);
    assert.deepEqual(await snapshot(), shownBefore, name);
  }
  // An empty field, which would be a usage error of the program's, which
  // a page user cannot run, is said beside the field in the page's words,
  // and the program is not asked.
  const problems = () => page.evaluate(() => ['capacity', 'times'].map(
    (field) => [document.getElementById(`${field}-problem`).hidden
      ? null : document.getElementById(`${field}-problem`).textContent,
    document.getElementById(field).getAttribute('aria-invalid')]));
  // The capacity, the times, and each field's words and aria-invalid.
  const empty = [
    ['2', ' ', [[null, null], ['Type at least one crossing time.', 'true']]],
    [' ', ', ,', [['Type the boat\'s capacity.', 'true'],
      ['Type at least one crossing time.', 'true']]],
    ['', '3 4', [['Type the boat\'s capacity.', 'true'], [null, null]]],
  ];
  for (const [capacity, times, words] of empty) {
    const shownBefore = await snapshot();
    await support.typeInto(page, '#capacity', capacity);
    await support.typeInto(page, '#times', times);
    const count = await support.shownCount(page);
    await page.keyboard.press('Enter');
    await support.waitShown(page, count);
    assert.deepEqual(await problems(), words, JSON.stringify(times));
    assert.deepEqual(await snapshot(), shownBefore);
  }
  // The next group that the program takes clears the words.
  await support.typeInto(page, '#capacity', '2');
  await support.typeInto(page, '#times', '3 4');
  let count = await support.shownCount(page);
  await page.keyboard.press('Enter');
  await support.waitShown(page, count);
  assert.equal(await page.$eval('#refusal', (box) => box.hidden), true);
  assert.deepEqual(await problems(), [[null, null], [null, null]]);
  await support.assertStayedInFile(assert, opened);

  // A link to a refused group shows the words, and the group in the form.
  const linked = await support.openPage(session,
    '#capacity=2&times=1,x,3&plan=shortest');
  const words = support.runNative(['--optimal', '--format=json',
    '--capacity=2', '--', '1', 'x', '3']).stderr.toString();
  assert.deepEqual(await linked.page.evaluate(() => [
    document.getElementById('refusal-words').textContent,
    document.getElementById('times').value,
    document.querySelector('input[name="plan"]:checked').value,
    document.getElementById('crossing').hidden]),
  [words, '1 x 3', 'shortest', true]);
  await support.assertStayedInFile(assert, linked);
});

test('the page\'s policy lets nothing be fetched', testLimit, async () => {
  const opened = await support.openPage(session);
  const outcome = await opened.page.evaluate(async () => {
    const fetched = await fetch('http://127.0.0.1:9/').then(() => 'fetched',
      () => 'refused');
    const image = new Image();
    const loaded = new Promise((resolve) => {
      image.onload = () => resolve('loaded');
      image.onerror = () => resolve('refused');
    });
    image.src = 'http://127.0.0.1:9/picture.png';
    return [fetched, await loaded, window.breaches.splice(0)];
  });
  assert.deepEqual(outcome.slice(0, 2), ['refused', 'refused']);
  assert.deepEqual(outcome[2].map((breach) => breach.split(' ')[0]),
    ['connect-src', 'img-src']);
  await support.assertStayedInFile(assert, opened);
});

test('the screenshot shows each lane\'s fill at the picture\'s rects',
  testLimit, async () => {
  const group = { capacity: '3', times: '1 2 11 13 16', plan: 'both' };
  const picture = support.runNative(nativeArgs(group, 'svg')).stdout.toString();
  for (const width of [1280, 1920]) {
    const opened = await support.openPage(session,
      '#capacity=3&times=1,2,11,13,16&plan=both&step=0', { width });
    const { sampled, faults } = await support.samplePicture(opened.page,
      picture);
    assert.deepEqual(faults, [], `${width} px wide`);
    assert.ok(sampled >= 20, `${width} px wide: ${sampled} rects sampled`);
    await opened.page.close();
  }
});

test('from a 360 px phone to a projector: nothing but the picture ' +
  'and the tables scrolls sideways, and Tab reaches every control, each ' +
  'labelled and with a visible outline', testLimit, async () => {
  for (const width of [360, 1920]) {
    const opened = await support.openPage(session,
      '#capacity=2&times=1,2,5,10&plan=both&step=1', { width, height: 800 });
    const { page } = opened;
    const layout = await page.evaluate(() => ({
      page: document.documentElement.scrollWidth,
      unlabelled: [...document.querySelectorAll('input, button')]
        .filter((control) => control.offsetParent !== null)
        .filter((control) => control.labels.length === 0 &&
          control.textContent.trim() === '' && !control.ariaLabel)
        .map((control) => control.id || control.outerHTML),
    }));
    assert.ok(layout.page <= width, `${width} px: ${layout.page} px wide`);
    assert.deepEqual(layout.unlabelled, [], `${width} px`);
    // Tab from the first field until the focus comes round again.
    const reached = [];
    await page.focus('#capacity');
    for (let k = 0; k < 100; k++) {
      const focused = await page.evaluate(() => {
        const element = document.activeElement;
        const style = getComputedStyle(element);
        const index = [...document.querySelectorAll('*')].indexOf(element);
        return {
          key: element.id || (element.name ? `${element.name}=${element.value}`
            : `${element.localName} ${index}`),
          body: element === document.body,
          outline: `${style.outlineStyle} ${style.outlineWidth}`,
        };
      });
      if (focused.body || reached.includes(focused.key)) break;
      assert.equal(focused.outline, 'solid 3px', focused.key);
      reached.push(focused.key);
      await page.keyboard.press('Tab');
    }
    for (const key of ['capacity', 'times', 'plan=both', 'plan-button',
      'step-first', 'step-previous', 'step', 'step-next', 'step-last',
      'picture', 'command', 'copy-command', 'link', 'copy-link',
      'download-svg', 'download-json']) {
      assert.ok(reached.includes(key), `${width} px: Tab reaches ${key}`);
    }
    await support.assertStayedInFile(assert, opened);
    await page.close();
  }
});
