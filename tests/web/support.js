// What the page's tests share: where the built files are, a native run of
// the program to compare with, Debian's Chromium or Firefox ESR started
// headless (RIVER_CROSSING_BROWSER says which) with a
// profile and a home of its own, a page opened from file:// with every
// request and every breach of its Content-Security-Policy recorded, and a
// screenshot's pixels read back at the picture's rects.
//
// The files come from the environment, relative to the top of the tree:
//   RIVER_CROSSING_PAGE    the built page (build-wasm/river_crossing.html)
//   RIVER_CROSSING_MODULE  the module it embeds
//                          (build-wasm/river_crossing.wasm)
//   RIVER_CROSSING_NATIVE  a native program of the same sources
//                          (build/river_crossing)
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const zlib = require('node:zlib');

const top = path.resolve(__dirname, '..', '..');
const fromEnvironment = (name, fallback) =>
  path.resolve(top, process.env[name] || fallback);
const pagePath = fromEnvironment('RIVER_CROSSING_PAGE',
  'build-wasm/river_crossing.html');
const modulePath = fromEnvironment('RIVER_CROSSING_MODULE',
  'build-wasm/river_crossing.wasm');
const nativePath = fromEnvironment('RIVER_CROSSING_NATIVE',
  'build/river_crossing');
const pageUrl = pathToFileURL(pagePath).href;

// Every wait of a test ends by this, so that a fault fails, never hangs.
const waitLimit = 20000;

// The native program's run: { status, stdout, stderr }, the streams as
// Buffers.
function runNative(args, input = '') {
  const result = spawnSync(nativePath, args,
    { input, timeout: waitLimit, maxBuffer: 1 << 26 });
  if (result.error) throw result.error;
  return { status: result.status, stdout: result.stdout,
    stderr: result.stderr };
}

function findOnPath(names) {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(folder, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not in this folder
      }
    }
  }
  throw new Error(`none of ${names.join(', ')} on PATH`);
}

// The browser that the tests run in, from RIVER_CROSSING_BROWSER:
// 'chromium' (the default), driven through its DevTools protocol, or
// 'firefox' (Firefox ESR), driven through WebDriver BiDi.
const engine = process.env.RIVER_CROSSING_BROWSER || 'chromium';

// Skips a test outside Chromium, for `why`: what only Chromium's DevTools
// protocol gives the tests.  A test's options, as node:test takes them.
function chromiumOnly(options, why) {
  return engine === 'chromium' ? options
    : { ...options, skip: `only Chromium's DevTools protocol ${why}` };
}

// The browser from PATH, headless, with a fresh profile and home in a
// folder of its own, which close() removes.  Chromium's sandbox needs a
// user other than root.
async function startBrowser() {
  const puppeteer = require('puppeteer-core');
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'river-web-'));
  const home = path.join(scratch, 'home');
  fs.mkdirSync(home);
  const env = { ...process.env, HOME: home, XDG_CONFIG_HOME: home,
    XDG_CACHE_HOME: home };
  let browser;
  if (engine === 'firefox') {
    browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: findOnPath(['firefox-esr', 'firefox']),
      headless: true,
      userDataDir: path.join(scratch, 'profile'),
      env,
      protocolTimeout: waitLimit,
    });
  } else if (engine === 'chromium') {
    const args = ['--headless', '--disable-gpu', '--disable-quic',
      '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--hide-scrollbars',
      // A container's /dev/shm is often too small for Chromium's pages.
      '--disable-dev-shm-usage',
      `--user-data-dir=${path.join(scratch, 'profile')}`];
    if (process.getuid() === 0) args.unshift('--no-sandbox');
    browser = await puppeteer.launch({
      executablePath: findOnPath(['chromium', 'chromium-browser']),
      ignoreDefaultArgs: true,
      pipe: true,
      args,
      env,
      protocolTimeout: waitLimit,
    });
    // The tests read the clipboard back; the grant lasts as long as the
    // session that gave it.
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.grantPermissions',
      { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
  } else {
    throw new Error(`RIVER_CROSSING_BROWSER=${engine}: chromium or firefox`);
  }
  return {
    browser,
    scratch,
    async close() {
      await browser.close();
      fs.rmSync(scratch, { recursive: true, force: true });
    },
  };
}

// How many views the page has finished showing (or refusing).
const shownCount = (page) => page.$eval('#main',
  (main) => Number(main.dataset.shown));

// Waits until the page has finished one more view than `before`.
function waitShown(page, before) {
  return page.waitForFunction((count) =>
    Number(document.getElementById('main').dataset.shown) > count,
  { timeout: waitLimit }, before);
}

