// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly core (web/Page.cpp) behind a small typed face: its functions take numbers and
// text and return text, the curves' pixels as integers.

import createCore from 'rotationskurven-core';

export class Core {
  private constructor(private readonly module: any) {}

  static async load(): Promise<Core> {
    return new Core(await createCore());
  }

  call(name: string, ...args: (string | number)[]): string {
    const types = args.map((a) => (typeof a === 'string' ? 'string' : 'number'));
    return this.module.UTF8ToString(this.module.ccall(name, 'number', types, args));
  }

  // rk_pixels: pairs of plot pixel index and 0xRRGGBB, valid until the next call.
  pixels(): Int32Array {
    const at = this.module.ccall('rk_pixels', 'number', [], []) >> 2;
    const heap: Int32Array = this.module.HEAP32;
    return heap.subarray(at + 1, at + 1 + 2 * heap[at]);
  }
}
