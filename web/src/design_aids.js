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

// The class of each section's table, by the section's key in the core's table.
const kSectionClass = { r_sense: 'aids-sense', Lin: 'aids-inductor', part_stress: 'aids-stress' };

// The part stress: each figure by its meaning in words, its value beside it;
// the figure's key (as the command line's json names it) stays on the row
// for scripts.
function stressTable({ caption, rows }) {
  const element = table(caption, ['part stress', 'value'], rows.map((row) => [row.cells[1].shown, row.cells[2].shown]),
    'aids-stress');
  element.tBodies[0].querySelectorAll('tr').forEach((tr, i) => { tr.dataset.key = rows[i].cells[0].shown; });
  return element;
}

// A section's table, or its caption and "none" when it has no rows.
function sectionTable(section) {
  const { key, caption, columns, rows, none } = section;
  const className = kSectionClass[key] ?? `aids-${key}`;
  if (rows.length > 0) {
    if (key === 'part_stress') return stressTable(section);
    return table(caption, columns.map((c) => c.title), rows.map((row) => row.cells.map((c) => c.shown)), className);
  }
  const note = document.createElement('p');
  note.className = `${className} aids-none`;
  note.append(cell('span', `${caption}: `), cell('span', none));
  return note;
}

function notComputed(reason) {
  const note = cell('p', reason);
  note.className = 'aids-not-computed';
  return note;
}

function paragraph(text, className) {
  const element = cell('p', text);
  element.className = className;
  return element;
}

// The core's table of the aids (TableJson): its sections under their
// headings, one block per heading. A pass that stopped on an arithmetic
// error leaves no aids: each heading says so with the reason, never a
// figure from the design before it.
export function showDesignAids(panel, aids) {
  const blocks = [];
  let block = null;
  for (const section of aids.sections) {
    if (block === null || block.key !== section.heading.key) {
      const element = document.createElement('div');
      element.className = `aids-${section.heading.key}`;
      element.append(heading(section.heading.title));
      if (aids.notComputed !== null) element.append(notComputed(aids.notComputed));
      block = { key: section.heading.key, element };
      blocks.push(element);
    }
    if (aids.notComputed !== null) continue;
    block.element.append(sectionTable(section));
    if (section.note) block.element.append(paragraph(section.note, 'aids-note'));
  }
  if (aids.caption) blocks.unshift(paragraph(aids.caption, 'aids-caption'));
  if (aids.note) blocks.push(paragraph(aids.note, 'aids-note'));
  panel.replaceChildren(...blocks);
}
