// The built page at its edges, in headless Chromium: the bounds of the
// steps, keys that belong to a text field, a group typed with blanks
// around it, an answer that comes after a newer request, each download's
// name, type and object URL, the program's own words on how the plans
// differ, and the paths that a page rarely takes.
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const support = require('./support.js');

const testLimit = { timeout: 120000 };
const planOptions = { greedy: [], shortest: ['--optimal'],
  both: ['--compare'] };
// The README's group: the greedy plan takes 3 trips, a shortest one 5.
const readme = 'capacity=3&times=1,2,11,13,16';
const readmeGroup = { capacity: '3', times: '1 2 11 13 16' };

let session = null;
before(async () => {
  session = await support.startBrowser();
});
after(async () => {
  if (session !== null) await session.close();
});

function nativeRun(plan, format, group = readmeGroup) {
  const args = [...planOptions[plan]];
  if (format !== null) args.push(`--format=${format}`);
  const run = support.runNative([...args, `--capacity=${group.capacity}`,
    '--', ...group.times.split(/[\s,]+/)]);
  assert.equal(run.status, 0, run.stderr.toString());
  return run.stdout;
}

// What the page shows of the step: the fragment, the notes, the words of
// the step and of each plan's banks, and the rows marked in the tables.
function readStep(page) {
  return page.evaluate(() => ({
    fragment: location.hash,
    notes: [...document.querySelectorAll('#notes li')]
      .map((item) => item.textContent),
    words: document.getElementById('step-words').textContent,
    banks: [...document.querySelectorAll('#banks p strong')]
      .map((strong) => strong.textContent),
    reached: [...document.querySelectorAll('#tables table')].map((table) =>
      [...table.querySelectorAll('tr[aria-current="step"]')]
        .map((row) => row.dataset.trip).join(',')),
  }));
}

test('a link to the last trip shows it, and a plan that has fewer trips ' +
  'says that it has ended', testLimit, async () => {
  const counts = nativeRun('both', 'json').toString().trim().split('\n')
    .map((line) => JSON.parse(line).trips.length);
  assert.deepEqual(counts, [3, 5], 'the rows below are for these plans');
  // The step, each plan's words for its banks, and the step's own words.
  const rows = [
    [0, 'before the first trip', 'before the first trip',
      'Start, before the first trip (of 5)'],
    [1, 'after trip 1 of 3', 'after trip 1 of 5', 'Trip 1 of 5'],
    [3, 'after trip 3 of 3', 'after trip 3 of 5', 'Trip 3 of 5'],
    [4, 'after its last trip, 3 of 3', 'after trip 4 of 5', 'Trip 4 of 5'],
    [5, 'after its last trip, 3 of 3', 'after trip 5 of 5', 'Trip 5 of 5'],
  ];
  for (const [step, greedy, shortest, words] of rows) {
    const link = `#${readme}&plan=both&step=${step}`;
    const opened = await support.openPage(session, link);
    assert.deepEqual(await readStep(opened.page), {
      fragment: link, notes: [], words,
      banks: [`Greedy plan, ${greedy}:`, `Shortest plan, ${shortest}:`],
      reached: [step === 0 ? '' : String(Math.min(step, 3)),
        step === 0 ? '' : String(step)],
    }, link);
    await support.assertStayedInFile(assert, opened);
    await opened.page.close();
  }
  // Each plan alone: its last trip is kept, the one after it is not.
  for (const [plan, last] of [['greedy', 3], ['shortest', 5]]) {
    for (const step of [last, last + 1]) {
      const link = `#${readme}&plan=${plan}&step=${step}`;
      const opened = await support.openPage(session, link);
      const shown = await readStep(opened.page);
      const kept = step === last;
      assert.equal(shown.fragment, `#${readme}&plan=${plan}&step=` +
        `${kept ? step : 0}`, link);
      assert.equal(shown.words, kept ? `Trip ${step} of ${last}`
        : `Start, before the first trip (of ${last})`, link);
      assert.equal(shown.notes.length, kept ? 0 : 1, link);
      if (!kept) {
        assert.ok(shown.notes[0].includes(`step=${step} is past the last ` +
          `trip, ${last}`), shown.notes[0]);
      }
      await opened.page.close();
    }
  }
  // The buttons stop at either end.
  const opened = await support.openPage(session, `#${readme}&plan=both`);
  const { page } = opened;
  const presses = [['#step-previous', 0], ['#step-first', 0],
    ['#step-last', 5], ['#step-next', 5], ['#step-previous', 4],
    ['#step-next', 5], ['#step-first', 0], ['#step-next', 1]];
  for (const [button, step] of presses) {
    await page.click(button);
    await support.waitForHash(page, `#${readme}&plan=both&step=${step}`);
    const shown = await readStep(page);
    assert.equal(shown.fragment, `#${readme}&plan=both&step=${step}`, button);
    assert.equal(shown.reached[1], step === 0 ? '' : String(step), button);
  }
  await support.assertStayedInFile(assert, opened);
});

