// The tolerance panel: a spread for each box and chip constant, the worst
// case over them (the core's table, failing corners with their message
// lines), and Monte Carlo with its yield and a histogram. Monte Carlo runs
// in steps on a worker (monte_carlo_runner.js), reporting its progress, and
// Cancel stops it at the next step; the window answers throughout.
import { makeMonteCarloRunner } from './monte_carlo_runner.js';
import { nextTask } from './next_task.js';

const kLinkPrefix = 'tol_';

function element(tag, props = {}, ...children) {
  const node = document.createElement(tag);
  Object.assign(node, props);
  node.append(...children);
  return node;
}

// The histogram as bars on a canvas, 64 bars from the core's 256 bins.
function drawHistogram(canvas, histogram) {
  const context = canvas.getContext('2d');
  const { width, height } = canvas;
  context.clearRect(0, 0, width, height);
  if (!histogram) return;
  const merged = [];
  for (let i = 0; i < histogram.counts.length; i += 4) {
    merged.push(histogram.counts.slice(i, i + 4).reduce((a, b) => a + b, 0));
  }
  const top = Math.max(1, ...merged);
  const barWidth = width / merged.length;
  context.fillStyle = getComputedStyle(canvas).color || '#1a5fb4';
  merged.forEach((count, i) => {
    const barHeight = (count / top) * (height - 4);
    context.fillRect(i * barWidth + 0.5, height - barHeight, Math.max(1, barWidth - 1), barHeight);
  });
}

