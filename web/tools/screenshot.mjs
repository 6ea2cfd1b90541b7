// SPDX-License-Identifier: GPL-3.0-or-later
// The README's picture of the page: NGC 3198's isothermal example with the disk and halo curves,
// as docs/window.png shows the window, taken in headless chromium.
//   node web/tools/screenshot.mjs build-web/rotationskurven.html docs/web-page.png

import { launch, openPage } from '../tests/browser.mjs';

const [html, png] = process.argv.slice(2);
const browser = await launch();
try {
  const page = await openPage(browser, html, 'de');
  for (const id of ['Button3', 'CheckBox1']) {
    const painted = await page.evaluate(() => window.rotationskurven.paints);
    await page.click(`#${id}`);
    await page.waitForFunction((before) => window.rotationskurven.paints > before, {}, painted);
  }
  await page.screenshot({ path: png });
} finally {
  await browser.close();
}
