// SPDX-License-Identifier: GPL-3.0-or-later
// The page against the desktop window itself (page-expected drives it offscreen with the same
// actions): the read-out under the pointer, every tool tip, the SPARC view's count of its
// acceleration relation; and the SPARC view's pictures as files.
//   node --test web/tests/   with ROTATIONSKURVEN_HTML and ROTATIONSKURVEN_EXPECTED set

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { act, click, drag, openPage, sharedBrowser } from './browser.mjs';

const html = process.env.ROTATIONSKURVEN_HTML;
const expectedTool = process.env.ROTATIONSKURVEN_EXPECTED;

const browser = sharedBrowser();

// What the desktop window shows after the same actions (and a hover at a plot pixel).
function desktop(language, separator, actions, hover) {
  const args = actions.map((a) => (a.click ? `click:${a.click}` : `slide:${a.drag}=${a.value}`));
  if (hover) args.push(`hover:${hover.join(',')}`);
  const output = execFileSync(expectedTool, [language, separator, ...args], {
    encoding: 'utf8',
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
  });
  return JSON.parse(output);
}

async function classroom(language, actions) {
  const page = await openPage(browser(), html, language);
  for (const action of actions) await act(page, action);
  return page;
}

// Plot pixels: at 2.05 kpc (column 41) row 210 lies on NGC 3198's third observed point.
const readOuts = [
  { name: 'the disk alone', language: 'de', actions: [click('Button1')], hover: [300, 200] },
  { name: 'on an observed point', language: 'de', actions: [click('Button1')], hover: [41, 210] },
  { name: 'components, English', language: 'en', actions: [click('Button3'), click('CheckBox1')], hover: [420, 120] },
  {
    name: 'gas and MOND',
    language: 'de',
    actions: [click('RadioButton9'), click('GasCheckBox'), click('MondCheckBox'), click('Button3'), click('CheckBox1')],
    hover: [150, 300],
  },
  { name: 'masses', language: 'de', actions: [click('Button6'), click('RadioButton3')], hover: [500, 400] },
  { name: 'the chart cleared', language: 'de', actions: [click('Button1'), click('Button4')], hover: [41, 210] },
  { name: 'a slider moved, at the edge', language: 'de', actions: [click('Button1'), drag('ScrollBar1', 250)], hover: [600, 20] },
];

