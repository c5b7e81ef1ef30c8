// Makes the two pages from the page's folder as the build laid it out
// (index.html, src/ with the modules and the Emscripten module beside its
// WebAssembly, lib/ with the chart library, the pictures), with esbuild:
// - the served page: the modules and the Emscripten module joined and
//   minified into src/calculator.js, which index.html loads in place of
//   src/main.js, the Monte Carlo worker's into src/monte_carlo_worker.js
//   (loaded at the first run), and the style sheet minified into index.html.
//   Two requests before the page can start (the module and the
//   WebAssembly), and no style sheet to wait for. What was joined or
//   written in leaves the folder;
// - the one-file page: index.html with its style sheets, pictures, the
//   chart library, the same joined modules, the worker's script (a script
//   element that is not run; the page makes the worker from its text) and
//   the WebAssembly written into it, so that it opens from a file on any
//   computer, offline. The WebAssembly is there once: the page compiles it
//   and hands the worker the compiled module.
//
//   node build_page.mjs PAGE_DIR
import { readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import * as esbuild from 'esbuild';

const [pageDir] = process.argv.slice(2);
if (!pageDir) {
  console.error('usage: build_page.mjs PAGE_DIR');
  process.exit(2);
}

const kModuleScript = /<script type="module" src="([^"]+)"><\/script>/;
const kBundle = 'src/calculator.js';
const kWorker = 'src/monte_carlo_worker.js';
const read = (file) => readFileSync(file, 'utf8');
const dataUri = (file, type) => `data:${type};base64,${readFileSync(file).toString('base64')}`;
// Inside a script element nothing may close it early.
const inScript = (code) => code.replaceAll('</script', '<\\/script');

const indexFile = path.join(pageDir, 'index.html');
const html = read(indexFile);
const entry = html.match(kModuleScript);
if (!entry) throw new Error('index.html has no module script');

// A module and what it imports joined into one, the browsers of the last
// years its target: a module for the page; for the worker a classic script,
// which a page opened from a file may make a worker of (from a Blob URL,
// where Chromium refuses a module), its own address the script's.
async function bundled(entryPoint, { classic = false } = {}) {
  const result = await esbuild.build({
    entryPoints: [path.join(pageDir, entryPoint)],
    bundle: true,
    minify: true,
    format: classic ? 'iife' : 'esm',
    define: classic ? { 'import.meta.url': 'self.location.href' } : {},
    target: ['es2022'],
    write: false,
    legalComments: 'none',
    logLevel: 'warning',
  });
  return result.outputFiles[0].text;
}

async function minifiedCss(file) {
  return (await esbuild.transform(read(file), { loader: 'css', minify: true })).code;
}

// The page with each style sheet it links written inside it, minified.
async function withStyleSheetsInside(page) {
  const sheets = [...page.matchAll(/<link rel="stylesheet" href="([^"]+)">/g)];
  let result = page;
  for (const [link, href] of sheets) {
    result = result.replace(link, `<style>${await minifiedCss(path.join(pageDir, href))}</style>`);
  }
  return result;
}

const styled = await withStyleSheetsInside(html);

const pageCode = await bundled(entry[1]);
const workerCode = await bundled(kWorker, { classic: true });

// The one-file page. The served page loads the chart library when the chart
// first draws (src/chart.js); here it is inline, before the modules.
const chartLibrary = read(path.join(pageDir, 'lib/uPlot.iife.min.js'));
const chartStyle = await minifiedCss(path.join(pageDir, 'lib/uPlot.min.css'));
const wasm = readFileSync(path.join(pageDir, 'src/mic3201core.wasm')).toString('base64');
// The page's head compiles the WebAssembly as the served page's does
// (src/core.js instantiates it); here from the text inside the page.
const compileInside = '<script id="core-compile">(() => {\n'
  + `const text = atob('${wasm}');\n`
  + 'const bytes = new Uint8Array(text.length);\n'
  + 'for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);\n'
  + 'self.micCoreCompiled = WebAssembly.compile(bytes);\n'
  + '})();</script>\n';
writeFileSync(path.join(pageDir, 'mic3201calc.html'), styled
  .replace(/<link rel="(modulepreload|preload)"[^>]*>\n?/g, '')
  .replace(/<!-- The WebAssembly downloads[\s\S]*?<script id="core-compile">[^<]*<\/script>\n/, () => compileInside)
  .replace(/href="icon.svg"/, () => `href="${dataUri(path.join(pageDir, 'icon.svg'), 'image/svg+xml')}"`)
  .replace(/data-picture="circuit.svg"/,
    () => `data-picture="${dataUri(path.join(pageDir, 'circuit.svg'), 'image/svg+xml')}"`)
  .replace(kModuleScript, () => `<style>${chartStyle}</style>\n<script>\n${inScript(chartLibrary)}\n</script>\n`
    + `<script type="text/plain" id="monte-carlo-worker">\n${inScript(workerCode)}</script>\n`
    + `<script type="module">\n${inScript(pageCode)}</script>`));

// The served page.
const srcDir = path.join(pageDir, 'src');
writeFileSync(path.join(pageDir, kBundle), pageCode);
writeFileSync(path.join(pageDir, kWorker), workerCode);
writeFileSync(indexFile, styled.replace(kModuleScript, `<script type="module" src="${kBundle}"></script>`));
for (const name of readdirSync(srcDir)) {
  if (/\.(js|css)$/.test(name) && ![kBundle, kWorker].includes(`src/${name}`)) rmSync(path.join(srcDir, name));
}
