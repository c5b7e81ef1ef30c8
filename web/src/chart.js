// The live chart under the window: one box swept over a range, one or two
// results drawn over it, every point a full pass of the core with the other
// boxes as the page shows them. The core decides how each point is drawn
// (chart_data.js); the controls are chart_controls.js, the drawing
// chart_draw.js.
import { drawnAfterPaint } from './after_paint.js';
import { cellText, chartData } from './chart_data.js';
import {
  applySettings, buildControls, controlSettings, fillTable, kDefaultSettings, readRange, selectedFields, setRange,
} from './chart_controls.js';
import { chartLibrary, makePlot, plotKey, plotted } from './chart_draw.js';

const kSweepPoints = 281;
const kPrintWidth = 332;  // CSS pixels: the 88 mm of the printed chart's column (page.css)

// Goes on once the browser is idle: a key pressed meanwhile is answered first.
function whenIdle() {
  return new Promise((resolve) => {
    if (globalThis.requestIdleCallback) requestIdleCallback(() => resolve(), { timeout: 250 });
    else setTimeout(resolve, 0);
  });
}

export function makeChart(section, core) {
  let ui = null;  // the controls, made when the chart is first drawn
  let plot = null;
  let key = '';
  let data = null;  // what the chart shows
  let wanted = { ...kDefaultSettings };  // the link's settings until the controls are made
  let changed = () => {};  // told when the user changes a control

  function size() {
    const width = Math.max(200, Math.floor(ui.plot.clientWidth || section.clientWidth || 480));
    return { width, height: Math.round(width * 0.5) };
  }

  function sweep() {
    const started = performance.now();
    const fields = selectedFields(ui, core);
    const [from, to] = readRange(ui, core);
    const sweepResult = core.chart(fields.boxField.index, from, to, kSweepPoints, fields.firstField.index,
      fields.secondField?.index);
    const swept = performance.now();
    data = chartData(sweepResult, { ...fields, from, to });
    return { started, swept };
  }

  function draw(uPlot, { started, swept }) {
    if (!plot || plotKey(data) !== key) {
      plot?.destroy();
      plot = makePlot(uPlot, ui.plot, data, size(), () => data);
      key = plotKey(data);
    }
    plot.setData(plotted(data));
    if (ui.details.open) fillTable(ui.table, data.table, cellText);
    ui.summary.textContent = data.summary;
    section.dataset.points = String(data.count);
    section.dataset.firstRange = data.series[0].range.join(':');
    section.dataset.marks = String(data.marked);
    section.dataset.faults = String(data.faults);
    section.dataset.far = String(data.far);
    // For the speed figures (bench/web_speed.sh): the core's passes, and all.
    section.dataset.sweepMs = (swept - started).toFixed(3);
    section.dataset.recomputeMs = (performance.now() - started).toFixed(3);
  }

  function makeControls() {
    ui = buildControls(section, core);
    ui.details.addEventListener('toggle', () => {
      if (ui.details.open && data) fillTable(ui.table, data.table, cellText);
    });
    ui.box.addEventListener('change', () => {
      setRange(ui, core);
      scheduleRedraw();
      changed();
    });
    for (const control of [ui.from, ui.to, ui.first, ui.second]) {
      control.addEventListener('change', () => {
        readRange(ui, core);
        scheduleRedraw();
        changed();
      });
    }
    new ResizeObserver(() => {
      if (plot) plot.setSize(size());
    }).observe(ui.plot);
    // Printed, the chart is drawn again at its printed column's width.
    window.addEventListener('beforeprint', () => plot?.setSize({ width: kPrintWidth, height: Math.round(kPrintWidth * 0.6) }));
    window.addEventListener('afterprint', () => plot?.setSize(size()));
    applySettings(ui, core, wanted);
  }

  // The chart, its controls included, is drawn after the window has painted
  // (after_paint.js); the first time in steps, the library loading the
  // while, so that a key pressed as the page opens is answered first.
  const scheduleRedraw = drawnAfterPaint(section, async () => {
    const first = !ui;
    if (first) makeControls();
    try {
      const uPlot = chartLibrary();
      if (first) await whenIdle();
      const times = sweep();
      if (first) await whenIdle();
      const library = await uPlot;
      if (first) await whenIdle();
      draw(library, times);
    } catch (error) {
      ui.summary.textContent = 'The chart could not be drawn.';
      throw error;
    }
  });

  return {
    redraw: () => scheduleRedraw(),
    // The settings the link holds (chart_link.js), and the next ones it gives.
    settings: () => (ui ? controlSettings(ui, core) : { ...wanted }),
    useSettings(settings) {
      wanted = { ...settings };
      if (ui) applySettings(ui, core, wanted);
    },
    onChange(callback) {
      changed = callback;
    },
  };
}
