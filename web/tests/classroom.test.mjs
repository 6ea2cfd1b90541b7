// SPDX-License-Identifier: GPL-3.0-or-later
// The page from file:// in headless chromium, driven through the element ids of the classroom
// window, against the native export tool for the same setting: the eight texts, the bars, the
// gas row, the notices, both χ² lines and every pixel of the chart.
//   node --test web/tests/   with ROTATIONSKURVEN_HTML and ROTATIONSKURVEN_EXPORT set

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { act, click, drag, keys, openPage, sharedBrowser } from './browser.mjs';

const html = process.env.ROTATIONSKURVEN_HTML;
const exportTool = process.env.ROTATIONSKURVEN_EXPORT;


// NGC 3198's start preset, where the page opens: 138, 39, -1000, 105. `fitted`: the parameters
// a fit has set, which the χ² lines count while its sliders stand (χ²/(N − k)).
const cases = [
  { name: 'opened', language: 'de', actions: [], options: ['--galaxy', '3198'] },
  {
    name: 'NGC 6503, NFW example, components',
    language: 'de',
    actions: [click('RadioButton7'), click('Button6'), click('CheckBox1')],
    options: ['--galaxy', '6503', '--preset', 'nfw', '--components'],
  },
  {
    name: 'NGC 2403, isothermal example, masses',
    language: 'de',
    actions: [click('RadioButton8'), click('Button3'), click('RadioButton3')],
    options: ['--galaxy', '2403', '--preset', 'isothermal', '--mode', 'mass'],
  },
  {
    name: 'NGC 2903 with gas and MOND',
    language: 'de',
    actions: [click('RadioButton9'), click('GasCheckBox'), click('MondCheckBox'), click('Button3'), click('CheckBox1')],
    options: ['--galaxy', '2903', '--preset', 'isothermal', '--gas', '--mond', '--components'],
  },
  {
    name: 'sliders where the disk and halo cannot be computed',
    language: 'de',
    actions: [drag('ScrollBar2', -240), drag('ScrollBar3', 400), drag('ScrollBar4', -500), click('CheckBox1')],
    options: ['--galaxy', '3198', '--positions', '138,-240,400,-500', '--components'],
  },
  {
    name: 'NFW with a negative halo scale',
    language: 'de',
    actions: [click('RadioButton5'), drag('ScrollBar3', 100), drag('ScrollBar4', -300)],
    options: ['--galaxy', '3198', '--positions', '138,39,100,-300', '--halo', 'nfw'],
  },
  {
    name: 'best fit with the gas',
    language: 'de',
    actions: [click('GasCheckBox'), click('BestFitButton'), click('CheckBox1')],
    options: ['--galaxy', '3198', '--gas', '--best-fit', '--components'],
    fitted: { total: 4 },
  },
  {
    name: 'best fit, then MOND fit',
    language: 'de',
    actions: [click('RadioButton8'), click('RadioButton5'), click('BestFitButton'), click('MondFitButton')],
    options: ['--galaxy', '2403', '--halo', 'nfw', '--best-fit', '--mond-fit'],
    fitted: { total: 4, mond: 2 },
  },
  {
    name: 'switched to English, NFW example',
    language: 'de',
    actions: [click('LanguageButton'), click('Button6'), click('CheckBox1')],
    options: ['--galaxy', '3198', '--preset', 'nfw', '--components', '--lang', 'en'],
  },
  {
    name: 'English, keyboard on the sliders',
    language: 'en',
    actions: [click('RadioButton7'), keys('ScrollBar1', 'PageUp', 'ArrowLeft', 'ArrowLeft'), keys('ScrollBar3', 'PageUp')],
    options: ['--galaxy', '6503', '--positions', '168,-65,-995,-121', '--lang', 'en'],
  },
];

const browser = sharedBrowser();

function native(options, separator) {
  const run = (...more) =>
    execFileSync(exportTool, [...options, '--decimal-separator', separator, ...more], { encoding: 'utf8' });
  const png = execFileSync(exportTool, [...options, '--decimal-separator', separator, '--png', '/dev/stdout']);
  return { json: JSON.parse(run('--json', '-')), summary: run(), png: `data:image/png;base64,${png.toString('base64')}` };
}

for (const c of cases) {
  test(c.name, async () => {
    const page = await openPage(browser(), html, c.language);
    try {
      for (const action of c.actions) await act(page, action);
      const separator = await page.evaluate(() => window.rotationskurven.separator);
      const expected = native(c.options, separator);
      const shown = await page.evaluate(() => {
        const value = (id) => document.getElementById(id).value;
        const text = (id) => document.getElementById(id).textContent;
        const width = (id) => parseInt(document.getElementById(id).style.width, 10);
        const visible = (id) => !document.getElementById(id).hidden;
        return {
          positions: ['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'ScrollBar4'].map((id) => Number(value(id))),
          texts: Object.fromEntries(['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'Edit8'].map((id) => [id, value(id)])),
          bars: { Shape1: width('Shape1'), Shape2: width('Shape2') },
          gas: visible('GasShareEdit') ? { mass: text('GasMassLabel'), share: value('GasShareEdit'), bar: width('GasBar') } : null,
          notices: visible('NoticeLabel') ? text('NoticeLabel').split('\n') : [],
          fit: text('FitQualityLabel'),
          mond: text('MondFitLabel'),
        };
      });
      assert.deepEqual(shown.positions, expected.json.positions);
      assert.deepEqual(shown.texts, expected.json.texts);
      assert.deepEqual(shown.bars, expected.json.bars);
      assert.equal(shown.gas?.share, expected.json.gas?.share);
      assert.equal(shown.gas?.bar, expected.json.gas?.bar);
      if (shown.gas) assert.ok(shown.gas.mass.startsWith(expected.json.gas.mass), shown.gas.mass);
      assert.deepEqual(shown.notices, expected.json.notices);
      // χ²/(N − k) to two decimals, a dash where the curve cannot be computed; N in the words
      // of the summary's own line.
      const line = (fit, k) => {
        const name = k ? `χ²/(N−${k}) = ` : 'χ²/N = ';
        if (!fit) return `${name}–`;
        const points = expected.summary.match(new RegExp(`\\(${fit.points} [^)]*\\)`))[0];
        return `${name}${(fit.chi2 / (fit.points - k)).toFixed(2).replace('.', separator)} ${points}`;
      };
      assert.equal(shown.fit, line(expected.json.fit, c.fitted?.total ?? 0));
      const mondShown = c.options.includes('--mond') || c.options.includes('--mond-fit');
      assert.equal(shown.mond, mondShown ? line(expected.json.mond_fit, c.fitted?.mond ?? 0) : '');
      const differences = await page.evaluate(async (png) => {
        const picture = new Image();
        picture.src = png;
        await picture.decode();
        const canvas = document.createElement('canvas');
        canvas.width = 626;
        canvas.height = 474;
        const context = canvas.getContext('2d');
        context.drawImage(picture, -61, -12);
        const want = context.getImageData(0, 0, 626, 474).data;
        const have = document.getElementById('PaintBox1').getContext('2d').getImageData(0, 0, 626, 474).data;
        const wrong = [];
        for (let k = 0; k < want.length; k += 4) {
          if (want[k] !== have[k] || want[k + 1] !== have[k + 1] || want[k + 2] !== have[k + 2])
            wrong.push([(k / 4) % 626, Math.floor(k / 4 / 626)]);
        }
        return { count: wrong.length, first: wrong.slice(0, 5) };
      }, expected.png);
      assert.deepEqual(differences, { count: 0, first: [] });
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}
