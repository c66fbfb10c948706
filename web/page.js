// The page itself: has the program run for every view and lays out what it
// wrote.  Every plan, total, picture and refusal shown is the program's
// output; the page only replays the JSON trips to say who stands where.
// The program runs in a Worker (worker.js), never on this thread, so that
// the page answers while it plans; a step runs no program at all.

const programName = 'river_crossing';
const textDecoder = new TextDecoder();
const byId = (id) => document.getElementById(id);

let worker = null; // runs the program, started once
const pending = new Map(); // each request's { resolve, reject }, by its id
let requestCount = 0; // the ids given to requests so far
let features = {}; // what its --help offers (command.js)
let shown = null; // the view on screen and the program's outputs for it
let shownFragment = null; // the fragment that the view on screen reads as
let latest = 0; // the last show() asked for; an older one's result is dropped
let downloadUrl = null; // the last download's blob, freed at the next

// Fails every request still waiting with `words`.
function failPending(words) {
  for (const { reject } of pending.values()) reject(new Error(words));
  pending.clear();
}

// Starts the Worker from the script text that the build put in the page,
// and hands it the module's bytes.
function startWorker() {
  const source = byId('program-worker').textContent;
  const url = URL.createObjectURL(new Blob([source],
    { type: 'text/javascript' }));
  worker = new Worker(url);
  worker.addEventListener('message', (event) => {
    URL.revokeObjectURL(url);
    const { id, results, error } = event.data;
    const waiting = pending.get(id);
    if (waiting === undefined) return;
    pending.delete(id);
    if (error === undefined) waiting.resolve(results);
    else waiting.reject(new Error(error));
  });
  worker.addEventListener('error', (event) => {
    event.preventDefault();
    failPending(event.message || 'the program\'s worker could not run');
  });
  worker.postMessage(byId('program-module').textContent);
}

// Has the Worker run each of `calls` (the program's arguments, without its
// name) in turn, up to the first that does not succeed; resolves to their
// results, { status, stdout, stderr } each, and the picture of call `cut`,
// where given, cut into its pieces too.
function runCalls(calls, cut = -1) {
  const id = ++requestCount;
  return new Promise((resolve, reject) => {
    pending.set(id, { resolve, reject });
    worker.postMessage({ id, cut,
      runs: calls.map((args) => [programName, ...args]) });
  });
}

// What the program wrote on standard error, as it wrote it, which is all
// that a refusal or a usage error shows.
function programWords(result) {
  const words = textDecoder.decode(result.stderr);
  if (words !== '') return words;
  return `${programName} ended with status ${result.status}.`;
}

// The program's standard outputs for a view, each call's, or its words for
// the first call that did not succeed.
async function runView(view) {
  const calls = [['json', programArgs(view, 'json')],
    ['svg', programArgs(view, 'svg')]];
  if (view.explain) calls.push(['explain', programArgs(view, null)]);
  const results = await runCalls(calls.map(([, args]) => args), 1);
  const outputs = {};
  for (const [k, result] of results.entries()) {
    if (result.status !== 0) return { refused: programWords(result) };
    outputs[calls[k][0]] = result.stdout;
  }
  return { outputs, pieces: results[1].pieces };
}

// An element with attributes and children (strings become text).
function element(tag, attributes = {}, ...children) {
  const made = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    made.setAttribute(name, value);
  }
  made.append(...children);
  return made;
}

function tripTable(plan) {
  const head = element('tr', {}, ...['Trip', 'Direction', 'Aboard', 'Takes',
    'Clock'].map((name) => element('th', { scope: 'col' }, name)));
  const body = element('tbody');
  plan.trips.forEach((_, index) => {
    const [trip, ...rest] = tripCells(plan, index + 1);
    body.append(element('tr', { 'data-trip': trip },
      element('th', { scope: 'row', class: 'number' }, trip),
      element('td', {}, rest[0]), element('td', {}, rest[1]),
      element('td', { class: 'number' }, rest[2]),
      element('td', { class: 'number' }, rest[3])));
  });
  if (plan.trips.length === 0) {
    body.append(element('tr', {},
      element('td', { colspan: '5' }, 'No trips.')));
  }
  const table = element('table', { 'data-plan': plan.plan },
    element('caption', {}, totalWords(plan)), element('thead', {}, head), body);
  // A frame that scrolls sideways on a narrow screen takes the focus, so
  // that the keys can scroll it.
  return element('div', { class: 'table-frame', tabindex: '0', role: 'region',
    'aria-label': `Trips of the ${plan.plan} plan` }, table);
}

