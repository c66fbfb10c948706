// The built page as a class uses it, in headless Chromium: the step and
// the picture on one screen, zoom, a phone's frames that scroll, a screen
// reader's view of the picture and of the step, a tap on a trip, fast
// stepping, and the form before the program has started.
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const support = require('./support.js');

const testLimit = { timeout: 120000 };
const six = 'capacity=2&times=1,2,5,10,12,15';
const sixNamed = 'capacity=3&times=Ann%3D1,Bob%3D2,Cal%3D5,Dee%3D10,' +
  'Eve%3D12,Fay%3D15';

let session = null;
before(async () => {
  session = await support.startBrowser();
});
after(async () => {
  if (session !== null) await session.close();
});

// Where the step's controls, its sentences and the picture stand in the
// window, and how far the page is scrolled.
function onScreen(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const found = element.getBoundingClientRect();
      return { top: found.top, bottom: found.bottom, left: found.left,
        right: found.right };
    };
    return {
      whole: box(document.querySelector('#picture svg')),
      width: window.innerWidth,
      height: window.innerHeight,
      scrolled: [window.scrollX, window.scrollY],
      parts: {
        stepper: box(document.getElementById('stepper')),
        sentences: box(document.getElementById('step-trips')),
        frame: box(document.getElementById('picture')),
        plan: box(document.querySelector('#picture svg g.plan')),
      },
    };
  });
}

test('on a laptop\'s and a projector\'s screen, the step\'s controls, its ' +
  'sentences and the whole picture are on screen together', testLimit,
async () => {
  const links = [`${six}&plan=greedy`, `${six}&plan=shortest`,
    `${six}&plan=both`, `${sixNamed}&plan=both&explain=1&axis=trips`];
  for (const [width, height] of [[1280, 800], [1920, 1080]]) {
    for (const link of links) {
      const opened = await support.openPage(session, `#${link}&step=3`,
        { width, height });
      const seen = await onScreen(opened.page);
      const name = `${width}x${height} ${link}`;
      assert.deepEqual(seen.scrolled, [0, 0], name);
      const within = (box, room) => box.top >= room.top &&
        box.left >= room.left && box.bottom <= room.bottom &&
        box.right <= room.right;
      const screen = { top: 0, left: 0, bottom: height, right: width };
      for (const [part, box] of Object.entries(seen.parts)) {
        assert.ok(within(box, screen),
          `${name}: ${part} ${JSON.stringify(box)}`);
      }
      // One plan's picture is whole in its frame; a picture without its
      // reasons is whole on the screen.
      assert.ok(within(seen.parts.plan, seen.parts.frame), name);
      if (!link.includes('explain')) {
        assert.ok(within(seen.whole, screen), `${name}: the whole picture`);
      }
      await opened.page.close();
    }
  }
});

test('zoom enlarges the picture with the page\'s text, and its frame ' +
  'scrolls', testLimit, async () => {
  // A zoom of a window 1280 by 800: fewer of the page's pixels, each of
  // more of the screen's.
  const sizes = [];
  for (const zoom of [1, 1.5, 2]) {
    const opened = await support.openPage(session, `#${six}&plan=greedy`,
      { width: Math.round(1280 / zoom), height: Math.round(800 / zoom),
        deviceScaleFactor: zoom });
    const [label, text, frame] = await opened.page.evaluate(() => {
      const lane = document.querySelector('#picture svg text.lane');
      const picture = document.getElementById('picture');
      return [lane.getBoundingClientRect().height,
        parseFloat(getComputedStyle(document.querySelector('#totals'))
          .fontSize), picture.scrollWidth > picture.clientWidth];
    });
    sizes.push({ zoom, label: label * zoom, text: text * zoom, frame });
    await opened.page.close();
  }
  for (const size of sizes.slice(1)) {
    const grown = size.label / sizes[0].label;
    const text = size.text / sizes[0].text;
    assert.ok(grown >= text * 0.95, `labels ${grown} times as high at ` +
      `${size.zoom}, the page's text ${text} times`);
  }
  assert.equal(sizes[2].frame, true, 'the frame scrolls at 200%');
});

