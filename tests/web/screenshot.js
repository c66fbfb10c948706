// Takes the README's screenshot of the page: both plans of the README's
// group, stepped to a middle trip, in Chromium at 1280 px wide.  Fails
// unless the screenshot shows the picture: each lane's rect must have the
// fill its class declares where it is sampled.  Fonts differ from machine
// to machine, so the bytes are not compared.
//
// Usage: node tests/web/screenshot.js PAGE OUTPUT.png
const fs = require('node:fs');
const path = require('node:path');

async function main(page, output) {
  process.env.RIVER_CROSSING_PAGE = path.resolve(page);
  const support = require('./support.js');
  const session = await support.startBrowser();
  try {
    const opened = await support.openPage(session,
      '#capacity=3&times=1,2,11,13,16&plan=both&step=2');
    const svgText = await opened.page.$eval('#picture svg',
      (svg) => svg.outerHTML);
    const { sampled, faults, png } =
      await support.samplePicture(opened.page, svgText);
    fs.writeFileSync(output, png);
    console.log(`${output}: ${sampled} rects sampled, ${faults.length} faulty`);
    for (const fault of faults) console.log(`  ${fault}`);
    return sampled > 0 && faults.length === 0 ? 0 : 1;
  } finally {
    await session.close();
  }
}

const [page, output] = process.argv.slice(2);
if (output === undefined) {
  console.error('usage: node tests/web/screenshot.js PAGE OUTPUT.png');
  process.exit(2);
}
main(page, output).then((status) => {
  process.exitCode = status;
}, (error) => {
  console.error(error);
  process.exitCode = 1;
});
