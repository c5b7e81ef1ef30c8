// The rules of the window as the page keeps them: start-up, Tab order,
// colouring while typing, leaving a box, Enter, the typing limits, End, the
// locale's decimal separator, the design in the link, and hostile input.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { openPage, servedChromium } from './browser.mjs';
import { closeErrorDialog, messagesAsCli, readPage, selectAll, settle, statesAsCli, typeOver } from './page_driver.mjs';

const kStartBoxes = { u_in: '12.00', u_led: '6.80', u_f: '0.60', i_led: '0.700', r_sense: '0.280', Lin: '47.0' };
const kStartLines = ['Enter your design parameters into the relevant boxes and continue using ', 'TAB ', '...'];
// Nothing the page shows may read as an infinity or not-a-number.
const kNoNumber = /\b(inf(inity)?|nan)\b/i;

const session = servedChromium();

async function fresh(fragment = '', options = {}) {
  return openPage(session.browser, `${session.server.url}index.html${fragment}`, options);
}

const boxTexts = (shown) => Object.fromEntries(Object.keys(kStartBoxes).map((box) => [box, shown.fields[box].text]));
const focusId = (page) => page.evaluate(() => document.activeElement?.id);
const bodyText = (page) => page.evaluate(() => document.body.innerText);

async function clickInto(page, id) {
  await page.click(`#${id}`);
  await settle(page);
}

