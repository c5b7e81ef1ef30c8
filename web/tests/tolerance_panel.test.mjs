// The tolerance panel: its worst case and its Monte Carlo against
// mic3201calc-cli's json for the same design, spreads and seed, on the
// panel's worker and on the page's thread where no worker can be made; the
// spreads in the link; Cancel, with the window answering during a large
// run; and the printed report with spreads, still one page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { kFirefox, kPageDir, openPage, servedChromium } from './browser.mjs';
import { readPage, settle, typeOver } from './page_driver.mjs';

const kCli = process.env.MIC_CLI;
const skip = !kCli && 'MIC_CLI names no mic3201calc-cli';

// The README's worked example: three white LEDs at 350 mA from 12 V ±10 %.
const kBoxes = { u_led: '9.60', i_led: '0.350', u_in: '12.00', r_sense: '0.56', Lin: '68.0' };
const kSpreads = { u_in: '±10%', u_led: '9:10.2', r_sense: '±1%', Lin: '±20%' };

function link(base, spreads = kSpreads) {
  const entries = [...Object.entries(kBoxes), ...Object.entries(spreads).map(([name, text]) => [`tol_${name}`, text])];
  return `${base}index.html#${entries.map(([n, t]) => `${n}=${encodeURIComponent(t)}`).join('&')}`;
}

function cli(extra, boxes = kBoxes) {
  const args = [...Object.entries(boxes).flatMap(([name, text]) => [`--${name}`, text]),
    ...Object.entries(kSpreads).flatMap(([name, text]) => ['--tolerance', `${name}=${text}`]), ...extra, '--format', 'json'];
  return JSON.parse(execFileSync(kCli, args, { encoding: 'utf8' }));
}

function readWorstCase(page) {
  return page.evaluate(() => ({
    rows: [...document.querySelectorAll('#tolerance .tol-worst tbody tr')]
      .map((row) => [row.dataset.figure, ...[...row.children].map((cell) => cell.textContent)]),
    failing: [...document.querySelectorAll('#tolerance .tol-failing')]
      .map((d) => [d.querySelector('summary').textContent, [...d.querySelectorAll('li')].map((li) => li.textContent)]),
  }));
}

async function runMonteCarlo(page, { count, seed }) {
  await page.$eval('#tolerance [name=tol_n]', (input, value) => { input.value = value; }, String(count));
  await page.$eval('#tolerance [name=tol_seed]', (input, value) => { input.value = value; }, String(seed));
  await page.click('#tolerance .tol-run');
}

// The panel's yield line for the command line's result.
function yieldTextOf(mc) {
  return `Yield ${(100 * mc.yield).toFixed(2)} % (${mc.passed} of ${mc.designs}); `
    + `failed: checks ${mc.failed.checks}, arithmetic ${mc.failed.arithmetic}`
    + mc.failed.limits.map((l) => `, ${{ i_led_real: 'I_led_actual' }[l.figure] ?? l.figure} outside ${l.outside}`).join('');
}

const yieldShown = (page) => page.waitForFunction(() => /^Yield/.test(document.querySelector('#tolerance .tol-yield').textContent));

// Where the panel says its run went, and the workers the page has.
async function placeOfRun(page) {
  return { place: await page.$eval('#tolerance', (panel) => panel.dataset.monteCarlo), workers: page.workers().length };
}

// A browser that cannot make a worker: the page runs Monte Carlo itself.
const kNoWorker = () => { delete window.Worker; };
// A server that sends the WebAssembly as another type: the page's head
// compiles nothing, the page and its worker each load the core on their own.
const kNoEarlyCompile = () => { WebAssembly.compileStreaming = () => Promise.reject(new TypeError('not application/wasm')); };

const session = servedChromium();

test('the worst case of the worked example: the command line\'s table, corners in words, failing corners marked', { skip }, async () => {
  const page = await openPage(session.browser, link(session.server.url));
  const shown = await readWorstCase(page);
  const wc = cli(['--worst-case']).worst_case;
  const mark = (e) => (e.corrected ? ' *' : '');
  const expected = Object.entries(wc.figures).map(([name, r]) => (r === null ? [name, name, 'not computed']
    : [name, r.symbol, `${r.min.text}${mark(r.min)}`, r.nominal_text, `${r.max.text}${mark(r.max)}`,
      `min at ${r.min.at_text}; max at ${r.max.at_text}`]));
  assert.deepEqual(shown.rows, expected);
  assert.ok(wc.findings.length > 0, 'the example has failing corners');
  assert.deepEqual(shown.failing, wc.findings.map((f) => [`Failing corner: ${f.at_text}`, [f.fault, ...f.messages].filter(Boolean)]));
  assert.match(await page.$eval('#tolerance .tol-status', (p) => p.textContent), /^16 corners; 4 of them/);
  assert.deepEqual(page.problems, []);
  await page.close();
});

