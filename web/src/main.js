// The page's start: the core is loaded, the window built, the design of the
// link opened, the chart drawn; the focus starts in the first box.
import { loadCore } from './core.js';
import { makeErrorDialog } from './error_dialog.js';
import { buildForm } from './form.js';
import { makeChart } from './chart.js';
import { bindPage } from './page.js';
import { localeDecimalSeparator } from './separator.js';
import { bindSpiceDownload } from './spice_download.js';
import { makeTolerancePanel } from './tolerance_panel.js';

async function main() {
  // The WebAssembly compiles while the separator is read.
  const loading = loadCore();
  const separator = localeDecimalSeparator();
  const core = await loading;
  const parts = buildForm(document.getElementById('Form1'), core);
  parts.staleNote = document.getElementById('stale-note');
  const dialog = makeErrorDialog(document.getElementById('error'));
  const chart = makeChart(document.getElementById('sweep'), core);
  const spice = bindSpiceDownload(document.getElementById('spice'), core);
  let page = null;
  const tolerance = makeTolerancePanel(document.getElementById('tolerance'), core, {
    onSpreadsChanged: () => page?.writeLink(),
  });
  // The chart follows every pass once the window has shown it (chart.js).
  page = bindPage({
    core, parts, dialog, separator, report: document.getElementById('report'),
    reportNote: document.getElementById('report-note'),
    aidsPanel: document.getElementById('aids'),
    tolerance, chart,
    afterPass: () => { chart.redraw(); spice.redraw(); tolerance.redraw(); },
  });
  page.openLink();
  const first = parts.boxes[core.tabOrder[0]];
  first.focus();
  first.select();
  document.body.dataset.readyMs = performance.now().toFixed(1);  // since navigation started
  document.body.dataset.ready = 'true';
}

main().catch((error) => {
  document.getElementById('load-error').hidden = false;
  console.error(error);
});
