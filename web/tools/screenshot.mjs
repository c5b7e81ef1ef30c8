// Takes the README's picture of the web page: the built page in headless
// Chromium after one pass (25 V in the supply box, lowered to 20 V and marked),
// the window with its chart under it.
//   node screenshot.mjs OUTPUT.png
import { launch, openPage, serve } from '../tests/browser.mjs';

const output = process.argv[2] ?? 'docs/web-screenshot.png';
const server = await serve();
const browser = await launch();
try {
  const page = await openPage(browser, `${server.url}index.html#u_in=25`);
  await page.setViewport({ width: 640, height: 1200 });
  await page.waitForSelector('#sweep[data-points]');
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const main = await page.$('main');
  await main.screenshot({ path: output });
  console.log(`wrote ${output}`);
} finally {
  await browser.close();
  server.close();
}
