// The URL fragment that holds a view of the page, a public interface:
//   capacity=C&times=T,T,...&plan=greedy|shortest|both&axis=clock|trips
//   &explain=1&step=K&present=1
// each value percent-encoded.  A view is the state
//   { capacity, times, plan, axis, explain, step, present }
// where `present` shows only the picture and the step, to a room.
// with the capacity and the times as typed (the program checks them).

const defaultView = Object.freeze({
  capacity: '2',
  times: Object.freeze(['1', '2', '5', '10']),
  plan: 'greedy',
  axis: 'clock',
  explain: false,
  step: 0,
  present: false,
});

const planWords = { greedy: 'the greedy plan', shortest: 'a shortest plan',
  both: 'both plans' };

// A percent-decoded value, or null where the encoding is broken.
function decodeValue(text) {
  try {
    return decodeURIComponent(text);
  } catch (error) {
    if (error instanceof URIError) return null;
    throw error;
  }
}

// Reads each key of the fragment; `features` (command.js) says which keys
// the program can honour.  Unknown keys are ignored, and a known key whose
// value cannot be used keeps its default, with a note that says so.
// Returns { view, notes }, the notes as sentences for a person.
function readFragment(fragment, features) {
  const view = { ...defaultView, times: [...defaultView.times] };
  const notes = [];
  const given = new Map();
  for (const part of fragment.replace(/^#/, '').split('&')) {
    if (part === '') continue;
    const equals = part.indexOf('=');
    const key = equals < 0 ? part : part.slice(0, equals);
    given.set(key, equals < 0 ? '' : part.slice(equals + 1));
  }
  const refuse = (key, raw, keeping) =>
    notes.push(`The link's ${key}=${raw} cannot be used: ${keeping}.`);

  if (given.has('capacity')) {
    const raw = given.get('capacity');
    const value = decodeValue(raw);
    if (value === null || value === '') {
      refuse('capacity', raw, `the capacity is ${defaultView.capacity}`);
    } else {
      view.capacity = value;
    }
  }
  if (given.has('times')) {
    const raw = given.get('times');
    const values = raw === '' ? [] : raw.split(',').map(decodeValue);
    if (values.length === 0 || values.includes(null)) {
      refuse('times', raw, `the times are ${defaultView.times.join(', ')}`);
    } else {
      view.times = values;
    }
  }
  if (given.has('plan')) {
    const raw = given.get('plan');
    if (Object.hasOwn(planWords, raw)) {
      view.plan = raw;
    } else {
      refuse('plan', raw, `showing ${planWords[defaultView.plan]}`);
    }
  }
  if (given.has('axis')) {
    const raw = given.get('axis');
    if (raw === 'clock' || (raw === 'trips' && features.axis)) {
      view.axis = raw;
    } else {
      refuse('axis', raw, raw === 'trips'
        ? 'this program draws the clock axis only'
        : 'the axis is the clock');
    }
  }
  if (given.has('explain')) {
    const raw = given.get('explain');
    if (raw === '0' || (raw === '1' && features.explain)) {
      view.explain = raw === '1';
    } else {
      refuse('explain', raw, raw === '1'
        ? 'this program gives no explanation'
        : 'no explanation is shown');
    }
  }
  if (given.has('present')) {
    const raw = given.get('present');
    if (raw === '0' || raw === '1') {
      view.present = raw === '1';
    } else {
      refuse('present', raw, 'the whole page is shown');
    }
  }
  if (given.has('step')) {
    const raw = given.get('step');
    if (/^[0-9]{1,6}$/.test(raw)) {
      view.step = Number(raw);
    } else {
      refuse('step', raw, 'showing the start, before the first trip');
    }
  }
  return { view, notes };
}

// The fragment, without its '#', that reads back as `view`.  The axis, the
// explanation and the room's view appear only when they differ from their
// defaults, so that a link made here works with a program that offers
// neither, and reads as it did before.
function writeFragment(view) {
  const parts = [
    `capacity=${encodeURIComponent(view.capacity)}`,
    `times=${view.times.map(encodeURIComponent).join(',')}`,
    `plan=${view.plan}`,
  ];
  if (view.axis !== defaultView.axis) parts.push(`axis=${view.axis}`);
  if (view.explain) parts.push('explain=1');
  parts.push(`step=${view.step}`);
  if (view.present) parts.push('present=1');
  return parts.join('&');
}

if (typeof module === 'object') {
  module.exports = { defaultView, readFragment, writeFragment };
}
