// The design aids panel under the window: standard values to order and the
// stress each part must take, as the core computed them for the design the
// last pass left. Every text in it is the core's; the page only lays it out.

function cell(tag, text, scope) {
  const element = document.createElement(tag);
  element.textContent = text;
  if (scope) element.scope = scope;
  return element;
}

function heading(text) {
  return cell('h2', text);
}

function rowOf(cells) {
  const row = document.createElement('tr');
  row.append(...cells);
  return row;
}

// A table with its caption, a header row and rows whose first cell names the
// row. Each cell carries its column's title, which a narrow screen shows
// beside it when the rows stack (page.css).
function table(caption, columns, rows, className) {
  const element = document.createElement('table');
  element.className = className;
  element.createCaption().textContent = caption;
  element.createTHead().append(rowOf(columns.map((title) => cell('th', title, 'col'))));
  const body = element.createTBody();
  for (const row of rows) {
    body.append(rowOf(row.map((text, i) => {
      const named = i === 0 ? cell('th', text, 'row') : cell('td', text);
      named.dataset.label = columns[i];
      return named;
    })));
  }
  return element;
}

// The part stress: each figure by its meaning in words, its value beside it;
// the figure's key (as the command line's json names it) stays on the row
// for scripts.
function stressTable({ caption, rows }) {
  const element = table(caption, ['part stress', 'value'], rows.map(([, meaning, value]) => [meaning, value]),
    'aids-stress');
  element.tBodies[0].querySelectorAll('tr').forEach((row, i) => { row.dataset.key = rows[i][0]; });
  return element;
}

// A suggestion table, or its caption and "none" when the core found none.
function suggestions({ caption, columns, rows }, className) {
  if (rows.length > 0) return [table(caption, columns, rows, className)];
  const note = document.createElement('p');
  note.className = `${className} aids-none`;
  note.append(cell('span', `${caption}: `), cell('span', 'none'));
  return [note];
}

function notComputed(reason) {
  const note = cell('p', reason);
  note.className = 'aids-not-computed';
  return note;
}

function section(className, ...children) {
  const element = document.createElement('div');
  element.className = className;
  element.append(...children);
  return element;
}

// A pass that stopped on an arithmetic error leaves no aids: both sections
// say so with the reason, never a figure from the design before it.
export function showDesignAids(panel, aids) {
  if (aids.notComputed !== null) {
    panel.replaceChildren(
      section('aids-standard', heading('Standard values'), notComputed(aids.notComputed)),
      section('aids-part-stress', heading('Part stress'), notComputed(aids.notComputed)));
    return;
  }
  const { stress } = aids;
  const note = cell('p', stress.note);
  note.className = 'aids-note';
  panel.replaceChildren(
    section('aids-standard', heading('Standard values'),
      ...suggestions(aids.senseResistors, 'aids-sense'),
      ...suggestions(aids.inductors, 'aids-inductor')),
    section('aids-part-stress', heading('Part stress'),
      stressTable(stress),
      note));
}
