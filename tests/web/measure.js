// Measures how the page answers while it plans a large group: the longest
// task of the main thread (Chromium's long-task entries) while 1,000
// people are planned both ways, and how long a step takes from the key
// press to the next paint (Chromium's event timing).  It prints the
// figures and judges nothing, since a machine's load moves them; the
// page's tests hold the structure that keeps them low instead.
//
// Usage: node tests/web/measure.js PAGE [PEOPLE]
const path = require('node:path');

async function main(page, people) {
  process.env.RIVER_CROSSING_PAGE = path.resolve(page);
  const support = require('./support.js');
  const session = await support.startBrowser();
  try {
    const times = Array.from({ length: people }, (_, k) => k + 1).join(',');
    const opened = await support.openPage(session,
      `#capacity=2&times=${times}&plan=both`, {}, () => {
        window.longTasks = [];
        window.keyEvents = [];
        new PerformanceObserver((list) => {
          for (const entry of list.getEntries()) {
            window.longTasks.push(entry.duration);
          }
        }).observe({ type: 'longtask', buffered: true });
        new PerformanceObserver((list) => {
          for (const entry of list.getEntries()) {
            if (entry.name === 'keydown') window.keyEvents.push(entry.duration);
          }
        }).observe({ type: 'event', durationThreshold: 16, buffered: true });
      });
    const { page: tab } = opened;
    // A second plan of the same size, asked for from the form, as a
    // person re-plans.
    const before = await support.shownCount(tab);
    await tab.click('input[name="plan"][value="shortest"]');
    await support.waitShown(tab, before);
    await tab.focus('#picture');
    const presses = 60;
    const stepTimes = [];
    for (let k = 0; k < presses; k++) {
      const took = await tab.evaluate(() => new Promise((resolve) => {
        const start = performance.now();
        document.getElementById('picture').dispatchEvent(new KeyboardEvent(
          'keydown', { key: 'ArrowRight', bubbles: true }));
        requestAnimationFrame(() => setTimeout(() =>
          resolve(performance.now() - start), 0));
      }));
      stepTimes.push(took);
    }
    for (let k = 0; k < 20; k++) await tab.keyboard.press('ArrowLeft');
    await new Promise((resolve) => setTimeout(resolve, 500));
    const { longTasks, keyEvents } = await tab.evaluate(() => ({
      longTasks: window.longTasks, keyEvents: window.keyEvents }));
    const most = (values) => (values.length === 0 ? 0
      : Math.max(...values)).toFixed(1);
    const sorted = [...stepTimes].sort((a, b) => a - b);
    console.log(`${people} people, planned both ways and then a shortest ` +
      `plan: ${longTasks.length} long tasks, the longest ${most(longTasks)} ms`);
    console.log(`a step, key press to the next frame, over ${presses}: ` +
      `median ${sorted[presses >> 1].toFixed(1)} ms, ` +
      `longest ${most(stepTimes)} ms`);
    console.log(`key presses of 16 ms or more by event timing: ` +
      `${keyEvents.length}, the longest ${most(keyEvents)} ms`);
    return 0;
  } finally {
    await session.close();
  }
}

const [page, people = '1000'] = process.argv.slice(2);
if (page === undefined) {
  console.error('usage: node tests/web/measure.js PAGE [PEOPLE]');
  process.exit(2);
}
main(page, Number(people)).then((status) => {
  process.exitCode = status;
}, (error) => {
  console.error(error);
  process.exitCode = 1;
});