export function makeTolerancePanel(panel, core, { onSpreadsChanged = () => {} } = {}) {
  const tol = core.tolerance;
  const runner = makeMonteCarloRunner(core);
  // A box's link name is the box's own; a chip constant's its symbol.
  const names = tol.symbols.map((symbol, q) => (q < 6 ? core.fields[q].name : symbol));

  const spreadInputs = tol.symbols.map((symbol, q) => element('input', {
    type: 'text', size: 12, name: `${kLinkPrefix}${names[q]}`, spellcheck: false,
    placeholder: 'fixed', title: `${symbol}: 1%, ±20%, ±0.5 or MIN:MAX in ${tol.units[q]}`,
  }));
  const spreadRows = tol.symbols.map((symbol, q) => element('label', { className: 'tol-spread' },
    element('span', { textContent: `${symbol} (${tol.units[q]})` }), spreadInputs[q]));
  const worstButton = element('button', { type: 'button', textContent: 'Worst case', className: 'tol-worst-button' });
  const status = element('p', { className: 'tol-status' });
  status.setAttribute('role', 'status');
  const table = element('table', { className: 'tol-worst', hidden: true });
  const findings = element('div', { className: 'tol-findings' });

  const count = element('input', { type: 'number', min: 1, max: 1000000, value: 10000, name: 'tol_n' });
  const seed = element('input', { type: 'number', min: 0, value: 1, name: 'tol_seed' });
  const distribution = element('select', { name: 'tol_distribution' },
    element('option', { value: 'uniform', textContent: 'uniform' }),
    element('option', { value: 'normal', textContent: 'normal (spread = ±3σ)' }));
  const current = element('input', { type: 'text', size: 5, value: '5', name: 'tol_current' });
  const fLow = element('input', { type: 'text', size: 6, value: '20', name: 'tol_f_low' });
  const fHigh = element('input', { type: 'text', size: 6, value: '1000', name: 'tol_f_high' });
  const runButton = element('button', { type: 'button', textContent: 'Run Monte Carlo', className: 'tol-run' });
  const cancelButton = element('button', { type: 'button', textContent: 'Cancel', disabled: true, className: 'tol-cancel' });
  const progress = element('progress', { max: 1, value: 0 });
  progress.setAttribute('aria-label', 'Monte Carlo progress');
  const yieldText = element('p', { className: 'tol-yield' });
  yieldText.setAttribute('role', 'status');
  const figure = element('select', { name: 'tol_histogram' });
  const canvas = element('canvas', { width: 480, height: 120, className: 'tol-histogram' });
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', 'Histogram: no Monte Carlo run yet');
  const summary = element('p', { className: 'tol-summary' });

  panel.replaceChildren(
    element('h2', { textContent: 'Tolerances', id: 'tol-title' }),
    element('p', { className: 'tol-note', textContent: 'A spread per input and chip constant: 1%, ±20%, ±0.5 (in the unit), or MIN:MAX. The design shown is the nominal point.' }),
    element('div', { className: 'tol-spreads' }, ...spreadRows),
    element('p', {}, worstButton), status, table, findings,
    element('h3', { textContent: 'Monte Carlo' }),
    element('p', { className: 'tol-mc' },
      element('label', {}, 'Designs ', count), ' ', element('label', {}, 'Seed ', seed), ' ',
      element('label', {}, 'Distribution ', distribution)),
    element('p', { className: 'tol-mc' },
      element('label', {}, 'I_led_actual within ±', current, ' %'), ' ',
      element('label', {}, 'f_mic3201 from ', fLow), element('label', {}, ' to ', fHigh, ' kHz')),
    element('p', {}, runButton, ' ', cancelButton, ' ', progress),
    yieldText, element('label', {}, 'Histogram of ', figure), canvas, summary);

  let worst = null;      // the last worst case's JSON
  let worstOf = '';      // the spreads it was computed for
  let lastResult = null;

  function spreads() {
    return spreadInputs.map((input) => input.value.trim());
  }

  function showWorstCase(answer) {
    table.hidden = true;
    findings.replaceChildren();
    if (answer.error) {
      status.textContent = `${answer.error.quantity}: ${answer.error.text}`;
      return null;
    }
    const wc = answer.worst_case;
    if (!wc) {
      status.textContent = 'No spread given: the design is its own worst case.';
      return null;
    }
    const failing = wc.findings.length;
    status.textContent = `${wc.corners} corners; ${failing} of them corrected by the checks or failed.`;
    table.innerHTML = '<caption>Worst case (* a design the checks corrected or flagged)</caption>'
      + '<thead><tr><th scope="col">Figure</th><th scope="col">Min</th><th scope="col">Nominal</th>'
      + '<th scope="col">Max</th><th scope="col">Where</th></tr></thead>';
    const body = table.createTBody();
    for (const [name, range] of Object.entries(wc.figures)) {
      const row = body.insertRow();
      row.dataset.figure = name;
      row.append(element('th', { scope: 'row', textContent: range?.symbol ?? name }));
      if (!range) {
        row.insertCell().textContent = 'not computed';
        continue;
      }
      const mark = (e) => (e.corrected ? ' *' : '');
      row.insertCell().textContent = `${range.min.text}${mark(range.min)}`;
      row.insertCell().textContent = range.nominal_text ?? '-';
      row.insertCell().textContent = `${range.max.text}${mark(range.max)}`;
      row.insertCell().textContent = `min at ${range.min.at_text}; max at ${range.max.at_text}`;
      if (range.min.corrected || range.max.corrected) row.classList.add('tol-corrected');
    }
    table.hidden = false;
    for (const finding of wc.findings) {
      findings.append(element('details', { className: 'tol-failing' },
        element('summary', { textContent: `Failing corner: ${finding.at_text}` }),
        element('ul', {}, ...[finding.fault, ...finding.messages].filter(Boolean)
          .map((line) => element('li', { textContent: line })))));
    }
    figure.replaceChildren(...Object.keys(wc.figures).filter((name) => wc.figures[name])
      .map((name) => element('option', { value: name, textContent: wc.figures[name].symbol, selected: name === 'f_mic3201' })));
    return wc;
  }

  function computeWorstCase() {
    worst = showWorstCase(tol.worstCase(spreads()));
    worstOf = spreads().join('\n');
    return worst;
  }

  function showHistogram() {
    const result = lastResult;
    if (!result) return;
    const name = figure.value;
    const symbol = figure.selectedOptions[0]?.textContent ?? name;
    const stats = result.monte_carlo.figures[name];
    drawHistogram(canvas, result.histograms[name]);
    const text = stats
      ? `${symbol}: ${stats.count} designs, mean ${stats.mean.toPrecision(4)}, σ ${stats.sigma.toPrecision(3)}, `
        + `1 % ${stats.percentiles['1'].toPrecision(4)}, 50 % ${stats.percentiles['50'].toPrecision(4)}, `
        + `99 % ${stats.percentiles['99'].toPrecision(4)}`
        + `${worst?.figures[name] ? ` (${worst.figures[name].unit})` : ''}`
      : `${symbol}: not computed`;
    summary.textContent = text;
    canvas.setAttribute('aria-label', `Histogram. ${text}`);
  }

  function showResult(result, done) {
    lastResult = result;
    const mc = result.monte_carlo;
    yieldText.textContent = `Yield ${(100 * mc.yield).toFixed(2)} % (${mc.passed} of ${mc.designs}); `
      + `failed: checks ${mc.failed.checks}, arithmetic ${mc.failed.arithmetic}`
      + mc.failed.limits.map((l) => `, ${worst?.figures[l.figure]?.symbol ?? l.figure} outside ${l.outside}`).join('');
    if (!done) yieldText.textContent = `Cancelled after ${mc.designs} designs. ${yieldText.textContent}`;
    showHistogram();
  }

  async function runMonteCarlo() {
    if (runner.running()) return null;
    // Every pass recomputes a shown worst case (redraw), so one for these
    // spreads is the design's: the run starts without computing it again.
    if (!(worst && worstOf === spreads().join('\n')) && !computeWorstCase()) return null;
    const total = Math.max(1, Math.min(1000000, Math.floor(Number(count.value) || 0)));
    const percent = current.value.trim() === '' ? null : Number(current.value.replace('±', ''));
    const request = {
      count: total, seed: Math.max(0, Math.floor(Number(seed.value) || 0)),
      normal: distribution.value === 'normal', currentPercent: percent,
      fLowKHz: Number(fLow.value), fHighKHz: Number(fHigh.value),
    };
    runButton.disabled = true;
    cancelButton.disabled = false;
    progress.max = total;
    progress.value = 0;
    try {
      const answer = await runner.run(worstOf.split('\n'), request, {
        progress: (done) => { progress.value = done; },
        // Where the run goes, for a curious user's developer tools and the tests.
        place: (where) => { panel.dataset.monteCarlo = where; },
      });
      if (!answer) return null;
      showResult(answer.result, answer.finished);
      return answer.result;
    } finally {
      runButton.disabled = false;
      cancelButton.disabled = true;
    }
  }

  worstButton.addEventListener('click', () => { computeWorstCase(); onSpreadsChanged(); });
  spreadInputs.forEach((input) => input.addEventListener('change', onSpreadsChanged));
  runButton.addEventListener('click', () => { runMonteCarlo(); });
  cancelButton.addEventListener('click', () => runner.cancel());
  figure.addEventListener('change', showHistogram);

  return {
    // [name, text] pairs for the link, the spreads given only.
    linkEntries: () => spreads().flatMap((text, q) => (text ? [[`${kLinkPrefix}${names[q]}`, text]] : [])),
    // The spreads of a link (by name after the prefix); the others emptied.
    openLink(entries) {
      spreadInputs.forEach((input, q) => { input.value = entries.get(names[q]) ?? ''; });
      if (spreads().some(Boolean)) computeWorstCase();
    },
    // After each pass the nominal point moves: a shown worst case follows,
    // in a task of its own once the window has painted the pass's answer,
    // so that neither waits for the other.
    redraw() {
      if (!worst || !spreads().some(Boolean) || panel.getAttribute('aria-busy') === 'true') return;
      panel.setAttribute('aria-busy', 'true');
      requestAnimationFrame(() => nextTask().then(() => {
        panel.removeAttribute('aria-busy');
        if (worst && spreads().some(Boolean)) computeWorstCase();
      }));
    },
    // The printed report's lines: the spreads, then each figure's range.
    reportLines() {
      const given = spreads().flatMap((text, q) => (text ? [`${tol.symbols[q]} ${text}`] : []));
      if (!given.length) return [];
      const lines = [`Tolerances: ${given.join(', ')}`];
      if (worst) {
        const ranges = ['i_led_real', 'f_mic3201', 'i_sense_peak']
          .filter((name) => worst.figures[name])
          .map((name) => `${worst.figures[name].symbol} ${worst.figures[name].min.text} to ${worst.figures[name].max.text}`);
        lines.push(`Worst case: ${ranges.join('; ')}; ${worst.findings.length} of ${worst.corners} corners corrected or failed`);
      }
      return lines;
    },
    computeWorstCase,
    runMonteCarlo,
    cancel: () => runner.cancel(),
  };
}
