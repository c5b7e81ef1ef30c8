// Accessibility (axe-core finds nothing, names and states in words), the
// light scheme under a dark theme, scaling from a phone to 4K and 200 %
// zoom, and the printed report on one A4 or Letter page.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launch, openPage, servedChromium } from './browser.mjs';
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

  // Chromium's "darken websites" (Android's dark theme for sites does the
  // same): the circuit's labels must stay dark on the white picture.
  test('a browser\'s forced dark mode leaves the window light, its labels readable', async () => {
    const browser = await launch(['--enable-features=WebContentsForceDark', '--force-dark-mode',
      '--blink-settings=forceDarkModeEnabled=true']);
    try {
      const page = await openPage(browser, `${session.server.url}index.html`);
      const labels = [];
      for (const id of ['Label10', 'Label16', 'Label1']) {
        const png = Buffer.from(await (await page.$(`#${id}`)).screenshot()).toString('base64');
        labels.push(await page.evaluate(async (data) => {
          const picture = new Image();
          picture.src = `data:image/png;base64,${data}`;
          await picture.decode();
          const canvas = new OffscreenCanvas(picture.width, picture.height);
          const context = canvas.getContext('2d');
          context.drawImage(picture, 0, 0);
          const pixels = context.getImageData(0, 0, picture.width, picture.height).data;
          let ink = 0;
          let light = 0;
          for (let i = 0; i < pixels.length; i += 4) {
            const lightness = (pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3;
            if (lightness < 128) ink++;
            else light++;
          }
          return { ink, light };
        }, png));
      }
      for (const [i, { ink, light }] of labels.entries()) {
        assert.ok(ink > 20 && light > ink, `label ${i}: dark text on a light ground (${ink} dark, ${light} light pixels)`);
      }
      await page.close();
    } finally {
      await browser.close();
    }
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

// The blocks a printed page holds, as their boxes in print layout (mm from
// the page's top left corner).
function printedBlocks(page) {
  return page.evaluate(() => {
    const mm = 96 / 25.4;
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left / mm, top: r.top / mm, right: r.right / mm, bottom: r.bottom / mm };
    };
    const blocks = {};
    for (const [name, selector] of [['window', '#Form1'], ['report', '#report'], ['chart', '#sweep'],
      ['part stress', '.aids-part-stress'], ['sense resistors', '.aids-sense'], ['inductors', '.aids-inductor']]) {
      blocks[name] = box(document.querySelector(selector));
    }
    return { blocks, canvas: box(document.querySelector('#sweep canvas')) };
  });
}

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// A PDF page rendered in grey (pdftoppm): its size and the box of its ink, in mm.
function inkOf(pdfFile) {
  const dpi = 50;
  const pgm = execFileSync('pdftoppm', ['-gray', '-r', String(dpi), '-singlefile', pdfFile], { maxBuffer: 1 << 26 });
  const header = pgm.toString('latin1', 0, 64).match(/^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/);
  const [width, height] = [Number(header[1]), Number(header[2])];
  const pixels = pgm.subarray(header[0].length);
  let [left, top, right, bottom] = [width, height, -1, -1];
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (pixels[y * width + x] < 250) {
        left = Math.min(left, x); right = Math.max(right, x);
        top = Math.min(top, y); bottom = Math.max(bottom, y);
      }
    }
  }
  const mm = (px) => (px * 25.4) / dpi;
  return {
    width: mm(width), height: mm(height), left: mm(left), top: mm(top), right: mm(right + 1), bottom: mm(bottom + 1),
  };
}

test('a 360 px phone: the design aids inside the width, names first, values beside them, zoom left on', async () => {
  const page = await session.browser.newPage();
  await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.goto(`${session.server.url}index.html#u_led=9.6&i_led=0.35&r_sense=0.56&u_in=12&Lin=68&u_f=0.4`);
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForFunction(() => !document.querySelector('[aria-busy="true"]'));
  const aids = await page.evaluate(() => {
    const panel = document.getElementById('aids');
    const width = document.documentElement.clientWidth;
    const cells = [...panel.querySelectorAll('th, td, caption')];
    const firstStress = document.querySelector('.aids-stress tbody tr');
    const [name, value] = [...firstStress.children].map((cell) => cell.getBoundingClientRect());
    return {
      cells: cells.length,
      beyond: cells.filter((cell) => cell.getBoundingClientRect().right > width + 0.5).length,
      sideways: panel.scrollWidth > panel.clientWidth,
      stressRow: [firstStress.children[0].textContent, firstStress.dataset.key],
      valueBeside: Math.abs(value.top - name.top) < 2 && value.left > name.left,
      smallest: Math.min(...cells.map((cell) => parseFloat(getComputedStyle(cell).fontSize))),
      viewport: document.querySelector('meta[name="viewport"]').content,
    };
  });
  assert.ok(aids.cells > 60);
  assert.equal(aids.beyond, 0, 'cells beyond the right edge');
  assert.equal(aids.sideways, false);
  assert.deepEqual(aids.stressRow, ['inductor peak current (its saturation current must be higher)', 'inductor_peak_current']);
  assert.ok(aids.valueBeside, 'the value beside its name');
  assert.ok(aids.smallest >= 13, `aids text ${aids.smallest} px`);
  assert.doesNotMatch(aids.viewport, /user-scalable\s*=\s*no|maximum-scale/, 'pinch zoom left on');
  await page.close();
});

