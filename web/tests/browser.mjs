// Debian's Chromium, headless, driven by puppeteer-core, and a small static
// server for the built page. Nothing here downloads a browser.
import { createServer } from 'node:http';
import { after, before } from 'node:test';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

export const kChromium = process.env.MIC_CHROMIUM ?? '/usr/bin/chromium';
// MIC_BROWSER=firefox runs a test file in Debian's Firefox ESR instead.
export const kFirefox = process.env.MIC_BROWSER === 'firefox';
export const kPageDir = path.resolve(process.env.MIC_WEB_DIR ?? new URL('../../build/web', import.meta.url).pathname);

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.svg': 'image/svg+xml', '.wasm': 'application/wasm', '.png': 'image/png',
};

// Serves a folder on a free port of this machine, compressed as a web
// server would.
export async function serve(dir = kPageDir) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const file = path.join(dir, path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, ''));
    try {
      const body = await readFile(file.endsWith('/') ? path.join(file, 'index.html') : file);
      const headers = { 'content-type': kTypes[path.extname(file)] ?? 'application/octet-stream' };
      if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        headers['content-encoding'] = 'gzip';
        response.writeHead(200, headers);
        response.end(gzipSync(body));
      } else {
        response.writeHead(200, headers);
        response.end(body);
      }
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

export function launch(extraArgs = []) {
  if (kFirefox) {
    return puppeteer.launch({ browser: 'firefox', executablePath: process.env.MIC_FIREFOX ?? '/usr/bin/firefox-esr', headless: true });
  }
  return puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--no-first-run', ...extraArgs],
  });
}

// A page that fails its test on any console error or uncaught exception;
// `init` runs in it before the page's own scripts.
export async function openPage(browser, url, { locale, onRequest, init } = {}) {
  const page = await browser.newPage();
  if (onRequest) page.on('request', onRequest);
  if (init) await page.evaluateOnNewDocument(init);
  const problems = [];
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') problems.push(`${message.type()}: ${message.text()}`);
  });
  if (locale) {
    const session = await page.createCDPSession();
    await session.send('Emulation.setLocaleOverride', { locale });
  }
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 10000 });
  await page.waitForFunction(() => !document.querySelector('[aria-busy="true"]'));  // the aids and the chart drawn
  page.problems = problems;
  return page;
}

// Serves the built page and starts Chromium around the tests of one file;
// the object returned holds both (server, browser) once the tests run, and
// `ready` is given it once both are there.
export function servedChromium(ready = async () => {}) {
  const session = {};
  before(async () => {
    session.server = await serve();
    session.browser = await launch();
    await ready(session);
  });
  after(async () => {
    await session.browser?.close();
    session.server?.close();
  });
  return session;
}