test('on a phone, a frame that scrolls takes the focus and the keys, and ' +
  'the keys step everywhere else; nothing else is wider than the screen',
testLimit, async () => {
  const long = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef';
  const opened = await support.openPage(session,
    `#capacity=2&times=${long}%3D1,${long.toLowerCase()}%3D2,Cal%3D5&` +
    'plan=both&step=0', { width: 360, height: 800 });
  const { page } = opened;
  const widths = await page.evaluate(() => ({
    page: document.documentElement.scrollWidth,
    tables: [...document.querySelectorAll('.table-frame')].map((frame) =>
      [frame.scrollWidth, frame.clientWidth, frame.tabIndex]),
  }));
  assert.ok(widths.page <= 360, `the page is ${widths.page} px wide`);
  for (const [scroll, client, tab] of widths.tables) {
    assert.equal(tab, 0, 'a table\'s frame takes the focus');
    assert.ok(scroll <= client, `a table ${scroll} px in ${client}`);
  }
  // Scrolled to the picture, the step's controls and its sentences stay
  // on screen above it.
  const bar = await page.evaluate(() => {
    document.getElementById('figure').scrollIntoView();
    const box = (id) => document.getElementById(id).getBoundingClientRect();
    return { scrolled: window.scrollY, stepper: box('stepper').top,
      sentences: box('step-trips').bottom, picture: box('picture').top };
  });
  assert.ok(bar.scrolled > 0 && bar.stepper >= 0 &&
    bar.sentences <= bar.picture + 1, JSON.stringify(bar));
  await page.focus('#picture');
  const frame = () => page.$eval('#picture', (box) =>
    [box.scrollLeft, box.scrollWidth > box.clientWidth]);
  assert.deepEqual(await frame(), [0, true]);
  for (const key of ['ArrowRight', 'ArrowRight']) {
    await page.keyboard.press(key);
  }
  await page.waitForFunction(() =>
    document.getElementById('picture').scrollLeft > 0);
  assert.equal(await page.evaluate(() => location.hash.endsWith('&step=0')),
    true, 'and no step was taken');
  await page.focus('#plan-button');
  await page.keyboard.press('ArrowRight');
  await support.waitForHash(page, await page.evaluate(() =>
    location.hash.replace(/step=0$/, 'step=1')));
  await support.assertStayedInFile(assert, opened);
});

test('a screen reader hears what each trip does and the totals, and meets ' +
  'the picture as one image said in words', testLimit, async () => {
  const opened = await support.openPage(session, `#${sixNamed}&plan=both`);
  const { page } = opened;
  const plans = support.runNative(['--compare', '--format=json',
    '--capacity=3', '--', 'Ann=1', 'Bob=2', 'Cal=5', 'Dee=10', 'Eve=12',
    'Fay=15']).stdout.toString().trim().split('\n').map((line) =>
    JSON.parse(line));
  const names = plans[0].names;
  await page.click('#step-next');
  const said = await page.$$eval('#step-trips p',
    (lines) => lines.map((line) => line.textContent));
  assert.equal(await page.$eval('#step-trips', (box) =>
    box.getAttribute('aria-live')), 'polite');
  plans.forEach((plan, k) => {
    const trip = plan.trips[0];
    const who = trip.people.map((place) => names[place - 1]);
    assert.ok(said[k].includes(`trip 1 of ${plan.trips.length}`), said[k]);
    for (const name of who) assert.ok(said[k].includes(name), said[k]);
    assert.ok(said[k].includes(trip.direction === 'go' ? 'across' : 'back'));
    assert.ok(said[k].includes(`clock is then at ${trip.clock}`), said[k]);
  });
  assert.equal(await page.$eval('#totals', (box) => box.getAttribute('role')),
    'status');
  // The picture: one image, whose name holds each total, and nothing
  // inside it for a screen reader to walk through.  Only Chromium gives
  // the tests its accessibility tree; elsewhere the markup that makes it.
  const holder = await page.$('#picture [role="img"]');
  let tree = await holder.evaluate((image) => ({ role: 'img',
    name: image.getAttribute('aria-label'),
    children: [...image.children].filter((child) =>
      child.getAttribute('aria-hidden') !== 'true') }));
  if (support.engine === 'chromium') {
    tree = await page.accessibility.snapshot({ root: holder,
      interestingOnly: false });
  }
  assert.ok(['img', 'image'].includes(tree.role), tree.role);
  for (const plan of plans) {
    assert.ok(tree.name.includes(`total ${plan.total}`), tree.name);
  }
  assert.ok(tree.name.includes(names[plans[0].trips[0].people[0] - 1]));
  assert.equal((tree.children || []).length, 0, 'nothing inside the image');
  await support.assertStayedInFile(assert, opened);
});