test('a step in a link has at most six digits', testLimit, async () => {
  // The step's text, the step shown, and the words its note must hold.
  const cases = [
    ['05', 5, null],
    ['999999', 0, 'step=999999 is past the last trip, 5'],
    ['1234567', 0, 'step=1234567 cannot be used'],
    ['0000005', 0, 'step=0000005 cannot be used'],
  ];
  for (const [raw, step, note] of cases) {
    const opened = await support.openPage(session,
      `#${readme}&plan=shortest&step=${raw}`);
    const shown = await readStep(opened.page);
    assert.equal(shown.fragment, `#${readme}&plan=shortest&step=${step}`,
      raw);
    assert.deepEqual(shown.notes.map((words) => words.includes(note)),
      note === null ? [] : [true], `${raw}: ${shown.notes.join(' | ')}`);
    await opened.page.close();
  }
});

test('the arrow keys, Home and End move the caret in a text field and do ' +
  'not step', testLimit, async () => {
  const link = `#${readme}&plan=both&step=2`;
  const opened = await support.openPage(session, link);
  const { page } = opened;
  const before = await readStep(page);
  for (const field of ['#capacity', '#times', '#command', '#link']) {
    await page.focus(field);
    // A read-only field has no caret to move, but its keys are its own.
    const [length, readOnly] = await page.$eval(field, (input) => {
      input.setSelectionRange(0, 0);
      return [input.value.length, input.readOnly];
    });
    // Each key, and where the caret must be after it.
    const keys = [['ArrowRight', 1], ['End', length],
      ['ArrowLeft', length - 1], ['Home', 0], ['ArrowLeft', 0]];
    for (const [key, caret] of keys) {
      await page.keyboard.press(key);
      assert.deepEqual(await readStep(page), before, `${key} in ${field}`);
      if (readOnly) continue;
      assert.equal(await page.$eval(field, (input) => input.selectionStart),
        caret, `${key} in ${field}`);
    }
  }
  // Out of the field, the same keys step again.
  await page.focus('#picture');
  await page.keyboard.press('ArrowRight');
  await support.waitForHash(page, `#${readme}&plan=both&step=3`);
  await support.assertStayedInFile(assert, opened);
});

test('blanks around the capacity and the times are not part of them',
  testLimit, async () => {
  const opened = await support.openPage(session);
  const { page } = opened;
  for (const [capacity, times] of [['  3 ', ' 1 2 11 13 16 '],
    ['3  ', '1,2, 11,13,16,'], [' 3', '  1  2  11  13  16']]) {
    await support.planGroup(page, { capacity, times, plan: 'greedy' });
    assert.equal(await page.evaluate(() => location.hash),
      `#${readme}&plan=greedy&step=0`, JSON.stringify(capacity));
    assert.equal(await page.$eval('#command', (input) => input.value),
      'river_crossing --capacity=3 -- 1 2 11 13 16');
    assert.deepEqual(
      await support.downloaded(session, page, '#download-json'),
      nativeRun('greedy', 'json'), JSON.stringify(capacity));
    // The form is shown again as the page read it.
    assert.equal(await page.$eval('#capacity', (input) => input.value), '3');
  }
  await support.assertStayedInFile(assert, opened);
});

