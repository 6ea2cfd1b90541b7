// SPDX-License-Identifier: GPL-3.0-or-later
// The page: loads the core, builds the classroom window and scales it to the browser window.

import { Classroom } from './classroom';
import { Core } from './core';
import type { Language } from './translate';

declare global {
  interface Window {
    rotationskurven?: Classroom;
  }
}

async function main(): Promise<void> {
  const host = document.getElementById('page')!;
  const wanted = new URLSearchParams(location.search).get('lang') ?? navigator.language.slice(0, 2);
  const language: Language = wanted === 'en' ? 'en' : 'de';
  const classroom = new Classroom(await Core.load(), host, language);
  const form = host.firstElementChild as HTMLElement;
  const fit = () => {
    const scale = Math.min(innerWidth / form.offsetWidth, innerHeight / form.offsetHeight);
    form.style.transform = `scale(${scale})`;
  };
  addEventListener('resize', fit);
  fit();
  await classroom.start();
  window.rotationskurven = classroom;
}

main();