// How long, in milliseconds, the page builds a picture in one go before it
// lets the browser draw and answer.
const buildSlice = 12;

// Waits for the browser's next frame, and for the task after it.
function nextFrame() {
  return new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve, 0));
  });
}

// Sizes the program's picture `svg`.  It keeps one size in the page's
// pixels, whatever the window, so that it grows with the page's text when
// the page is zoomed, and its frame scrolls where it is larger; shown to a
// room, it grows to the most that `room` ({ width, height }) holds, never
// smaller than that.
function sizePicture(svg, room) {
  const width = Number(svg.getAttribute('width'));
  const height = Number(svg.getAttribute('height'));
  if (!(width > 0)) return;
  const usual = `calc(${width}px * var(--picture-scale))`;
  if (room === null || !(height > 0)) {
    setStyle(svg, 'width', usual);
    return;
  }
  const grown = Math.min(room.width / width, room.height / height) * width;
  setStyle(svg, 'width', `max(${Math.floor(grown)}px, ${usual})`);
}

// Builds the program's picture from its pieces (picture_pieces.js) in a
// holder in the picture's frame, hidden until it is whole, a slice at a
// time.  Resolves to the holder, whose one child is the picture, or to
// null where it cannot be read, or to undefined where a view newer than
// `ticket` was asked for meanwhile.  The bytes stay as they are for the
// download.
async function buildPicture(cut, ticket) {
  if (cut === null) return null;
  const parser = new DOMParser();
  const parse = (text) => {
    const parsed = parser.parseFromString(text, 'image/svg+xml');
    return parsed.querySelector('parsererror') === null
      ? parsed.documentElement : null;
  };
  const root = parse(cut.root);
  if (root === null) return null;
  const svg = document.importNode(root, false);
  const holder = element('div', { class: 'picture-holder building',
    'aria-hidden': 'true' });
  // The step's outlines go on a picture of their own over the program's,
  // of the same frame, so that a step lays out and draws only them.
  const marks = document.createElementNS(svg.namespaceURI, 'svg');
  marks.setAttribute('class', 'step-marks');
  marks.setAttribute('aria-hidden', 'true');
  for (const name of ['viewBox', 'preserveAspectRatio']) {
    if (svg.hasAttribute(name)) marks.setAttribute(name, svg.getAttribute(name));
  }
  holder.append(svg, marks);
  // The picture keeps one size in the page's pixels, whatever the window,
  // so that it grows with the page's text when the page is zoomed; its
  // frame scrolls where it is larger.
  sizePicture(svg, null);
  byId('picture').append(holder);
  const wrap = `<svg xmlns="${svg.namespaceURI}">`;
  let since = performance.now();
  for (const piece of cut.pieces) {
    const parsed = parse(`${wrap}${piece.text}</svg>`);
    if (parsed === null) {
      holder.remove();
      return null;
    }
    let parent = svg;
    for (const index of piece.path) parent = parent.children[index];
    parent.append(...parsed.childNodes);
    if (performance.now() - since > buildSlice) {
      await nextFrame();
      if (ticket !== latest) {
        holder.remove();
        return undefined;
      }
      since = performance.now();
    }
  }
  return holder;
}

// The rects of each trip of `plan` on the picture, by trip: the program
// titles each of them "Trip k ...".
function tripRects(svg, plan) {
  const rects = new Map();
  const group = svg.querySelector(`g.plan.${plan.plan}`);
  if (group === null) return rects;
  for (const rect of group.querySelectorAll('rect')) {
    const words = rect.querySelector('title');
    const found = words === null ? null : /^Trip (\d+) /.exec(words.textContent);
    if (found === null) continue;
    const k = Number(found[1]);
    if (!rects.has(k)) rects.set(k, []);
    rects.get(k).push(rect);
  }
  return rects;
}

