// The printed design report beside the picture: what a design review needs
// besides the window (the user's title or note, the date, the program's
// version, the design's link), every field with its text, unit and state in
// words, then the message lines. Only print shows it.

import { stateInWords } from './show.js';

function paragraph(className, text, tag = 'p') {
  const element = document.createElement(tag);
  element.className = className;
  element.textContent = text;
  return element;
}

// The date and time of the print in the reader's own words, with the
// ISO date first so that reports sort.
function printDate(now) {
  const iso = `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`;
  return `${iso} ${now.toLocaleTimeString([], { hour: '2-digit', minute: '2-digit' })}`;
}

// A box's text with its unit; a result's text carries its unit already.
function valueText(core, field) {
  const text = core.text(field.index);
  return field.isBox && text !== '' ? `${text} ${field.unit}` : text;
}

export function showReport(report, core, messages, { note = '', link = '', now = new Date(), tolerance = [] } = {}) {
  const head = [paragraph('report-title', 'Design report', 'h2')];
  if (note.trim() !== '') head.push(paragraph('report-note', note.trim()));
  head.push(paragraph('report-facts', `${printDate(now)} · MIC3201 Korvane ${core.version} (web page)`));
  if (link) head.push(paragraph('report-link', link));

  const table = document.createElement('table');
  table.innerHTML = '<thead><tr><th scope="col">Field</th><th scope="col">Value</th><th scope="col">Check</th></tr></thead>';
  const body = table.createTBody();
  for (const field of core.fields) {
    const row = body.insertRow();
    const name = document.createElement('th');
    name.scope = 'row';
    name.textContent = `${field.symbol} (${field.meaning})`;
    row.append(name);
    row.insertCell().textContent = valueText(core, field);
    row.insertCell().textContent = stateInWords(core, core.state(field.index));
  }
  const heading = paragraph('report-title', 'Messages', 'h2');
  const list = document.createElement('ol');
  list.append(...messages.map((line) => {
    const item = document.createElement('li');
    item.textContent = line;
    return item;
  }));
  // The tolerances in a few lines: the spreads and the worst case's main ranges.
  const spreads = tolerance.map((line) => paragraph('report-tolerance', line));
  report.replaceChildren(...head, table, ...spreads, heading, list);
}
