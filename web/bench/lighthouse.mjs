// Lighthouse's performance, accessibility and best-practices scores of the
// built page, served from this machine, in Debian's Chromium: the mobile
// defaults (simulated slow 4G and CPU) and the desktop preset.
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import { launch, serve } from '../tests/browser.mjs';

const server = await serve();
const browser = await launch(['--remote-debugging-port=0']);
try {
  const port = Number(new URL(browser.wsEndpoint()).port);
  const flags = { port, output: 'json', logLevel: 'error',
    onlyCategories: ['performance', 'accessibility', 'best-practices'] };
  for (const [name, config] of [['mobile', undefined], ['desktop', desktopConfig]]) {
    const result = await lighthouse(`${server.url}index.html`, flags, config);
    const scores = Object.values(result.lhr.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`);
    const audits = result.lhr.audits;
    console.log(`Lighthouse ${name}: ${scores.join(', ')}; ` +
      `first contentful paint ${audits['first-contentful-paint'].displayValue}, ` +
      `largest ${audits['largest-contentful-paint'].displayValue}, ` +
      `total blocking time ${audits['total-blocking-time'].displayValue}`);
    const failing = Object.values(audits).filter((a) => a.score !== null && a.score < 0.9 &&
      a.scoreDisplayMode !== 'informative' && a.scoreDisplayMode !== 'manual');
    for (const audit of failing) console.log(`  below 90: ${audit.id} (${audit.displayValue ?? audit.score})`);
  }
} finally {
  await browser.close();
  server.close();
}
