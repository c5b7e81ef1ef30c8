// The live chart under the window: one box swept over a range, one or two
// results drawn over it, every point a full pass of the core with the other
// boxes as the page shows them. Points where a check replaced or flagged a
// value are marked; a pass that ended in an arithmetic error leaves a gap.
import { drawnAfterPaint } from './after_paint.js';
import { kSweepFault, kSweepFlagged } from './core.js';

const kSweepPoints = 281;
const kPrintWidth = 332;  // CSS pixels: the 88 mm of the printed chart's column (page.css)

// uPlot, shipped in lib/, is read the first time the chart draws, so that
// the window answers before the chart library is loaded; the one-file page
// holds it inline.
const kLibrary = new URL('../lib/uPlot.iife.min.js', import.meta.url).href;
const kLibraryStyle = new URL('../lib/uPlot.min.css', import.meta.url).href;
let library = null;

function loaded(element) {
  return new Promise((resolve, reject) => {
    element.addEventListener('load', resolve);
    element.addEventListener('error', () => reject(new Error(`the chart library's ${element.src ?? element.href} did not load`)));
    document.head.append(element);
  });
}

function chartLibrary() {
  library ??= globalThis.uPlot ? Promise.resolve(globalThis.uPlot) : Promise.all([
    loaded(Object.assign(document.createElement('script'), { src: kLibrary })),
    loaded(Object.assign(document.createElement('link'), { rel: 'stylesheet', href: kLibraryStyle })),
  ]).then(() => globalThis.uPlot);
  return library;
}

// The range each box is swept over unless the user sets another.
const kRanges = {
  u_in: [6, 20], u_led: [0, 20], u_f: [0, 2], i_led: [0, 1], r_sense: [0.05, 1], Lin: [1, 200],
};

const kLineColours = ['#0000ff', '#006400'];
const kMarkColour = '#ff00ff';

function option(field) {
  const element = document.createElement('option');
  element.value = String(field.index);
  element.textContent = `${field.symbol} (${field.unit})`;
  return element;
}

function labelled(text, control) {
  const label = document.createElement('label');
  label.append(text, control);
  return label;
}

function buildControls(section, core) {
  section.innerHTML = '<h2 id="sweep-title">Sweep</h2>';
  const boxes = core.fields.filter((f) => f.isBox);
  const results = core.fields.filter((f) => !f.isBox);
  const box = document.createElement('select');
  box.id = 'sweep-box';
  box.append(...boxes.map(option));
  box.value = String(core.fieldNamed('u_in').index);
  const from = Object.assign(document.createElement('input'), { id: 'sweep-from', type: 'number', step: 'any' });
  const to = Object.assign(document.createElement('input'), { id: 'sweep-to', type: 'number', step: 'any' });
  const first = document.createElement('select');
  first.id = 'sweep-first';
  first.append(...results.map(option));
  first.value = String(core.fieldNamed('f_mic3201').index);
  const second = document.createElement('select');
  second.id = 'sweep-second';
  second.append(Object.assign(document.createElement('option'), { value: '', textContent: 'none' }),
    ...results.map(option));
  second.value = String(core.fieldNamed('PWM_duty').index);

  const controls = document.createElement('div');
  controls.className = 'sweep-controls';
  controls.append(labelled('Sweep ', box), labelled('from ', from), labelled('to ', to),
    labelled('Show ', first), labelled('and ', second));
  const plot = document.createElement('div');
  plot.id = 'sweep-chart';
  plot.className = 'sweep-chart';
  plot.setAttribute('role', 'img');
  const summary = document.createElement('p');
  summary.id = 'sweep-summary';
  summary.className = 'sweep-summary';
  plot.setAttribute('aria-labelledby', 'sweep-summary');
  // The numbers behind the lines, as a table for those who cannot see the
  // chart; made only while it is open.
  const details = document.createElement('details');
  details.className = 'sweep-data';
  details.innerHTML = '<summary>Chart data</summary>';
  const table = document.createElement('table');
  table.id = 'sweep-table';
  details.append(table);
  section.append(controls, plot, summary, details);
  return { box, from, to, first, second, plot, summary, details, table };
}

// Swept values far from everyday ones are counted in a power of ten that the
// axis name gives, so that no tick reads Infinity or a number too long to
// read (as the command line's charts do); 0 where they need none.
function axisPowerOfTen(values) {
  const largest = values.reduce((most, v) => Math.max(most, Math.abs(v)), 0);
  if (!Number.isFinite(largest) || largest === 0 || (largest >= 1e-3 && largest < 1e15)) return 0;
  return Math.floor(Math.log10(largest)) - 2;  // the largest reads 100 to 999
}

