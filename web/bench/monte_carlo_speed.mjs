// A million Monte Carlo designs of the README's worked example in the page
// (Chromium, headless, the tolerance panel's own run on its worker) beside
// mic3201calc-cli --monte-carlo natively, taking turns, with the same seed:
// the page's yield must equal the command line's. The page's thread must
// stay free meanwhile: its tasks over 50 ms are counted.
import { execFileSync } from 'node:child_process';
import { launch, openPage, serve } from '../tests/browser.mjs';

const cli = process.env.MIC_CLI;
const count = Number(process.env.MIC_MC_COUNT ?? 1000000);
const rounds = Number(process.env.MIC_MC_ROUNDS ?? 2);
const boxes = { u_led: '9.60', i_led: '0.350', u_in: '12.00', r_sense: '0.56', Lin: '68.0' };
const spreads = { u_in: '±10%', u_led: '9:10.2', r_sense: '±1%', Lin: '±20%' };
const fragment = [...Object.entries(boxes), ...Object.entries(spreads).map(([n, t]) => [`tol_${n}`, t])]
  .map(([n, t]) => `${n}=${encodeURIComponent(t)}`).join('&');
const cliArgs = [...Object.entries(boxes).flatMap(([n, t]) => [`--${n}`, t]),
  ...Object.entries(spreads).flatMap(([n, t]) => ['--tolerance', `${n}=${t}`]),
  '--monte-carlo', String(count), '--seed', '1', '--yield', 'i_led_actual=±5%', '--format', 'json'];

const server = await serve();
const browser = await launch();
try {
  const page = await openPage(browser, `${server.url}index.html#${fragment}`);
  for (let round = 0; round < rounds; round++) {
    const t0 = performance.now();
    const native = JSON.parse(execFileSync(cli, cliArgs, { encoding: 'utf8', maxBuffer: 1 << 26 })).monte_carlo;
    const nativeMs = performance.now() - t0;
    await page.$eval('#tolerance [name=tol_n]', (input, n) => { input.value = n; }, String(count));
    await page.$eval('#tolerance [name=tol_seed]', (input) => { input.value = '1'; });
    const { pageMs, longTasks, where } = await page.evaluate(() => new Promise((resolve) => {
      const yieldText = document.querySelector('#tolerance .tol-yield');
      yieldText.textContent = '';
      const long = [];
      const tasks = new PerformanceObserver((list) => long.push(...list.getEntries().map((e) => e.duration)));
      tasks.observe({ type: 'longtask' });
      const start = performance.now();
      new MutationObserver((_, observer) => {
        if (/^Yield/.test(yieldText.textContent)) {
          observer.disconnect();
          const ms = performance.now() - start;
          // Tasks end before the observer hears of them.
          setTimeout(() => {
            tasks.disconnect();
            resolve({ pageMs: ms, longTasks: long, where: document.getElementById('tolerance').dataset.monteCarlo });
          }, 100);
        }
      }).observe(yieldText, { childList: true, characterData: true, subtree: true });
      document.querySelector('#tolerance .tol-run').click();
    }));
    const shown = await page.$eval('#tolerance .tol-yield', (p) => p.textContent);
    const same = shown.includes(`(${native.passed} of ${native.designs})`);
    console.log(`round ${round + 1}: ${count} designs  native ${(nativeMs / 1000).toFixed(2)} s  `
      + `page ${(pageMs / 1000).toFixed(2)} s  page/native ${(pageMs / nativeMs).toFixed(2)}  `
      + `same yield ${same ? 'yes' : `NO (${shown})`}  on the ${where}  page tasks over 50 ms: ${longTasks.length}`
      + (longTasks.length ? ` (longest ${Math.max(...longTasks).toFixed(0)} ms)` : ''));
  }
} finally {
  await browser.close();
  server.close();
}
