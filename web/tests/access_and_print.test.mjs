// Accessibility (axe-core finds nothing, names and states in words), the
// light scheme under a dark theme, scaling from a phone to 4K and 200 %
// zoom, and the printed report on one A4 or Letter page.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { openPage, servedChromium } from './browser.mjs';
import { closeErrorDialog, readPage, settle, typeOver } from './page_driver.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

const session = servedChromium();

async function axeViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: axePath });
  const results = await page.evaluate(() => window.axe.run(document));
  return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

async function leaveWith(page, box, text) {
  await page.click(`#${box}`);
  await typeOver(page, text);
  await page.keyboard.press('Tab');
  await settle(page);
}

describe('accessibility', () => {
  test('axe-core: no violations at start, after a replacement, with the error dialog open', async () => {
    const page = await openPage(session.browser, `${session.server.url}index.html`);
    assert.deepEqual(await axeViolations(page), [], 'start');

    await leaveWith(page, 'u_in', '25');
    assert.equal((await readPage(page)).fields.u_in.state, 'replaced');
    assert.deepEqual(await axeViolations(page), [], 'after a replacement');

    await leaveWith(page, 'u_in', '1e308');
    const dialog = await page.$eval('#error', (element) => ({
      open: element.open,
      role: element.getAttribute('role'),
      caption: document.getElementById(element.getAttribute('aria-labelledby')).textContent,
      focusInside: element.contains(document.activeElement),
    }));
    assert.deepEqual(dialog, { open: true, role: 'alertdialog', caption: 'MIC3201 Korvane', focusInside: true });
    assert.deepEqual(await axeViolations(page), [], 'with the error dialog open');
    assert.equal(await closeErrorDialog(page), 'Gleitkommaüberlauf.');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Lin', 'the focus where Tab sent it');
    await page.close();
  });

  test('names with quantity and unit, results with symbol and value, states in words, a polite log', async () => {
    const page = await openPage(session.browser, `${session.server.url}index.html`);
    await leaveWith(page, 'u_in', '25');
    const tree = await page.accessibility.snapshot({ interestingOnly: false });
    const nodes = [];
    const walk = (node) => {
      nodes.push(node);
      (node.children ?? []).forEach(walk);
    };
    walk(tree);
    const named = (name) => nodes.find((node) => node.name === name);
    assert.ok(named('V_in, supply voltage, volts'), 'the supply box by quantity and unit');
    assert.ok(named('L, inductance, microhenries'));
    const uIn = named('V_in, supply voltage, volts');
    assert.match(uIn.description ?? '', /supply voltage of MIC3201 LED driver; replaced/);
    assert.ok(nodes.some((node) => /^f_mic3201: \d+ kHz$/.test(node.name)), 'a result by symbol and value');
    const memo = await page.$eval('#Memo1', (element) => [element.getAttribute('role'), element.getAttribute('aria-live')]);
    assert.deepEqual(memo, ['log', 'polite']);
    assert.ok(named('Message window'));
    await page.close();
  });
});

describe('themes and sizes', () => {
  test('a dark theme leaves the window in its light colours, readable', async () => {
    const page = await openPage(session.browser, `${session.server.url}index.html`);
    const colours = () => page.evaluate(() => ['Form1', 'u_in', 'Memo1', 'f_mic3201', 'EndeButton', 'sweep-box']
      .map((id) => {
        const style = getComputedStyle(document.getElementById(id));
        return [id, style.color, style.backgroundColor];
      }));
    const light = await colours();
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    assert.deepEqual(await colours(), light);
    assert.deepEqual(await axeViolations(page), [], 'dark theme');
    await page.close();
  });

  for (const [name, viewport] of [
    ['a 360 px phone', { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
    ['200 % zoom of a 1280 x 800 screen', { width: 640, height: 400, deviceScaleFactor: 2 }],
    ['a 4K screen', { width: 3840, height: 2160 }],
  ]) {
    test(`${name}: no horizontal scrolling, the window scaled as a whole`, async () => {
      const page = await session.browser.newPage();
      await page.setViewport(viewport);
      await page.goto(`${session.server.url}index.html`);
      await page.waitForSelector('body[data-ready="true"]');
      const fit = await page.evaluate(() => {
        const form = document.getElementById('Form1').getBoundingClientRect();
        const box = document.getElementById('u_in').getBoundingClientRect();
        return {
          scrolls: document.documentElement.scrollWidth > document.documentElement.clientWidth,
          formWidth: form.width,
          boxShare: box.width / form.width,
          viewport: document.documentElement.clientWidth,
        };
      });
      assert.equal(fit.scrolls, false);
      assert.ok(fit.formWidth <= fit.viewport);
      assert.ok(Math.abs(fit.boxShare - 41 / 497) < 0.002, 'the box keeps its share of the window');
      if (viewport.isMobile) assert.deepEqual(await axeViolations(page), [], 'readable on a phone');
      if (viewport.width >= 3840) assert.ok(fit.formWidth > 1200, 'a big screen shows a big window');
      if (viewport.width === 640) assert.ok(fit.formWidth >= 497, 'zoom makes the window larger');
      await page.close();
    });
  }
});

describe('print', () => {
  test('the design report fits one A4 and one Letter page, with states, message lines and the design aids', async () => {
    const page = await openPage(session.browser, `${session.server.url}index.html`);
    await leaveWith(page, 'u_in', '25');
    await page.emulateMediaType('print');
    const report = await page.$eval('#report', (element) => ({
      shown: getComputedStyle(element).display !== 'none',
      text: element.innerText,
    }));
    assert.ok(report.shown);
    assert.match(report.text, /V_in \(supply voltage\)\s+20\.00\s+replaced/);
    assert.match(report.text, /V_in must be <= 20V!/);
    const aids = await page.$eval('#aids', (element) => element.innerText);
    const printed = /Standard values[\s\S]*E96\s+below[\s\S]*Part stress[\s\S]*efficiency estimate from conduction/;
    assert.match(aids, printed, 'the design aids printed with the report');
    for (const format of ['A4', 'Letter']) {
      const pdf = Buffer.from(await page.pdf({ format, printBackground: true })).toString('latin1');
      const pages = pdf.match(/\/Type\s*\/Page(?![s\w])/g) ?? [];
      assert.equal(pages.length, 1, `${format} pages`);
    }
    await page.close();
  });
});
