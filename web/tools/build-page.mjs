// SPDX-License-Identifier: GPL-3.0-or-later
// Bundles the page into one HTML file that holds everything, the WebAssembly core among it, so
// that it opens from file://, and copies it into a folder for a web server:
//   node tools/build-page.mjs CORE_JS ASSETS_FOLDER OUT_FOLDER
// The window's widgets, places and style sheet come from ui/Unit1.ui, every text from the
// desktop's translations, the pictures and INFO texts from the native build (page-assets).

import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { readTranslations, readUi } from './sources.mjs';

const [coreJs, assetsFolder, out] = process.argv.slice(2).map((p) => resolve(p));
const web = dirname(dirname(fileURLToPath(import.meta.url)));
const root = dirname(web);

const layout = readUi(join(root, 'ui/Unit1.ui'));
const translations = {};
for (const file of readdirSync(join(root, 'translations')).filter((f) => f.endsWith('.ts'))) {
  const { language, table } = readTranslations(join(root, 'translations', file));
  translations[language] = table;
}
const assets = JSON.parse(readFileSync(join(assetsFolder, 'assets.json'), 'utf8'));
assets.files = {};
const types = { '.png': 'image/png', '.jpg': 'image/jpeg' };
for (const file of readdirSync(assetsFolder)) {
  const type = types[file.slice(file.lastIndexOf('.'))];
  if (type) assets.files[file] = `data:${type};base64,${readFileSync(join(assetsFolder, file)).toString('base64')}`;
}

// The window's style sheet is Qt's CSS: its type selectors become classes, and a check box's or
// radio button's rules go to the label that holds it and its text.
const boxed = new Set();
(function collect(w) {
  if (w.className === 'QRadioButton' || w.className === 'QCheckBox') boxed.add(w.name);
  w.children.forEach(collect);
})(layout.root);
const qtCss = layout.root.properties.layoutStyleSheet.text
  .replace(/\b(Q[A-Za-z]+)#/g, '.$1#')
  .replace(/(^|[\s,{}])(Q[A-Za-z]+)\b/g, '$1.$2')
  .replace(/#(\w+)/g, (whole, name) => (boxed.has(name) ? `#${name}-box` : whole));

// The window's extent: its parts and the margin left of and above them, as TForm1::Extent.
const placed = layout.root.children.map((w) => w.properties.geometry).filter(Boolean);
const width = Math.max(...placed.map((g) => g.x + g.width)) + Math.min(...placed.map((g) => g.x));
const height = Math.max(...placed.map((g) => g.y + g.height)) + Math.min(...placed.map((g) => g.y));
layout.root.properties.geometry = { x: 0, y: 0, width, height };

// The SPARC mass models, gzipped: the page unpacks them into the core's file system.
const sparcFolder = join(root, 'galaxies/data/sparc');
const sparcFiles = Object.fromEntries(
  readdirSync(sparcFolder)
    .filter((f) => f.endsWith('_rotmod.dat'))
    .sort()
    .map((f) => [f, readFileSync(join(sparcFolder, f), 'utf8')]),
);
const sparc = gzipSync(JSON.stringify(sparcFiles), { level: 9 }).toString('base64');

const pageData = { layout, translations, assets, sparc };
const bundle = await build({
  entryPoints: [join(web, 'src/main.ts')],
  bundle: true,
  minify: true,
  format: 'iife',
  target: 'es2022',
  write: false,
  logLevel: 'warning',
  alias: { 'rotationskurven-core': coreJs },
  // The core's glue reads files through these only when it runs in node.
  external: ['fs', 'path'],
  plugins: [
    {
      name: 'page-data',
      setup(b) {
        b.onResolve({ filter: /^page-data$/ }, () => ({ path: 'page-data', namespace: 'page-data' }));
        b.onLoad({ filter: /.*/, namespace: 'page-data' }, () => ({
          contents: Object.entries(pageData)
            .map(([k, v]) => `export const ${k} = ${JSON.stringify(v)};`)
            .join('\n'),
          loader: 'js',
        }));
      },
    },
  ],
});
const script = bundle.outputFiles[0].text.replaceAll('</script', '<\\/script');
const css =
  readFileSync(join(web, 'node_modules/uplot/dist/uPlot.min.css'), 'utf8') + readFileSync(join(web, 'src/page.css'), 'utf8') + qtCss;
const html = `<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Rotationskurven</title>
<style>${css}</style>
</head>
<body>
<div id="page"></div>
<script>${script}</script>
</body>
</html>
`;
mkdirSync(join(out, 'site'), { recursive: true });
writeFileSync(join(out, 'rotationskurven.html'), html);
copyFileSync(join(out, 'rotationskurven.html'), join(out, 'site/index.html'));
console.log(`rotationskurven.html: ${(html.length / 1024 / 1024).toFixed(2)} MB`);