// Opens the page at `fragment` and waits for its first view.  The page's
// requests are all recorded in `requests` and only the page itself is let
// through; each breach of its policy is recorded in `breaches`, and each
// error that its scripts leave uncaught in `errors`.  `setup`, where given,
// runs in the page before any of its own scripts.
async function openPage(session, fragment = '', viewport = {}, setup = null) {
  const page = await session.browser.newPage();
  page.setDefaultTimeout(waitLimit);
  await page.setViewport({ width: 1280, height: 900, deviceScaleFactor: 1,
    ...viewport });
  const requests = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    requests.push(request.url());
    if (request.url().split('#')[0] === pageUrl) request.continue();
    else request.abort();
  });
  if (setup !== null) await page.evaluateOnNewDocument(setup);
  const errors = [];
  // Firefox reports each picture that its XML parser refuses as an error
  // of the page, which the page has handled itself.
  const handled = (error) => engine === 'firefox' &&
    error.message.startsWith('XML Parsing Error:');
  page.on('pageerror', (error) => {
    if (!handled(error)) errors.push(error.message);
  });
  await page.evaluateOnNewDocument(() => {
    window.breaches = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.breaches.push(`${event.violatedDirective} ${event.blockedURI}`);
    });
  });
  // A page that does not load fails at once with what its console says:
  // a script error, a breach of its policy, or its own words that it could
  // not start, rather than after a wait for a view that never comes.
  let loading = true;
  let failLoad = null;
  const loadFailed = new Promise((_, reject) => {
    failLoad = (words) => {
      if (loading) reject(new Error(`the page did not load: ${words}`));
    };
  });
  page.on('pageerror', (error) => failLoad(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') failLoad(message.text());
  });
  page.on('error', (error) => failLoad(error.message));
  loadFailed.catch(() => {});
  try {
    await page.goto(`${pageUrl}${fragment}`);
    await Promise.race([loadFailed, page.waitForFunction(() =>
      Number(document.getElementById('main').dataset.shown) > 0,
    { timeout: waitLimit })]);
  } catch (error) {
    await page.close();
    throw error;
  } finally {
    loading = false;
  }
  return { page, requests, errors };
}

// Fails unless every request of the page was for the page's own file,
// nothing broke its policy and no error of its scripts went uncaught.
// Firefox's WebDriver BiDi reports no request for a file:// page, not even
// the page's own, so that "no request" is proven in Chromium; the policy's
// breaches are counted in both.
async function assertStayedInFile(assert, opened) {
  // A data: URL is no request beyond the page: Firefox reports one of its
  // own fonts so, and one that the page made would break its policy.
  const away = opened.requests.filter((url) =>
    url.split('#')[0] !== pageUrl && !url.startsWith('data:'));
  assert.deepEqual(away, [], 'requests beyond the page');
  assert.deepEqual(opened.errors, [], 'errors of the page\'s scripts');
  assert.deepEqual(await opened.page.evaluate(() => window.breaches), [],
    'breaches of the page\'s policy');
}

// Waits until the page's link holds `hash`: while stepping, the link
// follows the step shown a moment later, not at each press.
function waitForHash(page, hash) {
  return page.waitForFunction((expected) => location.hash === expected,
    { timeout: waitLimit }, hash);
}

// Replaces what an input holds with `text`, as a person types it.
async function typeInto(page, selector, text) {
  // A triple click selects the whole field in Chromium only.
  await page.click(selector);
  await page.$eval(selector, (input) => input.select());
  await page.keyboard.press('Backspace');
  await page.type(selector, text);
}

// Chooses a plan with its radio button and waits for the view, unless it is
// chosen already.
async function choosePlan(page, plan) {
  const selector = `input[name="plan"][value="${plan}"]`;
  if (await page.$eval(selector, (radio) => radio.checked)) return;
  const before = await shownCount(page);
  await page.click(selector);
  await waitShown(page, before);
}

// Types the group into the form, chooses the plan and presses Enter.
async function planGroup(page, { capacity, times, plan }) {
  await choosePlan(page, plan);
  await typeInto(page, '#capacity', capacity);
  await typeInto(page, '#times', times);
  const before = await shownCount(page);
  await page.keyboard.press('Enter');
  await waitShown(page, before);
}

// The file that the click on `selector` downloads, as a Buffer.
async function downloaded(session, page, selector) {
  return (await downloadedFile(session, page, selector)).bytes;
}