test('a click or a tap on a trip of the picture steps to it and shows its ' +
  'title', testLimit, async () => {
  const opened = await support.openPage(session, `#${six}&plan=shortest`);
  const { page } = opened;
  for (const k of [4, 1, 9]) {
    const title = await page.evaluate((trip) => {
      const rect = [...document.querySelectorAll('#picture svg rect')].find(
        (found) => (found.querySelector('title') || {}).textContent
          ?.startsWith(`Trip ${trip} `));
      rect.dispatchEvent(new MouseEvent('click', { bubbles: true }));
      return rect.querySelector('title').textContent;
    }, k);
    await support.waitForHash(page, `#${six}&plan=shortest&step=${k}`);
    assert.equal(await page.$eval('#trip-title', (words) => words.textContent),
      title);
    assert.equal(await page.$eval('#step-words', (words) => words.textContent),
      `Trip ${k} of 9`);
  }
  await support.assertStayedInFile(assert, opened);
});

test('the link follows fast stepping to the step shown', testLimit,
  async () => {
  const times = Array.from({ length: 140 }, (_, k) => k % 9 + 1).join(',');
  const opened = await support.openPage(session,
    `#capacity=2&times=${times}&plan=greedy`);
  const { page } = opened;
  await page.focus('#step-next');
  for (let k = 0; k < 260; k++) await page.keyboard.press('ArrowRight');
  const step = await page.$eval('#step', (slider) => slider.value);
  assert.equal(step, '260');
  await support.waitForHash(page,
    `#capacity=2&times=${times}&plan=greedy&step=${step}`);
  await page.reload();
  await page.waitForFunction(() =>
    Number(document.getElementById('main').dataset.shown) > 0);
  assert.equal(await page.$eval('#step', (slider) => slider.value), step);
  await support.assertStayedInFile(assert, opened);
});

test('before the program has started, the form holds its defaults and the ' +
  'page says that it is starting', testLimit, async () => {
  const page = await session.browser.newPage();
  // A Worker that never answers keeps the page where it starts.
  await page.evaluateOnNewDocument(() => {
    window.Worker = function Worker() {
      return { addEventListener() {}, postMessage() {} };
    };
  });
  await page.goto(support.pageUrl);
  assert.deepEqual(await page.evaluate(() => [
    document.getElementById('capacity').value,
    document.getElementById('times').value,
    document.querySelector('input[name="plan"]:checked').value,
    document.querySelector('input[name="axis"]:checked').value,
    document.getElementById('starting').hidden,
    document.getElementById('starting').textContent,
  ]), ['2', '1 2 5 10', 'greedy', 'clock', false, 'Starting the program...']);
  await page.close();
});

// Which of the page's parts a person sees, by selector: laid out, and
// neither hidden nor of no size.
function seenParts(page, selectors) {
  return page.evaluate((list) => Object.fromEntries(list.map((selector) => {
    const found = [...document.querySelectorAll(selector)];
    return [selector, found.length > 0 && found.some((part) =>
      part.checkVisibility() && part.getBoundingClientRect().width > 0)];
  })), selectors);
}

const roomParts = ['#stepper', '#step-trips p', '#picture svg'];
const pageParts = ['header h1', '#group-form', '#totals p', '#banks p',
  '.table-frame table', '#take-along button'];

test('shown to a room, by P, its button or present=1 in the link, the ' +
  'page is the step\'s controls, its sentences and the picture, as large ' +
  'as the screen allows; Esc leaves', testLimit, async () => {
  const [width, height] = [1280, 800];
  const link = `#${six}&plan=both&step=2`;
  const opened = await support.openPage(session, `${link}&present=1`,
    { width, height });
  const { page } = opened;
  const presenting = async (name, expected) => {
    const seen = await seenParts(page, [...roomParts, ...pageParts]);
    for (const part of roomParts) {
      assert.equal(seen[part], true, `${name}: ${part}`);
    }
    for (const part of pageParts) {
      assert.equal(seen[part], !expected, `${name}: ${part}`);
    }
    assert.equal(await page.$eval('#present',
      (button) => button.getAttribute('aria-pressed')), String(expected), name);
  };
  await presenting('present=1', true);
  // The picture fills the frame's width or its height, and is whole on
  // the screen.
  const fit = await page.evaluate(() => {
    const frame = document.getElementById('picture');
    const svg = frame.querySelector('svg').getBoundingClientRect();
    return { svg: [svg.left, svg.top, svg.right, svg.bottom],
      frame: [frame.clientWidth, frame.clientHeight] };
  });
  const [left, top, right, bottom] = fit.svg;
  assert.ok(left >= 0 && top >= 0 && right <= width && bottom <= height,
    JSON.stringify(fit));
  assert.ok(right - left >= fit.frame[0] - 2 || bottom - top >=
    fit.frame[1] - 2, `the picture fills its frame: ${JSON.stringify(fit)}`);

  await page.keyboard.press('Escape');
  await support.waitForHash(page, link);
  await presenting('after Esc', false);
  // P in a text field is typed, not taken.
  await page.focus('#times');
  await page.keyboard.press('p');
  await presenting('P typed in a field', false);
  await page.focus('#step-next');
  await page.keyboard.press('p');
  await support.waitForHash(page, `${link}&present=1`);
  await presenting('after P', true);
  await page.click('#present');
  await support.waitForHash(page, link);
  await presenting('after its button', false);
  await page.click('#present');
  await support.waitForHash(page, `${link}&present=1`);
  await page.keyboard.press('ArrowRight');
  await support.waitForHash(page, `#${six}&plan=both&step=3&present=1`);
  await presenting('after a step', true);
  await support.assertStayedInFile(assert, opened);
});

