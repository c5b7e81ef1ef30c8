// The live chart: after every pass, each of its points is the design that
// mic3201calc-cli's sweep gives for the same boxes, with the same marks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { openPage, servedChromium } from './browser.mjs';
import { settle, typeOver } from './page_driver.mjs';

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
  assert.deepEqual(chart.columns, ['V_in (V)', 'f_mic3201 (kHz)', 'Duty cycle (%)', 'check']);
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

  // Its y axis spans the designs the checks accepted: the 45,000 kHz design
  // replaced near 10 V does not flatten the 85 to 870 kHz curve.
  const accepted = after96.rows.filter((row) => row[3] === '' && row[1] !== '').map((row) => Number(row[1]));
  const [lo, hi] = after96.firstRange;
  assert.ok(lo <= Math.min(...accepted) && hi >= Math.max(...accepted), `${lo}:${hi} holds every accepted design`);
  assert.ok(hi < 1.2 * Math.max(...accepted), `${hi} kHz: no room for the outlier`);
  assert.ok(after96.rows.some((row) => Number(row[1]) > hi), 'an outlier lies beyond the axis');

  // Another box and one result: its own range, two columns and a mark.
  await page.select('#sweep-box', '5');
  await page.select('#sweep-second', '');
  const lin = await readChart(page);
  assert.equal(lin.points, 281);
  assert.deepEqual(lin.rows[0].slice(0, 1), ['1']);
  assert.deepEqual(lin.rows.at(-1).slice(0, 1), ['200']);
  assert.equal(lin.rows[0].length, 3);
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