// The file that the click on `selector` downloads: { name, bytes }, the
// name the page gave it and its bytes as a Buffer.
async function downloadedFile(session, page, selector) {
  if (engine !== 'chromium') return downloadedInPage(page, selector);
  const folder = fs.mkdtempSync(path.join(session.scratch, 'download-'));
  const cdp = await session.browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allowAndName',
    downloadPath: folder, eventsEnabled: true });
  let name = null;
  cdp.on('Browser.downloadWillBegin', (event) => {
    name = event.suggestedFilename;
  });
  const done = new Promise((resolve, reject) => {
    cdp.on('Browser.downloadProgress', (event) => {
      if (event.state === 'completed') resolve(event.guid);
      if (event.state === 'canceled') reject(new Error('download canceled'));
    });
  });
  let timer = null;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`no download from ${selector}`)),
      waitLimit);
  });
  await page.click(selector);
  const guid = await Promise.race([done, late]).finally(() =>
    clearTimeout(timer));
  await cdp.detach();
  return { name, bytes: fs.readFileSync(path.join(folder, guid)) };
}

// Outside Chromium, which alone tells the tests of a download through its
// DevTools protocol, the file that the click on `selector` would download,
// as the page made it: the name on the link that it clicks and the bytes
// of the blob behind the link's object URL.  The browser is kept from
// saving it.
async function downloadedInPage(page, selector) {
  await page.evaluate(() => {
    if (window.downloads !== undefined) return;
    window.downloads = [];
    const blobs = new Map();
    const make = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      const url = make.call(URL, blob);
      blobs.set(url, blob);
      return url;
    };
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function clickLink() {
      if (!this.hasAttribute('download')) return click.call(this);
      const blob = blobs.get(this.href);
      window.downloads.push(blob === undefined ? null
        : { name: this.download, bytes: blob.arrayBuffer() });
      return undefined;
    };
  });
  const count = await page.evaluate(() => window.downloads.length);
  await press(page, selector);
  await page.waitForFunction((before) => window.downloads.length > before,
    { timeout: waitLimit }, count);
  const found = await page.evaluate(async (at) => {
    const made = window.downloads[at];
    if (made === null) return null;
    const bytes = new Uint8Array(await made.bytes);
    let binary = '';
    for (const byte of bytes) binary += String.fromCharCode(byte);
    return { name: made.name, base64: btoa(binary) };
  }, count);
  if (found === null) throw new Error(`${selector}: a link to no blob`);
  return { name: found.name, bytes: Buffer.from(found.base64, 'base64') };
}

// Clicks the button `selector`.  Firefox's click lands where the button
// stood before the scroll to it laid out the tables near it, which can move
// it below the tables: there the button's own click.
async function press(page, selector) {
  if (engine === 'chromium') await page.click(selector);
  else await page.$eval(selector, (button) => button.click());
}

// What the click on `selector` puts on the clipboard, read back from it.
async function copied(session, page, selector) {
  await page.evaluate(() => {
    document.getElementById('copied').textContent = '';
  });
  await press(page, selector);
  await page.waitForFunction(() =>
    document.getElementById('copied').textContent !== '',
  { timeout: waitLimit });
  if (engine === 'chromium') {
    return page.evaluate(() => navigator.clipboard.readText());
  }
  // Firefox asks the person before a page may read the clipboard, and no
  // grant is given to the tests: what the page says it copied instead.
  const said = await page.$eval('#copied', (words) => words.textContent);
  if (!said.startsWith('Copied: ')) throw new Error(`not copied: ${said}`);
  return said.slice('Copied: '.length);
}

// The pixels of a PNG of 8 bits an RGB or RGBA channel, as
// { width, height, at(x, y) -> [r, g, b] }.
function decodePng(data) {
  const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
  if (!data.subarray(0, 8).equals(signature)) throw new Error('not a PNG');
  let header = null;
  const compressed = [];
  for (let at = 8; at < data.length;) {
    const length = data.readUInt32BE(at);
    const kind = data.toString('latin1', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') header = body;
    if (kind === 'IDAT') compressed.push(body);
    at += 12 + length;
  }
  const width = header.readUInt32BE(0);
  const height = header.readUInt32BE(4);
  const [depth, colour, interlace] = [header[8], header[9], header[12]];
  if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace !== 0) {
    throw new Error(`PNG of depth ${depth}, colour ${colour} not read here`);
  }
  const step = colour === 2 ? 3 : 4;
  const raw = zlib.inflateSync(Buffer.concat(compressed));
  const stride = width * step;
  const rows = [];
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const start = y * (stride + 1);
    const filter = raw[start];
    const line = Buffer.from(raw.subarray(start + 1, start + 1 + stride));
    for (let i = 0; i < stride; i++) {
      const left = i >= step ? line[i - step] : 0;
      const up = previous[i];
      const corner = i >= step ? previous[i - step] : 0;
      let guess = 0;
      if (filter === 1) guess = left;
      else if (filter === 2) guess = up;
      else if (filter === 3) guess = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const [a, b, c] = [Math.abs(p - left), Math.abs(p - up),
          Math.abs(p - corner)];
        guess = a <= b && a <= c ? left : b <= c ? up : corner;
      }
      line[i] = (line[i] + guess) & 255;
    }
    rows.push(line);
    previous = line;
  }
  return {
    width,
    height,
    at: (x, y) => [...rows[y].subarray(x * step, x * step + 3)],
  };
}

