// The live chart: after every pass, each of its points is the design that
// mic3201calc-cli's sweep gives for the same boxes, with the same marks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { openPage, servedChromium } from './browser.mjs';
import { readPage, settle, typeOver } from './page_driver.mjs';

const session = servedChromium();

// The chart's numbers from its data table, and its counts.
async function readChart(page) {
  await page.waitForSelector('#sweep[data-points]:not([aria-busy])');
  return page.evaluate(() => {
    const details = document.querySelector('.sweep-data');
    details.open = true;
    details.dispatchEvent(new Event('toggle'));
    const [head, ...rows] = document.querySelectorAll('#sweep-table tr');
    const section = document.getElementById('sweep');
    return {
      columns: [...head.children].map((cell) => cell.textContent),
      rows: rows.map((row) => [...row.children].map((cell) => cell.dataset.value ?? cell.textContent)),
      points: Number(section.dataset.points),
      marks: Number(section.dataset.marks),
      faults: Number(section.dataset.faults),
      far: Number(section.dataset.far),
      firstRange: section.dataset.firstRange.split(':').map(Number),
      legend: [...document.querySelectorAll('#sweep-chart .u-legend .u-label')].map((label) => label.textContent),
      summary: document.getElementById('sweep-summary').textContent,
    };
  });
}

function cliSweep(args) {
  const lines = execFileSync(process.env.MIC_CLI, [...args, '--format', 'json'], { encoding: 'utf8' })
    .trim().split('\n').map((line) => JSON.parse(line));
  return lines.map((design) => ({
    f: design.fields.f_mic3201.value,
    duty: design.fields.PWM_duty.value,
    marked: Object.values(design.fields).some((field) => field.state !== 'normal'),
    fault: design.error !== null,
  }));
}

function assertSameAsCli(chart, cli) {
  assert.equal(chart.points, 281);
  assert.equal(chart.rows.length, cli.length);
  chart.rows.forEach((row, i) => {
    const expected = cli[i];
    if (expected.fault) {
      assert.equal(row[4], 'arithmetic error', `point ${i}`);
      return;
    }
    assert.equal(Number(row[1]), expected.f, `f_mic3201 at point ${i}`);
    assert.equal(Number(row[2]), expected.duty, `duty cycle at point ${i}`);
    assert.equal(row[3] === 'replaced or flagged', expected.marked, `mark at point ${i}`);
  });
  assert.equal(chart.marks, cli.filter((point) => point.marked && !point.fault).length);
  assert.equal(chart.faults, cli.filter((point) => point.fault).length);
}

