// "Try your own plan": a pupil boards people on the bank where the boat
// is and sends it, a trip at a time, and after each trip the program
// checks the plan so far (--check).  The page judges nothing: it replays
// the trips to say who stands where, and shows the program's words.  The
// plan lives in the link's `try` key: the trips separated by ',', each
// trip's people by their places in the group (from 1) separated by '.'.

// The most trips that a link's `try` may hold, far more than any plan of
// the page's groups needs.
const mostTriedTrips = 2000;

// Each TIME of the group as typed: its word in a plan line (the name of
// NAME=TIME, else the time) and its label on the page, as view.js labels
// the people of the program's JSON.
function tryPeople(times) {
  return times.map((typed, k) => {
    const equals = typed.indexOf('=');
    const word = equals >= 0 ? typed.slice(0, equals) : typed;
    return { word, label: equals >= 0 ? word : `${k + 1}: ${typed}` };
  });
}

// The plan as the program writes one, from trips of places.
function tryPlanText(trips, people) {
  return trips.map((places, k) => `${k % 2 === 0 ? 'Go:' : 'Return:'} ${
    places.map((place) => people[place - 1].word).join(' ')}\n`).join('');
}

// The trips of a `try` value for a group of `count` people and a boat of
// `capacity`, or null where the value is broken or does not fit: a place
// that is no person's, one named twice in a trip, or more aboard than the
// boat holds.  Whether the trips make a plan is the program's to say.
function readTry(raw, count, capacity) {
  if (raw === '') return [];
  const parts = raw.split(',');
  if (parts.length > mostTriedTrips) return null;
  const trips = [];
  for (const part of parts) {
    const words = part.split('.');
    if (!words.every((word) => /^[1-9][0-9]{0,5}$/.test(word))) return null;
    const places = words.map(Number);
    if (places.some((place) => place > count)) return null;
    if (new Set(places).size !== places.length) return null;
    if (places.length > capacity) return null;
    trips.push(places);
  }
  return trips;
}

// The `try` value of trips.
function writeTry(trips) {
  return trips.map((places) => places.join('.')).join(',');
}

// Where each person stands after the trips, and the boat.
function triedBanks(trips, count) {
  const across = new Array(count).fill(false);
  let boatAcross = false;
  for (const places of trips) {
    boatAcross = !boatAcross;
    for (const place of places) across[place - 1] = boatAcross;
  }
  return { across, boatAcross };
}

// The program's arguments, without its name, that check a plan of the
// group of `view` (fragment.js) in `format` (null for the text).
function checkArgs(view, format) {
  const args = ['--check'];
  if (format !== null) args.push(`--format=${format}`);
  if (format === 'svg' && view.axis === 'trips') args.push('--axis=trips');
  args.push(`--capacity=${view.capacity}`, '--', ...view.times);
  return args;
}

