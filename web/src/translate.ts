// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's translator for the page: the German source texts, or their translation from the .ts
// files, with %1 … and %n filled in as QString::arg and Qt's plural forms fill them.

export type Language = 'de' | 'en';
type Table = Record<string, Record<string, string | string[]>>;

export class Translator {
  language: Language = 'de';

  constructor(private readonly tables: Record<string, Table>) {}

  text(context: string, source: string, args: readonly string[] = [], n?: number): string {
    const entry = this.language === 'de' ? undefined : this.tables[this.language]?.[context]?.[source];
    let text = entry === undefined || entry === '' ? source : Array.isArray(entry) ? entry[n === 1 ? 0 : 1] : entry;
    if (n !== undefined) text = text.replaceAll('%n', String(n));
    return args.reduce((t, a, k) => t.replaceAll(`%${k + 1}`, a), text);
  }
}