// Outlines `rects`, those of trip `k` of `plan`, over the picture.  The
// outline is white under black, so that it shows on every fill.
function markTrip(plan, k, rects) {
  for (const rect of rects) {
    for (const kind of ['step-mark-ground', 'step-mark-line']) {
      const mark = document.createElementNS(shown.svg.namespaceURI, 'rect');
      for (const name of ['x', 'y', 'width', 'height']) {
        mark.setAttribute(name, rect.getAttribute(name));
      }
      mark.setAttribute('class', `step-mark ${kind}`);
      mark.setAttribute('aria-hidden', 'true');
      mark.dataset.plan = plan.plan;
      mark.dataset.trip = String(k);
      shown.holder.lastElementChild.append(mark);
      shown.marks.push(mark);
    }
  }
}

function banksSentence(plan, step) {
  const reached = tripAtStep(plan, step);
  const banks = banksAfter(plan, reached);
  const count = plan.trips.length;
  let when = `after trip ${reached} of ${count}`;
  if (reached === 0) when = 'before the first trip';
  else if (reached < step) when = `after its last trip, ${reached} of ${count}`;
  return element('p', { 'data-plan': plan.plan },
    element('strong', {}, `${planTitle(plan)}, ${when}:`),
    ' on the start bank ',
    element('span', { 'data-bank': 'start' }, peopleWords(plan, banks.start)),
    '; on the far bank ',
    element('span', { 'data-bank': 'far' }, peopleWords(plan, banks.far)),
    '; the boat is on the ',
    element('span', { 'data-bank': 'boat' },
      banks.boatAcross ? 'far bank' : 'start bank'), '.');
}

function stepWords(step, last) {
  return step === 0 ? `Start, before the first trip (of ${last})`
    : `Trip ${step} of ${last}`;
}

function lastStep() {
  return Math.max(...shown.plans.map((plan) => plan.trips.length));
}

// Shows step `shown.view.step`: the slider, the words, the table rows and
// the picture's outlines.
function renderStep() {
  const step = shown.view.step;
  const slider = byId('step');
  slider.value = String(step);
  const words = stepWords(step, lastStep());
  slider.setAttribute('aria-valuetext', words);
  byId('step-words').textContent = words;
  for (const row of document.querySelectorAll('#tables tr[aria-current]')) {
    row.removeAttribute('aria-current');
  }
  for (const mark of shown.marks.splice(0)) mark.remove();
  shown.plans.forEach((plan, p) => {
    const k = tripAtStep(plan, step);
    const row = document.querySelector(
      `#tables table[data-plan="${plan.plan}"] tr[data-trip="${k}"]`);
    if (row !== null) row.setAttribute('aria-current', 'step');
    markTrip(plan, k, shown.rects[p].get(k) || []);
  });
  byId('banks').replaceChildren(
    ...shown.plans.map((plan) => banksSentence(plan, step)));
  byId('step-trips').replaceChildren(...shown.plans.map((plan) =>
    element('p', { 'data-plan': plan.plan }, stepSentence(plan, step))));
  fitFrame();
  keepMarkInView();
}

// Sets `element`'s style `name` to `value`, unless it holds it already.
function setStyle(element, name, value) {
  if (element.style[name] !== value) element.style[name] = value;
}

// Caps the picture's frame to the window below its top, so that a large
// picture scrolls in its frame beside the step's controls.
function fitFrame() {
  const frame = byId('picture');
  const bar = byId('step-bar');
  let room;
  let barHeight = 0;
  if (getComputedStyle(bar).position === 'sticky') {
    // The step's bar stays at the top of the window, over what scrolls.
    barHeight = Math.ceil(bar.offsetHeight);
    room = window.innerHeight - barHeight - 8;
  } else {
    const top = frame.getBoundingClientRect().top + window.scrollY;
    room = Math.max(window.innerHeight - top - 8, 0.45 * window.innerHeight);
  }
  // Set on the elements themselves, and only when they change: a property
  // set on the root would have the browser restyle every element of a
  // large picture and its tables.
  setStyle(frame, 'maxHeight', `${Math.floor(room)}px`);
  setStyle(byId('figure'), 'scrollMarginTop', `${barHeight}px`);
  if (shown === null) return;
  // The frame's border is 1px on each side.
  sizePicture(shown.svg, shown.view.present
    ? { width: frame.clientWidth, height: Math.floor(room) - 2 } : null);
}

