import puppeteer from 'puppeteer-core';
import { serve } from '../tests/browser.mjs';
import { pathToFileURL } from 'node:url';
import path from 'node:path';
const boxes = { u_led: '9.60', i_led: '0.350', u_in: '12.00', r_sense: '0.56', Lin: '68.0' };
const spreads = { u_in: '±10%', u_led: '9:10.2', r_sense: '±1%', Lin: '±20%' };
const fragment = [...Object.entries(boxes), ...Object.entries(spreads).map(([n, t]) => [`tol_${n}`, t])]
  .map(([n, t]) => `${n}=${encodeURIComponent(t)}`).join('&');
const server = await serve();
const browser = await puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true });
for (const url of [`${server.url}index.html#${fragment}`, `${pathToFileURL(path.resolve('build/web/mic3201calc.html'))}#${fragment}`]) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e.message ?? e)));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  await page.goto(url);
  await page.waitForSelector('#tolerance .tol-worst tbody tr', { timeout: 30000 });
  const status = await page.$eval('#tolerance .tol-status', (p) => p.textContent);
  await page.$eval('#tolerance [name=tol_n]', (i) => { i.value = '100000'; });
  await page.click('#tolerance .tol-run');
  await page.waitForFunction(() => /^Yield/.test(document.querySelector('#tolerance .tol-yield').textContent), { timeout: 120000 });
  const y = await page.$eval('#tolerance .tol-yield', (p) => p.textContent);
  const where = await page.$eval('#tolerance', (p) => p.dataset.monteCarlo);
  console.log(url.slice(0, 40), '|', status, '|', y, '| ran on', where, '| problems', problems);
  await page.close();
}
await browser.close(); server.close();
