// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly core (web/Page.cpp, web/SparcPage.cpp) behind a small typed face: its
// functions take numbers and text and return text, the curves' pixels as integers. Each core
// gets the SPARC files, which the page carries gzipped, in its file system.

import createCore from 'rotationskurven-core';
import { sparc } from 'page-data';
import type { Translator } from './translate';

const sparcFolder = '/sparc';

async function sparcFiles(): Promise<Record<string, string>> {
  const packed = Uint8Array.from(atob(sparc), (c) => c.charCodeAt(0));
  const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
  return JSON.parse(await new Response(stream).text());
}

export class Core {
  private constructor(private readonly module: any) {}

  static async load(): Promise<Core> {
    const [module, files] = await Promise.all([createCore(), sparcFiles()]);
    module.FS.mkdir(sparcFolder);
    for (const [name, text] of Object.entries(files)) module.FS.writeFile(`${sparcFolder}/${name}`, text);
    const core = new Core(module);
    module.ccall('rk_sparc_folder', null, ['string'], [sparcFolder]);
    return core;
  }

  call(name: string, ...args: (string | number)[]): string {
    const types = args.map((a) => (typeof a === 'string' ? 'string' : 'number'));
    return this.module.UTF8ToString(this.module.ccall(name, 'number', types, args));
  }

  // The words the core asks for as it lays out the window's texts (rk_readout, rk_fit_texts).
  useTranslator(tr: Translator): void {
    this.module.translate = (context: string, source: string, count: number) =>
      tr.text(context, source, [], count < 0 ? undefined : count);
  }

  // rk_pixels: pairs of plot pixel index and 0xRRGGBB, valid until the next call.
  pixels(): Int32Array {
    const at = this.module.ccall('rk_pixels', 'number', [], []) >> 2;
    const heap: Int32Array = this.module.HEAP32;
    return heap.subarray(at + 1, at + 1 + 2 * heap[at]);
  }
}