// Shows only the picture and the step, as large as the screen allows, or
// the whole page again, as `shown.view.present` says.
function applyPresenting() {
  const on = shown.view.present;
  document.body.classList.toggle('presenting', on);
  byId('present').setAttribute('aria-pressed', String(on));
  byId('present').textContent = on ? 'Show the whole page'
    : 'Show the picture only';
}

// Enters the room's view or leaves it, and says so in the link.
function setPresenting(on) {
  if (shown === null || shown.view.present === on) return;
  shown.view.present = on;
  applyPresenting();
  fitFrame();
  keepMarkInView();
  setLocation(writeFragment(shown.view), 'replace');
}

// Scrolls the picture's frame, where it scrolls, so that the trip reached
// is in view.
function keepMarkInView() {
  const frame = byId('picture');
  const mark = shown.marks[shown.marks.length - 1];
  if (mark === undefined || (frame.scrollWidth <= frame.clientWidth &&
      frame.scrollHeight <= frame.clientHeight)) return;
  const room = frame.getBoundingClientRect();
  const box = mark.getBoundingClientRect();
  const margin = 24;
  if (box.left < room.left) frame.scrollLeft -= room.left - box.left + margin;
  if (box.right > room.right) {
    frame.scrollLeft += box.right - room.right + margin;
  }
  if (box.top < room.top) frame.scrollTop -= room.top - box.top + margin;
  if (box.bottom > room.bottom) {
    frame.scrollTop += box.bottom - room.bottom + margin;
  }
}

function render() {
  const { plans } = shown;
  const totals = plans.map((plan) => element('p', {}, totalWords(plan)));
  // The difference is the program's own line from the picture, so that the
  // page says it in the program's words.
  const difference = shown.svg.querySelector('text.difference');
  if (difference !== null) {
    totals.push(element('p', {}, difference.textContent));
  }
  byId('totals').replaceChildren(...totals);
  // The new picture is laid out already: showing it only draws it.
  for (const child of [...byId('picture').children]) {
    if (child !== shown.holder) child.remove();
  }
  shown.holder.classList.remove('building');
  shown.holder.removeAttribute('aria-hidden');
  // One image to a screen reader, said in words; the table holds each trip.
  shown.holder.setAttribute('role', 'img');
  shown.holder.setAttribute('aria-label', plansInWords(plans, 12));
  shown.svg.setAttribute('aria-hidden', 'true');
  byId('trip-title').textContent = '';
  byId('tables').replaceChildren(...plans.map(tripTable));
  byId('step').max = String(lastStep());
  const explained = shown.explanation !== null;
  byId('explanation').hidden = !explained;
  byId('explanation-words').textContent = explained ? shown.explanation : '';
  byId('command').value = commandLine(shown.view);
  byId('copied').textContent = '';
  byId('crossing').hidden = false;
  applyPresenting();
  renderStep();
}

// Shows `words` beside the form, under `heading`.
function showRefusal(words, heading = 'The program says:') {
  byId('refusal-heading').textContent = heading;
  byId('refusal-words').textContent = words;
  byId('refusal').hidden = false;
}

function showNotes(notes) {
  byId('notes').replaceChildren(
    ...notes.map((note) => element('li', {}, note)));
}

function fillForm(view) {
  byId('capacity').value = visibleText(view.capacity);
  byId('times').value = visibleText(view.times.join(' '));
  for (const radio of document.querySelectorAll('input[name="plan"]')) {
    radio.checked = radio.value === view.plan;
  }
  for (const radio of document.querySelectorAll('input[name="axis"]')) {
    radio.checked = radio.value === view.axis;
  }
  byId('explain').checked = view.explain;
}

// Shows beside each field what keeps it from being planned, if anything;
// `texts` holds each field's text.  Returns whether anything does.
function showProblems(texts) {
  let found = false;
  for (const field of ['capacity', 'times']) {
    const words = fieldProblem(field, texts[field]);
    const problem = byId(`${field}-problem`);
    problem.textContent = words === null ? '' : words;
    problem.hidden = words === null;
    if (words === null) byId(field).removeAttribute('aria-invalid');
    else byId(field).setAttribute('aria-invalid', 'true');
    found = found || words !== null;
  }
  return found;
}

