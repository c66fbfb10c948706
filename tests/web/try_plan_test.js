// The plan that a pupil tries on the page, without a browser: its link's
// `try` value read and written, and its lines as the program reads them,
// held to the native program's check of the same plan.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { tryPeople, tryPlanText, readTry, writeTry, triedBanks, checkArgs,
  fragmentValue } = require('../../web/try_plan.js');
const support = require('./support.js');

test('a try value reads back as it was written, and one that is broken or ' +
  'does not fit the group is refused', () => {
  // The value, a group of `count` people and a boat of `capacity`, and the
  // trips it holds, or null.
  const cases = [
    ['', 4, 2, []],
    ['1.2,1,3.4,2,1.2', 4, 2, [[1, 2], [1], [3, 4], [2], [1, 2]]],
    ['3', 3, 1, [[3]]],
    ['1.2.3', 4, 3, [[1, 2, 3]]],
    ['1.2.3', 4, 2, null], // more aboard than the boat holds
    ['1.5', 4, 2, null], // no fifth person
    ['1.1', 4, 2, null], // one person twice
    ['0', 4, 2, null],
    ['01', 4, 2, null],
    ['1,,2', 4, 2, null],
    ['1.', 4, 2, null],
    ['1,2,', 4, 2, null],
    ['-1', 4, 2, null],
    ['1.2;3', 4, 2, null],
    ['%31', 4, 2, null],
    ['1234567', 4, 2, null],
    [new Array(2001).fill('1').join(','), 1, 1, null],
  ];
  for (const [raw, count, capacity, trips] of cases) {
    assert.deepEqual(readTry(raw, count, capacity), trips, raw);
    if (trips !== null) assert.equal(writeTry(trips), raw);
  }
});

test('the fragment\'s try value is found among its keys', () => {
  const cases = [
    ['#capacity=2&times=1,2&try=1.2', '1.2'],
    ['capacity=2&try=&step=0', ''],
    ['#capacity=2&entry=1', null],
    ['#try', null],
    ['', null],
  ];
  for (const [fragment, value] of cases) {
    assert.equal(fragmentValue(fragment, 'try'), value, fragment);
  }
});

test('the page\'s lines of a tried plan are checked by the program as the ' +
  'page replays them', () => {
  // A group as the form holds it, and trips by place.
  const cases = [
    [{ capacity: '2', times: ['1', '2', '5', '10'] },
      [[1, 2], [1], [3, 4], [2], [1, 2]], 'A whole crossing in 17'],
    [{ capacity: '2', times: ['10', '5', '2', '1'] },
      [[3, 4], [4], [1, 2], [3], [3, 4]], 'A whole crossing in 17'],
    [{ capacity: '2', times: ['Ann=1', 'Bob=2', 'Cy=5'] },
      [[1, 3], [1], [1, 2]], 'A whole crossing in 8'],
    [{ capacity: '3', times: ['4', '4', '4', '4'] },
      [[1, 2, 3], [3], [3, 4]], 'A whole crossing in 12'],
    [{ capacity: '2', times: ['1', '2', '5', '10'] },
      [[1, 2], [2]], null],
  ];
  for (const [group, trips, verdict] of cases) {
    const people = tryPeople(group.times);
    const text = tryPlanText(trips, people);
    const run = support.runNative(checkArgs({ ...group, axis: 'clock' },
      'json'), text);
    const answer = JSON.parse(run.stdout.toString());
    const { across, boatAcross } = triedBanks(trips, group.times.length);
    assert.equal(boatAcross, trips.length % 2 === 1, text);
    if (verdict === null) {
      assert.equal(answer.fault, 'left_behind', text);
      const left = across.map((far, k) => far ? null : people[k].word)
        .filter((word) => word !== null).join(' ');
      assert.equal(answer.error,
        `the plan ends with ${left} on the start bank.`, text);
    } else {
      assert.equal(answer.valid, true, `${text}: ${answer.error}`);
      assert.ok(across.every((far) => far), text);
      const words = support.runNative(checkArgs(group, null), text);
      assert.ok(words.stdout.toString().startsWith(verdict), text);
    }
  }
});
