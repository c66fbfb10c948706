// The URL fragment, the page's public interface: what each link reads as,
// what the page writes back, and that the two agree.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { defaultView, readFragment, writeFragment } =
  require('../../web/fragment.js');

const limit = { timeout: 10000 };
const today = { names: false, explain: false, axis: false, csv: false };
const later = { names: true, explain: true, axis: true, csv: true };

test('each link reads as its view, with a note for each key that cannot ' +
  'be used', limit, () => {
  const base = { ...defaultView, times: [...defaultView.times] };
  // The link, what the program offers, the view's changes from the
  // defaults, and the keys that the notes name.
  const cases = [
    ['', today, {}, []],
    ['#capacity=3&times=1,2,11,13,16&plan=both&step=2', today,
      { capacity: '3', times: ['1', '2', '11', '13', '16'], plan: 'both',
        step: 2 }, []],
    ['#colour=red&plan=shortest&&lonely', today, { plan: 'shortest' }, []],
    ['#plan=greedy&plan=both', today, { plan: 'both' }, []],
    ['#times=Ann%3D1,%E4%B8%AD,-5,%20', today,
      { times: ['Ann=1', '\u4e2d', '-5', ' '] }, []],
    ['#times=1,%ZZ', today, {}, ['times=1,%ZZ']],
    ['#times=&capacity=', today, {}, ['capacity=', 'times=']],
    ['#plan=Both&step=-1', today, {}, ['plan=Both', 'step=-1']],
    ['#plan=constructor&step=1.5', today, {}, ['plan=constructor',
      'step=1.5']],
    ['#step=999999', today, { step: 999999 }, []],
    ['#step=1234567', today, {}, ['step=1234567']],
    ['#step=0000007', today, {}, ['step=0000007']],
    ['#step=007', today, { step: 7 }, []],
    ['#axis=trips&explain=1', today, {}, ['axis=trips', 'explain=1']],
    ['#axis=trips&explain=1', later, { axis: 'trips', explain: true }, []],
    ['#axis=clock&explain=0', today, {}, []],
    ['#axis=lanes&explain=true', later, {}, ['axis=lanes', 'explain=true']],
    ['#present=1&step=3', today, { present: true, step: 3 }, []],
    ['#present=0', today, {}, []],
    ['#present=yes&present=2', today, {}, ['present=2']],
  ];
  for (const [link, features, changes, named] of cases) {
    const { view, notes } = readFragment(link, features);
    assert.deepEqual(view, { ...base, ...changes }, link);
    assert.equal(notes.length, named.length, `${link}: ${notes.join(' | ')}`);
    named.forEach((key, k) => assert.ok(notes[k].includes(`${key} `),
      `${link}: ${notes[k]}`));
  }
});

test('what the page writes reads back as the same view', limit, () => {
  const views = [
    [{ ...defaultView }, 'capacity=2&times=1,2,5,10&plan=greedy&step=0'],
    [{ capacity: '3', times: ['1', '2', '11', '13', '16'], plan: 'both',
      axis: 'clock', explain: false, step: 2, present: false },
    'capacity=3&times=1,2,11,13,16&plan=both&step=2'],
    [{ capacity: '1 0', times: ['Ann=1', 'a,b', '%', '\u4e2d'],
      plan: 'shortest', axis: 'trips', explain: true, step: 7,
      present: true },
    'capacity=1%200&times=Ann%3D1,a%2Cb,%25,%E4%B8%AD&plan=shortest' +
      '&axis=trips&explain=1&step=7&present=1'],
  ];
  for (const [view, fragment] of views) {
    assert.equal(writeFragment(view), fragment);
    assert.deepEqual(readFragment(`#${fragment}`, later),
      { view: { ...view, times: [...view.times] }, notes: [] }, fragment);
  }
});
