// The design aids panel under the window: after every pass it shows what
// mic3201calc-cli --parts gives for the same values, and "not computed"
// with the reason when the pass stopped on an arithmetic error.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { openPage, servedChromium } from './browser.mjs';
import { closeErrorDialog, settle, typeOver } from './page_driver.mjs';

const kCli = process.env.MIC_CLI;
const skip = !kCli && 'MIC_CLI names no mic3201calc-cli';

function cliParts(boxes) {
  const args = Object.entries(boxes).flatMap(([name, text]) => [`--${name}`, text]);
  let stdout;
  try {
    stdout = execFileSync(kCli, [...args, '--parts', '--format', 'json'], { encoding: 'utf8' });
  } catch (error) {
    stdout = error.stdout;  // a fault exits with 1 and still prints the design
  }
  return JSON.parse(stdout).parts;
}

// The panel's rows as its cells' texts.
function readAids(page) {
  return page.evaluate(() => {
    const rows = (selector) => [...document.querySelectorAll(`#aids ${selector} tbody tr`)]
      .map((row) => [row.dataset.key, ...[...row.children].map((cell) => cell.textContent)])
      .map((texts) => texts.filter((text) => text !== undefined));
    return {
      notComputed: [...document.querySelectorAll('#aids .aids-not-computed')].map((p) => p.textContent),
      sense: rows('.aids-sense'),
      inductor: rows('.aids-inductor'),
      stress: rows('.aids-stress'),
      headings: [...document.querySelectorAll('#aids h2')].map((h) => h.textContent),
    };
  });
}

// The rows the command line's suggestions make: series, side, the box's value
// with its unit, the other figures, the states.
function suggestionRows(suggestions, box) {
  return suggestions.map((s) => [
    s.series, s.side,
    ...Object.entries(s.figures).map(([name, f]) => (name === box ? `${f.text} ${f.unit}` : f.text)),
    Object.keys(s.states).length ? Object.entries(s.states).map(([f, state]) => `${f} ${state}`).join(', ') : 'normal',
  ]);
}

function assertSameAsCli(shown, boxes) {
  const parts = cliParts(boxes);
  assert.equal(parts.not_computed, null);
  assert.deepEqual(shown.notComputed, []);
  assert.ok(parts.standard_values.r_sense.length > 0 && parts.standard_values.Lin.length > 0, 'suggestions to compare');
  assert.deepEqual(shown.sense, suggestionRows(parts.standard_values.r_sense, 'r_sense'));
  assert.deepEqual(shown.inductor, suggestionRows(parts.standard_values.Lin, 'Lin'));
  const stress = Object.values(parts.part_stress).flatMap((part) => Object.values(part).map((f) => f.text));
  // Each figure by its meaning, its value beside it, its key on the row.
  assert.deepEqual(shown.stress.map((row) => row[2]), stress);
  assert.deepEqual(shown.stress.at(-1).slice(0, 2), ['efficiency_estimate', 'efficiency estimate from conduction losses only']);
}

// Types a box's text and leaves it with Tab: a pass. Clicking into the box
// leaves the one before, whose pass may raise the error dialog again.
async function leaveWith(page, box, text) {
  await page.click(`#${box}`);
  await closeErrorDialog(page);
  await typeOver(page, text);
  await page.keyboard.press('Tab');
  await settle(page);
}

let page;
const session = servedChromium(async ({ browser, server }) => {
  page = await openPage(browser, `${server.url}index.html`);
});

test('the default design: the same rows as the command line', { skip }, async () => {
  await page.goto(`${session.server.url}index.html`);
  await page.waitForSelector('body[data-ready="true"]');
  const start = await readAids(page);
  assert.equal(start.notComputed.length, 2, 'start-up shows texts no pass computed');
  assert.match(start.notComputed[0], /^not computed: no pass has run yet/);
  await page.keyboard.press('Enter');
  await settle(page);
  const shown = await readAids(page);
  assert.deepEqual(shown.headings, ['Standard values', 'Part stress']);
  assertSameAsCli(shown, {});
  assert.deepEqual(page.problems, []);
});

async function faultedPage() {
  await page.goto(`${session.server.url}index.html`);
  await page.waitForSelector('body[data-ready="true"]');
  await leaveWith(page, 'u_in', '1e308');
  assert.equal(await closeErrorDialog(page), 'Gleitkommaüberlauf.');
}

test('a pass that stops on an arithmetic error: not computed, with the reason, in both sections', { skip }, async () => {
  await faultedPage();
  const faulted = await readAids(page);
  const reason = cliParts({ u_in: '1e308' }).not_computed;
  assert.match(reason, /^not computed: /);
  assert.deepEqual(faulted.notComputed, [reason, reason], 'both sections');
  assert.deepEqual([faulted.sense, faulted.inductor, faulted.stress], [[], [], []], 'no figure from before');
  assert.deepEqual(faulted.headings, ['Standard values', 'Part stress']);
  assert.deepEqual(page.problems, []);
});

// The page goes on after the error dialog: the next pass that completes
// computes every field again, and the aids with it.
test('after the fault, a pass that completes gives the aids of the fresh design', { skip }, async () => {
  await faultedPage();
  await leaveWith(page, 'u_in', '12');
  assertSameAsCli(await readAids(page), { u_in: '12' });
  assert.deepEqual(page.problems, []);
});

test('the panel follows every pass, and typing alone leaves it', { skip }, async () => {
  await page.goto(`${session.server.url}index.html`);
  await page.waitForSelector('body[data-ready="true"]');
  await page.keyboard.press('Enter');
  await settle(page);
  const first = await readAids(page);

  await leaveWith(page, 'i_led', '0.35');
  const second = await readAids(page);
  assert.notDeepEqual(second, first);
  assertSameAsCli(second, { i_led: '0.35' });

  await page.click('#Lin');
  await typeOver(page, '47');
  await settle(page);
  assert.deepEqual(await readAids(page), second, 'typed, not left');
  await page.keyboard.press('Tab');
  await settle(page);
  assertSameAsCli(await readAids(page), { i_led: '0.35', Lin: '47' });
  assert.deepEqual(page.problems, []);
});