test('an answer that comes after a newer request is dropped, and the ' +
  'page says it is planning until the newer one is shown', testLimit,
async () => {
  // The older request is a slow one, whose picture is built a slice at a
  // time while the newer one waits behind it, or a quick one, whose answer
  // comes whole before the newer one's.
  const olderGroups = [Array.from({ length: 1000 }, (_, k) => k % 97 + 1),
    [4, 6, 8, 30]];
  const opened = await support.openPage(session);
  const { page } = opened;
  for (const older of olderGroups) {
    const name = `an older group of ${older.length}`;
    const before = await support.shownCount(page);
    const log = await page.evaluate(async (slow) => {
      const events = [];
      const crossing = document.getElementById('crossing');
      const observer = new MutationObserver(() => events.push([
        crossing.getAttribute('aria-busy'),
        document.getElementById('busy').textContent,
        document.getElementById('totals').textContent]));
      observer.observe(document.getElementById('main'),
        { subtree: true, childList: true, attributes: true,
          characterData: true });
      const form = document.getElementById('group-form');
      const ask = (capacity, times) => {
        document.getElementById('capacity').value = capacity;
        document.getElementById('times').value = times;
        form.requestSubmit();
      };
      ask('2', slow);
      ask('3', '1 2 11 13 16');
      const main = document.getElementById('main');
      const count = Number(main.dataset.shown);
      await new Promise((resolve) => {
        const done = new MutationObserver(() => {
          if (Number(main.dataset.shown) > count) resolve();
        });
        done.observe(main, { attributes: true });
      });
      observer.disconnect();
      return events;
    }, older.join(' '));
    assert.equal(await support.shownCount(page), before + 1,
      `${name}: one view shown, the newer one`);
    const olderTotal = JSON.parse(support.runNative(['--format=json',
      '--capacity=2', '--', ...older.map(String)]).stdout.toString()).total;
    const shownTotals = log.map(([, , totals]) => totals);
    assert.ok(shownTotals.every((totals) =>
      !totals.includes(`total ${olderTotal},`)),
    `${name}: the older answer is not shown`);
    // Busy, and saying so, from the first request until the newer view is
    // there; then neither.
    const last = log[log.length - 1];
    assert.deepEqual(last.slice(0, 2), ['false', ''],
      `${name}: ${JSON.stringify(log)}`);
    assert.ok(log.slice(0, -1).every(([busy, words]) =>
      busy === 'true' && words === 'Planning...'),
    `${name}: ${JSON.stringify(log)}`);
    assert.ok(last[2].includes('Greedy plan: total 28, in 3 trips.'),
      `${name}: ${last[2]}`);
    assert.equal(await page.evaluate(() => location.hash),
      `#${readme}&plan=greedy&step=0`, name);
  }
  await support.assertStayedInFile(assert, opened);
});

// Records each object URL that the page makes, with its blob's type, and
// each that it frees.
function recordObjectUrls() {
  window.objectUrls = { made: [], freed: [] };
  const make = URL.createObjectURL;
  const free = URL.revokeObjectURL;
  URL.createObjectURL = (blob) => {
    const url = make.call(URL, blob);
    window.objectUrls.made.push({ url, type: blob.type });
    return url;
  };
  URL.revokeObjectURL = (url) => {
    window.objectUrls.freed.push(url);
    free.call(URL, url);
  };
}

