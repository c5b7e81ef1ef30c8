// Builds the window's controls in the page from the layout table. Boxes
// and result fields take their names, lengths and spoken names from the
// core's field table; the boxes stand in the core's tab order.
import { kColors, kControls } from './layout.js';

const kPictureText =
  'Circuit of the minimized MIC3201 LED driver: the supply feeds the current sense resistor, ' +
  'two LEDs and the inductor to pin LX; the free-wheeling diode runs from LX back to the supply; ' +
  'an inset shows the LED current during PWM dimming.';

function place(element, row) {
  const [x, y, w, h] = row.place;
  element.style.setProperty('--x', x);
  element.style.setProperty('--y', y);
  element.style.setProperty('--w', w);
  element.style.setProperty('--h', h);
  if (row.font) {
    element.style.setProperty('--fs', row.font.size);
    if (row.font.bold) element.classList.add('bold');
    if (row.font.italic) element.classList.add('italic');
    if (row.font.family === 'rounded') element.classList.add('rounded');
  }
  if (row.color) element.style.color = kColors[row.color];
  if (row.background) element.style.backgroundColor = kColors[row.background];
  if (row.tip) element.title = row.tip;
}

function hiddenText(id) {
  const span = document.createElement('span');
  span.id = id;
  return span;
}

function makeControl(row, core, parts) {
  let element;
  switch (row.kind) {
    case 'heading':
      element = document.createElement('h1');
      element.textContent = row.text;
      break;
    case 'picture':
      element = document.createElement('img');
      element.src = parts.pictureUrl;
      element.alt = kPictureText;
      element.width = 431;
      element.height = 395;
      break;
    case 'bevel':
      element = document.createElement('div');
      element.setAttribute('aria-hidden', 'true');
      break;
    case 'label':
    case 'static':
      element = document.createElement(row.labels ? 'label' : 'span');
      element.textContent = row.text;
      if (row.labels) element.htmlFor = row.labels;
      break;
    case 'box': {
      const field = core.fieldNamed(row.field);
      element = document.createElement('input');
      element.type = 'text';
      element.maxLength = field.maxLength;
      element.autocomplete = 'off';
      element.spellcheck = false;
      element.setAttribute('inputmode', 'decimal');
      element.setAttribute('aria-label', field.spokenName);
      element.setAttribute('aria-describedby', `${row.name}-state`);
      // u_f holds its place after Lin, but only a click reaches it.
      if (!core.tabOrder.slice(0, 5).includes(field.index)) element.tabIndex = -1;
      parts.boxes[field.index] = element;
      parts.descriptions.append(hiddenText(`${row.name}-state`));
      break;
    }
    case 'output': {
      const field = core.fieldNamed(row.field);
      element = document.createElement('output');
      element.setAttribute('aria-live', 'off');  // the message window speaks for the pass
      parts.outputs[field.index] = element;
      break;
    }
    case 'memo':
      element = document.createElement('div');
      element.setAttribute('role', 'log');
      element.setAttribute('aria-live', 'polite');
      element.setAttribute('aria-label', 'Message window');
      element.tabIndex = -1;
      parts.memo = element;
      break;
    case 'button':
      element = document.createElement('button');
      element.type = 'button';
      element.innerHTML = '<u>E</u>nd';
      element.setAttribute('aria-keyshortcuts', 'Alt+E');
      parts.endButton = element;
      break;
  }
  element.id = row.name;
  element.classList.add('control', row.kind);
  place(element, row);
  return element;
}

// The boxes' rows in the core's tab order, where the first of them stands.
function rowsInTabOrder(core) {
  const boxRows = kControls.filter((row) => row.kind === 'box');
  const rank = (row) => core.tabOrder.indexOf(core.fieldNamed(row.field).index);
  boxRows.sort((a, b) => rank(a) - rank(b));
  const rows = [];
  for (const row of kControls) {
    if (row.kind !== 'box') rows.push(row);
    else if (row === kControls.find((r) => r.kind === 'box')) rows.push(...boxRows);
  }
  return rows;
}

export function buildForm(container, core) {
  const parts = { boxes: [], outputs: [], memo: null, endButton: null, descriptions: null,
    pictureUrl: container.dataset.picture };
  parts.descriptions = document.createElement('div');
  parts.descriptions.className = 'visually-hidden';
  for (const row of rowsInTabOrder(core)) container.append(makeControl(row, core, parts));
  container.append(parts.descriptions);
  return parts;
}
