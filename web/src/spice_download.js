// The loop delay and the SPICE deck under the window. The deck of the design
// shown, with the delay typed (the same text as mic3201calc-cli --spice
// --delay), is handed to the browser as a file; nothing leaves the computer.
// With a delay the core's first-order figures stand beside the ideal ones
// (mic3201calc-cli --delay), redrawn after every pass.

const kMaxDelayNs = 10000;

// The delay typed, in µs: null for an empty box, NaN for a text that is no
// delay of 0 to 10 µs.
function typedDelay(input) {
  const text = input.value.trim().replace(',', '.');
  if (text === '') return null;
  const ns = Number(text);
  return Number.isFinite(ns) && ns >= 0 && ns <= kMaxDelayNs ? ns / 1000 : NaN;
}

function cell(tag, text) {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
}

// Five significant digits, as the command line's text table writes them.
const figure = (value) => (value === null ? '-' : String(Number(value.toPrecision(5))));

export function bindSpiceDownload(panel, core) {
  const input = panel.querySelector('input');
  const button = panel.querySelector('button');
  const status = panel.querySelector('[role=status]');
  const table = panel.querySelector('table');

  function redraw() {
    const delay = typedDelay(input);
    input.setAttribute('aria-invalid', String(Number.isNaN(delay)));
    // A design without a deck (its pass stopped on an arithmetic error) says
    // why at once: the error box may take the click that would ask.
    status.textContent = Number.isNaN(delay) ? 'The loop delay must be a number of 0 to 10000 ns.'
      : core.spiceDeck(delay).why;
    table.hidden = delay === null || Number.isNaN(delay);
    if (table.hidden) return;
    const shown = core.delayTable(delay);
    table.caption.textContent = shown.notComputed ? `${shown.caption}: ${shown.notComputed}` : shown.caption;
    table.tHead.replaceChildren(cell('tr', ''));
    table.tHead.rows[0].append(...['', '', '', ...shown.columns].map((title) => cell('th', title)));
    table.tBodies[0].replaceChildren(...shown.rows.map((row) => {
      const line = document.createElement('tr');
      line.append(cell('th', row.name), cell('td', row.meaning), cell('td', row.unit),
        ...row.cells.map((value) => cell('td', figure(value))));
      return line;
    }));
  }
  input.addEventListener('input', redraw);

  // A click leaves the box being edited first (a pass), so the deck is of
  // the design the window then shows.
  button.addEventListener('click', () => {
    const delay = typedDelay(input);
    if (Number.isNaN(delay)) return;
    const deck = core.spiceDeck(delay);
    if (!deck.text) {
      status.textContent = deck.why;
      return;
    }
    status.textContent = '';
    const url = URL.createObjectURL(new Blob([deck.text], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = 'mic3201-design.cir';
    document.body.append(link);
    link.click();
    link.remove();
    // The browser has read the blob once the click's download has started.
    setTimeout(() => URL.revokeObjectURL(url), 0);
  });
  return { redraw };
}
