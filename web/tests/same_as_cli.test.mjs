// The command-line tests' designs typed into the page as a user types them
// (click into a box, keys, Tab; Enter when nothing is typed): every text,
// state, message line and error dialog must be what mic3201calc-cli prints
// for the same values.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { openPage, servedChromium } from './browser.mjs';
import {
  closeErrorDialog, errorBoxOfCli, kBoxTabOrder, messagesAsCli, readPage, statesAsCli, typeOver,
} from './page_driver.mjs';

const kCli = process.env.MIC_CLI;

const kDesigns = [
  ['nothing typed: Enter in u_led', {}],
  ['supply 15 V', { u_in: '15' }],
  ['no LEDs', { u_led: '0' }],
  ['LED voltage clamped to 20 on leaving', { u_led: '25' }],
  ['ideal diode', { u_f: '0' }],
  ['diode above 2 V becomes 0.7', { u_f: '2.5' }],
  ['no LED current', { i_led: '0' }],
  ['LED current above 1 A', { i_led: '1.5' }],
  ['sense resistor 0', { r_sense: '0' }],
  ['sense resistor 15 % off', { r_sense: '0.5' }],
  ['supply below 6 V', { u_in: '5' }],
  ['supply above 20 V', { u_in: '25' }],
  ['supply below the LED string, L set to 0.1', { u_in: '7.1', i_led: '0.35', r_sense: '0.56' }],
  ['reduce V_led', { u_in: '25', u_led: '19.6', i_led: '0.35', r_sense: '0.56' }],
  ['frequency above 1150 kHz', { Lin: '10' }],
  ['frequency above 1000 kHz', { Lin: '22' }],
  ['frequency below 15 kHz', { Lin: '2000' }],
  ['inductance 0', { Lin: '0' }],
  ['inductance above 99999', { Lin: '150000' }],
  ['negative inductance becomes 1', { Lin: '-5' }],
  ['all six boxes, given out of order',
    { u_f: '0.45', Lin: '68', r_sense: '0.4', u_in: '14', i_led: '0.5', u_led: '9.6' }],
  ['fault: zero divisor', { i_led: '1', u_in: '-0.3' }],
  ['fault: overflow', { u_in: '1e308' }],
  ['fault, then a box left after it', { i_led: '1', u_in: '-0.3', Lin: '33' }],
];

function cliDesign(boxes) {
  const args = Object.entries(boxes).flatMap(([name, text]) => [`--${name}`, text]);
  let stdout;
  try {
    stdout = execFileSync(kCli, [...args, '--format', 'json'], { encoding: 'utf8' });
  } catch (error) {
    stdout = error.stdout;  // a fault exits with 1 and still prints the design
  }
  return JSON.parse(stdout);
}

let page;
const session = servedChromium(async ({ browser, server }) => {
  page = await openPage(browser, `${server.url}index.html`);
});

for (const [name, boxes] of kDesigns) {
  test(name, { skip: !kCli && 'MIC_CLI names no mic3201calc-cli' }, async () => {
    await page.goto(`${session.server.url}index.html`);  // a fresh page, as the window test opens a fresh window
    await page.waitForSelector('body[data-ready="true"]');
    const errors = [];
    const typed = kBoxTabOrder.filter((box) => box in boxes);
    for (const box of typed) {
      await page.click(`#${box}`);  // leaves the box before: its exit rule runs
      const error = await closeErrorDialog(page);
      if (error) errors.push(error);
      await typeOver(page, boxes[box]);
    }
    await page.keyboard.press(typed.length ? 'Tab' : 'Enter');
    const lastError = await closeErrorDialog(page);
    if (lastError) errors.push(lastError);
    const shown = await readPage(page);

    const expected = cliDesign(boxes);
    for (const [field, facts] of Object.entries(expected.fields)) {
      assert.equal(statesAsCli(shown.fields[field], facts), facts.state, field);
      // A field the pass did not reach has no text in the command line's output.
      if (facts.text !== null) assert.equal(shown.fields[field].text, facts.text, field);
    }
    assert.deepEqual(messagesAsCli(shown.messages), expected.messages);
    assert.equal(errors[0] ?? null, errorBoxOfCli(expected.error));
    assert.deepEqual(page.problems, []);
  });
}
