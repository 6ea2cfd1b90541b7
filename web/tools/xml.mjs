// SPDX-License-Identifier: GPL-3.0-or-later
// Enough XML for Qt Designer's .ui and Qt Linguist's .ts files: elements with attributes, text,
// comments, the declaration and a DOCTYPE; no CDATA, no entities beyond the predefined and
// numeric ones.

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

function decode(text) {
  return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
    if (name[0] === '#')
      return String.fromCodePoint(name[1] === 'x' ? parseInt(name.slice(2), 16) : parseInt(name.slice(1), 10));
    if (!(name in entities)) throw new Error(`unknown entity ${whole}`);
    return entities[name];
  });
}

// { name, attributes, children: [element | string] }
export function parseXml(source) {
  const root = { name: '#document', attributes: {}, children: [] };
  const open = [root];
  const tag = /<!--[\s\S]*?-->|<\?[\s\S]*?\?>|<!DOCTYPE[^>]*>|<(\/?)([A-Za-z_][\w.-]*)((?:\s+[\w:.-]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(\/?)>/g;
  let at = 0;
  for (let m; (m = tag.exec(source)) !== null; ) {
    if (m.index > at) open.at(-1).children.push(decode(source.slice(at, m.index)));
    at = tag.lastIndex;
    if (!m[2]) continue;
    if (m[1]) {
      const closed = open.pop();
      if (closed.name !== m[2]) throw new Error(`</${m[2]}> closes <${closed.name}>`);
      continue;
    }
    const attributes = {};
    for (const a of m[3].matchAll(/([\w:.-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g)) attributes[a[1]] = decode(a[2] ?? a[3]);
    const element = { name: m[2], attributes, children: [] };
    open.at(-1).children.push(element);
    if (!m[4]) open.push(element);
  }
  if (open.length !== 1) throw new Error(`<${open.at(-1).name}> is not closed`);
  return root;
}

export const elements = (node, name) => node.children.filter((c) => typeof c !== 'string' && (!name || c.name === name));
export const first = (node, name) => elements(node, name)[0];
export const text = (node) => (node ? node.children.map((c) => (typeof c === 'string' ? c : text(c))).join('') : '');