// In two steps, so that no power of ten on the way lies beyond a double.
function inPowerOfTen(value, power) {
  const half = Math.trunc(power / 2);
  return value / 10 ** half / 10 ** (power - half);
}

function axisName(field, power = 0) {
  if (power !== 0) return `${field.symbol} (×10^${power} ${field.unit})`;
  return `${field.symbol} (${field.unit})`;
}

function cell(tag, text, value) {
  const element = document.createElement(tag);
  element.textContent = text;
  if (value !== undefined) element.dataset.value = String(value);
  return element;
}

// Each value in the chart's precision; data-value holds the whole number.
function fillTable(table, columns, data, markNames) {
  const head = document.createElement('tr');
  head.append(...columns.map((name) => cell('th', name)), cell('th', 'check'));
  const rows = [head];
  for (let i = 0; i < data[0].length; i++) {
    const row = document.createElement('tr');
    for (const series of data) {
      const value = series[i];
      row.append(cell('td', value === null ? '–' : String(Number(value.toPrecision(6))), value ?? ''));
    }
    row.append(cell('td', markNames[i]));
    rows.push(row);
  }
  table.replaceChildren(...rows);
}

// The y range of one series: the values of the designs the checks accepted,
// so that one far outlier of a replaced design does not flatten the curve
// (the data table keeps every value). Nothing accepted: all values.
function acceptedRange(values, flagged) {
  let lo = Infinity;
  let hi = -Infinity;
  for (const pass of [true, false]) {
    values.forEach((v, i) => {
      if (v !== null && (!pass || !flagged[i])) {
        lo = Math.min(lo, v);
        hi = Math.max(hi, v);
      }
    });
    if (lo <= hi) break;
  }
  if (!(lo <= hi)) return [0, 1];
  const margin = hi > lo ? (hi - lo) * 0.05 : Math.max(Math.abs(hi) * 0.05, 1);
  return [lo - margin, hi + margin];
}

