// The chart's data part, without a browser: the core's rows into the lines,
// arrows, marks, table and summary the drawing takes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chartData, kChartRow, kPointKind, kSweepFault, kSweepFlagged, pointTip } from '../src/chart_data.js';

const K = kPointKind;
const boxField = { index: 0, symbol: 'V_in', unit: 'V' };
const firstField = { index: 8, symbol: 'f_mic3201', unit: 'kHz' };
const secondField = { index: 13, symbol: 'Duty cycle', unit: '%' };

// Rows as the core returns them: [x, first, second, marks, first's kind, second's kind].
function sweepOf(points, spans, { flat = [false, false], why } = {}) {
  const rows = new Float64Array(points.length * kChartRow);
  points.forEach((point, i) => rows.set(point, i * kChartRow));
  return { rows, spans, flat, why: why ?? points.map(() => '') };
}

test('accepted designs solid, flagged ones dimmed with the steps to them, far ones arrows, faults gaps', () => {
  const sweep = sweepOf([
    [6, 100, 0.9, 0, K.normal, K.normal],
    [7, 110, 0.8, kSweepFlagged, K.flagged, K.flagged],
    [8, 45000, 0.7, kSweepFlagged, K.far, K.flagged],
    [9, 130, 0.6, 0, K.normal, K.normal],
    [10, NaN, NaN, kSweepFault, K.missing, K.missing],
    [11, 150, 0.5, 0, K.normal, K.normal],
    [12, -9000, 0.4, 0, K.far, K.normal],
  ], [[100, 150], [0.4, 0.9]], { why: ['', 'V_in must be >= 6V!', 'L has been set to 0.1µH.', '', '', '', ''] });
  const data = chartData(sweep, { boxField, firstField, secondField, from: 6, to: 12 });
  const [f, duty] = data.series;
  assert.deepEqual(f.solid, [100, null, null, 130, null, 150, null]);
  assert.deepEqual(f.dimmed, [100, 110, null, null, null, null, null]);
  assert.deepEqual([f.up, f.down], [[2], [6]]);
  assert.deepEqual(duty.dimmed, [0.9, 0.8, 0.7, 0.6, null, null, null]);
  assert.deepEqual(data.marks, [null, 110, null, null, null, null, null]);
  // Each axis over the core's span, with a little room.
  assert.deepEqual(f.range, [97.5, 152.5]);
  assert.equal(data.summary, 'f_mic3201 (kHz) and Duty cycle (%) over V_in from 6 to 12 V: 7 designs, ' +
    '2 replaced or flagged, 1 with an arithmetic error, 2 beyond the axis (arrows).');
  assert.deepEqual(data.table.columns, ['V_in (V)', 'f_mic3201 (kHz)', 'Duty cycle (%)', 'check', 'why']);
  assert.deepEqual(data.table.markNames.slice(0, 5),
    ['', 'replaced or flagged', 'replaced or flagged', '', 'arithmetic error']);
  assert.equal(pointTip(data, 1),
    'V_in (V): 7\nf_mic3201 (kHz): 110\nDuty cycle (%): 0.8\nreplaced or flagged\nV_in must be >= 6V!');
  assert.equal(pointTip(data, 4), 'V_in (V): 10\nf_mic3201 (kHz): –\nDuty cycle (%): –\narithmetic error');
});

test('a result that differs by rounding only is one straight line amid its axis', () => {
  const d = 0.6125;
  const sweep = sweepOf([
    [1, d, NaN, kSweepFlagged, K.flagged, K.missing],
    [2, d * (1 + 2e-16), NaN, 0, K.normal, K.missing],
    [3, d * (1 - 2e-16), NaN, 0, K.normal, K.missing],
  ], [[d * 0.9, d * 1.1], [0, 1]], { flat: [true, false] });
  const data = chartData(sweep, { boxField, firstField: secondField, secondField: null, from: 1, to: 3 });
  assert.equal(data.series.length, 1);
  const [duty] = data.series;
  assert.deepEqual(duty.solid, [null, d, d]);
  assert.deepEqual(duty.dimmed, [d, d, null]);
  assert.deepEqual(duty.values.slice(1), [d * (1 + 2e-16), d * (1 - 2e-16)], 'the table keeps every value');
  assert.equal(data.summary.endsWith('1 replaced or flagged, 0 with an arithmetic error.'), true);
});

test('swept values beyond everyday ones are counted in a power of ten, never Infinity', () => {
  const sweep = sweepOf([
    [-1e308, NaN, NaN, kSweepFault, K.missing, K.missing],
    [1e308, NaN, NaN, kSweepFault, K.missing, K.missing],
  ], [[0, 1], [0, 1]]);
  const data = chartData(sweep, { boxField, firstField, secondField: null, from: -1e308, to: 1e308 });
  assert.equal(data.xPower, 306);
  assert.deepEqual(data.plotted, [-100, 100]);
  assert.deepEqual([data.marked, data.faults, data.far], [0, 2, 0]);
});