test('each download has its name and type, and frees the one before it',
  testLimit, async () => {
  const opened = await support.openPage(session, `#${readme}&plan=greedy`,
    {}, recordObjectUrls);
  const { page } = opened;
  const types = { svg: 'image/svg+xml', json: 'application/json',
    csv: 'text/csv' };
  // The plan, the button, the format, and the name of the file.
  const downloads = [
    ['greedy', 'svg', 'river_crossing.svg'],
    ['greedy', 'json', 'river_crossing.json'],
    ['greedy', 'csv', 'river_crossing.csv'],
    ['both', 'json', 'river_crossing.jsonl'],
    ['both', 'svg', 'river_crossing.svg'],
    ['both', 'csv', 'river_crossing.csv'],
    ['shortest', 'json', 'river_crossing.json'],
    ['shortest', 'csv', 'river_crossing.csv'],
  ];
  let count = 0;
  for (const [plan, format, name] of downloads) {
    await support.choosePlan(page, plan);
    const file = await support.downloadedFile(session, page,
      `#download-${format}`);
    const what = `${plan} ${format}`;
    assert.equal(file.name, name, what);
    assert.deepEqual(file.bytes, nativeRun(plan, format), what);
    const urls = await page.evaluate(() => window.objectUrls);
    const made = urls.made.filter((entry) =>
      Object.values(types).includes(entry.type));
    count++;
    assert.equal(made.length, count, `${what}: one URL a download`);
    assert.equal(made[made.length - 1].type, types[format], what);
    // Every URL but the newest is freed: none is kept for nothing, and
    // the newest one is there for its download.
    assert.deepEqual(made.map((entry) => urls.freed.includes(entry.url)),
      made.map((_, k) => k < made.length - 1), what);
  }
  await support.assertStayedInFile(assert, opened);
});

test('the program\'s own words say how the plans differ, where both ' +
  'are shown and both cross', testLimit, async () => {
  const groups = [readmeGroup, { capacity: '2', times: '1 2 5 10' },
    { capacity: '1', times: '4 7' }];
  for (const group of groups) {
    for (const plan of ['greedy', 'shortest', 'both']) {
      const link = `#capacity=${group.capacity}&times=` +
        `${group.times.split(' ').join(',')}&plan=${plan}`;
      const opened = await support.openPage(session, link);
      const picture = nativeRun(plan, 'svg', group).toString();
      const plans = nativeRun(plan, 'json', group).toString().trim()
        .split('\n').map((line) => JSON.parse(line));
      const difference = /<text class="difference"[^>]*>([^<]*)<\/text>/
        .exec(picture);
      // Two plans that both cross have a difference to tell.
      assert.equal(difference !== null, plan === 'both' &&
        plans.every((shown) => shown.total !== null), link);
      const paragraphs = await opened.page.$$eval('#totals p',
        (found) => found.map((paragraph) => paragraph.textContent));
      assert.equal(paragraphs.length, plans.length +
        (difference === null ? 0 : 1), link);
      plans.forEach((shown, k) => assert.ok(paragraphs[k].includes(
        shown.total === null ? shown.reason : `total ${shown.total}`),
      paragraphs[k]));
      if (difference !== null) {
        assert.equal(paragraphs[plans.length], difference[1], link);
      }
      await opened.page.close();
    }
  }
});

