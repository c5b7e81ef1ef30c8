// Builds the window's controls in the page from the core's layout table.
// Boxes and result fields take their lengths and spoken names from the
// core's field table; the boxes stand in the core's tab order.
import { kColors } from './colors.js';

const kPictureText =
  'Circuit of the minimized MIC3201 LED driver: the supply feeds the current sense resistor, ' +
  'two LEDs and the inductor to pin LX; the free-wheeling diode runs from LX back to the supply; ' +
  'an inset shows the LED current during PWM dimming.';

// In the page End starts over rather than ending a program: its own tip.
const kPageTips = {
  EndeButton: 'start over with the start-up design (Back in the browser brings this design back)',
};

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
    if (row.font.face === 'rounded') element.classList.add('rounded');
  }
  if (row.color) element.style.color = kColors[row.color];
  if (row.background) element.style.backgroundColor = kColors[row.background];
  const tip = kPageTips[row.name] ?? row.tip;
  if (tip) element.title = tip;
}

// A control's text as the window shows it: the copyright line ends in the
// current year.
function textOf(row) {
  return row.year ? `${row.text} ${new Date().getFullYear()}` : row.text;
}

// A button's text with its access key ("&End") underlined; the key is
// pressed with Alt.
function buttonText(element, text) {
  const at = text.indexOf('&');
  if (at < 0 || at + 1 >= text.length) {
    element.textContent = text;
    return;
  }
  const key = document.createElement('u');
  key.textContent = text[at + 1];
  element.replaceChildren(...[text.slice(0, at), key, text.slice(at + 2)].filter((part) => part !== ''));
  element.setAttribute('aria-keyshortcuts', `Alt+${text[at + 1].toUpperCase()}`);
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
      element.textContent = textOf(row);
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
      element.textContent = textOf(row);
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
      element.setAttribute('aria-label', row.accessibleName);
      element.tabIndex = -1;
      parts.memo = element;
      break;
    case 'button':
      element = document.createElement('button');
      element.type = 'button';
      buttonText(element, textOf(row));
      parts.endButton = element;
      break;
  }
  element.id = row.name;
  element.classList.add('control', row.kind);
  place(element, row);
  return element;
}

// The rows in the page's order, which is its order of Tab: the boxes in the
// core's tab order where the first of them stands, and the message window
// after the End button, as Tab reaches them in the window.
function rowsInTabOrder(core) {
  const table = core.layout;
  const boxRows = table.filter((row) => row.kind === 'box');
  const rank = (row) => core.tabOrder.indexOf(core.fieldNamed(row.field).index);
  boxRows.sort((a, b) => rank(a) - rank(b));
  const firstBox = table.find((row) => row.kind === 'box');
  const memo = table.find((row) => row.kind === 'memo');
  const rows = [];
  for (const row of table) {
    if (row === firstBox) rows.push(...boxRows);
    else if (row.kind === 'button') rows.push(row, memo);
    else if (row.kind !== 'box' && row !== memo) rows.push(row);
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