// Counts one more view finished, shown or refused, for whoever waits on it.
function finishView() {
  const main = byId('main');
  main.dataset.shown = String(Number(main.dataset.shown) + 1);
}

// Plans nothing for what the form now shows: any answer still to come is
// for an older view, and is dropped.
function planNothing() {
  ++latest;
  setBusy(false);
  finishView();
}

// Shows the form's view unless a field keeps it from being planned.
function showForm() {
  const texts = { capacity: byId('capacity').value,
    times: byId('times').value };
  if (showProblems(texts)) {
    planNothing();
    return;
  }
  show(viewFromForm(), 'push');
}

// Shows a link's view: where a field holds what cannot be planned, the
// form shows the link's values and says so, and nothing is planned.
function showLink(view, notes) {
  const texts = { capacity: view.capacity, times: view.times.join(' ') };
  if (showProblems(texts)) {
    fillForm(view);
    showNotes(notes);
    planNothing();
    return;
  }
  show(view, 'replace', notes);
}

function checkedValue(name, fallback) {
  const radio = document.querySelector(`input[name="${name}"]:checked`);
  return radio === null ? fallback : radio.value;
}

function viewFromForm() {
  return {
    capacity: byId('capacity').value.trim(),
    times: splitTimes(byId('times').value),
    plan: checkedValue('plan', defaultView.plan),
    axis: features.axis ? checkedValue('axis', defaultView.axis)
      : defaultView.axis,
    explain: Boolean(features.explain) && byId('explain').checked,
    step: 0,
    present: shown !== null && shown.view.present,
  };
}

function setLocation(fragment, mode) {
  if (mode === 'push' && location.hash !== `#${fragment}`) {
    history.pushState(null, '', `#${fragment}`);
  } else {
    history.replaceState(null, '', `#${fragment}`);
  }
  shownFragment = fragment;
  byId('link').value = location.href;
}

// Says that the program is at work on a view, or no longer is: in words
// that a screen reader announces, and as the crossing's aria-busy.
function setBusy(busy) {
  byId('busy').textContent = busy ? 'Planning...' : '';
  byId('crossing').setAttribute('aria-busy', String(busy));
}

// Shows what the program wrote for `view`, whose outcome is `outcome`,
// unless a view newer than `ticket` is asked for while its picture is
// built.
async function showOutcome(view, mode, notes, outcome, ticket) {
  let holder = null;
  if (outcome.refused === undefined) {
    holder = await buildPicture(outcome.pieces, ticket);
    if (holder === undefined) return;
    if (holder === null) {
      outcome = { refused: 'The picture could not be read.' };
    }
  }
  if (outcome.refused !== undefined) {
    showRefusal(outcome.refused);
    if (mode === 'replace') fillForm(view);
    if (notes.length > 0) showNotes(notes);
    return;
  }
  const { outputs } = outcome;
  const plans = textDecoder.decode(outputs.json).split('\n')
    .filter((line) => line !== '').map((line) => JSON.parse(line));
  const svg = holder.firstElementChild;
  shown = {
    view: { ...view, times: [...view.times] },
    plans,
    svg,
    holder,
    rects: plans.map((plan) => tripRects(svg, plan)),
    marks: [],
    pictureBytes: outputs.svg,
    planBytes: outputs.json,
    explanation: outputs.explain ? textDecoder.decode(outputs.explain) : null,
  };
  if (view.step > lastStep()) {
    notes.push(`The link's step=${view.step} is past the last trip, ` +
      `${lastStep()}: showing the start, before the first trip.`);
    shown.view.step = 0;
  }
  byId('refusal').hidden = true;
  render();
  fillForm(shown.view);
  setLocation(writeFragment(shown.view), mode);
  showNotes(notes);
}

// Where showing a view went wrong in the page itself: no plan stays on
// screen under a form that may now show another group, and the page says
// what happened.
function showFailure(error) {
  shown = null;
  byId('crossing').hidden = true;
  showRefusal(`The page could not show the plan: ${error.message}`,
    'The page says:');
}

