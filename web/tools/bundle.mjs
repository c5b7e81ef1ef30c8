// Joins the page's modules into one, each module a function scope that
// returns its exports, every module after those it imports. The rule fits
// how the page's modules are written: `import { a, b } from './x.js';` or
// `import x from './x.js';` on one line, and `export` before a top-level
// function or const; of the vendor modules (the Emscripten module) only
// `export default x;` or `export { x as default };` counts.
//
// Both pages the build makes (served_page.mjs, single_file.mjs) start from
// index.html: its module script names the first module, and its style
// sheets go inside it.
import { readFileSync } from 'node:fs';
import path from 'node:path';

const importLine = /^import\s+(?:(\w+)|\{([^}]*)\})\s+from\s+'([^']+)';\s*$/;
const exportDecl = /^export\s+((?:async\s+)?function\*?\s+(\w+)|const\s+(\w+)|let\s+(\w+)|class\s+(\w+))/;

// entry: the first module; ownDir: the page's own modules (others are
// vendor modules); sourceOf(file): a module's text, where the caller may
// put one module in another's place.
function bundleModules(entry, ownDir, sourceOf = (file) => readFileSync(file, 'utf8')) {
  const modules = new Map();  // absolute path -> id
  const finished = [];
  let next = 0;

  function bundle(file) {
    if (modules.has(file)) return modules.get(file);
    const id = `__module${next++}`;
    modules.set(file, id);
    const exported = [];
    const lines = [];
    const vendor = path.basename(file) === 'mic3201core.js' || !file.startsWith(ownDir);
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
    finished.push(`const ${id} = (() => {\n${lines.join('\n')}\nreturn { ${exported.join(', ')} };\n})();\n`);
    return id;
  }

  bundle(path.resolve(entry));
  return finished.join('\n');
}

// index.html's module script; its src names the page's first module.
export const kModuleScript = /<script type="module" src="([^"]+)"><\/script>/;

// The page's modules joined, from the module index.html names; the page's
// own modules are those under src/.
export function bundlePage(pageDir, html, sourceOf) {
  const entry = html.match(kModuleScript);
  if (!entry) throw new Error('index.html has no module script');
  return bundleModules(path.resolve(pageDir, entry[1]), path.resolve(pageDir, 'src'), sourceOf);
}

// The page with each style sheet it links written inside it.
export function withStyleSheetsInside(pageDir, html) {
  return html.replace(/<link rel="stylesheet" href="([^"]+)">/g,
    (_, href) => `<style>\n${readFileSync(path.join(pageDir, href), 'utf8')}\n</style>`);
}
