// The chart's controls: which box is swept over which range, which results
// are shown, and the table of the numbers behind the lines.

// The range each box is swept over unless the user sets another.
export const kRanges = {
  u_in: [6, 20], u_led: [0, 20], u_f: [0, 2], i_led: [0, 1], r_sense: [0.05, 1], Lin: [1, 200],
};
// What the chart shows unless the user or the link sets another: field
// names, and the range as null for the swept box's own.
export const kDefaultSettings = { box: 'u_in', from: null, to: null, first: 'f_mic3201', second: 'PWM_duty' };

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

export function buildControls(section, core) {
  section.innerHTML = '<h2 id="sweep-title">Sweep</h2>';
  const boxes = core.fields.filter((f) => f.isBox);
  const results = core.fields.filter((f) => !f.isBox);
  const box = document.createElement('select');
  box.id = 'sweep-box';
  box.append(...boxes.map(option));
  box.value = String(core.fieldNamed(kDefaultSettings.box).index);
  const from = Object.assign(document.createElement('input'), { id: 'sweep-from', type: 'number' });
  const to = Object.assign(document.createElement('input'), { id: 'sweep-to', type: 'number' });
  const first = document.createElement('select');
  first.id = 'sweep-first';
  first.append(...results.map(option));
  first.value = String(core.fieldNamed(kDefaultSettings.first).index);
  const second = document.createElement('select');
  second.id = 'sweep-second';
  second.append(Object.assign(document.createElement('option'), { value: '', textContent: 'none' }),
    ...results.map(option));
  second.value = String(core.fieldNamed(kDefaultSettings.second).index);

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

// The swept box's own range, stepped as the box shows its value (0.01 for
// a box of two decimals).
export function setRange(ui, core) {
  const field = core.fields[Number(ui.box.value)];
  const [lo, hi] = kRanges[field.name];
  ui.from.value = String(lo);
  ui.to.value = String(hi);
  const step = field.decimals === 0 ? '1' : (10 ** -field.decimals).toFixed(field.decimals);
  ui.from.step = step;
  ui.to.step = step;
}

// The range as typed, low end first: "from 11 to 3" is swapped in its boxes
// to read from 3 to 11. Ends that are no number, or the same, give the box's
// own range.
export function readRange(ui, core) {
  let lo = Number(ui.from.value);
  let hi = Number(ui.to.value);
  if (ui.from.value === '' || ui.to.value === '' || !Number.isFinite(lo) || !Number.isFinite(hi) || lo === hi) {
    setRange(ui, core);
    return [Number(ui.from.value), Number(ui.to.value)];
  }
  if (lo > hi) {
    [lo, hi] = [hi, lo];
    [ui.from.value, ui.to.value] = [ui.to.value, ui.from.value];
  }
  return [lo, hi];
}

// The controls' settings by field name; a range that is the box's own is null.
export function controlSettings(ui, core) {
  const { boxField, firstField, secondField } = selectedFields(ui, core);
  const [lo, hi] = kRanges[boxField.name];
  const from = Number(ui.from.value);
  const to = Number(ui.to.value);
  const own = from === lo && to === hi;
  return { box: boxField.name, from: own ? null : from, to: own ? null : to,
    first: firstField.name, second: secondField?.name ?? null };
}

// Sets the controls to settings as controlSettings gives them.
export function applySettings(ui, core, settings) {
  ui.box.value = String(core.fieldNamed(settings.box).index);
  setRange(ui, core);
  if (settings.from !== null) {
    ui.from.value = String(settings.from);
    ui.to.value = String(settings.to);
  }
  ui.first.value = String(core.fieldNamed(settings.first).index);
  ui.second.value = settings.second === null ? '' : String(core.fieldNamed(settings.second).index);
}

export function selectedFields(ui, core) {
  return {
    boxField: core.fields[Number(ui.box.value)],
    firstField: core.fields[Number(ui.first.value)],
    secondField: ui.second.value === '' ? null : core.fields[Number(ui.second.value)],
  };
}

function cell(tag, text, value) {
  const element = document.createElement(tag);
  element.textContent = text;
  if (value !== undefined) element.dataset.value = String(value);
  return element;
}

// Each value in the chart's precision; data-value holds the whole number.
// The last columns: what the checks did, and why.
export function fillTable(table, { columns, data, markNames, why }, cellText) {
  const head = document.createElement('tr');
  head.append(...columns.map((name) => cell('th', name)));
  const rows = [head];
  for (let i = 0; i < data[0].length; i++) {
    const row = document.createElement('tr');
    for (const series of data) row.append(cell('td', cellText(series[i]), series[i] ?? ''));
    row.append(cell('td', markNames[i]), cell('td', why[i]));
    rows.push(row);
  }
  table.replaceChildren(...rows);
}