// Has the program run for `view` and shows what it wrote; `mode` 'push'
// adds a history entry, 'replace' corrects the current one.  A refusal
// shows the program's words and changes nothing else, but for a link
// ('replace'), whose group the form then shows, to be corrected there.  An
// answer that comes after a newer view was asked for is dropped.
async function show(view, mode, notes = []) {
  stopPlay();
  const ticket = ++latest;
  setBusy(true);
  try {
    let outcome;
    try {
      outcome = await runView(view);
    } catch (error) {
      outcome = { refused: `The program stopped: ${error.message}` };
    }
    if (ticket !== latest) return;
    await showOutcome(view, mode, notes, outcome, ticket);
  } catch (error) {
    if (ticket === latest) showFailure(error);
  } finally {
    if (ticket === latest) {
      setBusy(false);
      finishView();
    }
  }
}

// The least time between two corrections of the link while stepping, in
// milliseconds: browsers refuse a page that changes its history entry more
// often, and the link must come to the step shown.
const stepLinkGap = 100;
let stepLinkAt = -Infinity; // when the link last followed a step
let stepLinkTimer = null; // a correction of the link still to come

// Makes the link follow the step shown, now or, where it did a moment ago,
// as soon as it may.
function followStepInLink() {
  if (stepLinkTimer !== null) return;
  const wait = stepLinkAt + stepLinkGap - performance.now();
  const write = () => {
    stepLinkTimer = null;
    stepLinkAt = performance.now();
    if (shown !== null) setLocation(writeFragment(shown.view), 'replace');
  };
  if (wait <= 0) write();
  else stepLinkTimer = setTimeout(write, wait);
}

let playTimer = null; // steps on while the plan plays

// Stops playing the plan, if it plays.
function stopPlay() {
  if (playTimer === null) return;
  clearInterval(playTimer);
  playTimer = null;
  byId('play').textContent = 'Play';
  byId('play').setAttribute('aria-pressed', 'false');
}

// Plays the plan from the step shown, or from the start where it has
// ended, a trip at the pace chosen, until its last trip.  A step is drawn
// at once, never moved to, so that the play has no motion to reduce.
function startPlay() {
  if (shown === null || playTimer !== null) return;
  if (shown.view.step >= lastStep()) setStep(0);
  byId('play').textContent = 'Stop';
  byId('play').setAttribute('aria-pressed', 'true');
  playTimer = setInterval(() => {
    if (shown === null || shown.view.step >= lastStep()) {
      stopPlay();
      return;
    }
    setStep(shown.view.step + 1);
    if (shown.view.step >= lastStep()) stopPlay();
  }, Number(byId('pace').value));
}

// Steps in place: the history entry is corrected, not added to.
function setStep(step) {
  if (shown === null) return;
  const bounded = Math.max(0, Math.min(lastStep(), step));
  if (bounded === shown.view.step) return;
  shown.view.step = bounded;
  renderStep();
  followStepInLink();
}

