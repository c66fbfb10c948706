// What the page says about a plan in words, read from the program's JSON
// (one object of --format=json): who is aboard each trip and who stands on
// each bank after it.  Nothing here plans or checks; it replays the trips
// that the program wrote.

// A person as the picture's lanes name them: the place in the times, from
// 1, and the time, or the name where the program gives names.
function personLabel(plan, place) {
  if (Array.isArray(plan.names)) return plan.names[place - 1];
  return `${place}: ${plan.times[place - 1]}`;
}

// The labels of `places`, joined for a sentence or a table cell.
function peopleWords(plan, places) {
  return places.length === 0 ? 'nobody'
    : places.map((place) => personLabel(plan, place)).join(', ');
}

const directionWords = { go: '\u2192 go', return: '\u2190 return' };

// The cells of trip `k` (from 1) of the plan, as the page's table shows
// them: trip, direction, aboard, takes, clock.
function tripCells(plan, k) {
  const trip = plan.trips[k - 1];
  return [String(k), directionWords[trip.direction],
    peopleWords(plan, trip.people), String(trip.duration),
    String(trip.clock)];
}

// The trip of the plan that step `step` shows: the step itself, or the
// plan's last trip where it has fewer.
function tripAtStep(plan, step) {
  return Math.min(step, plan.trips.length);
}

// Who stands where after the plan's first `reached` trips:
// { start, far } as places in order, and whether the boat is across.
function banksAfter(plan, reached) {
  const across = new Array(plan.times.length).fill(false);
  let boatAcross = false;
  for (const trip of plan.trips.slice(0, reached)) {
    boatAcross = trip.direction === 'go';
    for (const place of trip.people) across[place - 1] = boatAcross;
  }
  const places = across.map((_, k) => k + 1);
  return {
    start: places.filter((place) => !across[place - 1]),
    far: places.filter((place) => across[place - 1]),
    boatAcross,
  };
}

// "Greedy plan" or "Shortest plan", from the JSON's "plan".
function planTitle(plan) {
  return `${plan.plan[0].toUpperCase()}${plan.plan.slice(1)} plan`;
}

// The plan's total in words, or the program's reason where there is none.
function totalWords(plan) {
  if (plan.total === null) return `${planTitle(plan)}: ${plan.reason}`;
  const trips = plan.trips.length === 1 ? '1 trip'
    : `${plan.trips.length} trips`;
  return `${planTitle(plan)}: total ${plan.total}, in ${trips}.`;
}

// The people of `places` as a sentence names them: "A", "A and B",
// "A, B and C".
function peopleSentence(plan, places) {
  const labels = places.map((place) => personLabel(plan, place));
  if (labels.length <= 1) return labels.join('');
  return `${labels.slice(0, -1).join(', ')} and ${labels[labels.length - 1]}`;
}

// What trip `k` (from 1) of the plan does, in a sentence.
function tripSentence(plan, k) {
  const trip = plan.trips[k - 1];
  const many = trip.people.length > 1;
  const verb = trip.direction === 'go' ? (many ? 'go across' : 'goes across')
    : (many ? 'come back' : 'comes back');
  return `${peopleSentence(plan, trip.people)} ${verb}, taking ` +
    `${trip.duration}; the clock is then at ${trip.clock}.`;
}

// What step `step` shows of the plan, in a sentence: the trip it reached
// and what that trip does.
function stepSentence(plan, step) {
  const count = plan.trips.length;
  if (count === 0) return `${planTitle(plan)}: no trips.`;
  const reached = tripAtStep(plan, step);
  if (reached === 0) {
    return `${planTitle(plan)}: before the first trip, everybody is on ` +
      'the start bank.';
  }
  const when = reached < step ? `ended with trip ${reached} of ${count}`
    : `trip ${reached} of ${count}`;
  return `${planTitle(plan)}, ${when}: ${tripSentence(plan, reached)}`;
}

// The plans in words, for those who cannot see the picture: each total and
// its first trips, up to `most` of them; the table holds them all.
function plansInWords(plans, most) {
  return plans.map((plan) => {
    const trips = plan.trips.slice(0, most).map((_, index) =>
      `Trip ${index + 1}: ${tripSentence(plan, index + 1)}`);
    if (plan.trips.length > most) {
      const more = plan.trips.length - most;
      const follow = more === 1 ? 'trip follows' : 'trips follow';
      trips.push(`${more} more ${follow}, in the table of trips.`);
    }
    return [totalWords(plan), ...trips].join(' ');
  }).join(' ');
}

if (typeof module === 'object') {
  module.exports = {
    personLabel, peopleWords, tripCells, tripAtStep, banksAfter, planTitle,
    totalWords, tripSentence, stepSentence, plansInWords,
  };
}