const hexColour = (text) => [1, 3, 5].map((k) =>
  parseInt(text.slice(k, k + 2), 16));

// For each class of a lane's rect, the colours its fill is made of, from
// the picture's own markup: one for a plain fill, the ground and the mark
// for a pattern.
function declaredFills(svgText) {
  const patterns = {};
  const pattern = new RegExp('<pattern id="(\\w+)"[^>]*><rect[^>]*?' +
    'fill="(#\\w+)"[^>]*>(?:</rect>)?<path[^>]*?stroke="(#\\w+)"', 'g');
  for (const found of svgText.matchAll(pattern)) {
    patterns[found[1]] = [hexColour(found[2]), hexColour(found[3])];
  }
  const style = /<style>([^<]*)<\/style>/.exec(svgText)[1];
  const fills = {};
  for (const [, selectors, body] of style.matchAll(/([^{}]+)\{([^}]*)\}/g)) {
    const fill = /fill:([^;]+)/.exec(body);
    if (fill === null) continue;
    const value = fill[1].trim();
    const url = /^url\(#(\w+)\)$/.exec(value);
    const colours = url ? patterns[url[1]] : [hexColour(value)];
    for (const selector of selectors.split(',')) {
      fills[selector.trim().replace(/^\./, '')] = colours;
    }
  }
  return fills;
}

// Whether a pixel is one of the colours or, for a pattern, a blend of its
// two that the edges of its marks make.
function fillMatches(pixel, colours, tolerance = 3) {
  const [a, b] = colours.length === 2 ? colours : [colours[0], colours[0]];
  const span = [0, 1, 2].map((k) => b[k] - a[k]);
  const length = span.reduce((sum, s) => sum + s * s, 0);
  let t = length === 0 ? 0 : [0, 1, 2].reduce(
    (sum, k) => sum + (pixel[k] - a[k]) * span[k], 0) / length;
  t = Math.min(1, Math.max(0, t));
  return [0, 1, 2].every((k) =>
    Math.abs(pixel[k] - (a[k] + t * span[k])) <= tolerance);
}

// Takes a screenshot of the whole page and reads it at the centre of every
// lane's rect of the picture wide and high enough to sample: each must show
// the fill that its class declares.  Returns { sampled, faults, png }.
async function samplePicture(page, svgText) {
  const fills = declaredFills(svgText);
  const rects = await page.$$eval('#picture svg g.person rect', (found) =>
    found.map((rect) => {
      const box = rect.getBoundingClientRect();
      return { kind: rect.getAttribute('class'),
        x: box.left + window.scrollX, y: box.top + window.scrollY,
        width: box.width, height: box.height };
    }));
  const png = await page.screenshot({ fullPage: true });
  const pixels = decodePng(png);
  const faults = [];
  let sampled = 0;
  for (const rect of rects) {
    if (rect.width < 12 || rect.height < 12) continue;
    const x = Math.floor(rect.x + rect.width / 2);
    const y = Math.floor(rect.y + rect.height / 2);
    const pixel = pixels.at(x, y);
    sampled++;
    if (!fillMatches(pixel, fills[rect.kind])) {
      faults.push(`${rect.kind} at (${x}, ${y}) is ${pixel.join(', ')}`);
    }
  }
  return { sampled, faults, png };
}

module.exports = {
  engine, chromiumOnly, pagePath, modulePath, nativePath, pageUrl, waitLimit,
  runNative,
  startBrowser, openPage, assertStayedInFile, shownCount, waitShown,
  waitForHash, press, typeInto, choosePlan, planGroup, downloaded,
  downloadedFile, copied,
  samplePicture,
};
