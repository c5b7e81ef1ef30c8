// Binds the page's events to the core's rules and shows the view after
// each: a change of a box's text runs its change rule, leaving a box its
// exit rule, Enter a pass. After every pass the link and the chart follow.
import { kStartMessages } from './layout.js';
import { boxReader, fragmentOf, readFragment } from './link.js';
import { drawnAfterPaint } from './after_paint.js';
import { showDesignAids } from './design_aids.js';
import { showReport } from './report.js';
import { showView } from './show.js';

export function bindPage({ core, parts, report, aidsPanel, dialog, separator, afterPass }) {
  let passed = false;  // until the first pass the message window shows its start lines
  let ending = false;  // End moves the focus to the first box, leaving nothing
  let linkNotes = [];  // the link's entries left out, shown until the next pass

  function show() {
    const messages = [...linkNotes, ...(passed ? core.messages() : kStartMessages)];
    showView(core, parts, messages);
    showReport(report, core, messages);
  }

  // The aids follow the design a pass leaves; typing alone does not change
  // them. They are read at once and drawn after the window has painted.
  const drawAids = drawnAfterPaint(aidsPanel, (aids) => showDesignAids(aidsPanel, aids));
  function showAids() {
    drawAids(core.designAids());
  }

  function writeLink() {
    const texts = core.tabOrder.map((i) => [core.fields[i].name, core.text(i)]);
    const url = new URL(window.location.href);
    url.hash = fragmentOf(texts, separator);
    window.history.replaceState(null, '', url);
  }

  function pass(run) {
    linkNotes = [];
    run();
    passed = true;
    const fault = core.fault();
    show();
    showAids();
    writeLink();
    afterPass();
    if (fault) dialog.show(fault);
    return fault;
  }

  function start() {
    linkNotes = [];
    core.start(separator);
    passed = false;
    show();
  }

  // A link types its boxes in the window's tab order and leaves each one;
  // the first error is the one shown. What it cannot read is noted in the
  // message window.
  function openLink() {
    start();
    const texts = new Map();
    const notes = readFragment(window.location.hash, [boxReader(core, separator, texts)], core.quoted);
    let fault = '';
    for (const index of core.tabOrder) {
      const text = texts.get(index);
      if (text === undefined) continue;
      core.type(index, text);
      core.leave(index);
      passed = true;
      fault ||= core.fault();
    }
    linkNotes = notes;
    show();
    showAids();
    if (passed) writeLink();
    afterPass();
    if (fault) dialog.show(fault);
  }

  parts.boxes.forEach((box, index) => {
    box.addEventListener('input', () => {
      core.type(index, box.value);
      show();
    });
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && !event.isComposing) pass(() => core.enter());
    });
    box.addEventListener('focusout', (event) => {
      // The dialog taking the focus, or the user switching to another
      // program, does not leave the box.
      if (dialog.isOpen() || dialog.contains(event.relatedTarget)) return;
      if (event.relatedTarget === null && !document.hasFocus()) return;
      if (ending) return;
      pass(() => core.leave(index));
    });
  });

  // End returns the page to the start-up design, as the program starts anew.
  // An error that leaving the box raised on the way to End stops it there,
  // as the window's error box takes the click.
  function end() {
    if (dialog.isOpen()) return;
    start();
    showAids();
    const url = new URL(window.location.href);
    url.hash = '';
    window.history.replaceState(null, '', url.pathname + url.search);
    afterPass();
    const first = parts.boxes[core.tabOrder[0]];
    ending = true;
    try {
      first.focus();
    } finally {
      ending = false;
    }
    first.select();
  }
  parts.endButton.addEventListener('click', end);
  // Alt+E presses End wherever the focus is, without moving it.
  document.addEventListener('keydown', (event) => {
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.toLowerCase() === 'e' && !dialog.isOpen()) {
      event.preventDefault();
      end();
    }
  });
  window.addEventListener('hashchange', openLink);

  return { openLink };
}
