// Makes the one-file page: index.html with its style sheets, pictures,
// modules and the WebAssembly (inside the module made with SINGLE_FILE)
// written into it, so that it opens from a file on any computer, offline.
//
//   node single_file.mjs PAGE_DIR SINGLE_FILE_CORE_JS OUTPUT_HTML
//
// The page's modules are bundled by a small rule that fits how they are
// written: `import { a, b } from './x.js';` or `import x from './x.js';`
// on one line, and `export` before a top-level function or const; of the
// vendor modules (uPlot, the Emscripten module) only `export default x;` or
// `export { x as default };` counts.
// Each module becomes a function scope returning its exports.
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [pageDir, singleCore, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: single_file.mjs PAGE_DIR SINGLE_FILE_CORE_JS OUTPUT_HTML');
  process.exit(2);
}

const read = (file) => readFileSync(file, 'utf8');
const dataUri = (file, type) => `data:${type};base64,${readFileSync(file).toString('base64')}`;

const importLine = /^import\s+(?:(\w+)|\{([^}]*)\})\s+from\s+'([^']+)';\s*$/;
const exportDecl = /^export\s+((?:async\s+)?function\*?\s+(\w+)|const\s+(\w+)|let\s+(\w+)|class\s+(\w+))/;

const modules = new Map();  // absolute path -> id
const finished = [];  // module code, each after the modules it imports
let next = 0;

function sourceOf(file) {
  // The page imports the module that loads mic3201core.wasm; here the
  // module with the WebAssembly inside takes its place.
  return path.basename(file) === 'mic3201core.js' ? read(singleCore) : read(file);
}

function bundle(file) {
  if (modules.has(file)) return modules.get(file);
  const id = `__module${next++}`;
  modules.set(file, id);
  const exported = [];
  const lines = [];
  const vendor = path.basename(file) === 'mic3201core.js' || !file.startsWith(path.resolve(pageDir, 'src'));
  for (const line of sourceOf(file).split('\n')) {
    const imp = line.match(importLine);
    if (imp) {
      const dependency = bundle(path.resolve(path.dirname(file), imp[3]));
      if (imp[1]) lines.push(`const ${imp[1]} = ${dependency}.default;`);
      else lines.push(`const { ${imp[2].trim()} } = ${dependency};`);
      continue;
    }
    if (/^\s*import\s/.test(line)) throw new Error(`${file}: an import this bundler does not know: ${line}`);
    const def = line.match(/^export\s+default\s+(\w+);\s*$/) ??
      line.match(/^export\s+\{\s*(\w+)\s+as\s+default\s*\};\s*$/);
    if (def) {
      exported.push(`default: ${def[1]}`);
      continue;
    }
    // A vendor module is taken whole but for its default export: an
    // `export` in one of its comments stays as it is.
    const decl = vendor ? null : line.match(exportDecl);
    if (decl) {
      exported.push(decl[2] ?? decl[3] ?? decl[4] ?? decl[5]);
      lines.push(line.replace(/^export\s+/, ''));
      continue;
    }
    if (!vendor && /^export\s/.test(line)) throw new Error(`${file}: an export this bundler does not know: ${line}`);
    lines.push(line);
  }
  const code = `const ${id} = (() => {\n${lines.join('\n')}\nreturn { ${exported.join(', ')} };\n})();\n`;
  finished.push(code);
  return id;
}

let html = read(path.join(pageDir, 'index.html'));
const scriptTag = /<script type="module" src="([^"]+)"><\/script>/;
const entry = html.match(scriptTag);
if (!entry) throw new Error('index.html has no module script');
bundle(path.resolve(pageDir, entry[1]));
const code = finished.join('\n').replaceAll('</script', '<\\/script');

html = html
  .replace(/<link rel="(modulepreload|preload)"[^>]*>\n?/g, '')
  .replace(/<script defer src="([^"]+)"><\/script>/g,
    (_, src) => `<script>\n${read(path.join(pageDir, src)).replaceAll('</script', '<\\/script')}\n</script>`)
  .replace(/<link rel="stylesheet" href="([^"]+)">/g,
    (_, href) => `<style>\n${read(path.join(pageDir, href))}\n</style>`)
  .replace(/href="icon.svg"/, `href="${dataUri(path.join(pageDir, 'icon.svg'), 'image/svg+xml')}"`)
  .replace(/data-picture="circuit.svg"/, `data-picture="${dataUri(path.join(pageDir, 'circuit.svg'), 'image/svg+xml')}"`)
  .replace(scriptTag, () => `<script type="module">\n${code}</script>`);
writeFileSync(output, html);
