// The command lines that the page gives the program, and what the program
// offers, read from its own --help.  The page never plans or checks a group:
// it hands on what was typed, always after `--`, so that no TIME typed into
// the form can become an option.

// What only some versions of the program offer, and the words of its --help
// that show it does.  A control for one of these appears only where the
// help names it, so the page never passes an option that the program would
// refuse; a new option needs one line here and its control in page.html.
const optionalFeatures = [
  // a person given as NAME=TIME, which the help writes [NAME=]TIME
  { name: 'names', help: /NAME=\]?TIME/ },
  { name: 'explain', help: /--explain\b/ }, // the plan explained in words
  { name: 'axis', help: /--axis\b/ }, // --axis=trips, a trip-by-trip axis
  { name: 'csv', help: /\bcsv\b/ }, // --format=csv, the summary
];

// Which of optionalFeatures the program's --help text shows, by name.
function detectFeatures(helpText) {
  const features = {};
  for (const feature of optionalFeatures) {
    features[feature.name] = feature.help.test(helpText);
  }
  return features;
}

const planOptions = {
  greedy: [], shortest: ['--optimal'], both: ['--compare'],
};

// The program's arguments, without its name, for `state` (see fragment.js)
// in `format` ('json', 'svg', 'csv', or null for the plain text).  The time
// axis is the picture's only; the explanation is the text's, which the page
// shows, the picture's, which then carries the reasons as the text does,
// and the JSON's, which the plan downloaded then carries.  A CSV row has no
// room for reasons.
function programArgs(state, format) {
  const args = [...planOptions[state.plan]];
  if (format !== null) args.push(`--format=${format}`);
  if (format === 'svg' && state.axis === 'trips') args.push('--axis=trips');
  if (format !== 'csv' && state.explain) args.push('--explain');
  args.push(`--capacity=${state.capacity}`, '--', ...state.times);
  return args;
}

// A word as a POSIX shell reads it back unchanged.
function shellWord(word) {
  if (/^[A-Za-z0-9_@%+=:,./-]+$/.test(word)) return word;
  return `'${word.replace(/'/g, "'\\''")}'`;
}

// The command line that prints, in a terminal, the plan that the page shows.
function commandLine(state) {
  return ['river_crossing', ...programArgs(state, null)].map(shellWord)
    .join(' ');
}

// The TIMEs typed into the form: words between spaces or commas.
function splitTimes(text) {
  return text.split(/[\s,]+/).filter((word) => word !== '');
}

// The code point of the first control character in `text` (C0, TAB among
// them, DEL or C1), or -1.  An argument reaches the program as a C string,
// which a NUL would cut short, and none of these belongs in a group.
function controlCharacterIn(text) {
  for (const character of text) {
    const code = character.codePointAt(0);
    if (code < 0x20 || (code >= 0x7f && code <= 0x9f)) return code;
  }
  return -1;
}

// The form's fields as the page's words name them.
const fieldNames = { capacity: 'The capacity of the boat',
  times: 'The crossing times' };

// What keeps the text of `field` ('capacity' or 'times', as typed or as a
// link gave it) from being handed to the program, in words for a person,
// or null.  The program judges everything else, in its own words.
function fieldProblem(field, text) {
  const code = controlCharacterIn(text);
  if (code >= 0) {
    const hex = code.toString(16).toUpperCase().padStart(4, '0');
    return `${fieldNames[field]} ${field === 'times' ? 'hold' : 'holds'} ` +
      `a control character, U+${hex}, which cannot be given to the ` +
      'program: remove it to plan.';
  }
  if (field === 'capacity' && text.trim() === '') {
    return 'Type the boat\'s capacity.';
  }
  if (field === 'times' && splitTimes(text).length === 0) {
    return 'Type at least one crossing time.';
  }
  return null;
}

// `text` as a field shows it: each control character as a visible sign,
// C0's and DEL's from Unicode's control pictures, C1's as U+FFFD.
function visibleText(text) {
  let shown = '';
  for (const character of text) {
    const code = character.codePointAt(0);
    if (code < 0x20) shown += String.fromCodePoint(0x2400 + code);
    else if (code === 0x7f) shown += '\u2421';
    else if (code > 0x7f && code <= 0x9f) shown += '\ufffd';
    else shown += character;
  }
  return shown;
}

if (typeof module === 'object') {
  module.exports = {
    detectFeatures, programArgs, shellWord, commandLine, splitTimes,
    controlCharacterIn, fieldProblem, visibleText,
  };
}