test('a print, on A4 and on Letter, gives the picture as wide as the ' +
  'paper, the explanation and the tables, and no control',
support.chromiumOnly(testLimit, 'lays the page out for print on a screen'),
async () => {
  // Each paper's width and height within the print's margins of 1.5 cm,
  // at 96 px an inch.
  const papers = [['A4', 680, 1009], ['Letter', 703, 943]];
  for (const present of ['', '&present=1']) {
    const opened = await support.openPage(session,
      `#${sixNamed}&plan=both&explain=1&step=2${present}`);
    const { page } = opened;
    await page.emulateMediaType('print');
    for (const [paper, width, height] of papers) {
      const name = `${paper}${present}`;
      await page.setViewport({ width, height });
      const seen = await seenParts(page, ['header h1', '#totals p',
        '#picture svg', '#explanation-words', '.table-frame table']);
      for (const [part, visible] of Object.entries(seen)) {
        assert.equal(visible, true, `${name}: ${part}`);
      }
      const controls = await page.evaluate(() =>
        [...document.querySelectorAll('button, input, fieldset, label')]
          .filter((control) => control.checkVisibility())
          .map((control) => control.id || control.outerHTML.slice(0, 60)));
      assert.deepEqual(controls, [], `${name}: controls printed`);
      const fit = await page.evaluate(() => [
        document.querySelector('#picture svg').getBoundingClientRect().right,
        document.documentElement.clientWidth,
        document.documentElement.scrollWidth]);
      assert.ok(fit[0] <= fit[1] && fit[2] <= fit[1],
        `${name}: the picture and the page in the paper's width: ${fit}`);
      const pdf = Buffer.from(await page.pdf({ format: paper }));
      assert.equal(pdf.subarray(0, 5).toString(), '%PDF-', name);
    }
    await page.close();
  }
});

test('in a dark room the page is dark, each of its words at least 4.5:1 ' +
  'against its ground, and the picture keeps its light ground',
support.chromiumOnly(testLimit, 'emulates a dark colour scheme'),
async () => {
  const parts = ['header h1', 'header p', '.hint', 'label', 'legend',
    'button', '#plan-button', 'input', '#totals p', '#step-trips p',
    '#banks p', 'caption', 'thead th', 'tbody td', 'tr[aria-current] td',
    '#refusal-words', '.problem', 'figcaption'];
  for (const scheme of ['light', 'dark']) {
    const opened = await support.openPage(session,
      `#${sixNamed}&plan=both&step=2`);
    await opened.page.emulateMediaFeatures([
      { name: 'prefers-color-scheme', value: scheme }]);
    // A refusal and a field's problem, to be seen as well.
    await opened.page.evaluate(() => {
      document.getElementById('refusal-words').textContent = 'words';
      document.getElementById('refusal').hidden = false;
      const problem = document.getElementById('times-problem');
      problem.textContent = 'words';
      problem.hidden = false;
    });
    const found = await opened.page.evaluate((selectors) => {
      const rgb = (text) => text.match(/[\d.]+/g).map(Number);
      const luminance = ([r, g, b]) => {
        const linear = (c) => {
          const v = c / 255;
          return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        };
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
      };
      const ground = (element) => {
        for (let at = element; at !== null; at = at.parentElement) {
          const colour = rgb(getComputedStyle(at).backgroundColor);
          if (colour.length === 3 || colour[3] > 0) return colour.slice(0, 3);
        }
        return rgb(getComputedStyle(document.documentElement)
          .backgroundColor).slice(0, 3);
      };
      const ratio = (a, b) => {
        const [light, dark] = [luminance(a), luminance(b)]
          .sort((x, y) => y - x);
        return (light + 0.05) / (dark + 0.05);
      };
      const pairs = selectors.map((selector) => {
        const element = document.querySelector(selector);
        if (element === null) return [selector, null];
        return [selector, ratio(rgb(getComputedStyle(element).color),
          ground(element))];
      });
      return { pairs, page: luminance(ground(document.body)),
        picture: luminance(ground(document.querySelector('#picture svg'))) };
    }, parts);
    for (const [selector, ratio] of found.pairs) {
      assert.ok(ratio !== null && ratio >= 4.5,
        `${scheme}: ${selector} at ${ratio}:1`);
    }
    assert.equal(found.page < 0.1, scheme === 'dark', `${scheme}: the page`);
    assert.ok(found.picture > 0.9, `${scheme}: the picture's ground`);
    await opened.page.close();
  }
});