// The value of `key` in a fragment, as it stands, or null.
function fragmentValue(fragment, key) {
  for (const part of fragment.replace(/^#/, '').split('&')) {
    const equals = part.indexOf('=');
    if (equals >= 0 && part.slice(0, equals) === key) {
      return part.slice(equals + 1);
    }
  }
  return null;
}

// The section on the page.  `page` gives what page.js has: byId, element,
// runCalls(calls, cut, inputs), programWords(result), addNote(words) and
// relink(), which writes the link anew with tryFragmentPart() in it.
function makeTrySection(page) {
  const { byId, element } = page;
  const decoder = new TextDecoder();
  let view = null; // the group's view, as shown
  let people = [];
  let capacity = 0;
  let trips = [];
  const picked = new Set();
  let finished = false;
  let busy = false;

  const say = (words) => { byId('try-says').textContent = words; };
  const labels = (places) => places.length === 0 ? 'nobody'
    : places.map((place) => people[place - 1].label).join(', ');

  function personButton(place, onBoatsBank) {
    const pressed = picked.has(place);
    const button = element('button', { type: 'button',
      'aria-pressed': String(pressed), 'data-place': String(place) },
    people[place - 1].label);
    button.disabled = finished || busy || !onBoatsBank ||
      (!pressed && picked.size >= capacity);
    button.addEventListener('click', () => {
      if (picked.has(place)) picked.delete(place);
      else picked.add(place);
      render();
      byId('try-banks').querySelector(`[data-place="${place}"]`).focus();
    });
    return element('li', {}, button);
  }

  function bankList(id, heading, places, onBoatsBank, boatHere) {
    const list = element('ul', { class: 'try-people' },
      ...places.map((place) => personButton(place, onBoatsBank)));
    if (places.length === 0) list.append(element('li', {}, 'Nobody.'));
    return element('div', { class: 'try-bank', id },
      element('h3', {}, heading), boatHere
        ? element('p', { class: 'try-boat' }, 'The boat is here.') : '',
      list);
  }

  function render() {
    const { across, boatAcross } = triedBanks(trips, people.length);
    const places = people.map((_, k) => k + 1);
    byId('try-banks').replaceChildren(
      bankList('try-start', 'Start bank',
        places.filter((place) => !across[place - 1]), !boatAcross,
        !boatAcross),
      bankList('try-far', 'Far bank',
        places.filter((place) => across[place - 1]), boatAcross,
        boatAcross));
    const send = byId('try-send');
    send.textContent = finished ? 'Everybody is across'
      : boatAcross ? 'Send the boat back' : 'Send the boat across';
    send.disabled = finished || busy;
    byId('try-undo').disabled = trips.length === 0 || busy;
    byId('try-plan').textContent = trips.length === 0 ? 'No trips yet.'
      : tryPlanText(trips, people);
  }

  function showFault(words) {
    byId('try-fault-words').textContent = words;
    byId('try-fault').hidden = words === '';
  }

  function clearVerdict() {
    byId('try-verdict').hidden = true;
    byId('try-verdict-words').textContent = '';
    byId('try-picture').replaceChildren();
  }

  // The program's JSON verdict on the trips, or { refused } with its words
  // where it wrote none.
  async function judge() {
    const [result] = await page.runCalls([checkArgs(view, 'json')], -1,
      [tryPlanText(trips, people)]);
    const text = decoder.decode(result.stdout).trim();
    if (text === '') return { refused: page.programWords(result) };
    return JSON.parse(text);
  }

  // Shows the program's verdict on a whole crossing and its picture of the
  // plan above the shortest.
  async function finish() {
    const plan = tryPlanText(trips, people);
    const [words, picture] = await Promise.all([
      page.runCalls([checkArgs(view, null)], -1, [plan]),
      page.runCalls([checkArgs(view, 'svg')], -1, [plan])]);
    finished = true;
    const verdict = decoder.decode(words[0].stdout).trim();
    byId('try-verdict-words').textContent = verdict;
    const parsed = new DOMParser().parseFromString(
      decoder.decode(picture[0].stdout), 'image/svg+xml');
    if (parsed.querySelector('parsererror') === null &&
        picture[0].status === 0) {
      byId('try-picture').replaceChildren(
        document.importNode(parsed.documentElement, true));
    }
    byId('try-verdict').hidden = false;
    return verdict;
  }

  // Runs `work` with the controls held, then shows the banks anew.
  async function held(work) {
    busy = true;
    render();
    try {
      await work();
    } catch (error) {
      showFault(`The page could not check the plan: ${error.message}`);
    } finally {
      busy = false;
      render();
      page.relink();
      // Counts the checks done, for whoever waits on one.
      const section = byId('try');
      section.dataset.checked = String(Number(section.dataset.checked) + 1);
    }
  }

  function send() {
    if (busy || finished || view === null) return;
    const trip = [...picked].sort((a, b) => a - b);
    picked.clear();
    trips.push(trip);
    const k = trips.length;
    const way = k % 2 === 1 ? 'across' : 'back';
    held(async () => {
      const verdict = await judge();
      if (verdict.refused !== undefined || (verdict.valid === false &&
          verdict.fault !== 'left_behind')) {
        trips.pop();
        showFault(verdict.refused !== undefined ? verdict.refused
          : verdict.error);
        say(`Trip ${k} is undone: the program says ${verdict.refused ||
          verdict.error}`);
        return;
      }
      showFault('');
      if (verdict.valid) {
        say(`Trip ${k}, ${labels(trip)} ${way}. ${await finish()}`);
        return;
      }
      const { across } = triedBanks(trips, people.length);
      const left = people.map((_, j) => j + 1)
        .filter((place) => !across[place - 1]);
      say(`Trip ${k}, ${labels(trip)} ${way}. On the start bank: ` +
        `${labels(left)}.`);
    });
  }

  function undo() {
    if (busy || trips.length === 0) return;
    const k = trips.length;
    trips.pop();
    picked.clear();
    finished = false;
    clearVerdict();
    showFault('');
    say(`Trip ${k} is undone.`);
    render();
    page.relink();
  }

  // Takes the trips of a link's `try` value, where the program finds no
  // fault in them but that people are left behind; else the plan starts
  // empty, with a note.
  function restore(raw) {
    const refuse = (why) => page.addNote(`The link's try=${raw} cannot be ` +
      `used: ${why}the plan to try starts empty.`);
    const read = readTry(raw, people.length, capacity);
    if (read === null) {
      refuse('');
      return;
    }
    trips = read;
    if (trips.length === 0) return;
    held(async () => {
      const verdict = await judge();
      if (verdict.valid) {
        await finish();
      } else if (verdict.refused !== undefined ||
          verdict.fault !== 'left_behind') {
        trips = [];
        refuse(`${verdict.refused || verdict.error} So `);
      }
    });
  }

  return {
    // Shows the section for the group of `shownView`: a new group starts
    // an empty plan, or the plan of `raw`, a link's `try` value, where
    // given; the same group keeps the plan so far.
    groupShown(shownView, raw) {
      const same = view !== null && view.capacity === shownView.capacity &&
        view.times.join('\n') === shownView.times.join('\n');
      const axisChanged = view !== null && view.axis !== shownView.axis;
      view = { ...shownView, times: [...shownView.times] };
      byId('try').hidden = false;
      if (same && raw === null) {
        if (finished && axisChanged) held(finish);
        return;
      }
      people = tryPeople(view.times);
      capacity = Number(view.capacity.trim());
      trips = [];
      picked.clear();
      finished = false;
      clearVerdict();
      showFault('');
      say('');
      if (raw !== null) restore(raw);
      render();
      page.relink();
    },
    // The link's `try` part, or '' for an empty plan.
    fragmentPart() {
      return view === null || trips.length === 0 ? ''
        : `try=${writeTry(trips)}`;
    },
    wire() {
      byId('try-send').addEventListener('click', send);
      byId('try-undo').addEventListener('click', undo);
    },
  };
}

if (typeof module === 'object') {
  module.exports = {
    tryPeople, tryPlanText, readTry, writeTry, triedBanks, checkArgs,
    fragmentValue, makeTrySection,
  };
}