test('the supply swept from 6 to 20 V: 281 designs, the switching frequency and the duty cycle', async () => {
  const page = await openPage(session.browser, `${session.server.url}index.html`);
  const chart = await readChart(page);
  assert.deepEqual(chart.legend, ['f_mic3201 (kHz)', 'Duty cycle (%)', 'replaced or flagged']);
  assert.deepEqual(chart.columns, ['V_in (V)', 'f_mic3201 (kHz)', 'Duty cycle (%)', 'check', 'why']);
  // Each flagged design says why: its pass's message lines.
  const flaggedRow = chart.rows.find((row) => row[3] === 'replaced or flagged');
  assert.match(flaggedRow[4], /V_in must be >= V_led_total/);
  assert.ok(chart.rows.every((row) => (row[3] === '') === (row[4] === '')), 'a reason exactly where flagged');
  assert.match(chart.summary, /^f_mic3201 \(kHz\) and Duty cycle \(%\) over V_in from 6 to 20 V: 281 designs/);
  assert.ok(chart.marks > 0, 'the supply below the LED string is replaced');
  if (process.env.MIC_CLI) assertSameAsCli(chart, cliSweep(['--sweep', 'u_in=6:20:0.05']));

  // After a pass the chart follows the boxes as they stand.
  await page.click('#u_led');
  await typeOver(page, '9.6');
  await page.keyboard.press('Tab');
  await settle(page);
  const after96 = await readChart(page);
  if (process.env.MIC_CLI) assertSameAsCli(after96, cliSweep(['--u_led', '9.6', '--sweep', 'u_in=6:20:0.05']));
  assert.notEqual(after96.marks, chart.marks);

  // Its y axis spans the values but the far outliers: the 45,000 kHz design
  // replaced near 10 V does not flatten the 85 to 870 kHz curve, and is an
  // arrow at the top edge.
  const values = after96.rows.filter((row) => row[1] !== '').map((row) => Number(row[1]));
  const near = values.filter((v) => v < 5000);
  const [lo, hi] = after96.firstRange;
  assert.ok(lo <= Math.min(...near) && hi >= Math.max(...near), `${lo}:${hi} holds every value but the outliers`);
  assert.ok(hi < 1.2 * Math.max(...near), `${hi} kHz: no room for the outlier`);
  assert.ok(values.some((v) => v > hi), 'an outlier lies beyond the axis');
  assert.ok(after96.far > 0 && /beyond the axis/.test(after96.summary), after96.summary);

  // Another box and one result: its own range, two columns and a mark.
  await page.select('#sweep-box', '5');
  await page.select('#sweep-second', '');
  const lin = await readChart(page);
  assert.equal(lin.points, 281);
  assert.deepEqual(lin.rows[0].slice(0, 1), ['1']);
  assert.deepEqual(lin.rows.at(-1).slice(0, 1), ['200']);
  assert.equal(lin.rows[0].length, 4);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// A range beyond the largest double's span: every point a finite value
// between the ends (no Infinity, no NaN in the table or the summary), the
// axis counting them in a power of ten.
test('the supply swept from -1e308 to 1e308: 281 finite points, none Infinity or NaN', async () => {
  const page = await openPage(session.browser, `${session.server.url}index.html`);
  await page.evaluate(() => {
    document.getElementById('sweep-from').value = '-1e308';
    const to = document.getElementById('sweep-to');
    to.value = '1e308';
    to.dispatchEvent(new Event('change'));
  });
  const chart = await readChart(page);
  assert.equal(chart.points, 281);
  const xs = chart.rows.map((row) => Number(row[0]));
  assert.deepEqual([xs[0], xs.at(-1)], [-1e308, 1e308]);
  assert.ok(xs.every((x, i) => Number.isFinite(x) && (i === 0 || x > xs[i - 1])), 'finite and rising');
  const shown = chart.rows.flat().join(' ') + chart.summary;
  assert.doesNotMatch(shown, /Infinity|NaN|inf|nan/);
  assert.ok(chart.faults > 0 && chart.marks > 0, 'far supplies fail or are replaced');
  assert.deepEqual(page.problems, []);
  await page.close();
});

// A range typed high end first is swapped in its boxes; the range steps as
// the box shows its value. The duty cycle over an inductor sweep differs by
// rounding only: one flat line amid its axis, not rounding noise stretched
// over the whole height.
test('the range from 11 to 3 is swapped; a nearly constant result is flat', async () => {
  const page = await openPage(session.browser, `${session.server.url}index.html`);
  await readChart(page);
  assert.equal(await page.$eval('#sweep-from', (input) => input.step), '0.01');
  await page.evaluate(() => {
    document.getElementById('sweep-from').value = '11';
    const to = document.getElementById('sweep-to');
    to.value = '3';
    to.dispatchEvent(new Event('change'));
  });
  const swapped = await readChart(page);
  assert.deepEqual(await page.$$eval('#sweep-from, #sweep-to', (inputs) => inputs.map((i) => i.value)), ['3', '11']);
  assert.deepEqual([swapped.rows[0][0], swapped.rows.at(-1)[0]], ['3', '11']);

  await page.select('#sweep-box', '5');  // L, 1 to 200 µH
  assert.equal(await page.$eval('#sweep-from', (input) => input.step), '0.1');
  await page.select('#sweep-first', '13');  // the duty cycle
  await page.select('#sweep-second', '');
  const flat = await readChart(page);
  const duty = flat.rows.filter((row) => row[1] !== '').map((row) => Number(row[1]));
  const [lo, hi] = flat.firstRange;
  assert.ok(Math.max(...duty) - Math.min(...duty) < 1e-9, 'the duty cycle differs by rounding only');
  assert.ok(hi - lo > 0.1 * duty[0], `${lo}:${hi} is an axis a line can be drawn flat amid`);
  assert.ok(lo < duty[0] && hi > duty[0]);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// The chart's three choices (field indices, '' for none), and its first
// and last swept values.
async function chartSettings(page) {
  const chart = await readChart(page);
  const chosen = await page.$$eval('#sweep-box, #sweep-first, #sweep-second', (selects) => selects.map((s) => s.value));
  return { chosen, ends: [Number(chart.rows[0][0]), Number(chart.rows.at(-1)[0])] };
}

// The link holds the chart's settings beside the design: read by any name
// of the box, written back only where they differ from the defaults, and
// rewritten in place as the user changes the chart.
test('the link opens the chart with its sweep and results; changing the chart rewrites the link', async () => {
  const page = await openPage(session.browser, `${session.server.url}index.html#u_in=15&sweep=L:100:10&plot=pwm_duty`);
  const opened = await chartSettings(page);
  assert.deepEqual(opened.chosen, ['5', '13', '']);  // L, the duty cycle, none
  assert.deepEqual(opened.ends, [10, 100]);
  const link = (await readPage(page)).hash;
  assert.match(link, /^#u_led=.*u_in=15\.00.*&sweep=Lin:10:100&plot=PWM_duty$/);

  const history = await page.evaluate(() => window.history.length);
  await page.select('#sweep-second', '13');
  await page.evaluate(() => {
    const from = document.getElementById('sweep-from');
    from.value = '20';
    from.dispatchEvent(new Event('change'));
  });
  const changed = await readPage(page);
  assert.equal(changed.hash, link.replace('sweep=Lin:10:100&plot=PWM_duty', 'sweep=Lin:20:100&plot=PWM_duty,PWM_duty'));
  assert.deepEqual((await chartSettings(page)).ends, [20, 100]);

  // Back to the defaults, the chart's entries leave the link.
  await page.select('#sweep-box', '0');  // the supply, 6 to 20 V
  await page.select('#sweep-first', '8');  // the switching frequency
  assert.equal((await readPage(page)).hash, link.replace('&sweep=Lin:10:100&plot=PWM_duty', ''));
  assert.equal(await page.evaluate(() => window.history.length), history, 'no new history entry');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a bad chart entry in the link is noted and ignored; the next good one is taken', async () => {
  const bad = ['sweep=Lx:1:2', 'sweep=u_in:abc:20', 'sweep=u_in:5:5', 'sweep=u_in:1', 'plot=f_mic3201,nope'];
  const good = ['u_in=15', 'sweep=u_led:1:10', 'plot=PWM_duty'];
  const page = await openPage(session.browser,
    `${session.server.url}index.html#${[...bad, ...good, 'sweep=Lin'].join('&')}`);
  const shown = await readPage(page);
  const notes = shown.messages.slice(0, 6).map((line) => line.match(/^Link entry '([^']*)' ignored: (.*)$/)?.slice(1));
  assert.deepEqual(notes, [
    ['sweep=Lx:1:2', "'Lx' is no input box (u_in, u_led, i_led, u_f, Lin, r_sense or their symbols)."],
    ['sweep=u_in:abc:20', "the sweep's end 'abc' is no number."],
    ['sweep=u_in:5:5', "the sweep's ends are the same."],
    ['sweep=u_in:1', 'expected sweep=BOX or sweep=BOX:FROM:TO.'],
    ['plot=f_mic3201,nope', "'nope' is no result the chart shows (r_sense_calc, L_calc, f_mic3201, t_pwm, "
      + 'i_led_pp, i_sense_peak, i_led_real, PWM_duty, T_a, T_b).'],
    ['sweep=Lin', 'sweep is given twice.'],
  ]);
  const chart = await chartSettings(page);
  assert.deepEqual(chart.chosen, ['1', '13', '']);  // the LEDs' voltage, the duty cycle, none
  assert.deepEqual(chart.ends, [1, 10]);
  const box = '[^&]*';
  assert.match(shown.hash, new RegExp(`^#u_led=${box}&i_led=${box}&r_sense=${box}&u_in=15\\.00&Lin=${box}&u_f=${box}`
    + '&sweep=u_led:1:10&plot=PWM_duty$'), 'the design, then the chart');
  assert.deepEqual(page.problems, []);
  await page.close();
});
