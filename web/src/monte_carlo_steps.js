// A started Monte Carlo run stepped to its end or until stopped: each step
// sized from the last one's time to take about `budgetMs`, the progress
// reported after each, and the thread handed back between them so that the
// events waiting (a key on the page, a cancel in a worker) are answered.
import { nextTask } from './next_task.js';

// Resolves with the designs drawn in all.
export async function stepMonteCarlo(tol, total, budgetMs, { progress, stopped }) {
  let step = 4;
  let done = 0;
  progress(done);
  while (done < total && !stopped()) {
    const t0 = performance.now();
    done = tol.step(step);
    const took = performance.now() - t0;
    step = Math.max(1, Math.round(step * Math.min(4, budgetMs / Math.max(took, 0.5))));
    progress(done);
    await nextTask();
  }
  return done;
}
