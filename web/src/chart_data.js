// The chart's data, without a browser: the core's rows into the series the
// drawing takes, each point's kind and each axis's range as the core
// decided them, the table's rows and the summary. Pure functions only.

// What a point's pass did (chart_sweep.h) and how the chart draws it
// (chart_series.h); one row a point (chart_exports.cpp).
export const kSweepFlagged = 1;
export const kSweepFault = 2;
export const kChartRow = 6;
export const kPointKind = { normal: 0, flagged: 1, far: 2, missing: 3 };

// Swept values far from everyday ones are counted in a power of ten that the
// axis name gives, so that no tick reads Infinity or a number too long to
// read (as the command line's charts do); 0 where they need none.
export function axisPowerOfTen(values) {
  const largest = values.reduce((most, v) => Math.max(most, Math.abs(v)), 0);
  if (!Number.isFinite(largest) || largest === 0 || (largest >= 1e-3 && largest < 1e15)) return 0;
  return Math.floor(Math.log10(largest)) - 2;  // the largest reads 100 to 999
}

// In two steps, so that no power of ten on the way lies beyond a double.
function inPowerOfTen(value, power) {
  const half = Math.trunc(power / 2);
  return value / 10 ** half / 10 ** (power - half);
}

export function axisName(field, power = 0) {
  if (power !== 0) return `${field.symbol} (×10^${power} ${field.unit})`;
  return `${field.symbol} (${field.unit})`;
}

// The axis over the span the core chose, with a little room so that no line
// runs along the frame.
function withRoom([lo, hi]) {
  const margin = (hi - lo) * 0.05;
  return [lo - margin, hi + margin];
}

// One plotted result: its values split into the solid line (accepted
// designs), the dimmed line (flagged designs and the steps to them), the
// arrows of far points at the axis's edges, and the axis's range.
function seriesOf(field, values, kinds, span, flat) {
  const count = values.length;
  const solid = new Array(count).fill(null);
  const dimmed = new Array(count).fill(null);
  const up = [];
  const down = [];
  const range = withRoom(span);
  // Values that differ by rounding only are drawn at the middle of their
  // axis: one straight line.
  const middle = (span[0] + span[1]) / 2;
  for (let i = 0; i < count; i++) {
    const kind = kinds[i];
    const drawn = flat ? middle : values[i];
    if (kind === kPointKind.normal) solid[i] = drawn;
    const flaggedNear = [i - 1, i, i + 1].some((j) => kinds[j] === kPointKind.flagged);
    if ((kind === kPointKind.normal || kind === kPointKind.flagged) && flaggedNear) dimmed[i] = drawn;
    if (kind === kPointKind.far) (values[i] > range[1] ? up : down).push(i);
  }
  return { field, values, kinds, range, flat, solid, dimmed, up, down };
}

// The sweep the core returned (core.js chart()) for the chosen fields.
export function chartData(sweep, { boxField, firstField, secondField, from, to }) {
  const count = sweep.rows.length / kChartRow;
  const xs = new Array(count);
  const firsts = new Array(count);
  const seconds = new Array(count);
  const firstKinds = new Array(count);
  const secondKinds = new Array(count);
  const markNames = new Array(count);
  const marks = new Array(count).fill(null);
  let marked = 0;
  let faults = 0;
  for (let i = 0; i < count; i++) {
    const [x, a, b, flags, kindA, kindB] = sweep.rows.subarray(i * kChartRow, (i + 1) * kChartRow);
    xs[i] = x;
    firsts[i] = Number.isFinite(a) ? a : null;
    seconds[i] = Number.isFinite(b) ? b : null;
    firstKinds[i] = kindA;
    secondKinds[i] = kindB;
    if (flags & kSweepFlagged) marked++;
    if (flags & kSweepFault) faults++;
    markNames[i] = flags & kSweepFault ? 'arithmetic error' : flags & kSweepFlagged ? 'replaced or flagged' : '';
  }
  const series = [seriesOf(firstField, firsts, firstKinds, sweep.spans[0], sweep.flat[0])];
  // The marks sit on the first line where it is drawn.
  firstKinds.forEach((kind, i) => {
    if (kind === kPointKind.flagged) marks[i] = series[0].dimmed[i];
  });
  if (secondField) series.push(seriesOf(secondField, seconds, secondKinds, sweep.spans[1], sweep.flat[1]));
  const far = series.reduce((sum, s) => sum + s.up.length + s.down.length, 0);

  const xPower = axisPowerOfTen(xs);
  const plotted = xPower === 0 ? xs : xs.map((x) => inPowerOfTen(x, xPower));
  const fieldsShown = [boxField, ...series.map((s) => s.field)];
  const shown = series.map((s) => axisName(s.field)).join(' and ');
  const summary =
    `${shown} over ${boxField.symbol} from ${from} to ${to} ${boxField.unit}: ${count} designs, ` +
    `${marked} replaced or flagged, ${faults} with an arithmetic error` +
    (far > 0 ? `, ${far} beyond the axis (arrows).` : '.');
  return {
    boxField, count, xs, plotted, xPower, series, marks, marked, faults, far, summary,
    why: sweep.why,
    table: {
      columns: [...fieldsShown.map((field) => axisName(field)), 'check', 'why'],
      data: [xs, ...series.map((s) => s.values)],
      markNames,
      why: sweep.why,
    },
  };
}

// A table cell's text: the value in the chart's precision, a dash for none.
export function cellText(value) {
  return value === null ? '–' : String(Number(value.toPrecision(6)));
}

// The tool tip of point i: its values, and why its design was flagged.
export function pointTip(data, i) {
  const lines = data.table.data.map((values, k) => `${data.table.columns[k]}: ${cellText(values[i])}`);
  if (data.table.markNames[i]) lines.push(data.table.markNames[i]);
  if (data.why[i]) lines.push(data.why[i]);
  return lines.join('\n');
}
