// The command-line tests' designs typed into the page as a user types them
// (click into a box, keys, Tab; Enter when nothing is typed): every text,
// state, message line, error dialog and the design aids panel must be what
// mic3201calc-cli prints for the same values (the aids: --parts).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { panelOf, readAids } from './aids_panel.mjs';
import { openPage, servedChromium } from './browser.mjs';
import {
  closeErrorDialog, errorBoxOfCli, kBoxTabOrder, messagesAsCli, readPage, settle, statesAsCli, typeOver,
} from './page_driver.mjs';

const kCli = process.env.MIC_CLI;

// The designs the window and the command line are compared on
// (tests/cli/designs.json): a name and the boxes given, in the order given.
const kDesigns = JSON.parse(readFileSync(new URL('../../tests/cli/designs.json', import.meta.url), 'utf8'))
  .map(({ name, boxes }) => [name, Object.fromEntries(boxes)]);

function cliDesign(boxes) {
  const args = Object.entries(boxes).flatMap(([name, text]) => [`--${name}`, text]);
  let stdout;
  try {
    stdout = execFileSync(kCli, [...args, '--parts', '--format', 'json'], { encoding: 'utf8' });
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
    // A box a pass replaced since it was typed stays replaced in the command
    // line's report, though a later pass shows it normal: noted after each pass.
    const replacedSinceTyped = new Set();
    const noteReplaced = async () => {
      const { fields } = await readPage(page);
      for (const box of kBoxTabOrder) if (fields[box].state === 'replaced') replacedSinceTyped.add(box);
    };
    const typed = kBoxTabOrder.filter((box) => box in boxes);
    for (const box of typed) {
      await page.click(`#${box}`);  // leaves the box before: its exit rule runs
      const error = await closeErrorDialog(page);
      if (error) errors.push(error);
      await noteReplaced();
      replacedSinceTyped.delete(box);
      await typeOver(page, boxes[box]);
    }
    await page.keyboard.press(typed.length ? 'Tab' : 'Enter');
    const lastError = await closeErrorDialog(page);
    if (lastError) errors.push(lastError);
    await noteReplaced();
    const shown = await readPage(page);

    const expected = cliDesign(boxes);
    for (const [field, facts] of Object.entries(expected.fields)) {
      const state = statesAsCli(shown.fields[field], facts);
      const sticky = replacedSinceTyped.has(field) && (state === 'normal' || state === 'flagged');
      assert.equal(sticky ? 'replaced' : state, facts.state, field);
      // A field the pass did not reach has no text in the command line's output.
      if (facts.text !== null) assert.equal(shown.fields[field].text, facts.text, field);
    }
    assert.deepEqual(messagesAsCli(shown.messages), expected.messages);
    assert.equal(errors[0] ?? null, errorBoxOfCli(expected.error));
    // Both follow the last pass: after an early pass's fault, a last pass
    // that completed has computed every result again.
    await settle(page);
    assert.deepEqual(await readAids(page), panelOf(expected.parts_table), 'design aids');
    assert.deepEqual(page.problems, []);
  });
}
