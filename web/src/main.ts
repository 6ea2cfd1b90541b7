// SPDX-License-Identifier: GPL-3.0-or-later
// The page: loads the core, builds the classroom window, scales it to the browser window, and
// opens the SPARC view on demand. The same script runs the SPARC fits in a worker.

import { Classroom } from './classroom';
import { Core } from './core';
import { runFitWorker, SparcView } from './sparc';
import type { Language } from './translate';

declare global {
  interface Window {
    rotationskurven?: Classroom;
    sparc?: SparcView;
  }
}

async function main(workerSource: string): Promise<void> {
  const host = document.getElementById('page')!;
  const wanted = new URLSearchParams(location.search).get('lang') ?? navigator.language.slice(0, 2);
  const language: Language = wanted === 'en' ? 'en' : 'de';
  const core = await Core.load();
  const classroom = new Classroom(core, host, language);
  const form = host.firstElementChild as HTMLElement;
  const fit = () => {
    const scale = Math.min(innerWidth / form.offsetWidth, innerHeight / form.offsetHeight);
    form.style.transform = `scale(${scale})`;
  };
  addEventListener('resize', fit);
  fit();
  classroom.onSparc = () => {
    window.sparc ??= new SparcView(core, classroom.tr, workerSource);
    window.sparc.open();
  };
  classroom.onLanguage = () => window.sparc?.retranslate();
  await classroom.start();
  window.rotationskurven = classroom;
}

if (typeof document === 'undefined') {
  runFitWorker(Core.load);
} else {
  // The worker runs this very script, from a copy of its text.
  const script = document.currentScript?.textContent ?? '';
  main(URL.createObjectURL(new Blob([script], { type: 'text/javascript' })));
}
