// Shows what the core's view was given: the sixteen texts, the colours and
// the message lines. Only what differs from the page is touched, so the
// caret stays where the user types.
import { kColors } from './colors.js';

function colourOf(core, field, row) {
  const name = core.colorName(field.index);
  return kColors[name ?? row.background];
}

function showMessages(memo, lines) {
  const shown = [...memo.children].map((line) => line.textContent);
  if (shown.length === lines.length && shown.every((text, i) => text === lines[i])) return;
  memo.replaceChildren(...lines.map((text) => {
    const line = document.createElement('div');
    line.textContent = text;
    return line;
  }));
  // The last line in view, as the window shows it; read in the next frame,
  // whose layout is due anyway, rather than laying out the page here.
  requestAnimationFrame(() => { memo.scrollTop = memo.scrollHeight; });
}

// A state in words; a stale proposal says what it was computed from.
export function stateInWords(core, state) {
  if (!state) return '';
  const name = core.stateNames[state];
  return name === 'stale' ? `${name}: ${core.staleNote()}` : name;
}

export function showView(core, parts, messages = core.messages()) {
  const notes = [];
  for (const field of core.fields) {
    const row = core.layout.find((r) => r.name === field.name);
    const text = core.text(field.index);
    const state = core.state(field.index);
    const stateWords = stateInWords(core, state);
    const colour = colourOf(core, field, row);
    if (field.isBox) {
      const box = parts.boxes[field.index];
      if (box.value !== text) box.value = text;
      box.style.backgroundColor = colour;
      box.setAttribute('aria-invalid', state === 1 ? 'true' : 'false');
      const description = document.getElementById(`${field.name}-state`);
      const words = stateWords ? `${row.tip}; ${stateWords}` : row.tip;
      if (description.textContent !== words) description.textContent = words;
      box.dataset.state = core.stateNames[state];
    } else {
      const output = parts.outputs[field.index];
      if (output.textContent !== text) output.textContent = text;
      output.style.backgroundColor = colour;
      const name = `${field.symbol}: ${text}${stateWords ? `, ${stateWords}` : ''}`;
      output.setAttribute('aria-label', name);
      output.dataset.state = core.stateNames[state];
      if (core.stateNames[state] === 'stale') notes.push(`${field.symbol} ${text}: ${stateWords}`);
    }
  }
  // Under the window, so that nobody orders a part from a stale proposal
  // without knowing.
  const note = notes.join('; ');
  if (parts.staleNote.textContent !== note) parts.staleNote.textContent = note;
  parts.staleNote.hidden = note === '';
  showMessages(parts.memo, messages);
}
