// Runs the pass timing program built for WebAssembly (build-wasm/pass_timing.js)
// in headless Chromium and prints its line, as the page's own engine runs
// the pass.
//   node pass_in_browser.mjs PATH/TO/pass_timing.js
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, serve } from '../tests/browser.mjs';

const dir = mkdtempSync(path.join(os.tmpdir(), 'pass-timing-'));
copyFileSync(process.argv[2], path.join(dir, 'pass_timing.js'));
writeFileSync(path.join(dir, 'index.html'),
  '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>pass timing</title></head>' +
  '<body><script src="pass_timing.js"></script></body></html>');

const server = await serve(dir);
const browser = await launch();
try {
  const page = await browser.newPage();
  const line = new Promise((resolve) => {
    page.on('console', (message) => {
      if (/ns per edit/.test(message.text())) resolve(message.text());
    });
  });
  await page.goto(`${server.url}index.html`);
  console.log(await line);
} finally {
  await browser.close();
  server.close();
  rmSync(dir, { recursive: true });
}