test('Play steps through the trips at the pace chosen and stops at the ' +
  'end, or at any key', testLimit, async () => {
  const link = `#${six}&plan=shortest`;
  const opened = await support.openPage(session, `${link}&step=9`);
  const { page } = opened;
  assert.equal(await page.$eval('#step', (slider) => slider.max), '9');
  const state = () => page.evaluate(() => [
    document.getElementById('play').getAttribute('aria-pressed'),
    document.getElementById('play').textContent, location.hash]);
  await page.select('#pace', '400');
  // From the end, a play starts again at the start and ends at the end.
  await page.click('#play');
  await support.waitForHash(page, `${link}&step=1`);
  await support.waitForHash(page, `${link}&step=9`);
  await page.waitForFunction(() =>
    document.getElementById('play').getAttribute('aria-pressed') === 'false');
  assert.deepEqual(await state(), ['false', 'Play', `${link}&step=9`]);

  // A key stops it where it is: no step comes after, in a wait of more
  // than twice the pace.
  await page.click('#step-first');
  await page.click('#play');
  await support.waitForHash(page, `${link}&step=1`);
  await page.keyboard.press('Shift');
  const [pressed, words, stopped] = await state();
  assert.deepEqual([pressed, words], ['false', 'Play'], stopped);
  await new Promise((resolve) => { setTimeout(resolve, 1000); });
  assert.equal((await state())[2], stopped);
  // Space on the button starts the play, and again stops it.
  await page.focus('#play');
  await page.keyboard.press(' ');
  assert.deepEqual((await state()).slice(0, 2), ['true', 'Stop']);
  await page.keyboard.press(' ');
  assert.deepEqual((await state()).slice(0, 2), ['false', 'Play']);
  await support.assertStayedInFile(assert, opened);
});

test('a large picture scrolls in a frame no taller than the window, which ' +
  'keeps the trip reached in view', testLimit, async () => {
  const times = Array.from({ length: 60 }, (_, k) => k % 13 + 1).join(',');
  for (const [width, height] of [[1280, 800], [360, 800]]) {
    const opened = await support.openPage(session,
      `#capacity=2&times=${times}&plan=greedy&step=0`, { width, height });
    const { page } = opened;
    const name = `${width}x${height}`;
    const seen = () => page.evaluate(() => {
      const frame = document.getElementById('picture');
      const room = frame.getBoundingClientRect();
      const marks = [...frame.querySelectorAll('.step-mark')];
      // Before the first trip, there is no trip to keep in view.
      const inside = marks.length === 0 ? null : marks.every((mark) => {
        const box = mark.getBoundingClientRect();
        return box.left >= room.left && box.right <= room.right &&
          box.top >= room.top && box.bottom <= room.bottom;
      });
      return { inside, height: room.height, window: window.innerHeight,
        scrolls: frame.scrollWidth > frame.clientWidth ||
          frame.scrollHeight > frame.clientHeight };
    });
    await page.focus('#step-next');
    for (const key of ['End', 'ArrowLeft', 'Home', 'ArrowRight']) {
      const before = await page.evaluate(() => location.hash);
      await page.keyboard.press(key);
      await page.waitForFunction((old) => location.hash !== old,
        { timeout: support.waitLimit }, before);
      const state = await seen();
      assert.ok(state.scrolls, `${name}: the frame scrolls`);
      assert.ok(state.height <= state.window,
        `${name}: ${JSON.stringify(state)}`);
      assert.equal(state.inside, key === 'Home' ? null : true,
        `${name} after ${key}: ${JSON.stringify(state)}`);
    }
    await support.assertStayedInFile(assert, opened);
  }
});
