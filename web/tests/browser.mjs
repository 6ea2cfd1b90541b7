// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's chromium (or the one ROTATIONSKURVEN_CHROMIUM names, or the first on PATH), started
// headless with a fresh profile and without the background traffic a closed network refuses,
// driven through puppeteer-core. --no-sandbox only for root, where chromium needs it.

import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

function chromium() {
  if (process.env.ROTATIONSKURVEN_CHROMIUM) return process.env.ROTATIONSKURVEN_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const path = join(folder, name);
      try {
        accessSync(path, constants.X_OK);
        return path;
      } catch {}
    }
  }
  throw new Error('no chromium on PATH (or set ROTATIONSKURVEN_CHROMIUM)');
}

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'rotationskurven-chromium-'));
  const args = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium(), args, headless: true, userDataDir: profile });
  // The profile goes once chromium has ended, which close() waits for.
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  };
  return browser;
}

// The page from file://, in the language given, once its first chart is painted.
export async function openPage(browser, html, language = 'de', viewport = { width: 1033, height: 961 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  await page.goto(`${pathToFileURL(resolve(html)).href}?lang=${language}`);
  await page.waitForFunction(() => (window.rotationskurven?.paints ?? 0) > 0);
  page.errors = errors;
  return page;
}

// One browser for a test file's tests: started before the first, closed after the last.
export function sharedBrowser() {
  let browser;
  before(async () => {
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
  });
  return () => browser;
}

// Each action as a user makes it: a click on a control, a slider dragged to a position, keys
// pressed on a focused control.
export const click = (id) => ({ click: id });
export const drag = (id, value) => ({ drag: id, value });
export const keys = (id, ...pressed) => ({ focus: id, keys: pressed });

// One action on the classroom page, done once the chart it changes is painted again.
export async function act(page, action) {
  const painted = await page.evaluate(() => window.rotationskurven.paints);
  if (action.click) await page.click(`#${action.click}`);
  if (action.drag)
    await page.$eval(
      `#${action.drag}`,
      (slider, value) => {
        slider.value = String(value);
        slider.dispatchEvent(new Event('input', { bubbles: true }));
      },
      action.value,
    );
  if (action.focus) {
    await page.focus(`#${action.focus}`);
    for (const key of action.keys) await page.keyboard.press(key);
  }
  await page.waitForFunction((before) => window.rotationskurven.paints > before, {}, painted);
}
