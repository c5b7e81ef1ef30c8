// The page's "Download SPICE deck" button: the file it hands the browser
// holds the very deck mic3201calc-cli --spice writes for the same design,
// and a design without one says why instead.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openPage, servedChromium } from './browser.mjs';
import { closeErrorDialog, settle, typeOver } from './page_driver.mjs';

const kCli = process.env.MIC_CLI;
const skip = !kCli && 'MIC_CLI names no mic3201calc-cli';

function cliArgs(boxes) {
  return Object.entries(boxes).flatMap(([name, text]) => [`--${name}`, text]);
}

function cliDeck(boxes, extra = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mic3201-deck-'));
  try {
    const file = path.join(dir, 'design.cir');
    execFileSync(kCli, [...cliArgs(boxes), ...extra, '--spice', file], { encoding: 'utf8' });
    return fs.readFileSync(file, 'utf8');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Clicks the button and returns the file the page offered: its name and text.
async function download(page) {
  await page.evaluate(() => {
    window.offered = null;
    HTMLAnchorElement.prototype.click = function offer() {
      const name = this.download;
      window.offered = fetch(this.href).then((r) => r.text()).then((text) => ({ name, text }));
    };
  });
  await page.click('#spice button');
  await settle(page);
  return page.evaluate(async () => (window.offered ? await window.offered : null));
}

let page;
const session = servedChromium(async ({ browser, server }) => {
  page = await openPage(browser, `${server.url}index.html`);
});

async function freshPage() {
  await page.goto(`${session.server.url}index.html`);
  await page.waitForSelector('body[data-ready="true"]');
}

test('the start-up design, and a design being typed: the command line\'s deck', { skip }, async () => {
  await freshPage();
  const start = await download(page);
  assert.equal(start.name, 'mic3201-design.cir');
  assert.equal(start.text, cliDeck({}));

  // The click leaves the box being typed in: the deck is of the design then shown.
  await page.click('#u_in');
  await typeOver(page, '15');
  await page.click('#i_led');
  await typeOver(page, '0.35');
  const typed = await download(page);
  assert.equal(typed.text, cliDeck({ u_in: '15', i_led: '0.35' }));
  assert.equal(await page.$eval('#spice [role=status]', (s) => s.textContent), '');
  assert.deepEqual(page.problems, []);
});

test('a pass that stopped on an arithmetic error: no file, the reason instead', { skip }, async () => {
  await freshPage();
  await page.click('#u_in');
  await typeOver(page, '1e308');
  await page.keyboard.press('Tab');
  await settle(page);
  assert.equal(await closeErrorDialog(page), 'Gleitkommaüberlauf.');
  assert.equal(await download(page), null);
  await closeErrorDialog(page);  // leaving L on the way to the button runs the failing pass again
  assert.match(await page.$eval('#spice [role=status]', (s) => s.textContent),
    /^no deck: the pass stopped on an arithmetic error \(Gleitkommaüberlauf\.\)$/);
  assert.deepEqual(page.problems, []);
});

// The delay typed under the window: the deck has it, and the table beside
// the ideal figures shows what mic3201calc-cli --delay prints, after every pass.
test('a loop delay: in the deck, and its figures as the command line gives them', { skip }, async () => {
  await freshPage();
  await page.click('#spice input');
  await page.keyboard.type('100');
  const readTable = () => page.$eval('#spice table', (table) => ({
    hidden: table.hidden,
    caption: table.caption.textContent,
    rows: [...table.tBodies[0].rows].map((row) => [...row.cells].map((c) => c.textContent)),
  }));
  const cliTable = (boxes) => JSON.parse(execFileSync(kCli, [...cliArgs(boxes), '--delay', '100n', '--format', 'json'],
    { encoding: 'utf8' }));
  const expected = (cli) => cli.rows.map((row) => [row.name, row.meaning, row.unit,
    String(Number(row.calculated.toPrecision(5))), String(Number(row.delayed.toPrecision(5)))]);

  const start = await readTable();
  assert.equal(start.hidden, false);
  assert.equal(start.caption, 'Loop delay 100 ns, first order');
  assert.deepEqual(start.rows, expected(cliTable({})));
  assert.equal((await download(page)).text, cliDeck({}, ['--delay', '100n']));

  await page.click('#u_in');
  await typeOver(page, '15');
  await page.keyboard.press('Tab');
  await settle(page);
  assert.deepEqual((await readTable()).rows, expected(cliTable({ u_in: '15' })), 'redrawn after the pass');

  await page.click('#spice input');
  await typeOver(page, '');
  assert.equal((await readTable()).hidden, true, 'no delay, no table');
  await typeOver(page, 'x');
  assert.match(await page.$eval('#spice [role=status]', (s) => s.textContent), /^The loop delay must be/);
  assert.equal(await download(page), null);
  assert.deepEqual(page.problems, []);
});