function followLocation() {
  const fragment = location.hash.replace(/^#/, '');
  if (fragment === shownFragment) return;
  const { view, notes } = readFragment(fragment, features);
  showLink(view, notes);
}

function download(name, type, bytes) {
  if (downloadUrl !== null) URL.revokeObjectURL(downloadUrl);
  downloadUrl = URL.createObjectURL(new Blob([bytes], { type }));
  const link = element('a', { href: downloadUrl, download: name });
  document.body.append(link);
  link.click();
  link.remove();
}

async function downloadSummary() {
  const [result] = await runCalls([programArgs(shown.view, 'csv')]);
  if (result.status !== 0) {
    showRefusal(programWords(result));
    return;
  }
  download('river_crossing.csv', 'text/csv', result.stdout);
}

async function copyFrom(input) {
  let copied = false;
  try {
    await navigator.clipboard.writeText(input.value);
    copied = true;
  } catch (error) {
    input.select();
    copied = document.execCommand('copy');
  }
  byId('copied').textContent = copied ? `Copied: ${input.value}`
    : 'The browser did not let the page copy: select the text and copy it.';
}

const stepKeys = {
  ArrowLeft: (step) => step - 1,
  ArrowRight: (step) => step + 1,
  Home: () => 0,
  End: () => Infinity,
};

// Arrow keys, Home and End step wherever they do not already mean something
// to the control that has the focus; P shows the picture only, or the whole
// page again, and Esc leaves the picture only.
function onKey(event) {
  // Any key stops the play, but those that press the Play button, whose
  // click stops it anyway.
  if (event.target !== byId('play') ||
      (event.key !== 'Enter' && event.key !== ' ')) stopPlay();
  if (shown === null || event.altKey || event.ctrlKey || event.metaKey) {
    return;
  }
  if (event.key === 'Escape' && shown.view.present) {
    event.preventDefault();
    setPresenting(false);
    return;
  }
  if (event.target.closest('input, select, textarea, [contenteditable]')) {
    return;
  }
  if (event.key === 'p' || event.key === 'P') {
    event.preventDefault();
    setPresenting(!shown.view.present);
    return;
  }
  const move = stepKeys[event.key];
  if (move === undefined || event.shiftKey) return;
  // A frame that scrolls keeps the keys that scroll it.
  const frame = event.target.closest('#picture, .table-frame');
  if (frame !== null && (frame.scrollWidth > frame.clientWidth ||
      frame.scrollHeight > frame.clientHeight)) return;
  event.preventDefault();
  setStep(move(shown.view.step));
}

// A click or a tap on a trip of the picture steps to it and shows its
// title, which a touch screen never shows on hover.
function onPictureClick(event) {
  if (shown === null) return;
  const rect = event.target.closest('rect');
  const words = rect === null ? null : rect.querySelector('title');
  const found = words === null ? null : /^Trip (\d+) /.exec(words.textContent);
  if (found === null) return;
  setStep(Number(found[1]));
  byId('trip-title').textContent = words.textContent;
}

function wire() {
  byId('axis-choice').hidden = !features.axis;
  byId('explain-choice').hidden = !features.explain;
  byId('names-hint').hidden = !features.names;
  byId('download-csv').hidden = !features.csv;
  byId('group-form').addEventListener('submit', (event) => {
    event.preventDefault();
    showForm();
  });
  for (const choice of document.querySelectorAll(
    'input[name="plan"], input[name="axis"], #explain')) {
    choice.addEventListener('change', showForm);
  }
  byId('step').addEventListener('input',
    (event) => setStep(Number(event.target.value)));
  byId('step-first').addEventListener('click', () => setStep(0));
  byId('step-previous').addEventListener('click',
    () => setStep(shown.view.step - 1));
  byId('step-next').addEventListener('click',
    () => setStep(shown.view.step + 1));
  byId('step-last').addEventListener('click', () => setStep(Infinity));
  byId('play').addEventListener('click',
    () => (playTimer === null ? startPlay() : stopPlay()));
  byId('pace').addEventListener('change', () => {
    if (playTimer === null) return;
    stopPlay();
    startPlay();
  });
  byId('present').addEventListener('click',
    () => setPresenting(!shown.view.present));
  document.addEventListener('keydown', onKey);
  byId('picture').addEventListener('click', onPictureClick);
  window.addEventListener('popstate', followLocation);
  window.addEventListener('resize', () => {
    if (shown !== null) fitFrame();
  });
  window.addEventListener('hashchange', followLocation);
  byId('copy-command').addEventListener('click',
    () => copyFrom(byId('command')));
  byId('copy-link').addEventListener('click', () => copyFrom(byId('link')));
  byId('download-svg').addEventListener('click', () =>
    download('river_crossing.svg', 'image/svg+xml', shown.pictureBytes));
  byId('download-json').addEventListener('click', () => download(
    shown.plans.length === 2 ? 'river_crossing.jsonl' : 'river_crossing.json',
    'application/json', shown.planBytes));
  byId('download-csv').addEventListener('click', downloadSummary);
}

async function start() {
  startWorker();
  const [help] = await runCalls([['--help']]);
  features = detectFeatures(textDecoder.decode(help.stdout));
  wire();
  byId('starting').hidden = true;
  const { view, notes } = readFragment(location.hash, features);
  showLink(view, notes);
}

start().catch((error) => {
  byId('starting').hidden = true;
  showRefusal(`The page could not start the program: ${error.message}`,
    'The page says:');
  console.error(`The page could not start the program: ${error.message}`);
});
