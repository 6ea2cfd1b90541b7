// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the page in headless chromium (figures, not tests): the load from file:// to
// the first chart, a slider step from the input event to the painted chart, "Beste Anpassung",
// a SPARC fit in the worker, and the size of the file.
//   node web/bench/page-bench.mjs build-web/rotationskurven.html [RUNS]

import { statSync } from 'node:fs';
import { launch, openPage } from '../tests/browser.mjs';

const [html, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const high = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length * 0.95)];
const ms = (x) => `${x.toFixed(x < 10 ? 2 : 0)} ms`;

const browser = await launch();
const results = { load: [], step: [], stepPainted: [], bestFit: [], sparcFit: [] };
try {
  for (let run = 0; run < runs; ++run) {
    const page = await openPage(browser, html, 'de', { width: 1400, height: 1000 });
    results.load.push(await page.evaluate(() => window.rotationskurven.firstChartAt));
    // 200 steps of ScrollBar3 back and forth, each from its input event to the chart painted
    // (the handler's own time), and whether the next frame shows it: the frame that follows an
    // input comes at the display's next beat, up to 16.7 ms later, whatever the work.
    const steps = await page.evaluate(async () => {
      const slider = document.getElementById('ScrollBar3');
      document.getElementById('CheckBox1').click();
      const handled = [];
      const shown = [];
      for (let k = 0; k < 200; ++k) {
        slider.value = String(-500 + (k % 50) * 20);
        const start = performance.now();
        slider.dispatchEvent(new Event('input', { bubbles: true }));
        handled.push(performance.now() - start);
        await new Promise(requestAnimationFrame);
        shown.push(performance.now() - start);
      }
      return { handled, shown };
    });
    results.step.push(...steps.handled);
    results.stepPainted.push(...steps.shown);
    results.bestFit.push(
      await page.evaluate(() => {
        const start = performance.now();
        document.getElementById('BestFitButton').click();
        return performance.now() - start;
      }),
    );
    await page.click('#SparcButton');
    await page.waitForFunction(() => (window.sparc?.redraws ?? 0) > 0);
    await page.type('#SearchField', 'NGC 3198');
    await page.waitForFunction(() => document.getElementById('GalaxyList').options.length === 1);
    await page.select('#GalaxyList', await page.$eval('#GalaxyList', (l) => l.options[0].value));
    results.sparcFit.push(
      await page.evaluate(async () => {
        const start = performance.now();
        document.getElementById('DarkMatterFitButton').click();
        await new Promise((resolve) => {
          const check = () => (window.sparc.fitsDone > 0 ? resolve() : setTimeout(check, 1));
          check();
        });
        return performance.now() - start;
      }),
    );
    await page.close();
  }
} finally {
  await browser.close();
}
console.log(`| What | Median | 95 % / worst | Goal |`);
console.log(`|---|---|---|---|`);
console.log(`| load from file:// to the first chart (${runs} loads) | ${ms(median(results.load))} | ${ms(Math.max(...results.load))} | ≤ 1 s |`);
console.log(`| slider step, input to chart painted (${results.step.length} steps) | ${ms(median(results.step))} | ${ms(high(results.step))} | ≤ 16 ms |`);
const frame = 1000 / 60;
const nextFrame = results.stepPainted.filter((t) => t <= 1.5 * frame).length;
console.log(`| slider steps shown in the frame after their input | ${nextFrame} of ${results.stepPainted.length} | | every one |`);
console.log(`| "Beste Anpassung", NGC 3198 isothermal (${runs}) | ${ms(median(results.bestFit))} | ${ms(Math.max(...results.bestFit))} | ≤ 0.5 s |`);
console.log(`| SPARC fit in the worker, NGC 3198 pseudo-isothermal, incl. the worker's start (${runs}) | ${ms(median(results.sparcFit))} | ${ms(Math.max(...results.sparcFit))} | |`);
console.log(`| rotationskurven.html | ${(statSync(html).size / 1024 / 1024).toFixed(2)} MB | | ≤ 2 MB |`);