test('the rare paths: a copy that the browser refuses, a picture that ' +
  'cannot be read, a script error mid-update, and a program that cannot ' +
  'start', testLimit, async () => {
  const opened = await support.openPage(session, `#${readme}&plan=both`,
    {}, () => {
      window.breakPicture = false;
      window.breakPlan = false;
      const parse = DOMParser.prototype.parseFromString;
      DOMParser.prototype.parseFromString = function (text, type) {
        return parse.call(this, window.breakPicture ? '<svg' : text, type);
      };
      const read = JSON.parse;
      JSON.parse = (text, ...rest) => {
        if (window.breakPlan && text.includes('"trips"')) {
          throw new SyntaxError('planted in the plan');
        }
        return read(text, ...rest);
      };
    });
  const { page } = opened;
  const messages = () => page.evaluate(() => ({
    heading: document.getElementById('refusal-heading').textContent,
    words: document.getElementById('refusal-words').textContent,
    refusal: document.getElementById('refusal').hidden,
    crossing: document.getElementById('crossing').hidden,
    busy: document.getElementById('crossing').getAttribute('aria-busy'),
    planning: document.getElementById('busy').textContent,
  }));

  // The clipboard refused, and the old way of copying refused too.
  await page.evaluate(() => {
    navigator.clipboard.writeText = () => Promise.reject(new Error('no'));
    document.execCommand = () => false;
  });
  await support.press(page, '#copy-command');
  await page.waitForFunction(() =>
    document.getElementById('copied').textContent !== '');
  assert.equal(await page.$eval('#copied', (words) => words.textContent),
    'The browser did not let the page copy: select the text and copy it.');
  assert.deepEqual(await page.$eval('#command', (input) =>
    [input.selectionStart, input.selectionEnd, input.value.length]
      .map((at, k, all) => at === (k === 0 ? 0 : all[2]))), [true, true, true]);

  // A picture that cannot be read is refused, and the view stays.
  const crossing = await page.$eval('#crossing', (box) => box.innerHTML);
  await page.evaluate(() => {
    window.breakPicture = true;
  });
  await support.planGroup(page, { capacity: '2', times: '1 2 5 10',
    plan: 'both' });
  assert.deepEqual(await messages(), { heading: 'The program says:',
    words: 'The picture could not be read.', refusal: false,
    crossing: false, busy: 'false', planning: '' });
  assert.equal(await page.$eval('#crossing', (box) => box.innerHTML),
    crossing);
  // Chromium's parser's own report on the broken picture carries a style,
  // which the policy refuses; Firefox's carries none, and nothing else may.
  assert.deepEqual([...new Set(await page.evaluate(() =>
    window.breaches.splice(0)))],
  support.engine === 'chromium' ? ['style-src-attr inline'] : []);

  // A script error mid-update: the page is not left busy, says what went
  // wrong, and shows no plan under the form's new group.
  await page.evaluate(() => {
    window.breakPicture = false;
    window.breakPlan = true;
  });
  await support.planGroup(page, { capacity: '2', times: '1 2 5', plan:
    'greedy' });
  assert.deepEqual(await messages(), { heading: 'The page says:',
    words: 'The page could not show the plan: planted in the plan',
    refusal: false, crossing: true, busy: 'false', planning: '' });
  // Nothing is shown, so there is nothing to step.
  await page.focus('#plan-button');
  await page.keyboard.press('End');
  await page.evaluate(() => {
    window.breakPlan = false;
  });
  await support.planGroup(page, { capacity: '2', times: '1 2 5 10',
    plan: 'greedy' });
  assert.deepEqual(await messages(), { heading: 'The page says:',
    words: 'The page could not show the plan: planted in the plan',
    refusal: true, crossing: false, busy: 'false', planning: '' });
  assert.equal(await page.evaluate(() => location.hash),
    '#capacity=2&times=1,2,5,10&plan=greedy&step=0');
  await support.assertStayedInFile(assert, opened);

  // A browser that cannot start the Worker: the page says so, at once.
  await assert.rejects(support.openPage(session, '', {}, () => {
    window.Worker = function Worker() {
      throw new Error('no worker here');
    };
  }), /could not start the program: no worker here/);
});

