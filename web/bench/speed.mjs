// The web page's speed and size figures, measured on this machine with
// headless Chromium (figures, not pass/fail):
// - cold load: navigation to a page that has answered a Tab (a pass ran),
//   beside an empty HTML page that answers a Tab; median of several runs,
//   each in a new renderer process with an empty cache (coldLoad);
// - what the page transfers, compressed with gzip -9;
// - the chart's recomputation after a pass: the core's 281 passes, and with
//   drawing; median over repeated passes.
// With MIC_WEB_BASE_DIR naming another build of the page (an earlier
// commit's), its cold load is measured too, interleaved with the others;
// MIC_WHERE=tab (or window) measures one of the two ways only.
//   node speed.mjs [RUNS]
import { mkdtempSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { kPageDir, launch, serve } from '../tests/browser.mjs';

const runs = Number(process.argv[2] ?? 11);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function filesUnder(dir) {
  return readdirSync(dir).flatMap((name) => {
    const file = path.join(dir, name);
    return statSync(file).isDirectory() ? filesUnder(file) : [file];
  });
}

// Tab in the first box: the page has answered once the address holds the
// design. The page tells this script when it is ready and when it has
// answered through a binding (no script of the driver's is injected into
// the page while it loads), and the answer counts in the first frame that
// shows it.
//
// Cold either way: a new renderer process (the locale's number formats,
// the fonts and the compiled code start from nothing) and an empty cache.
// In a new tab of the open browser, as a user opens the page; or in a new
// window of a new browser context, which also starts the browser's own
// window (its address bar's pages) on the same two processors.
async function coldLoad(browser, url, answered, where) {
  const context = where === 'window' ? await browser.createBrowserContext() : null;
  const page = await (context ?? browser).newPage();
  if (!context) await (await page.createCDPSession()).send('Network.clearBrowserCache');
  let signal;
  const next = () => new Promise((resolve) => { signal = resolve; });
  const ready = next();
  await page.exposeFunction('speedSignal', (what, ms) => signal([what, ms]));
  await page.evaluateOnNewDocument(`(() => {
    const [readyNow, doneNow] = [${answered.ready}, ${answered.done}];
    let wasReady = false;
    const check = () => {
      if (!wasReady && readyNow()) {
        wasReady = true;
        window.speedSignal('ready', performance.now());
      } else if (wasReady && doneNow()) {
        window.speedSignal('done', performance.now());
        return;
      }
      requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
  })();`);
  const navigation = page.goto(url);  // the page may answer before its load event
  await ready;
  const done = next();
  await page.keyboard.press('Tab');
  const [, ms] = await done;
  await navigation;
  await (context ?? page).close();
  return ms;
}

const emptyDir = mkdtempSync(path.join(os.tmpdir(), 'empty-page-'));
writeFileSync(path.join(emptyDir, 'index.html'),
  '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>empty</title></head>' +
  '<body><input id="a"><input id="b"><script>document.getElementById("a").focus();' +
  'document.getElementById("b").addEventListener("focus", () => { document.body.dataset.done = "1"; });' +
  '</script></body></html>');

const page = await serve(kPageDir);
const basePage = process.env.MIC_WEB_BASE_DIR ? await serve(path.resolve(process.env.MIC_WEB_BASE_DIR)) : null;
const empty = await serve(emptyDir);
const browser = await launch();
const calculatorAnswered = {
  ready: () => document.body?.dataset.ready === 'true',
  done: () => window.location.hash !== '',
};
try {
  for (const where of (process.env.MIC_WHERE ?? 'tab,window').split(',')) {
    const calculator = [];
    const base = [];
    const blank = [];
    for (let i = 0; i < runs; i++) {
      calculator.push(await coldLoad(browser, `${page.url}index.html`, calculatorAnswered, where));
      if (basePage) base.push(await coldLoad(browser, `${basePage.url}index.html`, calculatorAnswered, where));
      blank.push(await coldLoad(browser, `${empty.url}index.html`, {
        ready: () => document.readyState === 'complete',
        done: () => document.body.dataset.done === '1',
      }, where));
    }
    const ratio = (ms) => `${ms.toFixed(0)} ms (${(ms / median(blank)).toFixed(2)}×)`;
    console.log(`cold load to an answered Tab, in a new ${where}: page ${ratio(median(calculator))}, ` +
      (basePage ? `base page ${ratio(median(base))}, ` : '') +
      `empty page ${median(blank).toFixed(0)} ms (median of ${runs})`);
  }

  const transferred = filesUnder(kPageDir).filter((file) => !/mic3201calc\.html$|LICENSE$/.test(file));
  const gzipped = transferred.reduce((sum, file) => sum + gzipSync(readFileSync(file), { level: 9 }).length, 0);
  const raw = transferred.reduce((sum, file) => sum + statSync(file).size, 0);
  const single = readFileSync(path.join(kPageDir, 'mic3201calc.html'));
  console.log(`transferred: ${(raw / 1024).toFixed(1)} kB, gzip -9 ${(gzipped / 1024).toFixed(1)} kB ` +
    `(${transferred.length} files); one-file page ${(single.length / 1024).toFixed(1)} kB, ` +
    `gzip -9 ${(gzipSync(single, { level: 9 }).length / 1024).toFixed(1)} kB`);

  const tab = await browser.newPage();
  await tab.goto(`${page.url}index.html`);
  await tab.waitForSelector('body[data-ready="true"]');
  const sweeps = [];
  const totals = [];
  for (let i = 0; i < 41; i++) {
    await tab.keyboard.press('Enter');  // a pass in u_led, then the chart after the next frame
    await tab.waitForSelector('#sweep:not([aria-busy])');
    const [sweep, total] = await tab.$eval('#sweep', (s) => [Number(s.dataset.sweepMs), Number(s.dataset.recomputeMs)]);
    sweeps.push(sweep);
    totals.push(total);
  }
  console.log(`chart after a pass (281 designs): core ${median(sweeps).toFixed(2)} ms ` +
    `(${(median(sweeps) * 1000 / 281).toFixed(2)} µs a design), with drawing ${median(totals).toFixed(2)} ms`);
} finally {
  await browser.close();
  page.close();
  basePage?.close();
  empty.close();
}
