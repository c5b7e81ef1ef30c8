// Monte Carlo on a thread of its own, so that a large run never holds up
// the window. The page first sends the core it compiled (none: Emscripten
// fetches it beside this script); a fresh core made from it has no window,
// so each run brings what the study needs: the nominal point of the worst
// case the page shows, as exact values, the spreads' texts read around it,
// and the request. The core computes the same worst case here and runs the
// designs in chunks, posting {progress} between them and handing the thread
// back so that a {cancel} is read; then {result} with the core's JSON text,
// or {failed} when the run cannot go on here (the page then runs it).
import { instantiateCore, toleranceCalls } from './core.js';
import { stepMonteCarlo } from './monte_carlo_steps.js';

// A cancel waits at most one chunk.
const kChunkMs = 25;

let tolerance = null;  // a promise of the core's tolerance calls, from the first message
let cancelled = false;
let worstCaseOf = null;  // the point's bits and the spreads of the worst case the core holds

async function run({ point, spreads, request }) {
  cancelled = false;
  const tol = await tolerance;
  // Another seed or count over the same worst case needs no new one.
  const key = `${new Uint8Array(point.buffer, point.byteOffset, point.byteLength)}\n${spreads.join('\n')}`;
  if (key !== worstCaseOf) {
    worstCaseOf = null;
    if (!tol.worstCaseAt(point, spreads).worst_case) throw new Error('the worst case did not compute here');
    worstCaseOf = key;
  }
  if (!tol.startMonteCarlo(request)) throw new Error('the run did not start');
  const done = await stepMonteCarlo(tol, request.count, kChunkMs, {
    progress: (designs) => self.postMessage({ type: 'progress', done: designs }),
    stopped: () => cancelled,
  });
  self.postMessage({ type: 'result', result: tol.resultText(), finished: done >= request.count });
}

function fail(error) {
  self.postMessage({ type: 'failed', message: String(error) });
}

self.addEventListener('message', ({ data }) => {
  switch (data.type) {
    case 'load':
      tolerance = instantiateCore(data.module).then(toleranceCalls);
      break;
    case 'run':
      run(data).catch(fail);
      break;
    case 'cancel':
      cancelled = true;
      break;
  }
});
// The compiled core could not come across (another agent cluster).
self.addEventListener('messageerror', () => fail('a message from the page could not be read'));