test('the program never runs on the page\'s own thread, and a step runs ' +
  'no program', testLimit, async () => {
  const opened = await support.openPage(session, `#${readme}&plan=both`, {},
    () => {
      window.runsHere = 0;
      window.requests = 0;
      for (const name of ['compile', 'instantiate', 'compileStreaming',
        'instantiateStreaming']) {
        const call = WebAssembly[name];
        WebAssembly[name] = (...args) => {
          window.runsHere++;
          return call(...args);
        };
      }
      const Instance = WebAssembly.Instance;
      WebAssembly.Instance = function (...args) {
        window.runsHere++;
        return new Instance(...args);
      };
      const post = Worker.prototype.postMessage;
      Worker.prototype.postMessage = function (...args) {
        window.requests++;
        return post.apply(this, args);
      };
    });
  const { page } = opened;
  const counts = () => page.evaluate(() => [window.runsHere, window.requests]);
  const [here, requests] = await counts();
  assert.equal(here, 0, 'no module compiled or run on the page\'s thread');
  // The module, the help and the view.
  assert.equal(requests, 3);
  await page.focus('#picture');
  for (const key of ['End', 'Home', 'ArrowRight', 'ArrowRight', 'ArrowLeft']) {
    await page.keyboard.press(key);
  }
  for (const button of ['#step-last', '#step-previous', '#step-first']) {
    await page.click(button);
  }
  assert.deepEqual(await counts(), [0, requests], 'steps ran no program');
  await support.planGroup(page, { capacity: '2', times: '1 2 5 10',
    plan: 'both' });
  assert.deepEqual(await counts(), [0, requests + 1]);
  await support.assertStayedInFile(assert, opened);
});

// Counts the requests that the page makes of its Worker.
function countRequests() {
  window.requests = 0;
  const post = Worker.prototype.postMessage;
  Worker.prototype.postMessage = function (...args) {
    window.requests++;
    return post.apply(this, args);
  };
}

test('a value that holds a control character is refused beside its field, ' +
  'whether typed or linked, and nothing is planned until it is mended',
testLimit, async () => {
  const times = 'The crossing times hold a control character';
  const capacity = 'The capacity of the boat holds a control character';
  // The link's capacity and times, what the fields must show, and the
  // words beside each (null for none).  The first and the last rows of
  // each range are there: C0 from NUL to U+001F, DEL, C1 from U+0080 to
  // U+009F; U+00A0 and "~" are no control characters.
  const links = [
    ['2', '5%009,1,20', '2', '5\u24009 1 20', null, `${times}, U+0000`],
    ['2%00', '1,2', '2\u2400', '1 2', `${capacity}, U+0000`, null],
    ['2', 'Ann%3D5%00%3Cb%3E', '2', 'Ann=5\u2400<b>', null,
      `${times}, U+0000`],
    ['%092', '1%092', '\u24092', '1\u24092', `${capacity}, U+0009`,
      `${times}, U+0009`],
    ['2', '1,%1F', '2', '1 \u241f', null, `${times}, U+001F`],
    ['2', '1,2%7F', '2', '1 2\u2421', null, `${times}, U+007F`],
    ['2', '%C2%80', '2', '\ufffd', null, `${times}, U+0080`],
    ['2', '1,%C2%9F', '2', '1 \ufffd', null, `${times}, U+009F`],
    ['2', '1,%C2%A0', '2', '1 \u00a0', null, null],
    ['2', '1,~', '2', '1 ~', null, null],
  ];
  const fields = (page) => page.evaluate(() => [
    document.getElementById('capacity').value,
    document.getElementById('times').value,
    ...['capacity', 'times'].map((field) => {
      const problem = document.getElementById(`${field}-problem`);
      return problem.hidden ? null : problem.textContent;
    }),
    document.querySelector('input[name="plan"]:checked').value,
    window.requests]);
  for (const [linkCapacity, linkTimes, ...shown] of links) {
    const link = `#capacity=${linkCapacity}&times=${linkTimes}&plan=shortest`;
    const opened = await support.openPage(session, link, {}, countRequests);
    const found = await fields(opened.page);
    const refused = shown[2] !== null || shown[3] !== null;
    assert.deepEqual(found.slice(0, 2), shown.slice(0, 2), link);
    found.slice(2, 4).forEach((words, k) => assert.ok(shown[2 + k] === null
      ? words === null : words.startsWith(shown[2 + k]), `${link}: ${words}`));
    // The link's plan fills the form all the same.
    assert.equal(found[4], 'shortest', link);
    // The module and the help, and no view, where a value is refused.
    assert.equal(found[5], refused ? 2 : 3, link);
    const answer = await opened.page.evaluate(() => [
      document.getElementById('crossing').hidden,
      document.getElementById('refusal').hidden ? null
        : document.getElementById('refusal-words').textContent]);
    if (refused) {
      assert.deepEqual(answer, [true, null], link);
    } else {
      // The program judges the rest, in its own words.
      const run = support.runNative(['--optimal', '--format=json',
        `--capacity=${decodeURIComponent(linkCapacity)}`, '--',
        ...linkTimes.split(',').map(decodeURIComponent)]);
      assert.deepEqual(answer, run.status === 0 ? [false, null]
        : [true, run.stderr.toString()], link);
    }
    await support.assertStayedInFile(assert, opened);
    await opened.page.close();
  }

  // Typed (or pasted) into the form, and then mended.
  const opened = await support.openPage(session, `#${readme}&plan=both`, {},
    countRequests);
  const { page } = opened;
  const crossing = await page.$eval('#crossing', (box) => box.innerHTML);
  const typed = [['3', '1\t2'], ['3\u0085', '1 2'], ['3', '1\u00002'],
    ['3\t', '1 2']];
  for (const [typedCapacity, typedTimes] of typed) {
    const before = await support.shownCount(page);
    await page.evaluate((c, t) => {
      document.getElementById('capacity').value = c;
      document.getElementById('times').value = t;
      document.getElementById('group-form').requestSubmit();
    }, typedCapacity, typedTimes);
    await support.waitShown(page, before);
    const found = await fields(page);
    assert.equal(found[5], 3, `${JSON.stringify(typedTimes)}: not planned`);
    assert.ok((found[2] || found[3]).includes('control character'),
      JSON.stringify(found));
    assert.equal(await page.$eval('#crossing', (box) => box.innerHTML),
      crossing);
  }
  await support.planGroup(page, { capacity: '2', times: '1 2 5 10',
    plan: 'both' });
  const mended = await fields(page);
  assert.deepEqual(mended.slice(2, 6), [null, null, 'both', 4]);
  await support.assertStayedInFile(assert, opened);
});