for (const { title, where, init, workers } of [
  { title: 'on the worker', where: 'worker', init: undefined, workers: 1 },
  { title: 'on the worker, which loads its own core', where: 'worker', init: kNoEarlyCompile, workers: 1 },
  { title: 'on the page without workers', where: 'page', init: kNoWorker, workers: 0 },
]) {
  test(`a seeded Monte Carlo ${title}: the command line's yield, failures and statistics of every figure`, { skip }, async () => {
    const page = await openPage(session.browser, link(session.server.url), { init });
    await runMonteCarlo(page, { count: 3000, seed: 7 });
    await yieldShown(page);
    assert.deepEqual(await placeOfRun(page), { place: where, workers });
    const mc = cli(['--monte-carlo', '3000', '--seed', '7', '--yield', 'i_led_actual=±5%']).monte_carlo;
    assert.equal(await page.$eval('#tolerance .tol-yield', (p) => p.textContent), yieldTextOf(mc));
    // Each figure's summary, picked in the histogram's list.
    const names = await page.$$eval('#tolerance [name=tol_histogram] option', (options) => options.map((o) => o.value));
    assert.deepEqual(names, Object.keys(mc.figures).filter((name) => mc.figures[name]));
    const wc = cli(['--worst-case']).worst_case;
    for (const name of names) {
      await page.select('#tolerance [name=tol_histogram]', name);
      const summary = await page.$eval('#tolerance .tol-summary', (p) => p.textContent);
      const s = mc.figures[name];
      assert.ok(summary.startsWith(`${wc.figures[name].symbol}: ${s.count} designs, mean ${s.mean.toPrecision(4)}, σ ${s.sigma.toPrecision(3)}, `
        + `1 % ${s.percentiles['1'].toPrecision(4)}, 50 % ${s.percentiles['50'].toPrecision(4)}, `
        + `99 % ${s.percentiles['99'].toPrecision(4)}`), `${name}: ${summary}`);
    }
    assert.match(await page.$eval('#tolerance canvas', (c) => c.getAttribute('aria-label')), /^Histogram\. /);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}

test('the one-file page, opened from a file: the same seeded yield, on a worker', { skip }, async () => {
  const page = await openPage(session.browser, link(`file://${kPageDir}/`).replace('index.html', 'mic3201calc.html'));
  await runMonteCarlo(page, { count: 500, seed: 11 });
  await yieldShown(page);
  // The worker made from the page's own text, with the page's compiled core.
  assert.deepEqual(await placeOfRun(page), { place: 'worker', workers: 1 });
  const mc = cli(['--monte-carlo', '500', '--seed', '11', '--yield', 'i_led_actual=±5%']).monte_carlo;
  assert.match(await page.$eval('#tolerance .tol-yield', (p) => p.textContent), new RegExp(`^Yield [0-9.]+ % \\(${mc.passed} of 500\\)`));
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the spreads in the link: opened into the panel, a changed spread written back, the link reopened the same', async () => {
  const page = await openPage(session.browser, link(session.server.url));
  const values = () => page.$$eval('#tolerance .tol-spread input', (inputs) => inputs.map((i) => [i.name, i.value]));
  const opened = await values();
  assert.deepEqual(opened.filter(([, v]) => v), Object.entries(kSpreads).map(([n, t]) => [`tol_${n}`, t]));
  await page.click('#tolerance [name=tol_u_f]');
  await page.keyboard.type('0.5:0.7');
  await page.keyboard.press('Tab');
  await settle(page);
  const hash = await page.evaluate(() => window.location.hash);
  assert.match(hash, /&tol_u_f=0.5%3A0.7/);
  assert.match(hash, /tol_u_in=%C2%B110%25/);
  const again = await openPage(session.browser, `${session.server.url}index.html${hash}`);
  const reopened = await again.$$eval('#tolerance .tol-spread input', (inputs) => inputs.map((i) => [i.name, i.value]));
  assert.deepEqual(reopened, await values());
  // A spread that cannot be read is named, and no table is shown.
  await again.$eval('#tolerance [name=tol_Lin]', (input) => { input.value = '20'; });
  await again.click('#tolerance .tol-worst-button');
  assert.equal(await again.$eval('#tolerance .tol-status', (p) => p.textContent), 'L: expected ±x%, ±x or MIN:MAX');
  assert.equal(await again.$eval('#tolerance .tol-worst', (t) => t.hidden), true);
  await again.close();
  await page.close();
});

// How long each step takes depends on the machine; what the page must do is
// run on its worker and report progress often, so that a timer set beside
// the run sees the progress move many times, and answer the window's boxes
// meanwhile.
test('a large run: on the worker, progress shown, the window answering, Cancel stopping it part way', async () => {
  const page = await openPage(session.browser, link(session.server.url));
  await page.evaluate(() => {
    window.seen = new Set();
    const look = () => {
      window.seen.add(document.querySelector('#tolerance progress').value);
      setTimeout(look, 0);
    };
    look();
  });
  await runMonteCarlo(page, { count: 1000000, seed: 3 });
  await page.waitForFunction(() => document.querySelector('#tolerance progress').value > 2000);
  assert.deepEqual(await placeOfRun(page), { place: 'worker', workers: 1 });
  // A box edited and left while the run goes on gets its pass.
  const before = await readPage(page);
  await page.click('#u_in');
  await typeOver(page, '13');
  await page.keyboard.press('Tab');
  await settle(page);
  const after = await readPage(page);
  assert.equal(after.fields.u_in.text, '13.00');
  assert.notEqual(after.fields.f_mic3201.text, before.fields.f_mic3201.text);
  const running = () => page.$eval('#tolerance', (panel) => [panel.querySelector('.tol-run').disabled,
    panel.querySelector('.tol-cancel').disabled, panel.querySelector('progress').value < 1000000]);
  assert.deepEqual(await running(), [true, false, true], 'the run still going');

  await page.click('#tolerance .tol-cancel');
  await page.waitForFunction(() => !document.querySelector('#tolerance .tol-run').disabled
    && /^Cancelled after/.test(document.querySelector('#tolerance .tol-yield').textContent), { polling: 50 });
  const [value, max] = await page.$eval('#tolerance progress', (p) => [p.value, p.max]);
  assert.ok(value > 2000 && value < max, `stopped part way: ${value} of ${max}`);
  // The partial result is that of the designs the progress showed.
  const cancelled = await page.$eval('#tolerance .tol-yield', (p) => p.textContent);
  assert.match(cancelled, new RegExp(`^Cancelled after ${value} designs\\. Yield [0-9.]+ % \\([0-9]+ of ${value}\\)`));
  const seen = await page.evaluate(() => window.seen.size);
  assert.ok(seen > 10, `progress reported between steps: ${seen} progress values seen`);

  // The worker takes the next run to its end, around the design now shown.
  await runMonteCarlo(page, { count: 200, seed: 3 });
  await yieldShown(page);
  const again = await page.$eval('#tolerance', (panel) => [panel.querySelector('.tol-yield').textContent,
    panel.querySelector('.tol-summary').textContent]);
  assert.match(again[0], /^Yield [0-9.]+ % \([0-9]+ of 200\)/);
  if (kCli) {
    const mc = cli(['--monte-carlo', '200', '--seed', '3', '--yield', 'i_led_actual=±5%'], { ...kBoxes, u_in: '13' }).monte_carlo;
    assert.equal(again[0], yieldTextOf(mc));
    assert.match(again[1], new RegExp(`^f_mic3201: 200 designs, mean ${mc.figures.f_mic3201.mean.toPrecision(4)}, `));
  }
  assert.equal(page.workers().length, 1);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the printed report lists the spreads and the worst case, on one page', async () => {
  const page = await openPage(session.browser, link(session.server.url));
  // Firefox has no print emulation for a test to ask for: the page's own
  // handler of the browser's "before print" event writes the report there.
  if (kFirefox) await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  else await page.emulateMediaType('print');
  const report = await page.$eval('#report', (r) => r.textContent);
  assert.match(report, /Tolerances: V_in ±10%, V_led_total 9:10\.2, R_sense ±1%, L ±20%/);
  assert.match(report, /Worst case: I_led_actual 0\.349 A to 0\.356 A; f_mic3201 96 kHz to 829 kHz; .*4 of 16 corners/);
  const folder = await mkdtemp(path.join(tmpdir(), 'mic-tol-print-'));
  try {
    const file = path.join(folder, 'report.pdf');
    await writeFile(file, await page.pdf({ format: 'A4', printBackground: true,
      margin: { top: '1cm', right: '1cm', bottom: '1cm', left: '1cm' } }));
    assert.match(execFileSync('pdfinfo', [file], { encoding: 'utf8' }), /^Pages:\s+1$/m);
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
  await page.close();
});
