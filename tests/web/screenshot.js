// Takes the README's screenshot of the page: both plans of the README's
// group, stepped to a middle trip, in Chromium at 1280 by 800.  Fails
// unless the screenshot shows the picture: each lane's rect must have the
// fill its class declares where it is sampled.  Fonts differ from machine
// to machine, so the bytes are not compared.
//
// Given a FOLDER too, it also writes there the views that a class meets,
// to be looked at: a phone (360 by 800), a laptop (1280 by 800) and a
// projector (1920 by 1080), the picture shown to a room, a dark room's
// page, and a print on
// A4 (as a PDF, and as its screen's image).
//
// Usage: node tests/web/screenshot.js PAGE OUTPUT.png [FOLDER]
const fs = require('node:fs');
const path = require('node:path');

// The views written to a folder: a file's name, the link, the window.
const views = [
  ['phone-360x800', '&step=2', { width: 360, height: 800 }],
  ['laptop-1280x800', '&step=2', { width: 1280, height: 800 }],
  ['projector-1920x1080', '&step=2', { width: 1920, height: 1080 }],
  ['room-1280x800', '&step=2&present=1', { width: 1280, height: 800 }],
  ['dark-1280x800', '&step=2', { width: 1280, height: 800 }, 'dark'],
];
const group = '#capacity=3&times=1,2,11,13,16&plan=both';

async function writeViews(support, session, folder) {
  fs.mkdirSync(folder, { recursive: true });
  for (const [name, link, window, scheme = 'light'] of views) {
    const opened = await support.openPage(session, `${group}${link}`, window);
    await opened.page.emulateMediaFeatures([
      { name: 'prefers-color-scheme', value: scheme }]);
    const file = path.join(folder, `${name}.png`);
    fs.writeFileSync(file, await opened.page.screenshot());
    console.log(file);
    await opened.page.close();
  }
  const opened = await support.openPage(session,
    `${group}&explain=1&step=2`, { width: 794, height: 1123 });
  await opened.page.emulateMediaType('print');
  const pdf = path.join(folder, 'print-A4.pdf');
  fs.writeFileSync(pdf, await opened.page.pdf({ format: 'A4' }));
  const png = path.join(folder, 'print-A4.png');
  fs.writeFileSync(png, await opened.page.screenshot({ fullPage: true }));
  console.log(`${pdf}\n${png}`);
  await opened.page.close();
}

async function main(page, output, folder) {
  process.env.RIVER_CROSSING_PAGE = path.resolve(page);
  const support = require('./support.js');
  const session = await support.startBrowser();
  try {
    const opened = await support.openPage(session,
      '#capacity=3&times=1,2,11,13,16&plan=both&step=2',
      { width: 1280, height: 800 });
    const svgText = await opened.page.$eval('#picture svg',
      (svg) => svg.outerHTML);
    const { sampled, faults, png } =
      await support.samplePicture(opened.page, svgText);
    fs.writeFileSync(output, png);
    console.log(`${output}: ${sampled} rects sampled, ${faults.length} faulty`);
    for (const fault of faults) console.log(`  ${fault}`);
    if (folder !== undefined) await writeViews(support, session, folder);
    return sampled > 0 && faults.length === 0 ? 0 : 1;
  } finally {
    await session.close();
  }
}

const [page, output, folder] = process.argv.slice(2);
if (output === undefined) {
  console.error('usage: node tests/web/screenshot.js PAGE OUTPUT.png ' +
    '[FOLDER]');
  process.exit(2);
}
main(page, output, folder).then((status) => {
  process.exitCode = status;
}, (error) => {
  console.error(error);
  process.exitCode = 1;
});
