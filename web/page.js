// The page itself: runs the program for every view and lays out what it
// wrote.  Every plan, total, picture and refusal shown is the program's
// output; the page only replays the JSON trips to say who stands where.

const programName = 'river_crossing';
const textDecoder = new TextDecoder();
const byId = (id) => document.getElementById(id);

let compiled = null; // the program, compiled once
let features = {}; // what its --help offers (command.js)
let shown = null; // the view on screen and the program's outputs for it
let shownFragment = null; // the fragment that the view on screen reads as
let latest = 0; // the last show() asked for; an older one's result is dropped
let downloadUrl = null; // the last download's blob, freed at the next

// The module's bytes, from the base64 data block that the build fills in.
function moduleBytes() {
  const binary = atob(byId('program-module').textContent.trim());
  const bytes = new Uint8Array(binary.length);
  for (let k = 0; k < binary.length; k++) bytes[k] = binary.charCodeAt(k);
  return bytes;
}

function run(args) {
  return runCommand(compiled, [programName, ...args]);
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
  const outputs = {};
  for (const [name, args] of calls) {
    const result = await run(args);
    if (result.status !== 0) return { refused: programWords(result) };
    outputs[name] = result.stdout;
  }
  return { outputs };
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
  return element('div', { class: 'table-frame' }, table);
}

// The program's picture as an element of this page; its bytes stay as they
// are for the download.
function pictureElement(text) {
  const parsed = new DOMParser().parseFromString(text, 'image/svg+xml');
  if (parsed.querySelector('parsererror') !== null) return null;
  return document.importNode(parsed.documentElement, true);
}

