// The page builds the window's controls from the core's one layout table:
// the same controls as the window, each with the table's kind, place, font,
// colours, text and tool tip. The table is read as the page receives it
// (layout_json.h, printed natively by web_layout_json); the window's own
// test compares its widgets with the same table.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { openPage, servedChromium } from './browser.mjs';
import { kColors } from '../src/colors.js';

const kLayoutTool = process.env.MIC_LAYOUT_JSON ?? new URL('../../build/web-build/web_layout_json', import.meta.url).pathname;
const table = JSON.parse(execFileSync(kLayoutTool, { encoding: 'utf8' }));

const session = servedChromium();

// '#0000ff' as an element's style reads it: 'rgb(0, 0, 255)'.
function rgb(name) {
  const hex = kColors[name];
  assert.ok(hex, `the page has a colour for ${name}`);
  const channels = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
  return `rgb(${channels.join(', ')})`;
}

// Every control the page built, as its element shows it.
function readControls(page) {
  return page.evaluate(() => [...document.querySelectorAll('#Form1 > .control')].map((element) => {
    const style = element.style;
    const value = (name) => style.getPropertyValue(name);
    return {
      name: element.id,
      kinds: [...element.classList].filter((c) => c !== 'control'),
      place: ['--x', '--y', '--w', '--h'].map((name) => Number(value(name))),
      fontSize: value('--fs') === '' ? null : Number(value('--fs')),
      color: style.color,
      background: style.backgroundColor,
      tip: element.title,
      text: element.textContent,
      lines: [...element.children].map((line) => line.textContent),
      labelFor: element.htmlFor ?? '',
      ariaLabel: element.getAttribute('aria-label'),
      keyShortcuts: element.getAttribute('aria-keyshortcuts'),
      tag: element.tagName.toLowerCase(),
    };
  }));
}

const kTags = { heading: 'h1', picture: 'img', bevel: 'div', box: 'input', output: 'output', memo: 'div',
  button: 'button' };

test('the page builds exactly the controls of the core\'s layout table, each as its row says', async () => {
  const page = await openPage(session.browser, `${session.server.url}index.html`);
  const controls = await readControls(page);
  assert.deepEqual(controls.map((c) => c.name).sort(), table.map((row) => row.name).sort(),
    'one control for each row, nothing more');
  const year = new Date().getFullYear();
  for (const row of table) {
    const shown = controls.find((c) => c.name === row.name);
    const what = `${row.name}: `;
    assert.ok(shown.kinds.includes(row.kind), `${what}kind ${row.kind}, shown as ${shown.kinds}`);
    if (kTags[row.kind]) assert.equal(shown.tag, kTags[row.kind], `${what}element`);
    assert.deepEqual(shown.place, row.place, `${what}place`);
    assert.equal(shown.fontSize, row.font ? row.font.size : null, `${what}font size`);
    for (const [flag, on] of [['bold', row.font?.bold], ['italic', row.font?.italic],
      ['rounded', row.font?.face === 'rounded']]) {
      assert.equal(shown.kinds.includes(flag), Boolean(on), `${what}${flag}`);
    }
    // Boxes and result fields show the colour the core's view gives; at
    // start-up that is the table's.
    assert.equal(shown.color, row.color ? rgb(row.color) : '', `${what}text colour`);
    assert.equal(shown.background, row.background ? rgb(row.background) : '', `${what}background`);
    // End starts over in the page, and says so; every other tip is the table's.
    if (row.name === 'EndeButton') assert.match(shown.tip, /start over/, `${what}tool tip`);
    else assert.equal(shown.tip, row.tip ?? '', `${what}tool tip`);
    if (row.accessibleName) assert.equal(shown.ariaLabel, row.accessibleName, `${what}name`);
    if (row.labels) assert.equal(shown.labelFor, row.labels, `${what}caption of`);
    if (row.field) assert.equal(shown.name, row.field, `${what}field`);
    const text = row.year ? `${row.text} ${year}` : row.text;
    if (row.kind === 'memo') {
      assert.deepEqual(shown.lines, text.split('\n'), `${what}start lines`);
    } else if (row.kind === 'button') {
      assert.equal(shown.text, text.replace('&', ''), `${what}text`);
      assert.equal(shown.keyShortcuts, `Alt+${text[text.indexOf('&') + 1]}`, `${what}access key`);
    } else if (!row.field && row.kind !== 'picture' && row.kind !== 'bevel') {
      assert.equal(shown.text, text, `${what}text`);
    }
  }
  assert.deepEqual(page.problems, []);
});

// Tab walks the page in its order of elements: the boxes in the core's tab
// order, then the End button before the message window, as in the window.
test('the controls stand in the window\'s tab order', async () => {
  const page = await openPage(session.browser, `${session.server.url}index.html`);
  const order = (await readControls(page)).filter((c) => ['box', 'button', 'memo'].some((k) => c.kinds.includes(k)))
    .map((c) => c.name);
  assert.deepEqual(order, ['u_led', 'i_led', 'r_sense', 'u_in', 'Lin', 'u_f', 'EndeButton', 'Memo1']);
});
