// The design aids panel under the window: after every pass it shows the
// table mic3201calc-cli --parts gives for the same values, and "not
// computed" with the reason when the pass stopped on an arithmetic error.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { openPage, servedChromium } from './browser.mjs';
import { panelOf, readAids } from './aids_panel.mjs';
import { closeErrorDialog, settle, typeOver } from './page_driver.mjs';

const kCli = process.env.MIC_CLI;
const skip = !kCli && 'MIC_CLI names no mic3201calc-cli';

// The command line's aids: "parts" and the table they are written from.
function cliParts(boxes) {
  const args = Object.entries(boxes).flatMap(([name, text]) => [`--${name}`, text]);
  let stdout;
  try {
    stdout = execFileSync(kCli, [...args, '--parts', '--format', 'json'], { encoding: 'utf8' });
  } catch (error) {
    stdout = error.stdout;  // a fault exits with 1 and still prints the design
  }
  const { parts, parts_table: table } = JSON.parse(stdout);
  return { parts, table };
}

function assertSameAsCli(shown, boxes) {
  const { parts, table } = cliParts(boxes);
  assert.equal(parts.not_computed, null);
  assert.deepEqual(shown.notComputed, []);
  assert.ok(parts.standard_values.r_sense.length > 0 && parts.standard_values.Lin.length > 0, 'suggestions to compare');
  assert.deepEqual(shown, panelOf(table));
  // The table holds what the nested "parts" tell: each suggestion a row, the
  // stress figures' texts in the same order, the last the efficiency.
  const [sense, inductors, stress] = shown.tables;
  assert.equal(sense.rows.length, parts.standard_values.r_sense.length);
  assert.deepEqual(inductors.rows.map((row) => row[0]), parts.standard_values.Lin.map((s) => s.series));
  const texts = Object.values(parts.part_stress).flatMap((part) => Object.values(part).map((f) => f.text));
  assert.deepEqual(stress.rows.map((row) => row[2]), texts);
  assert.deepEqual(stress.rows.at(-1).slice(0, 2), ['efficiency_estimate', 'efficiency estimate from conduction losses only']);
  assert.deepEqual(shown.headings, ['Standard values', 'Part stress']);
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

test('the default design: the same rows as the command line, from start-up on', { skip }, async () => {
  await page.goto(`${session.server.url}index.html`);
  await page.waitForSelector('body[data-ready="true"]');
  await settle(page);
  // Start-up shows the aids of the design Enter computes, as the command
  // line given no box does.
  const start = await readAids(page);
  assertSameAsCli(start, {});
  await page.keyboard.press('Enter');
  await settle(page);
  const shown = await readAids(page);
  assertSameAsCli(shown, {});
  assert.deepEqual(shown, start);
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
  const { parts, table } = cliParts({ u_in: '1e308' });
  assert.match(parts.not_computed, /^not computed: /);
  assert.deepEqual(faulted.notComputed, [parts.not_computed, parts.not_computed], 'both sections');
  assert.deepEqual(faulted.tables, [], 'no figure from before');
  assert.deepEqual(faulted.headings, ['Standard values', 'Part stress']);
  assert.deepEqual(faulted, panelOf(table));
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