// Outlines the rects of trip `k` of `plan` on the picture: the program
// titles each of them "Trip k ...".  The outline is drawn over the picture,
// white under black, so that it shows on every fill.
function markTrip(svg, plan, k) {
  const group = svg.querySelector(`g.plan.${plan.plan}`);
  if (group === null || k === 0) return;
  const title = `Trip ${k} `;
  for (const rect of group.querySelectorAll('rect')) {
    const words = rect.querySelector('title');
    if (words === null || !words.textContent.startsWith(title)) continue;
    for (const kind of ['step-mark-ground', 'step-mark-line']) {
      const mark = document.createElementNS(svg.namespaceURI, 'rect');
      for (const name of ['x', 'y', 'width', 'height']) {
        mark.setAttribute(name, rect.getAttribute(name));
      }
      mark.setAttribute('class', `step-mark ${kind}`);
      mark.setAttribute('aria-hidden', 'true');
      mark.dataset.plan = plan.plan;
      mark.dataset.trip = String(k);
      svg.append(mark);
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
  for (const mark of shown.svg.querySelectorAll('.step-mark')) mark.remove();
  for (const plan of shown.plans) {
    const k = tripAtStep(plan, step);
    const row = document.querySelector(
      `#tables table[data-plan="${plan.plan}"] tr[data-trip="${k}"]`);
    if (row !== null) row.setAttribute('aria-current', 'step');
    markTrip(shown.svg, plan, k);
  }
  byId('banks').replaceChildren(
    ...shown.plans.map((plan) => banksSentence(plan, step)));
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
  byId('picture').replaceChildren(shown.svg);
  byId('tables').replaceChildren(...plans.map(tripTable));
  byId('step').max = String(lastStep());
  const explained = shown.explanation !== null;
  byId('explanation').hidden = !explained;
  byId('explanation-words').textContent = explained ? shown.explanation : '';
  byId('command').value = commandLine(shown.view);
  byId('copied').textContent = '';
  byId('crossing').hidden = false;
  renderStep();
}

function showRefusal(words) {
  byId('refusal-words').textContent = words;
  byId('refusal').hidden = false;
}

// Says under each field what is wrong with its value, and clears the words
// of every field that is fine now.
function showFaults(faults) {
  for (const field of ['capacity', 'times']) {
    const fault = faults.find((found) => found.field === field);
    const words = byId(`${field}-fault`);
    words.textContent = fault === undefined ? '' : fault.words;
    words.hidden = fault === undefined;
    if (fault === undefined) byId(field).removeAttribute('aria-invalid');
    else byId(field).setAttribute('aria-invalid', 'true');
  }
}

// The fields' texts as the form would show `view`.
function viewTexts(view) {
  return { capacity: view.capacity, times: view.times.join(' ') };
}

// The fields' texts as typed, before the times are split at blanks.
function formTexts() {
  return { capacity: byId('capacity').value, times: byId('times').value };
}

function showNotes(notes) {
  byId('notes').replaceChildren(
    ...notes.map((note) => element('li', {}, note)));
}

function fillForm(view) {
  byId('capacity').value = view.capacity;
  byId('times').value = view.times.join(' ');
  for (const radio of document.querySelectorAll('input[name="plan"]')) {
    radio.checked = radio.value === view.plan;
  }
  for (const radio of document.querySelectorAll('input[name="axis"]')) {
    radio.checked = radio.value === view.axis;
  }
  byId('explain').checked = view.explain;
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

// Marks a view done, which the tests wait for.
function countShown() {
  byId('crossing').setAttribute('aria-busy', 'false');
  const main = byId('main');
  main.dataset.shown = String(Number(main.dataset.shown) + 1);
}

// Runs the program for `view` and shows what it wrote; `mode` 'push' adds
// a history entry, 'replace' corrects the current one.  A refusal shows the
// program's words and changes nothing else, but for a link ('replace'),
// whose group the form then shows, to be corrected there.  A field whose
// text (`texts`, as the form has it) cannot be passed is refused beside the
// form before the program runs at all.
async function show(view, mode, notes = [], texts = viewTexts(view)) {
  const ticket = ++latest;
  const faults = fieldFaults(texts);
  showFaults(faults);
  if (faults.length > 0) {
    byId('refusal').hidden = true;
    if (mode === 'replace') fillForm(view);
    if (notes.length > 0) showNotes(notes);
    countShown();
    return;
  }
  byId('crossing').setAttribute('aria-busy', 'true');
  let outcome;
  try {
    outcome = await runView(view);
  } catch (error) {
    outcome = { refused: `The program stopped: ${error.message}` };
  }
  if (ticket !== latest) return;
  let svg = null;
  if (outcome.refused === undefined) {
    svg = pictureElement(textDecoder.decode(outcome.outputs.svg));
    if (svg === null) outcome = { refused: 'The picture could not be read.' };
  }
  if (outcome.refused !== undefined) {
    showRefusal(outcome.refused);
    if (mode === 'replace') fillForm(view);
    if (notes.length > 0) showNotes(notes);
  } else {
    const { outputs } = outcome;
    const plans = textDecoder.decode(outputs.json).split('\n')
      .filter((line) => line !== '').map((line) => JSON.parse(line));
    shown = {
      view: { ...view, times: [...view.times] },
      plans,
      svg,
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
  countShown();
}

// Steps in place: the history entry is corrected, not added to.
function setStep(step) {
  if (shown === null) return;
  const bounded = Math.max(0, Math.min(lastStep(), step));
  if (bounded === shown.view.step) return;
  shown.view.step = bounded;
  renderStep();
  setLocation(writeFragment(shown.view), 'replace');
}

function followLocation() {
  const fragment = location.hash.replace(/^#/, '');
  if (fragment === shownFragment) return;
  const { view, notes } = readFragment(fragment, features);
  show(view, 'replace', notes);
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
  const result = await run(programArgs(shown.view, 'csv'));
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
// to the control that has the focus.
function onKey(event) {
  const move = stepKeys[event.key];
  if (shown === null || move === undefined || event.altKey ||
      event.ctrlKey || event.metaKey || event.shiftKey) return;
  if (event.target.closest('input, select, textarea, [contenteditable]')) {
    return;
  }
  event.preventDefault();
  setStep(move(shown.view.step));
}

function wire() {
  byId('axis-choice').hidden = !features.axis;
  byId('explain-choice').hidden = !features.explain;
  byId('names-hint').hidden = !features.names;
  byId('download-csv').hidden = !features.csv;
  byId('group-form').addEventListener('submit', (event) => {
    event.preventDefault();
    show(viewFromForm(), 'push', [], formTexts());
  });
  for (const choice of document.querySelectorAll(
    'input[name="plan"], input[name="axis"], #explain')) {
    choice.addEventListener('change',
      () => show(viewFromForm(), 'push', [], formTexts()));
  }
  byId('step').addEventListener('input',
    (event) => setStep(Number(event.target.value)));
  byId('step-first').addEventListener('click', () => setStep(0));
  byId('step-previous').addEventListener('click',
    () => setStep(shown.view.step - 1));
  byId('step-next').addEventListener('click',
    () => setStep(shown.view.step + 1));
  byId('step-last').addEventListener('click', () => setStep(Infinity));
  document.addEventListener('keydown', onKey);
  window.addEventListener('popstate', followLocation);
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
  compiled = await WebAssembly.compile(moduleBytes());
  const help = await run(['--help']);
  features = detectFeatures(textDecoder.decode(help.stdout));
  wire();
  const { view, notes } = readFragment(location.hash, features);
  await show(view, 'replace', notes);
}

start().catch((error) => {
  showRefusal(`The page could not start the program: ${error.message}`);
});
