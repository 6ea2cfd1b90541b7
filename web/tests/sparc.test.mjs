// SPDX-License-Identifier: GPL-3.0-or-later
// The page's SPARC view in headless chromium: fits run in a worker from its buttons give the
// native export tool's χ² for the same galaxy and halo profile, and a fit can be cancelled while
// the page goes on answering.
//   node --test web/tests/   with ROTATIONSKURVEN_HTML and ROTATIONSKURVEN_EXPORT set

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { openPage, sharedBrowser } from './browser.mjs';

const html = process.env.ROTATIONSKURVEN_HTML;
const exportTool = process.env.ROTATIONSKURVEN_EXPORT;
// The fits are the same code in both builds; only the last digits of their arithmetic may part.
const tolerance = 1e-6;

const fits = [
  { galaxy: 'NGC 2841', sparc: 'NGC2841', halo: 'nfw', button: 'DarkMatterFitButton', option: '--best-fit' },
  { galaxy: 'DDO 154', sparc: 'DDO154', halo: 'burkert', button: 'DarkMatterFitButton', option: '--best-fit' },
  { galaxy: 'DDO 154', sparc: 'DDO154', halo: 'burkert', button: 'SparcMondFitButton', option: '--mond-fit' },
];

const browser = sharedBrowser();

async function openSparc(galaxy, halo) {
  const page = await openPage(browser(), html, 'de', { width: 1400, height: 900 });
  await page.click('#SparcButton');
  await page.waitForFunction(() => (window.sparc?.redraws ?? 0) > 0);
  await page.type('#SearchField', galaxy);
  await page.waitForFunction(() => document.getElementById('GalaxyList').options.length === 1);
  await page.select('#GalaxyList', await page.$eval('#GalaxyList', (list) => list.options[0].value));
  const value = await page.$eval('#HaloChooser', (chooser, keyword) => [...chooser.options].find((o) => o.dataset.keyword === keyword).value, halo);
  await page.select('#HaloChooser', value);
  return page;
}

for (const f of fits) {
  test(`${f.galaxy}, ${f.halo}, ${f.button}`, async () => {
    const page = await openSparc(f.galaxy, f.halo);
    try {
      await page.click(`#${f.button}`);
      await page.waitForFunction(() => window.sparc.fitsDone > 0, { timeout: 60000 });
      const chi2 = await page.evaluate(() => window.sparc.lastFit.rows.chi2);
      const native = JSON.parse(
        execFileSync(exportTool, ['--sparc', f.sparc, '--halo', f.halo, f.option, '--json', '-'], { encoding: 'utf8' }),
      );
      const expected = f.option === '--mond-fit' ? native.mond_fit.chi2 : native.fit.chi2;
      assert.ok(Math.abs(chi2 - expected) <= tolerance * expected, `χ² ${chi2} against the native ${expected}`);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}

test('a fit cancelled while the sliders go on answering', async () => {
  const page = await openSparc('NGC 2841', 'einasto');
  try {
    await page.click('#FreeAlphaBox');
    await page.click('#DarkMatterFitButton');
    const before = await page.evaluate(() => window.sparc.redraws);
    await page.$eval('#upsilon_disk_slider', (slider) => {
      slider.value = '100';
      slider.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await page.waitForFunction((n) => window.sparc.redraws > n, {}, before);
    await page.click('#CancelFitButton');
    const status = await page.$eval('#FitStatus', (s) => s.textContent);
    assert.equal(status, 'Anpassung abgebrochen; die Regler sind unverändert.');
    assert.equal(await page.evaluate(() => window.sparc.fitsDone), 0);
    assert.equal(await page.$eval('#CancelFitButton', (b) => b.disabled), true);
  } finally {
    await page.close();
  }
});
