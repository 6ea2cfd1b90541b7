// SPDX-License-Identifier: GPL-3.0-or-later
// What the page takes from the desktop program's sources at build time: the classroom window's
// widgets, places and style sheet from ui/Unit1.ui, and every translation from the .ts files.

import { readFileSync } from 'node:fs';
import { elements, first, parseXml, text } from './xml.mjs';

// A property's value as the page needs it: a string, number, bool, rect or font.
function propertyValue(property) {
  const [value] = elements(property);
  switch (value.name) {
    case 'string':
      return { text: text(value), translated: value.attributes.notr !== 'true' };
    case 'number':
      return Number(text(value));
    case 'bool':
      return text(value) === 'true';
    case 'rect':
      return Object.fromEntries(elements(value).map((e) => [e.name, Number(text(e))]));
    case 'font':
      return Object.fromEntries(elements(value).map((e) => [e.name, text(e) === 'true' ? true : text(e)]));
    default:
      return text(value);
  }
}

function widget(element) {
  const properties = {};
  for (const p of elements(element, 'property')) properties[p.attributes.name] = propertyValue(p);
  const children = [];
  // Widgets of a layout (the window's background) come in <layout><item>.
  for (const child of elements(element)) {
    if (child.name === 'widget') children.push(widget(child));
    if (child.name === 'layout')
      for (const item of elements(child, 'item')) for (const w of elements(item, 'widget')) children.push(widget(w));
  }
  return { className: element.attributes.class, name: element.attributes.name, properties, children };
}

// The widget tree of a Designer file, its context (the form's class name) and its Tab order.
export function readUi(path) {
  const ui = first(parseXml(readFileSync(path, 'utf8')), 'ui');
  const tabstops = first(ui, 'tabstops');
  return {
    context: text(first(ui, 'class')),
    root: widget(first(ui, 'widget')),
    tabstops: tabstops ? elements(tabstops, 'tabstop').map(text) : [],
  };
}

// { context: { source: translation } }, a translation with plural forms an array of them.
export function readTranslations(path) {
  const ts = first(parseXml(readFileSync(path, 'utf8')), 'TS');
  const table = {};
  for (const context of elements(ts, 'context')) {
    const entries = (table[text(first(context, 'name'))] ??= {});
    for (const message of elements(context, 'message')) {
      const translation = first(message, 'translation');
      const forms = elements(translation, 'numerusform');
      const comment = first(message, 'comment');
      const key = text(first(message, 'source')) + (comment ? `\u0004${text(comment)}` : '');
      entries[key] = message.attributes.numerus === 'yes' ? forms.map(text) : text(translation);
    }
  }
  return { language: ts.attributes.language, table };
}
