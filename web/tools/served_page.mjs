// Makes the served page quick to start: the page's modules and the
// Emscripten module joined into src/calculator.js (bundle.mjs), which
// index.html loads in place of src/main.js, and the style sheet written into
// index.html; what was joined or written in leaves the folder. Two requests
// before the page can start (the module and the WebAssembly) where there
// were sixteen, and no style sheet to wait for.
//
//   node served_page.mjs PAGE_DIR
import { readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { bundlePage, kModuleScript, withStyleSheetsInside } from './bundle.mjs';

const [pageDir] = process.argv.slice(2);
if (!pageDir) {
  console.error('usage: served_page.mjs PAGE_DIR');
  process.exit(2);
}

const srcDir = path.resolve(pageDir, 'src');
const indexFile = path.join(pageDir, 'index.html');
const kBundle = 'src/calculator.js';

const html = readFileSync(indexFile, 'utf8');
writeFileSync(path.join(pageDir, kBundle), bundlePage(pageDir, html));
writeFileSync(indexFile, withStyleSheetsInside(pageDir, html)
  .replace(kModuleScript, `<script type="module" src="${kBundle}"></script>`));
for (const name of readdirSync(srcDir)) {
  if (/\.(js|css)$/.test(name) && `src/${name}` !== kBundle) rmSync(path.join(srcDir, name));
}