for (const c of readOuts) {
  test(`read-out: ${c.name}`, async () => {
    const page = await classroom(c.language, c.actions);
    try {
      const separator = await page.evaluate(() => window.rotationskurven.separator);
      const expected = desktop(c.language, separator, c.actions, c.hover);
      const box = await page.$eval('#PaintBox1', (p) => {
        const r = p.getBoundingClientRect();
        return { left: r.left, top: r.top, xScale: r.width / p.width, yScale: r.height / p.height };
      });
      await page.mouse.move(box.left + (c.hover[0] + 0.5) * box.xScale, box.top + (c.hover[1] + 0.5) * box.yScale);
      await page.waitForFunction(() => !document.getElementById('ReadOutLabel').hidden);
      // The words and the curves' colours, as the rich text gives them.
      const shown = await page.evaluate((desktopHtml) => {
        const seen = (root) => ({
          text: root.textContent,
          colours: [...root.querySelectorAll('span[style]')].map((s) => s.style.color),
        });
        const desktopShows = seen(new DOMParser().parseFromString(desktopHtml, 'text/html').body);
        return { page: seen(document.getElementById('ReadOutLabel')), desktop: desktopShows };
      }, expected.readOut);
      assert.deepEqual(shown.page, shown.desktop);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}

// The tool tips as plain text, the galaxy buttons' with the decimal separator and distance.
for (const c of [
  { language: 'de', actions: [] },
  { language: 'en', actions: [click('RadioButton8')] },
]) {
  test(`tool tips in ${c.language}`, async () => {
    const page = await classroom(c.language, c.actions);
    try {
      const separator = await page.evaluate(() => window.rotationskurven.separator);
      const expected = desktop(c.language, separator, c.actions).toolTips;
      const compared = await page.evaluate((tips) => {
        const plain = (h) => new DOMParser().parseFromString(h, 'text/html').body.textContent;
        const out = { missing: [], differing: [], equal: 0 };
        for (const [name, tip] of Object.entries(tips)) {
          const element = document.getElementById(`${name}-box`) ?? document.getElementById(name);
          if (!element) out.missing.push(name);
          else if (element.title !== plain(tip)) out.differing.push([name, element.title, plain(tip)]);
          else ++out.equal;
        }
        return out;
      }, expected);
      assert.deepEqual(compared.missing, []);
      assert.deepEqual(compared.differing, []);
      assert.ok(compared.equal > 0);
    } finally {
      await page.close();
    }
  });
}

async function openSparc(language) {
  const page = await openPage(browser(), html, language, { width: 1400, height: 900 });
  await page.click('#SparcButton');
  await page.waitForFunction(() => (window.sparc?.redraws ?? 0) > 0);
  return page;
}

for (const language of ['de', 'en']) {
  test(`relation tab's count in ${language}`, async () => {
    const page = await openSparc(language);
    try {
      await page.click('#RelationTab');
      await page.waitForFunction(() => document.getElementById('RelationCount').textContent !== '');
      const separator = await page.evaluate(() => window.rotationskurven.separator);
      const expected = desktop(language, separator, [click('SparcButton')]).relationCount;
      assert.equal(await page.$eval('#RelationCount', (e) => e.textContent), expected);
      assert.ok(await page.$eval('#RelationPlot canvas', (c) => c.width > 0));
    } finally {
      await page.close();
    }
  });
}

// The finished download of that ending in the folder (chromium writes it under another name
// until it is done).
async function downloaded(folder, ending) {
  for (;;) {
    const name = readdirSync(folder).find((n) => n.endsWith(ending));
    if (name) return readFileSync(join(folder, name));
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// A picture saved from the view: a file of its kind, of the plot shown. The PNG has the plot's
// canvas's size; the SVG parses, and names the galaxy with its curves as lines.
const pictures = [
  {
    button: 'SavePngButton',
    ending: '.png',
    check: async (page, bytes) => {
      assert.ok(bytes.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])));
      const size = await page.$eval('#RotationPlot canvas', (c) => [c.width, c.height]);
      assert.deepEqual([bytes.readUInt32BE(16), bytes.readUInt32BE(20)], size);
    },
  },
  {
    button: 'SaveSvgButton',
    ending: '.svg',
    check: async (page, bytes) => {
      const parsed = await page.evaluate((text) => {
        const svg = new DOMParser().parseFromString(text, 'image/svg+xml');
        return {
          error: svg.querySelector('parsererror') !== null,
          root: svg.documentElement.localName,
          title: svg.querySelector('text')?.textContent,
          lines: svg.querySelectorAll('polyline').length,
          points: svg.querySelectorAll('circle').length,
        };
      }, bytes.toString('utf8'));
      const galaxy = await page.$eval('#GalaxyList', (list) => list.selectedOptions[0].textContent.split('   ')[0]);
      assert.deepEqual({ error: parsed.error, root: parsed.root, title: parsed.title }, { error: false, root: 'svg', title: galaxy });
      assert.ok(parsed.lines > 0 && parsed.points > 0, JSON.stringify(parsed));
    },
  },
];

for (const p of pictures) {
  test(`${p.button} writes the plot as a file`, async () => {
    const folder = mkdtempSync(join(tmpdir(), 'rotationskurven-download-'));
    const page = await openSparc('de');
    try {
      const session = await page.createCDPSession();
      await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
      await page.click(`#${p.button}`);
      await p.check(page, await downloaded(folder, p.ending));
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
      rmSync(folder, { recursive: true, force: true });
    }
  });
}