test('a picture built piece by piece is the program\'s picture, whole',
  testLimit, async () => {
  const opened = await support.openPage(session);
  const { page } = opened;
  const many = (count) => Array.from({ length: count }, (_, k) =>
    (k * 7919) % 1000 + 1).join(' ');
  const groups = [
    { capacity: '2', times: '1 2 5 10', plan: 'greedy' },
    { capacity: '3', times: many(60), plan: 'both' },
    { capacity: '4', times: many(250), plan: 'shortest' },
  ];
  for (const group of groups) {
    await support.planGroup(page, group);
    const picture = nativeRun(group.plan, 'svg', group).toString();
    const same = await page.evaluate((text) => {
      // The markup of an element without the blanks between elements.
      const bare = (root) => {
        const copy = root.cloneNode(true);
        // The page sizes the picture in its own pixels, and hides its
        // parts from a screen reader, which meets it as one image.
        copy.removeAttribute('style');
        copy.removeAttribute('aria-hidden');
        const walker = document.createTreeWalker(copy, NodeFilter.SHOW_TEXT);
        const blanks = [];
        while (walker.nextNode()) {
          const node = walker.currentNode;
          if (node.textContent.trim() === '' &&
            node.parentNode.childElementCount > 0) blanks.push(node);
        }
        for (const node of blanks) node.remove();
        return new XMLSerializer().serializeToString(copy);
      };
      const whole = new DOMParser().parseFromString(text, 'image/svg+xml');
      const shown = document.querySelector('#picture svg');
      return [bare(shown) === bare(whole.documentElement),
        shown.querySelectorAll('*').length,
        whole.documentElement.querySelectorAll('*').length];
    }, picture);
    assert.deepEqual(same, [true, same[2], same[2]],
      `${group.plan} -c ${group.capacity}`);
  }
  await support.assertStayedInFile(assert, opened);
});
