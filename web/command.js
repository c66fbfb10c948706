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
// shows, and the JSON's, which the plan downloaded then carries.  The
// picture keeps the view the page steps through, and a CSV row has no room
// for reasons.
function programArgs(state, format) {
  const args = [...planOptions[state.plan]];
  if (format !== null) args.push(`--format=${format}`);
  if (format === 'svg' && state.axis === 'trips') args.push('--axis=trips');
  if ((format === null || format === 'json') && state.explain) {
    args.push('--explain');
  }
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

// The fields of the form as the page names them to a person, with the
// verb that follows.
const fieldWords = {
  capacity: 'The capacity of the boat holds', times: 'The crossing times hold',
};

// What is wrong with each field's text, `texts` as { capacity, times }:
// an argument reaches the program as a C string, which a NUL would cut
// short, and no other control character (C0, TAB among them, DEL or C1)
// is meant in a capacity or a time either.  Returns { field, words } for
// each field that holds one, in the form's order, and [] where none does.
function fieldFaults(texts) {
  const faults = [];
  for (const field of Object.keys(fieldWords)) {
    const found = /[\u0000-\u001f\u007f-\u009f]/.exec(texts[field]);
    if (found === null) continue;
    const code = found[0].charCodeAt(0).toString(16).toUpperCase()
      .padStart(4, '0');
    faults.push({ field, words: `${fieldWords[field]} a control ` +
      `character, U+${code}, which the program cannot be given: delete ` +
      'it, and nothing is planned until then.' });
  }
  return faults;
}

if (typeof module === 'object') {
  module.exports = {
    detectFeatures, programArgs, shellWord, commandLine, splitTimes,
    fieldFaults,
  };
}