describe('start-up and End', () => {
  test('the page starts as the window: texts, colours, start lines, focus in u_led with its text selected', async () => {
    const page = await fresh();
    const shown = await readPage(page);
    assert.deepEqual(boxTexts(shown), kStartBoxes);
    assert.ok(Object.values(shown.fields).every((field) => field.state === 'normal'));
    assert.equal(shown.fields.f_mic3201.text, '500 kHz');
    assert.equal(shown.fields.r_sense_calc.text, '0.282 Ohm');
    assert.deepEqual(shown.messages, kStartLines);
    assert.equal(shown.focus, 'u_led');
    assert.deepEqual(await page.$eval('#u_led', (box) => [box.selectionStart, box.selectionEnd]), [0, 4]);
    assert.equal(shown.hash, '');
    await page.close();
  });

  test('End returns to the start-up design; a click on it leaves the box first, Alt+E does not', async () => {
    const page = await fresh();
    const start = await readPage(page);
    await clickInto(page, 'u_in');
    await typeOver(page, '15');
    await page.keyboard.press('Tab');
    assert.notDeepEqual((await readPage(page)).messages, kStartLines);
    await clickInto(page, 'EndeButton');
    assert.deepEqual(await readPage(page), start);

    // Alt+E while typing: no exit rule, so no pass runs first.
    await clickInto(page, 'i_led');
    await typeOver(page, '0.5');
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyE');
    await page.keyboard.up('Alt');
    await settle(page);
    assert.deepEqual(await readPage(page), start);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});

describe('history and errors', () => {
  test('End starts over in a history entry of its own, Back brings the design back; edits replace the entry', async () => {
    const page = await fresh('#u_in=15');
    const entries = () => page.evaluate(() => window.history.length);
    const before = await entries();
    await clickInto(page, 'u_led');
    await typeOver(page, '9.6');
    await page.keyboard.press('Tab');
    await settle(page);
    const design = await readPage(page);
    assert.match(design.hash, /u_led=9\.60&.*u_in=15\.00/);
    assert.equal(await entries(), before, 'an edit replaces the entry');
    assert.match(await page.$eval('#EndeButton', (button) => button.title), /start over/);

    await clickInto(page, 'EndeButton');
    assert.equal((await readPage(page)).fields.u_in.text, '12.00');
    assert.equal(await entries(), before + 1);
    await page.goBack();
    await settle(page);
    const back = await readPage(page);
    assert.equal(back.hash, design.hash);
    assert.deepEqual([back.fields.u_in.text, back.fields.u_led.text, back.fields.f_mic3201.text],
      [design.fields.u_in.text, design.fields.u_led.text, design.fields.f_mic3201.text]);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('keys typed right after the Tab that raises an error go to the dialog, never into the next box', async () => {
    const page = await fresh();
    await clickInto(page, 'u_in');
    await typeOver(page, '1e308');
    // Tab and the next keys in one burst, as a fast typist sends them: the
    // browser has them all queued before it runs the page's next task.
    const input = await page.createCDPSession();
    const key = (type, code, text) => input.send('Input.dispatchKeyEvent',
      { type, code, key: text ?? code, text, windowsVirtualKeyCode: text ? text.charCodeAt(0) : 9 });
    await Promise.all([key('keyDown', 'Tab', undefined), key('keyUp', 'Tab', undefined),
      key('keyDown', 'Digit5', '5'), key('keyUp', 'Digit5', '5'), key('keyDown', 'Digit5', '5'), key('keyUp', 'Digit5', '5')]);
    await settle(page);
    const shown = await readPage(page);
    assert.equal(shown.error, 'Gleitkommaüberlauf.');
    assert.equal(shown.fields.Lin.text, '47.0', 'the next box untouched');
    await page.keyboard.press('Enter');  // OK
    await settle(page);
    const after = await readPage(page);
    assert.equal(after.error, null);
    assert.equal(after.focus, 'Lin', 'the focus where Tab sent it');
    await page.close();
  });

  test('an arithmetic error: the German text with its English words, results not reached look not computed, the link keeps the design before', async () => {
    const page = await fresh('#u_in=15');
    const link = (await readPage(page)).hash;
    await clickInto(page, 'u_in');
    await typeOver(page, '1e308');
    await page.keyboard.press('Tab');
    await settle(page);
    const gloss = await page.$eval('#error-gloss', (element) => [element.hidden, element.textContent]);
    assert.deepEqual(gloss, [false, 'floating-point overflow']);
    assert.equal(await closeErrorDialog(page), 'Gleitkommaüberlauf.');
    const shown = await readPage(page);
    assert.equal(shown.hash, link, 'no link from a pass that did not complete');
    const notComputed = await page.$$eval('#Form1 output[data-state="not computed"]', (outputs) => outputs.map((output) => {
      const style = getComputedStyle(output);
      return [output.id, style.backgroundColor, style.textDecorationLine];
    }));
    assert.ok(notComputed.length > 0, 'results the pass did not reach');
    for (const [id, background, decoration] of notComputed) {
      assert.deepEqual([background, decoration], ['rgb(212, 212, 212)', 'line-through'], id);
    }
    await page.close();
  });
});

describe('a stale proposal', () => {
  test('L_1MHz from the V_in typed before the pass raised it: the numbers stay, its state and a note say so', async () => {
    const page = await fresh('#u_led=9.6&i_led=0.35');
    await clickInto(page, 'u_in');
    await typeOver(page, '5');
    await page.keyboard.press('Tab');
    await settle(page);
    const shown = await readPage(page);
    assert.equal(shown.fields.u_in.text, '10.42');
    assert.equal(shown.fields.L_calc.state, 'stale');
    const note = 'from V_in as typed, 5.00 V; the next pass uses 10.42 V';
    const told = await page.evaluate(() => [document.getElementById('stale-note').textContent,
      document.getElementById('stale-note').hidden, document.getElementById('L_calc').getAttribute('aria-label')]);
    assert.deepEqual(told, [`L_1MHz ${shown.fields.L_calc.text}: stale: ${note}`, false,
      `L_1MHz: ${shown.fields.L_calc.text}, stale: ${note}`]);
    if (process.env.MIC_CLI) {
      const cli = JSON.parse(execFileSync(process.env.MIC_CLI,
        ['--u_led', '9.6', '--i_led', '0.35', '--u_in', '5', '--format', 'json'], { encoding: 'utf8' }));
      assert.equal(cli.fields.L_calc.text, shown.fields.L_calc.text, 'the same number as the command line');
      assert.equal(cli.fields.L_calc.state, 'stale');
    }
    // Enter: the next pass proposes from 10.42 V, no longer stale.
    await clickInto(page, 'u_in');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal((await readPage(page)).fields.L_calc.state, 'normal');
    assert.equal(await page.$eval('#stale-note', (element) => element.hidden), true);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});

describe('keyboard', () => {
  test('Tab walks u_led, i_led, r_sense, u_in, Lin, End; u_f and the message window only by a click', async () => {
    const page = await fresh();
    const walked = [];
    for (let i = 0; i < 5; i++) {
      await page.keyboard.press('Tab');
      walked.push(await focusId(page));
    }
    assert.deepEqual(walked, ['i_led', 'r_sense', 'u_in', 'Lin', 'EndeButton']);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focusId(page), 'Lin');

    await clickInto(page, 'u_f');
    assert.equal(await focusId(page), 'u_f');
    await page.keyboard.press('Tab');
    assert.equal(await focusId(page), 'EndeButton');
    await clickInto(page, 'u_f');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focusId(page), 'Lin');

    await clickInto(page, 'Memo1');
    assert.equal(await focusId(page), 'Memo1');
    await page.close();
  });

  test('colour while typing, the exit rule on leaving, Enter in place, the typing limits', async () => {
    const page = await fresh();
    await clickInto(page, 'u_in');
    await selectAll(page);
    await page.keyboard.type('1');
    assert.equal((await readPage(page)).fields.u_in.state, 'out of range');
    await page.keyboard.type('5');
    assert.equal((await readPage(page)).fields.u_in.state, 'out of range', 'u_in keeps red in range');
    await page.keyboard.press('Tab');
    let shown = await readPage(page);
    assert.deepEqual(shown.fields.u_in, { text: '15.00', state: 'normal' });
    assert.equal(shown.focus, 'Lin');

    // A lone minus is no number: the box empties at once.
    await clickInto(page, 'u_led');
    await selectAll(page);
    await page.keyboard.type('-');
    assert.equal((await readPage(page)).fields.u_led.text, '');

    // Enter: a pass with 25, the focus stays; leaving clamps to 20.
    await page.keyboard.type('25');
    await page.keyboard.press('Enter');
    shown = await readPage(page);
    assert.equal(shown.focus, 'u_led');
    assert.equal(shown.fields.u_led.text, '25.00');
    await page.keyboard.press('Tab');
    assert.equal((await readPage(page)).fields.u_led.text, '20.00');

    // Lin: red from 99999 on; leaving writes 99999.
    await clickInto(page, 'Lin');
    await selectAll(page);
    await page.keyboard.type('10000');
    assert.equal((await readPage(page)).fields.Lin.state, 'normal');
    await page.keyboard.type('0');
    assert.equal((await readPage(page)).fields.Lin.state, 'out of range');

    // What the user may type: 6, 5, 5, 6, 6 and 4 characters.
    const limits = { u_in: 6, u_led: 5, i_led: 5, r_sense: 5, Lin: 6, u_f: 4 };
    for (const [box, limit] of Object.entries(limits)) {
      await clickInto(page, box);
      await selectAll(page);
      await page.keyboard.type('1234567890');
      assert.equal((await page.$eval(`#${box}`, (element) => element.value)).length, limit, box);
    }
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('a click elsewhere on the page leaves the box', async () => {
    const page = await fresh();
    await clickInto(page, 'u_in');
    await typeOver(page, '16');
    await page.click('#Image1');
    await settle(page);
    const shown = await readPage(page);
    assert.equal(shown.fields.u_in.text, '16.00');
    assert.notDeepEqual(shown.messages, kStartLines);
    await page.close();
  });
});

describe('decimal separator', () => {
  test('a German locale shows 12,00 and reads the comma; the link keeps the full stop', async () => {
    const page = await fresh('', { locale: 'de-DE' });
    assert.deepEqual(boxTexts(await readPage(page)),
      { u_in: '12,00', u_led: '6,80', u_f: '0,60', i_led: '0,700', r_sense: '0,280', Lin: '47,0' });
    await clickInto(page, 'u_in');
    await typeOver(page, '15,5');
    await page.keyboard.press('Tab');
    const shown = await readPage(page);
    assert.equal(shown.fields.u_in.text, '15,50');
    assert.match(shown.hash, /u_in=15\.50/);
    await page.close();

    const linked = await fresh('#u_in=13.25', { locale: 'de-DE' });
    assert.equal((await readPage(linked)).fields.u_in.text, '13,25');
    await linked.close();
  });
});

describe('the design in the link', () => {
  test('a link types its boxes as mic3201calc-cli does; every pass writes the six texts back', async () => {
    const page = await fresh('#u_in=15&Lin=33');
    const shown = await readPage(page);
    if (process.env.MIC_CLI) {
      const cli = JSON.parse(execFileSync(process.env.MIC_CLI, ['--u_in', '15', '--Lin', '33', '--format', 'json'],
        { encoding: 'utf8' }));
      for (const [field, facts] of Object.entries(cli.fields)) {
        assert.equal(statesAsCli(shown.fields[field], facts), facts.state, field);
        assert.equal(shown.fields[field].text, facts.text, field);
      }
      assert.deepEqual(messagesAsCli(shown.messages), cli.messages);
    }
    assert.equal(shown.fields.u_in.text, '15.00');
    assert.equal(shown.hash, '#u_led=6.80&i_led=0.700&r_sense=0.280&u_in=15.00&Lin=33.0&u_f=0.60');

    await clickInto(page, 'i_led');
    await typeOver(page, '0.5');
    await page.keyboard.press('Tab');
    const changed = await readPage(page);
    assert.match(changed.hash, /i_led=0\.500/);

    // The address alone brings the same texts back (a check that replaced
    // a value before is not replaced again when its result is typed).
    const again = await fresh(changed.hash);
    const texts = (read) => Object.fromEntries(Object.entries(read.fields).map(([id, field]) => [id, field.text]));
    assert.deepEqual(texts(await readPage(again)), texts(changed));
    await again.close();
    await page.close();
  });

  test('a bad or hostile fragment is ignored box by box and never executed', async () => {
    const fragment = '#u_in=%E0%A4%A&Lin=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&__proto__=5&constructor=1' +
      '&i_led=0.5&u_led=1e309&toString=3&=&&r_sense';
    const page = await fresh(fragment);
    let dialogs = 0;
    page.on('dialog', async (dialog) => {
      dialogs++;
      await dialog.dismiss();
    });
    await settle(page);
    const shown = await readPage(page);
    assert.equal(shown.fields.u_in.text, '12.00', 'a malformed escape is ignored');
    assert.equal(shown.fields.i_led.text, '0.500');
    assert.equal(shown.fields.u_led.text, '6.80', '1e309 is beyond a double: left out');
    assert.ok(shown.messages.some((line) => line.startsWith("Link entry 'u_led=1e309' ignored: a number beyond")),
      shown.messages.join('\n'));
    assert.equal(await page.$$eval('img', (images) => images.length), 1, 'nothing injected');
    assert.equal(dialogs, 0);
    assert.doesNotMatch(await bodyText(page), kNoNumber);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});

describe('reading the link as the command line reads its options', () => {
  test('any name of a box, units and prefixes: the design of the same command line', async () => {
    const page = await fresh('#Lin=47u&V_in=15&current=350mA&R_sense=0R28&V_led_total=9.6V');
    const shown = await readPage(page);
    if (process.env.MIC_CLI) {
      const args = ['--Lin', '47u', '--V_in', '15', '--current', '350mA', '--R_sense', '0R28', '--V_led_total', '9.6V'];
      const cli = JSON.parse(execFileSync(process.env.MIC_CLI, [...args, '--format', 'json'], { encoding: 'utf8' }));
      for (const [field, facts] of Object.entries(cli.fields)) {
        assert.equal(shown.fields[field].text, facts.text, field);
      }
      assert.deepEqual(messagesAsCli(shown.messages), cli.messages);
    }
    // Typed as the command line types them; the checks then replace R_sense and L.
    assert.deepEqual([shown.fields.u_in.text, shown.fields.u_led.text, shown.fields.i_led.text],
      ['15.00', '9.60', '0.350']);
    assert.ok(shown.messages.every((line) => !line.startsWith('Link')));
    assert.match(shown.hash, /^#u_led=9\.60&i_led=0\.350&r_sense=[\d.]+&u_in=15\.00&/);
    await page.close();
  });

  test('an entry it cannot read is noted in the message window and left out; the next pass clears the note', async () => {
    const page = await fresh('#u_in=12,5&Lx=3&i_led=0.5&Lin=12V&supply=13');
    const shown = await readPage(page);
    assert.equal(shown.fields.u_in.text, '13.00', 'the supply by another name');
    assert.equal(shown.fields.i_led.text, '0.500');
    assert.equal(shown.fields.Lin.text, '47.0');
    assert.deepEqual(shown.messages.slice(0, 3), [
      "Link entry 'u_in=12,5' ignored: the decimal separator is the full stop; V_in takes V: 12, 12V, 12000mV.",
      "Link entry 'Lx=3' ignored: 'Lx' is no input box (u_in, u_led, i_led, u_f, Lin, r_sense or their symbols).",
      "Link entry 'Lin=12V' ignored: V is not a unit of this box; L takes µH: 47, 47u, 47uH, 47µH, 0.047m.",
    ]);
    assert.equal(shown.messages.length, 4, 'the notes, then the prompt line');
    assert.match(shown.hash, /u_in=13\.00/);

    await clickInto(page, 'u_in');
    await page.keyboard.press('Tab');
    assert.ok((await readPage(page)).messages.every((line) => !line.startsWith('Link')));
    await page.close();
  });

  test('a German page reads the link with the full stop and types its own separator', async () => {
    const page = await fresh('#vin=13.5&L=68u', { locale: 'de-DE' });
    const shown = await readPage(page);
    assert.equal(shown.fields.u_in.text, '13,50');
    assert.equal(shown.fields.Lin.text, '68,0');
    await page.close();
  });
});

describe('hostile input', () => {
  test('typed or pasted: a megabyte, control characters, inf, nan, 1e309, both separators', async () => {
    const page = await fresh();
    await clickInto(page, 'u_in');
    await selectAll(page);
    await page.keyboard.sendCharacter('9'.repeat(1 << 20));  // a paste keeps to the typing limit
    assert.equal((await readPage(page)).fields.u_in.text, '999999');
    await page.keyboard.press('Tab');

    for (const text of ['\u0001\u0007', 'inf', 'nan', 'NaN', '1e309', '1.5,3', '1,5.3', '+-1', '0x10', '٣']) {
      await clickInto(page, 'u_in');
      await selectAll(page);
      await page.keyboard.sendCharacter(text);
      const typed = await readPage(page);
      assert.deepEqual(typed.fields.u_in, { text: '', state: 'out of range' }, JSON.stringify(text));
      await page.keyboard.press('Tab');
      const left = await readPage(page);
      assert.notEqual(left.fields.u_in.text, '');
      assert.doesNotMatch(await bodyText(page), kNoNumber, JSON.stringify(text));
    }
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  // The browser itself takes seconds over a megabyte in an address; the
  // core reads such a text as quickly as the paste above.
  test('a long number in the link: the page opens, answers and shows numbers only', async () => {
    const page = await fresh(`#u_in=${'9'.repeat(1 << 17)}&Lin=${'1'.repeat(400)}`);
    const shown = await readPage(page);
    assert.ok(Object.values(shown.fields).every((field) => field.text.length < 24));
    assert.doesNotMatch(await bodyText(page), kNoNumber);
    await clickInto(page, 'u_in');
    await typeOver(page, '15');
    await page.keyboard.press('Tab');
    assert.equal((await readPage(page)).fields.u_in.text, '15.00');
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});
