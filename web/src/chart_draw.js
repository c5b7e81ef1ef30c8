// The chart's drawing with uPlot: the solid lines of accepted designs, the
// dimmed lines of flagged ones, the marks, the arrows of values beyond an
// axis at its edge, and each point's tool tip.
import { axisName, pointTip } from './chart_data.js';

// uPlot, shipped in lib/, is read the first time the chart draws, so that
// the window answers before the chart library is loaded; the one-file page
// holds it inline.
const kLibrary = new URL('../lib/uPlot.iife.min.js', import.meta.url).href;
const kLibraryStyle = new URL('../lib/uPlot.min.css', import.meta.url).href;
let library = null;

function loaded(element) {
  return new Promise((resolve, reject) => {
    element.addEventListener('load', resolve);
    element.addEventListener('error', () => reject(new Error(`the chart library's ${element.src ?? element.href} did not load`)));
    document.head.append(element);
  });
}

export function chartLibrary() {
  library ??= globalThis.uPlot ? Promise.resolve(globalThis.uPlot) : Promise.all([
    loaded(Object.assign(document.createElement('script'), { src: kLibrary, async: true })),
    loaded(Object.assign(document.createElement('link'), { rel: 'stylesheet', href: kLibraryStyle })),
  ]).then(() => globalThis.uPlot);
  return library;
}

const kLineColours = ['#0000ff', '#006400'];
const kDimmedColours = ['rgba(0, 0, 255, 0.35)', 'rgba(0, 100, 0, 0.35)'];
const kMarkColour = '#ff00ff';
const kScales = ['first', 'second'];

// The key of the plot's make-up: a plot is made anew when it changes.
export function plotKey(data) {
  return [data.xPower, ...data.series.map((s) => s.field.index)].join('/');
}

// The dimmed lines and the arrows, drawn over uPlot's own lines.
function drawOverlays(u, data) {
  const { ctx } = u;
  const pixel = devicePixelRatio;
  ctx.save();
  ctx.beginPath();
  ctx.rect(u.bbox.left, u.bbox.top, u.bbox.width, u.bbox.height);
  ctx.clip();
  data.series.forEach((series, s) => {
    const scale = kScales[s];
    ctx.strokeStyle = kDimmedColours[s];
    ctx.lineWidth = 2 * pixel;
    ctx.beginPath();
    let drawing = false;
    series.dimmed.forEach((y, i) => {
      if (y === null) {
        drawing = false;
        return;
      }
      const px = u.valToPos(data.plotted[i], 'x', true);
      const py = u.valToPos(y, scale, true);
      if (drawing) ctx.lineTo(px, py);
      else ctx.moveTo(px, py);
      drawing = true;
    });
    ctx.stroke();
    // An arrow at the edge a far value lies beyond, pointing to it.
    ctx.fillStyle = kLineColours[s];
    const size = 6 * pixel;
    for (const [points, up] of [[series.up, true], [series.down, false]]) {
      const edge = up ? u.bbox.top : u.bbox.top + u.bbox.height;
      for (const i of points) {
        const px = u.valToPos(data.plotted[i], 'x', true);
        const base = up ? edge + 2 * size : edge - 2 * size;
        ctx.beginPath();
        ctx.moveTo(px, edge);
        ctx.lineTo(px - size, base);
        ctx.lineTo(px + size, base);
        ctx.closePath();
        ctx.fill();
      }
    }
  });
  ctx.restore();
}

// A new plot for data's fields in target; current() gives the data shown.
export function makePlot(uPlot, target, data, size, current) {
  const boxName = axisName(data.boxField, data.xPower);
  const series = [{ label: boxName }];
  const axes = [{ label: boxName }];
  data.series.forEach((s, k) => {
    series.push({ label: axisName(s.field), scale: kScales[k], stroke: kLineColours[k], width: 2,
      points: { show: false } });
    axes.push({ label: axisName(s.field), scale: kScales[k], stroke: kLineColours[k], size: 64,
      ...(k === 1 ? { side: 1, grid: { show: false } } : {}) });
  });
  series.push({ label: 'replaced or flagged', scale: 'first', stroke: kMarkColour, fill: kMarkColour,
    paths: () => null, points: { show: true, size: 7, stroke: kMarkColour, fill: kMarkColour } });
  const tip = document.createElement('div');
  tip.className = 'sweep-tip';
  tip.hidden = true;
  const options = {
    ...size,
    series,
    axes,
    scales: {
      x: { time: false },
      first: { range: () => [...current().series[0].range] },
      second: { range: () => [...(current().series[1]?.range ?? [0, 1])] },
    },
    legend: { live: false },
    cursor: { show: true },
    hooks: {
      draw: [(u) => drawOverlays(u, current())],
      setCursor: [(u) => {
        const i = u.cursor.idx;
        tip.hidden = i === null || i === undefined;
        if (tip.hidden) return;
        tip.textContent = pointTip(current(), i);
        tip.style.left = `${u.cursor.left + 12}px`;
        tip.style.top = `${u.cursor.top + 12}px`;
      }],
    },
  };
  const plot = new uPlot(options, series.map(() => []), target);
  plot.over.append(tip);
  return plot;
}

// The lines uPlot draws: the solid ones and the marks.
export function plotted(data) {
  return [data.plotted, ...data.series.map((s) => s.solid), data.marks];
}
