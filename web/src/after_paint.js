// The window answers first. What follows a pass under it (the design aids,
// the chart) is drawn once the browser has painted the window's answer, so
// that a key or a click is answered within a frame.

// Resolves after the next frame has been painted.
function afterPaint() {
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
}

// A view drawn after the next paint: several requests before then give one
// drawing, of the latest request's data; the element says it is busy until
// it is drawn. Returns the request function.
export function drawnAfterPaint(element, draw) {
  let pending = null;
  let latest;
  return (data) => {
    latest = data;
    element.setAttribute('aria-busy', 'true');
    pending ??= afterPaint().then(async () => {
      pending = null;
      await draw(latest);
    }).catch((error) => {
      console.error(error);
    }).finally(() => {
      if (!pending) element.removeAttribute('aria-busy');
    });
    return pending;
  };
}
