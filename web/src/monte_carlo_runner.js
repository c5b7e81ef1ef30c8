// Where the page's Monte Carlo runs: on a worker of its own, which the first
// run makes and later runs reuse; on the page's thread, in steps of about
// 10 ms with the window answering between them, when the browser cannot
// make the worker or it fails. The same core runs the same designs either
// way: one seed gives the same bits.
import { stepMonteCarlo } from './monte_carlo_steps.js';

const kPageStepMs = 10;

// The worker's script, a classic one (tools/build_page.mjs): the one-file
// page carries it inside, in a script element of its own that is not run;
// the served page has it beside this module.
function workerUrl() {
  const inside = document.getElementById('monte-carlo-worker');
  if (inside) return URL.createObjectURL(new Blob([inside.textContent], { type: 'text/javascript' }));
  return new URL('monte_carlo_worker.js', import.meta.url);
}

export function makeMonteCarloRunner(core) {
  const tol = core.tolerance;
  let worker;          // made at the first run; null when it cannot be
  let current = null;  // the run in progress: { cancelled }

  function makeWorker() {
    if (typeof Worker === 'undefined') return null;
    try {
      const made = new Worker(workerUrl());
      made.postMessage({ type: 'load', module: core.wasmModule });
      return made;
    } catch {
      return null;
    }
  }

  // The run in the worker over the last worst case; null when the worker
  // failed before it finished.
  function inWorker(spreads, request, { progress, place }) {
    return new Promise((resolve) => {
      let placed = false;
      const settle = (answer) => {
        worker.onmessage = null;
        worker.onerror = null;
        resolve(answer);
      };
      worker.onmessage = ({ data }) => {
        if (data.type === 'progress') {
          if (!placed) place('worker');
          placed = true;
          progress(data.done);
        } else if (data.type === 'result') {
          settle({ result: JSON.parse(data.result), finished: data.finished });
        } else if (data.type === 'failed') {
          settle(null);
        }
      };
      worker.onerror = (event) => {
        event.preventDefault();
        settle(null);
      };
      worker.postMessage({ type: 'run', point: tol.nominal(), spreads, request });
    });
  }

  async function onPage(request, run, { progress, place }) {
    if (!tol.startMonteCarlo(request)) return null;
    place('page');
    const done = await stepMonteCarlo(tol, request.count, kPageStepMs, { progress, stopped: () => run.cancelled });
    return { result: tol.result(), finished: done >= request.count };
  }

  return {
    // Runs the request ({count, seed, normal, currentPercent, fLowKHz,
    // fHighKHz}) over the last worst case, which `spreads` (nine texts) gave.
    // Tells `place` where it runs ('worker' or 'page') once it has started
    // there, and `progress` the designs drawn so far. Resolves with the
    // core's result and whether the run finished (else it was cancelled),
    // or null when it could not start.
    async run(spreads, request, report) {
      const run = { cancelled: false };
      current = run;
      try {
        if (worker === undefined) worker = makeWorker();
        if (worker) {
          const answer = await inWorker(spreads, request, report);
          if (answer) return answer;
          worker.terminate();
          worker = null;
        }
        return await onPage(request, run, report);
      } finally {
        current = null;
      }
    },
    running: () => current !== null,
    // Stops the run in progress after its current step.
    cancel() {
      if (!current) return;
      current.cancelled = true;
      worker?.postMessage({ type: 'cancel' });
    },
  };
}