describe('print', () => {
  test('one A4 or Letter page at the browser\'s margins: the review\'s facts, units, nothing overlapping', async () => {
    const page = await openPage(session.browser,
      `${session.server.url}index.html#u_led=9.6&i_led=0.35&r_sense=0.56&u_in=12&Lin=68&u_f=0.4`);
    await page.click('#report-note');
    await page.keyboard.type('Review 3: LED board rev B');
    await leaveWith(page, 'u_in', '25');  // Tab leaves the focus ring on Lin, which must not print
    await page.emulateMediaType('print');
    const report = await page.$eval('#report', (element) => ({
      shown: getComputedStyle(element).display !== 'none',
      text: element.innerText,
    }));
    assert.ok(report.shown);
    const today = new Date();
    const iso = [today.getFullYear(), today.getMonth() + 1, today.getDate()]
      .map((n) => String(n).padStart(2, '0')).join('-');
    assert.match(report.text, /^Design report\s+Review 3: LED board rev B\s/);
    assert.match(report.text, new RegExp(`${iso} \\d\\d:\\d\\d.* · MIC3201 Korvane 1\\.01 \\(web page\\)`));
    const link = await page.evaluate(() => window.location.href);
    assert.ok(report.text.includes(link) && link.includes('#u_led=9.60&'), 'the design link');
    assert.match(report.text, /V_in \(supply voltage\)\s+20\.00 V\s+replaced/);
    assert.match(report.text, /L \(inductance\)\s+86\.4 µH\s+replaced/);
    assert.match(report.text, /V_in must be <= 20V!/);
    const ring = await page.$eval('#Lin', (box) => [box.matches(':focus-visible'), getComputedStyle(box).outlineStyle]);
    assert.deepEqual(ring, [true, 'none']);
    const aids = await page.$eval('#aids', (element) => element.innerText);
    assert.match(aids, /Standard values[\s\S]*E96\s+below[\s\S]*Part stress[\s\S]*efficiency estimate from conduction/);

    const { blocks, canvas } = await printedBlocks(page);
    const names = Object.keys(blocks);
    for (const [i, a] of names.entries()) {
      for (const b of names.slice(i + 1)) assert.ok(!overlap(blocks[a], blocks[b]), `${a} and ${b} overlap`);
    }
    for (const name of names) {
      assert.ok(blocks[name].right <= 184 && blocks[name].bottom <= 250, `${name} inside 184 x 250 mm: ${JSON.stringify(blocks)}`);
    }
    assert.ok(canvas.left >= blocks.chart.left - 0.1 && canvas.right <= blocks.chart.right + 0.1, 'the chart in its column');

    // Chromium's default margins are 1 cm, other browsers' half an inch.
    const folder = await mkdtemp(path.join(tmpdir(), 'mic-print-'));
    try {
      for (const format of ['A4', 'Letter']) {
        for (const margin of ['1cm', '0.5in']) {
          const file = path.join(folder, `${format}-${margin}.pdf`);
          await writeFile(file, await page.pdf({ format, printBackground: true,
            margin: { top: margin, right: margin, bottom: margin, left: margin } }));
          const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
          assert.match(info, /^Pages:\s+1$/m, `${format}, ${margin}: one page`);
          // Nothing cut at the margins: the ink ends short of them.
          const edge = margin === '1cm' ? 10 : 12.7;
          const ink = inkOf(file);
          assert.ok(ink.right < ink.width - edge - 1 && ink.bottom < ink.height - edge - 1,
            `${format}, ${margin}: ink inside the margins ${JSON.stringify(ink)}`);
          assert.ok(ink.bottom - ink.top > 200, `${format}, ${margin}: the report, chart and aids all printed`);
        }
      }
    } finally {
      await rm(folder, { recursive: true, force: true });
    }
    await page.close();
  });
});
