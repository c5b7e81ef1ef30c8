// Makes the two pages from the page's folder as the build laid it out
// (index.html, src/ with the modules and the Emscripten module, lib/ with
// the chart library, the pictures), with esbuild:
// - the one-file page: index.html with its style sheets, pictures, the
//   chart library, the modules and the WebAssembly (inside the module made
//   with SINGLE_FILE) written into it, so that it opens from a file on any
//   computer, offline;
// - the served page: the modules and the Emscripten module joined and
//   minified into src/calculator.js, which index.html loads in place of
//   src/main.js, and the style sheet minified into index.html. Two requests
//   before the page can start (the module and the WebAssembly), and no
//   style sheet to wait for. What was joined or written in leaves the folder.
//
//   node build_page.mjs PAGE_DIR SINGLE_FILE_CORE_JS
import { readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import * as esbuild from 'esbuild';

const [pageDir, singleCore] = process.argv.slice(2);
if (!singleCore) {
  console.error('usage: build_page.mjs PAGE_DIR SINGLE_FILE_CORE_JS');
  process.exit(2);
}

const kModuleScript = /<script type="module" src="([^"]+)"><\/script>/;
const kBundle = 'src/calculator.js';
const read = (file) => readFileSync(file, 'utf8');
const dataUri = (file, type) => `data:${type};base64,${readFileSync(file).toString('base64')}`;
// Inside a script element nothing may close it early.
const inScript = (code) => code.replaceAll('</script', '<\\/script');

const indexFile = path.join(pageDir, 'index.html');
const html = read(indexFile);
const entry = html.match(kModuleScript);
if (!entry) throw new Error('index.html has no module script');

// The page's modules joined into one, the browsers of the last years its
// target; `coreModule` takes the place of src/mic3201core.js.
async function bundled(coreModule) {
  const replaceCore = {
    name: 'core-module',
    setup(build) {
      build.onResolve({ filter: /(^|\/)mic3201core\.js$/ }, () => ({ path: path.resolve(coreModule) }));
    },
  };
  const result = await esbuild.build({
    entryPoints: [path.join(pageDir, entry[1])],
    bundle: true,
    minify: true,
    format: 'esm',
    target: ['es2022'],
    write: false,
    legalComments: 'none',
    logLevel: 'error',
    plugins: [replaceCore],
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

// The one-file page. The served page loads the chart library when the chart
// first draws (src/chart.js); here it is inline, before the modules.
const singleCode = await bundled(singleCore);
const chartLibrary = read(path.join(pageDir, 'lib/uPlot.iife.min.js'));
const chartStyle = await minifiedCss(path.join(pageDir, 'lib/uPlot.min.css'));
writeFileSync(path.join(pageDir, 'mic3201calc.html'), styled
  .replace(/<link rel="(modulepreload|preload)"[^>]*>\n?/g, '')
  // The WebAssembly is inside: nothing to fetch and compile early.
  .replace(/<!-- The WebAssembly downloads[\s\S]*?<script id="core-compile">[^<]*<\/script>\n/, '')
  .replace(/href="icon.svg"/, () => `href="${dataUri(path.join(pageDir, 'icon.svg'), 'image/svg+xml')}"`)
  .replace(/data-picture="circuit.svg"/,
    () => `data-picture="${dataUri(path.join(pageDir, 'circuit.svg'), 'image/svg+xml')}"`)
  .replace(kModuleScript, () => `<style>${chartStyle}</style>\n<script>\n${inScript(chartLibrary)}\n</script>\n` +
    `<script type="module">\n${inScript(singleCode)}</script>`));

// The served page.
const srcDir = path.join(pageDir, 'src');
writeFileSync(path.join(pageDir, kBundle), await bundled(path.join(srcDir, 'mic3201core.js')));
writeFileSync(indexFile, styled.replace(kModuleScript, `<script type="module" src="${kBundle}"></script>`));
for (const name of readdirSync(srcDir)) {
  if (/\.(js|css)$/.test(name) && `src/${name}` !== kBundle) rmSync(path.join(srcDir, name));
}
