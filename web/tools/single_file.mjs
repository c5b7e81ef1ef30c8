// Makes the one-file page: index.html with its style sheets, pictures,
// modules and the WebAssembly (inside the module made with SINGLE_FILE)
// written into it, so that it opens from a file on any computer, offline.
//
//   node single_file.mjs PAGE_DIR SINGLE_FILE_CORE_JS OUTPUT_HTML
//
// The page's modules are joined by bundle.mjs.
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { bundlePage, kModuleScript, withStyleSheetsInside } from './bundle.mjs';

const [pageDir, singleCore, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: single_file.mjs PAGE_DIR SINGLE_FILE_CORE_JS OUTPUT_HTML');
  process.exit(2);
}

const read = (file) => readFileSync(file, 'utf8');
const dataUri = (file, type) => `data:${type};base64,${readFileSync(file).toString('base64')}`;

// The page imports the module that loads mic3201core.wasm; here the module
// with the WebAssembly inside takes its place.
const sourceOf = (file) => (path.basename(file) === 'mic3201core.js' ? read(singleCore) : read(file));

const html = read(path.join(pageDir, 'index.html'));
const code = bundlePage(pageDir, html, sourceOf).replaceAll('</script', '<\\/script');
// The served page loads the chart library when the chart first draws
// (src/chart.js); here it is inline, before the modules.
const chartLibrary = read(path.join(pageDir, 'lib/uPlot.iife.min.js')).replaceAll('</script', '<\\/script');
const chartStyle = read(path.join(pageDir, 'lib/uPlot.min.css'));

writeFileSync(output, withStyleSheetsInside(pageDir, html)
  .replace(/<link rel="(modulepreload|preload)"[^>]*>\n?/g, '')
  .replace(/href="icon.svg"/, `href="${dataUri(path.join(pageDir, 'icon.svg'), 'image/svg+xml')}"`)
  .replace(/data-picture="circuit.svg"/, `data-picture="${dataUri(path.join(pageDir, 'circuit.svg'), 'image/svg+xml')}"`)
  .replace(kModuleScript, () => `<style>\n${chartStyle}\n</style>\n<script>\n${chartLibrary}\n</script>\n<script type="module">\n${code}</script>`));
