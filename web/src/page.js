// Binds the page's events to the core's rules and shows the view after
// each: a change of a box's text runs its change rule, leaving a box its
// exit rule, Enter a pass. After every pass the link and the chart follow.
import { boxReader, fragmentOf, prefixReader, readFragment } from './link.js';
import { chartEntries, chartReader, withChartEntries } from './chart_link.js';
import { kDefaultSettings } from './chart_controls.js';
import { drawnAfterPaint } from './after_paint.js';
import { showDesignAids } from './design_aids.js';
import { showReport } from './report.js';
import { showView } from './show.js';

export function bindPage({
  core, parts, report, reportNote, aidsPanel, dialog, separator, afterPass, tolerance, chart,
}) {
  // The message window's lines as the window is built.
  const startLines = core.layout.find((row) => row.kind === 'memo').text.split('\n');
  let passed = false;  // until the first pass the message window shows its start lines
  let ending = false;  // End moves the focus to the first box, leaving nothing
  let linkNotes = [];  // the link's entries left out, shown until the next pass

  function messagesShown() {
    return [...linkNotes, ...(passed ? core.messages() : startLines)];
  }

  // The report's date is the print's, its link the address as it is then.
  function showPrintedReport() {
    showReport(report, core, messagesShown(), {
      note: reportNote.value, link: window.location.href, tolerance: tolerance?.reportLines() ?? [],
    });
  }

  function show() {
    showView(core, parts, messagesShown());
    showPrintedReport();
  }

  // The aids follow the design a pass leaves; typing alone does not change
  // them. They are read at once and drawn after the window has painted.
  const drawAids = drawnAfterPaint(aidsPanel, (aids) => showDesignAids(aidsPanel, aids));
  function showAids() {
    drawAids(core.designAids());
  }

  // The link holds the design of the last pass that completed; a pass
  // stopped by an arithmetic error leaves it. Each edit replaces the
  // history's entry, so Back leaves the page rather than undoing a box.
  function writeLink() {
    const texts = core.tabOrder.map((i) => [core.fields[i].name, core.text(i)]);
    const url = new URL(window.location.href);
    url.hash = withChartEntries(fragmentOf(texts, separator, tolerance?.linkEntries() ?? []),
      chartEntries(chart.settings()));
    window.history.replaceState(null, '', url);
  }

  // A change of the chart rewrites its entries alone: the design in the
  // link stays that of the last pass that completed.
  chart.onChange(() => {
    const url = new URL(window.location.href);
    url.hash = withChartEntries(url.hash, chartEntries(chart.settings()));
    window.history.replaceState(null, '', url);
  });

  function showFault(fault, focusAfter) {
    if (fault) dialog.show(fault, core.faultGloss(fault), focusAfter);
  }

  function pass(run, focusAfter) {
    linkNotes = [];
    run();
    passed = true;
    const fault = core.fault();
    if (!fault) writeLink();
    show();
    showAids();
    afterPass();
    showFault(fault, focusAfter);
    return fault;
  }

  function start() {
    linkNotes = [];
    core.start(separator);
    passed = false;
    show();
  }

  // A link types its boxes in the window's tab order and leaves each one
  // (the core's typed design); the first error is the one shown, and a link
  // whose design raises one stays as it was given. What it cannot read is
  // noted in the message window.
  function openLink() {
    core.start(separator);
    const texts = new Map();
    const spreads = new Map();
    const chartSettings = { ...kDefaultSettings };
    linkNotes = readFragment(window.location.hash,
      [chartReader(core, chartSettings), prefixReader('tol_', spreads), boxReader(core, separator, texts)],
      core.quoted);
    chart.useSettings(chartSettings);
    const fault = core.typeDesign(texts);
    passed = texts.size > 0;
    tolerance?.openLink(spreads);
    if (passed && !fault) writeLink();
    show();
    showAids();
    afterPass();
    showFault(fault);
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
      pass(() => core.leave(index), event.relatedTarget);
    });
  });

  // End starts over: the page returns to the start-up design, as the
  // program starts anew, in a history entry of its own, so that Back brings
  // the design back. An error that leaving the box raised on the way to End
  // stops it there, as the window's error box takes the click.
  function end() {
    if (dialog.isOpen()) return;
    const url = new URL(window.location.href);
    const hadDesign = url.hash !== '';
    url.hash = '';
    if (hadDesign) window.history.pushState(null, '', url.pathname + url.search);
    start();
    showAids();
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
  window.addEventListener('beforeprint', showPrintedReport);
  reportNote.addEventListener('input', showPrintedReport);

  return { openLink, writeLink: () => { if (!core.fault()) writeLink(); showPrintedReport(); } };
}
