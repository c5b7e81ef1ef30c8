// The one-file page opened from a file, with no server: it starts, answers
// as the served page does (Monte Carlo too, on its worker), and asks for
// nothing outside itself. The served page asks its own server only.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { kPageDir, launch, openPage, serve } from './browser.mjs';
import { readPage, settle, typeOver } from './page_driver.mjs';

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

// A design typed, then Monte Carlo over two spreads of the link.
async function designOf(url) {
  const requests = [];
  const opened = await openPage(browser, url, { onRequest: (request) => requests.push(request.url()) });
  await opened.click('#u_in');
  await typeOver(opened, '15');
  await opened.keyboard.press('Tab');
  await settle(opened);
  const shown = await readPage(opened);
  await opened.$eval('#tolerance [name=tol_n]', (input) => { input.value = '300'; });
  await opened.click('#tolerance .tol-run');
  await opened.waitForFunction(() => /^Yield/.test(document.querySelector('#tolerance .tol-yield').textContent));
  const monteCarlo = await opened.$eval('#tolerance', (panel) => ({
    place: panel.dataset.monteCarlo, yield: panel.querySelector('.tol-yield').textContent,
  }));
  assert.deepEqual(opened.problems, []);
  await opened.close();
  return { shown, monteCarlo, requests };
}

const kLink = '#Lin=33&tol_u_in=%C2%B110%25&tol_Lin=%C2%B120%25';

test('mic3201calc.html from file:// answers as the served page, asking for nothing else', async () => {
  const file = pathToFileURL(path.join(kPageDir, 'mic3201calc.html')).href;
  const single = await designOf(`${file}${kLink}`);
  assert.equal(single.shown.fields.u_in.text, '15.00');
  assert.equal(single.shown.fields.Lin.text, '33.0');
  // Monte Carlo on a worker made from the page's own text.
  assert.equal(single.monteCarlo.place, 'worker');
  assert.ok(single.requests.every((url) => url.startsWith(file.split('#')[0]) || /^(data|blob):/.test(url)),
    single.requests.join('\n'));

  const server = await serve();
  try {
    const served = await designOf(`${server.url}index.html${kLink}`);
    assert.deepEqual(single.shown.fields, served.shown.fields);
    assert.deepEqual(single.shown.messages, served.shown.messages);
    assert.deepEqual(single.monteCarlo, served.monteCarlo);
    assert.ok(served.requests.every((url) => url.startsWith(server.url) || url.startsWith('data:')),
      served.requests.join('\n'));
  } finally {
    server.close();
  }
});