export function makeChart(section, core) {
  let ui = null;  // the controls, made when the chart is first drawn
  const ranges = { first: [0, 1], second: [0, 1] };
  let plot = null;
  let plotKey = '';
  let table = null;  // what the data table shows once it is opened

  function setRange() {
    const [lo, hi] = kRanges[core.fields[Number(ui.box.value)].name];
    ui.from.value = String(lo);
    ui.to.value = String(hi);
  }

  function width() {
    return Math.max(200, Math.floor(ui.plot.clientWidth || section.clientWidth || 480));
  }

  function makePlot(uPlot, boxField, xPower, firstField, secondField) {
    const series = [
      { label: axisName(boxField, xPower) },
      { label: axisName(firstField), scale: 'first', stroke: kLineColours[0], width: 2, points: { show: false } },
    ];
    const axes = [
      { label: axisName(boxField, xPower) },
      { label: axisName(firstField), scale: 'first', stroke: kLineColours[0], size: 64 },
    ];
    if (secondField) {
      series.push({ label: axisName(secondField), scale: 'second', stroke: kLineColours[1], width: 2,
        points: { show: false } });
      axes.push({ label: axisName(secondField), scale: 'second', side: 1, stroke: kLineColours[1], size: 64,
        grid: { show: false } });
    }
    series.push({ label: 'replaced or flagged', scale: 'first', stroke: kMarkColour, fill: kMarkColour,
      paths: () => null, points: { show: true, size: 7, stroke: kMarkColour, fill: kMarkColour } });
    const options = {
      width: width(),
      height: Math.round(width() * 0.5),
      series,
      axes,
      scales: {
        x: { time: false },
        first: { range: () => [...ranges.first] },
        second: { range: () => [...ranges.second] },
      },
      legend: { live: false },
      cursor: { show: true },
    };
    const empty = series.map(() => []);
    return new uPlot(options, empty, ui.plot);
  }

  function redraw(uPlot) {
    const started = performance.now();
    const boxField = core.fields[Number(ui.box.value)];
    const firstField = core.fields[Number(ui.first.value)];
    const secondField = ui.second.value === '' ? null : core.fields[Number(ui.second.value)];
    let lo = Number(ui.from.value);
    let hi = Number(ui.to.value);
    if (!Number.isFinite(lo) || !Number.isFinite(hi) || lo === hi) {
      setRange();
      [lo, hi] = [Number(ui.from.value), Number(ui.to.value)];
    }
    const rows = core.sweep(boxField.index, lo, hi, kSweepPoints, firstField.index, secondField?.index);
    const swept = performance.now();
    const count = rows.length / 4;
    const xs = new Array(count);
    const firsts = new Array(count);
    const seconds = new Array(count);
    const marks = new Array(count);
    const flagged = new Array(count);
    const markNames = new Array(count);
    let marked = 0;
    let faults = 0;
    for (let i = 0; i < count; i++) {
      const [x, a, b, flags] = rows.subarray(i * 4, i * 4 + 4);
      xs[i] = x;
      firsts[i] = Number.isFinite(a) ? a : null;
      seconds[i] = Number.isFinite(b) ? b : null;
      flagged[i] = Boolean(flags & kSweepFlagged);
      marks[i] = flagged[i] ? firsts[i] : null;
      if (flags & kSweepFlagged) marked++;
      if (flags & kSweepFault) faults++;
      markNames[i] = flags & kSweepFault ? 'arithmetic error' : flags & kSweepFlagged ? 'replaced or flagged' : '';
    }
    ranges.first = acceptedRange(firsts, flagged);
    ranges.second = acceptedRange(seconds, flagged);
    // A mark beyond the range sits at its edge.
    const [markLo, markHi] = ranges.first;
    for (let i = 0; i < count; i++) if (marks[i] !== null) marks[i] = Math.min(Math.max(marks[i], markLo), markHi);
    const xPower = axisPowerOfTen(xs);
    const plotted = xPower === 0 ? xs : xs.map((x) => inPowerOfTen(x, xPower));
    const key = `${boxField.index}/${xPower}/${firstField.index}/${secondField?.index}`;
    if (!plot || key !== plotKey) {
      plot?.destroy();
      plot = makePlot(uPlot, boxField, xPower, firstField, secondField);
      plotKey = key;
    }
    plot.setData(secondField ? [plotted, firsts, seconds, marks] : [plotted, firsts, marks]);
    const fieldsShown = secondField ? [boxField, firstField, secondField] : [boxField, firstField];
    table = {
      columns: fieldsShown.map((field) => axisName(field)),
      data: secondField ? [xs, firsts, seconds] : [xs, firsts],
      markNames,
    };
    if (ui.details.open) fillTable(ui.table, table.columns, table.data, table.markNames);

    const shown = secondField ? `${axisName(firstField)} and ${axisName(secondField)}` : axisName(firstField);
    ui.summary.textContent =
      `${shown} over ${boxField.symbol} from ${lo} to ${hi} ${boxField.unit}: ${count} designs, ` +
      `${marked} replaced or flagged, ${faults} with an arithmetic error.`;
    section.dataset.points = String(count);
    section.dataset.firstRange = ranges.first.join(':');
    section.dataset.marks = String(marked);
    section.dataset.faults = String(faults);
    // For the speed figures (bench/web_speed.sh): the core's passes, and all.
    section.dataset.sweepMs = (swept - started).toFixed(3);
    section.dataset.recomputeMs = (performance.now() - started).toFixed(3);
  }

  function makeControls() {
    ui = buildControls(section, core);
    ui.details.addEventListener('toggle', () => {
      if (ui.details.open && table) fillTable(ui.table, table.columns, table.data, table.markNames);
    });
    ui.box.addEventListener('change', () => {
      setRange();
      scheduleRedraw();
    });
    for (const control of [ui.from, ui.to, ui.first, ui.second]) {
      control.addEventListener('change', () => scheduleRedraw());
    }
    new ResizeObserver(() => {
      if (plot) plot.setSize({ width: width(), height: Math.round(width() * 0.5) });
    }).observe(ui.plot);
    // Printed, the chart is drawn again at its printed column's width.
    window.addEventListener('beforeprint', () => plot?.setSize({ width: kPrintWidth, height: Math.round(kPrintWidth * 0.6) }));
    window.addEventListener('afterprint', () => plot?.setSize({ width: width(), height: Math.round(width() * 0.5) }));
    setRange();
  }

  // The chart, its controls included, is drawn after the window has painted
  // (after_paint.js); the library is loaded the first time.
  const scheduleRedraw = drawnAfterPaint(section, async () => {
    if (!ui) makeControls();
    try {
      redraw(await chartLibrary());
    } catch (error) {
      ui.summary.textContent = 'The chart could not be drawn.';
      throw error;
    }
  });

  return { redraw: () => scheduleRedraw() };
}
